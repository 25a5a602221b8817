/*
 * Holds the levels of the hero's equipment slots in an array indexed by slot number. Login and
 * reconnection request a report; each report overwrites the slots that it names, has ItemLogic
 * rebuild their properties, and then queries the announced suit steps. The getters read this array
 * and send no request.
 */
#include "items/equip/equip_part_logic.h"

#include "engine/base/log.h"
#include "items/equip/equip_attribute.h"
#include "items/equip/equip_utils.h"
#include "items/forge/equip_dialog.h"
#include "items/logic/item_logic.h"
#include "items/logic/msg_item.h"
#include "items/model/item_events.h"
#include "net/byte_array.h"
#include "net/system_client_control_logic.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

/// Where the server keeps, for the client, the suit steps that it last announced: strengthen, addition, bless.
constexpr std::array ANNOUNCED_STEP_SLOTS{11, 12, 13};

// Braces evaluate their elements from left to right, so the bytes are read in the order of the
// struct's fields; a call with parentheses would not guarantee that.
EquipPartInfo readPart(ByteArray& data) {
    return {data.readByte(), data.readByte(), data.readByte(), data.readByte(), data.readByte(), data.readByte()};
}

}  // namespace

std::vector<EquipPartInfo> EquipPartInfo::FromBytes(ByteArray& data) {
    return data.readList(data.readByte(), &readPart);
}

void EquipPartLogic::init() {
    instance = this;
    evtMgr->listen(ItemEvents::EQUIP_PARTINFO, this, &EquipPartLogic::onEquipPartInfo);
    DialogUtils::Register<EquipDialog>(GameFunID::EQUIP_BASE);
}

void EquipPartLogic::initLogin() {
    parts_ = {};
    MsgItem::RequestEquipParts();
}

// Unlike initLogin(), this keeps the levels already held, so they stay readable until the new
// report arrives.
void EquipPartLogic::initReConnect() {
    MsgItem::RequestEquipParts();
}

void EquipPartLogic::onRelogin() {
    parts_ = {};
}

void EquipPartLogic::onEquipPartInfo(const std::vector<EquipPartInfo>& parts) {
    for (const EquipPartInfo& info : parts) {
        // The number comes from the message and indexes parts_, so 20 or more is skipped; the
        // remaining entries still count.
        if (info.part >= SLOT_LIMIT) {
            logWarning("levels of equipment slot {}, which does not exist", info.part);
            continue;
        }
        parts_[info.part] = info;
        ItemLogic::instance->EquipBuildPartProperpty(info.part);
    }
    for (const int slot : ANNOUNCED_STEP_SLOTS) SystemClientControlLogic::Query(slot);
    ItemLogic::instance->equipAttribute->equipToGoldSuitAttribute->DataChanged();
}

// The number is filled in even without a report: equipPart(7) then gives part 7 with all levels 0.
EquipPartInfo EquipPartLogic::equipPart(uint32_t slot) const {
    EquipPartInfo info = slot < SLOT_LIMIT ? parts_[slot] : EquipPartInfo();
    info.part = static_cast<uint8_t>(slot);
    return info;
}

int EquipPartLogic::onBlessLevel() const {
    int sum = 0;
    for (const EquipPartInfo& info : parts_) sum += info.bless;
    return sum;
}

int EquipPartLogic::equipAddLevel() const {
    int sum = 0;
    for (const EquipPartInfo& info : parts_) sum += static_cast<int>(info.addition);
    return sum;
}

int EquipPartLogic::GetPartAdditionProperty(int slot) {
    return EquipUtils::onlyBonusOf(EquipUtils::GetEquipPropertyAddthenDatas(slot));
}

}  // namespace jade
