// The client's side of the forge: its requests with their checks, the automatic extraction, and the replies.

#include "assets/data/my_json.h"
#include "core/constants/system_const.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/collection/equip_gather_logic.h"
#include "items/equip/equip_part_logic.h"
#include "items/equip/equip_string.h"
#include "items/equip/equip_utils.h"
#include "items/forge/equip_dialog.h"
#include "items/forge/equip_upgrade_level_panel.h"
#include "items/forge/equip_upgrade_quality_panel.h"
#include "items/forge/god_stone_attribute.h"
#include "items/logic/item_logic.h"
#include "items/logic/msg_item.h"
#include "items/model/item_events.h"
#include "meta/shops/consumer_guide_logic.h"
#include "net/system_client_control_logic.h"
#include "social/messages/message_logic.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// The AT_TOP texts are for a table with no row for the next level. ADDITION_AT_CAP is for a next
// level that exists but that the worn piece does not allow.
constexpr auto STRENGTHEN_AT_TOP = EquipString::DLG_EQUIP_FORGE_STRINGS_NEW[5];
constexpr auto ADDITION_AT_TOP = EquipString::DLG_EQUIP_FORGE_STRINGS_NEW[9];
constexpr auto BLESS_AT_TOP = EquipString::DLG_EQUIP_FORGE_STRINGS_NEW[24];
constexpr auto ADDITION_AT_CAP = EquipString::DLG_EQUIP_FORGE_STRINGS_NEW[40];
constexpr auto NO_PIECE = EquipString::DLG_EQUIP_FORGE_STRINGS[12];
constexpr auto NO_UPGRADE = EquipString::DLG_EQUIP_FORGE_STRINGS[15];
constexpr auto LACKS_MONEY = EquipString::DLG_EQUIP_FORGE_STRINGS[16];

// The distance between the same level in two neighbouring colours. It shapes the keys of the
// upgrade tables and the step from one item type to its next colour, so the data depends on it.
constexpr int IDS_PER_COLOR = 1000;
// The value of data2 in a strengthen reply that makes the client ask for the property count again.
constexpr uint64_t STRENGTHENED = 1;

// What a piece must already be before the step: exactly this colour, and at least this required
// level.
struct QualityStep {
    uint32_t color;
    uint32_t level;
};
constexpr auto QUALITY_STEPS = constMap<FORGE_TYPE, QualityStep>({
    {FORGE_TYPE::UPGRADE_QUALITY, {ItemConst::EQUIP_COLOR_ORANGE, 60}},
    {FORGE_TYPE::ORANGE_TO_GOLDEN, {ItemConst::EQUIP_COLOR_GOLDEN, 60}},
    {FORGE_TYPE::GOLDEN_TO_RED_GOLDEN, {ItemConst::EQUIP_COLOR_JIN, 80}},
    {FORGE_TYPE::REAL_GOLDEN_TO_RED, {ItemConst::EQUIP_COLOR_MO, 100}},
});

// These two refuse a request.

bool showError(const char* text) {
    MessageLogic::ShowErrorMessage(text);
    // The constant false lets a caller explain and refuse in a single return statement.
    return false;
}

bool showWhereToGet(int itemTypeID) {
    // The guide takes an item type. Missing money is passed the same way, as SPECIAL_MONEY2.
    GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, itemTypeID);
    return false;
}

bool isAmong(std::span<const uint32_t> slots, const ItemInfo& piece) {
    return std::ranges::count(slots, piece.equipposition()) > 0;
}

}  // namespace

// True means that a request was sent or a purchase was started, not that the piece is stronger;
// the outcome arrives later in onEquipForge. The item must not be null.
bool ItemLogic::Strengthen(const Ref<ItemInfo>& item, bool isAutoBuy, uint64_t protectItemID) {
    const Ref<Row> next = EquipUtils::GetEquipStrengthenData(item->strengthen() + 1);
    if (!next) return showError(STRENGTHEN_AT_TOP);
    if (holds(next, "item", "neednum")) {
        MsgItem::Strengthen(item->position, false, protectItemID);
        return true;
    }
    const int stone = MyJson::GetInt(next, "item");
    if (!isAutoBuy) return showWhereToGet(stone);
    // Widened to 64 bits so that the subtraction is signed. With 10 needed and 4 in the bag, 6 are
    // bought.
    const int64_t missing = MyJson::GetInt(next, "neednum") - int64_t{CheckItemCountInPackage(stone)};
    // The slot is copied out because the purchase finishes later. The callback then does not
    // depend on the item, which may have moved or gone by that time.
    const uint32_t part = item->position;
    // The screen offers no failure handler: a purchase that cannot be made says why itself.
    ConsumerGuideLogic::AutoBuy(GameFunID::EQUIP_STRENGTHEN, static_cast<uint32_t>(stone), static_cast<int>(missing),
                                {this, [part, protectItemID] { MsgItem::Strengthen(part, false, protectItemID); }}, {},
                                stone == static_cast<int>(NORMAL_STONE_TYPE_ID));
    return true;
}

// The level belongs to the slot and the cap to the piece worn in it, so changing the piece can
// change whether the same slot may go on.
bool ItemLogic::Add(uint32_t slot) {
    const Ref<ItemInfo> piece = wornAt(slot);
    if (!piece || slot >= EquipPartLogic::SLOT_LIMIT) return false;
    const uint32_t level = EquipPartLogic::instance->equipPart(slot).addition;
    const Ref<Row> next = EquipUtils::GetEquipPropertyAddData(level + 1);
    if (next && level < levelCap(*piece, "amax")) {
        MsgItem::Add(slot, false);
        return true;
    }
    // The flag is cleared by a refusal whether or not it was set, so repeated calls show one
    // message at most. At level 5 with an "amax" of 5 and a row for level 6, the text is
    // ADDITION_AT_CAP; without that row it is ADDITION_AT_TOP.
    return std::exchange(isNeedShowAddtionErrorMessage, false) && showError(next ? ADDITION_AT_CAP : ADDITION_AT_TOP);
}

bool ItemLogic::Bless(int slot) {
    // The cast turns a negative slot into a huge number, so one comparison refuses both ends: -1
    // fails just as SLOT_LIMIT does.
    if (static_cast<size_t>(slot) >= EquipPartLogic::SLOT_LIMIT) return false;
    const Ref<Row> next = EquipUtils::GetEquipBlessData(EquipPartLogic::instance->equipPart(slot).bless + 1);
    if (!next) return showError(BLESS_AT_TOP);
    if (!GameMain::playerInfo->HasEnoughMoney(MyJson::GetLong(next, "money"))) {
        return showWhereToGet(ItemConst::SPECIAL_MONEY2);
    }
    MsgItem::Bless(slot);
    return true;
}

// Serves both the level and the colour upgrade, which share the key and the cost columns and
// differ in the table and the action sent. The checks stop at the first shortage, so the player is
// led to one missing thing at a time: money, then constItem1, then constItem2.
bool ItemLogic::DoChange(const Ref<ItemInfo>& item, bool isLevelUpgrade) {
    if (!item) return showError(NO_PIECE);
    const int id = GetChangeColorId(item->color(), item->reqLevel());
    const Ref<Row> cost = isLevelUpgrade ? EquipUtils::GetEquipUpgradeData(id) : EquipUtils::GetEquipColorData(id);
    if (!cost) return showError(NO_UPGRADE);
    if (!GameMain::playerInfo->HasEnoughMoney(MyJson::GetLong(cost, "costMoney"))) {
        showError(LACKS_MONEY);
        return showWhereToGet(ItemConst::SPECIAL_MONEY2);
    }
    if (!holds(cost, "constItem1", "num1")) return showWhereToGet(MyJson::GetInt(cost, "constItem1"));
    if (!holds(cost, "constItem2", "num2")) return showWhereToGet(MyJson::GetInt(cost, "constItem2"));
    MsgItem::Change(isLevelUpgrade ? ItemAction::EQUIPFORGE_UPGRADELEVEL : ItemAction::EQUIPFORGE_CHANGE, item->id);
    return true;
}

void ItemLogic::TransferItem(uint64_t wornID, uint64_t packedID) {
    MsgItem::Transfer(wornID, packedID);
}

void ItemLogic::ExtractionItem(uint64_t itemID, int type) {
    MsgItem::Extraction(itemID, type);
}

bool ItemLogic::GetCanExtraction(const Ref<ItemInfo>& item, bool keepBetter) const {
    // This range also guards the index below, which counts from green. Widening it requires
    // extractionData to grow as well, because at() throws beyond the end.
    if (item->color() < ItemConst::EQUIP_COLOR_GREEN || item->color() > ItemConst::EQUIP_COLOR_PURPLE) return false;
    // A piece that the hero would do better to wear is spared. CheckEquip also says yes when the
    // slot is empty.
    if (keepBetter && CheckEquip(item)) return false;
    const int allowed = extractionData.at(item->color() - ItemConst::EQUIP_COLOR_GREEN);
    // The answer is final for these positions: such a piece is never let through by the ride bit.
    if (isAmong(EXTRACTION_POSITION_EQUIP, *item)) return allowed & EXTRACTION_TYPE_EQUIP;
    return (allowed & EXTRACTION_TYPE_RIDE) &&
           (isAmong(EXTRACTION_POSITION_RIDE, *item) || isAmong(EXTRACTION_POSITION_ITEM, *item));
}

bool ItemLogic::CheckBeastKunEquipExtraction(const Ref<ItemInfo>& item) const {
    // The decision is left to a Lua function. hasPiecesToExtract does not count the pieces for
    // which it answers true.
    return luaCheckBeastKunEquipExtraction_(item).truthy();
}

// Reads what SaveExtractionData wrote. Words beyond the size of the array are ignored.
void ItemLogic::UpdateExtractionData(const std::string& stored) {
    const auto fields = split(stored, SystemConst::HYPHEN);
    for (size_t i = 0; i < extractionData.size(); ++i) {
        const auto word = i < fields.size() ? tryParseNumber(fields[i]) : std::nullopt;
        if (!word) {
            // One missing or unreadable word discards the whole setting, including words already
            // taken over, so stored and default values never mix. The text "x-1" fails at its
            // first word, and empty text gives the defaults too.
            extractionData = DEFAULT_EXTRACTION;
            return;
        }
        extractionData[i] = *word;
    }
}

void ItemLogic::SaveExtractionData() const {
    SystemClientControlLogic::Save(ClientControlAction::TYPE_EQUIP_EXTRACTION, join(extractionData, "-"));
}

int ItemLogic::GetChangeColorId(uint32_t color, uint32_t level) {
    // Colour 4 at level 60 gives 4060. A level of 1000 or more would run into the keys of the next
    // colour.
    return static_cast<int>(color * IDS_PER_COLOR + level);
}

int ItemLogic::GetEquipColorChangeId(int id) {
    // The same level, one colour higher: 4060 becomes 5060. It is applied to item type ids as
    // well, which therefore have to be numbered with the same spacing.
    return id + IDS_PER_COLOR;
}

// Despite its name this is the colour the piece has before the upgrade, as canUpgradeQuality
// compares it with the current one. A type without a step gives 0.
uint32_t ItemLogic::GetUpgradeQualityTargetColorBy(FORGE_TYPE type) {
    return QUALITY_STEPS.contains(type) ? QUALITY_STEPS.at(type).color : 0;
}

uint32_t ItemLogic::GetUpgradeQualityTargetLevelBy(FORGE_TYPE type) {
    return QUALITY_STEPS.contains(type) ? QUALITY_STEPS.at(type).level : 0;
}

// The windows hear of a reply first; the bless and god-stone counters then follow.
void ItemLogic::onEquipForge(const EquipForgeAction& reply) {
    // May be null when the window does not exist, so a reply must be handled without it.
    const Ref<EquipDialog> dialog = EquipDialog::existing();
    // Keeps the low 32 bits and reads them as signed, which restores a negative number sent in a
    // wider field: 0xFFFFFFFF becomes -1.
    const auto low = [](uint64_t value) { return static_cast<int>(static_cast<uint32_t>(value)); };
    switch (reply.action) {
        case ItemAction::EQUIPFORGE_STRENGTHEN:
            if (dialog) dialog->OnStrengthnReceive(low(reply.data2), reply.data0, low(reply.data1), low(reply.data3));
            if (reply.data2 == STRENGTHENED) {
                SystemClientControlLogic::Query(ClientControlAction::TYPE_EQUIP_PROPERTY_COUNT);
            }
            break;
        case ItemAction::EQUIPFORGE_ADD:
            if (dialog) dialog->OnAddReceive(low(reply.data2));
            break;
        case ItemAction::EQUIPFORGE_BLESS:
            if (dialog) dialog->OnBlessnReceive();
            // A bless changes what can be improved next. The red points are checked after a delay,
            // together with other changes.
            onCheckEquipNotify();
            break;
        case ItemAction::EQUIPFORGE_GODDAN:
            // In this case the counters are stored before the window is told, so that
            // UpdateGodStone draws from the new numbers.
            onGodStone(reply);
            if (dialog && dialog->isOpened) dialog->UpdateGodStone();
            break;
        case ItemAction::EQUIPFORGE_EXTRACT:
            if (dialog && dialog->isOpened) dialog->OnExtractionReceive(reply.data0);
            break;
        case ItemAction::EQUIPFORGE_TRANSFER:
            if (dialog) dialog->OnTransferReceive();
            break;
        case ItemAction::EQUIPFORGE_CHANGE:
            if (const auto quality = UIMgr::GetOpenedUI<EquipUpgradeQualityPanel>(GameFunID::EQUIP_UPGRADE_QUALITY)) {
                quality->OnReceive();
            }
            if (EquipGatherLogic::instance) {
                // data0 is the id of the changed item. It is looked up again because the item may
                // no longer be among those owned.
                const auto owned = itemOwn.find(reply.data0);
                if (owned != itemOwn.end()) EquipGatherLogic::instance->UpdateTabOpenStatus(owned->second);
            }
            break;
        case ItemAction::EQUIPFORGE_UPGRADELEVEL:
            if (const auto level = UIMgr::GetOpenedUI<EquipUpgradeLevelPanel>(GameFunID::EQUIP_UPGRADE_LEVEL)) {
                level->OnUpgradeLevelSuccess();
            }
            break;
        case ItemAction::EQUIPFORGE_INIT:
        // Known actions that need nothing here. They are listed to keep them out of the warning
        // below.
        case ItemAction::EQUIPFORGE_ENCHANT: break;
        default: logWarning("forge reply of the unknown action {}", reply.action);
    }
}

void ItemLogic::onGodStone(const EquipForgeAction& reply) {
    const auto follow = []<typename Count>(Count& counter, uint64_t reported, Event<> change) {
        // Converted to the counter's own type first, so that the comparison is made between equal
        // widths.
        const auto count = static_cast<Count>(reported);
        // exchange stores the new value before the event goes out, so a listener already reads it.
        // An unchanged count dispatches nothing.
        if (std::exchange(counter, count) != count) evtMgr->dispatch(change);
    };
    const auto followStones = [this](int& counter, uint64_t reported) {
        const auto count = static_cast<int>(reported);
        if (std::exchange(counter, count) == count) return;
        // The attribute is marked as changed before the event, so that listeners do not meet
        // figures of the old count.
        godStoneAttribute->DataChanged();
        evtMgr->dispatch(ItemEvents::GODSTONE_USE);
    };
    // The counters follow one after another. When both stone counts change, GODSTONE_USE goes out
    // twice, and during the first dispatch usedAdditionStoneNum is still the old one.
    followStones(usedStrengthStoneNum, reply.data0);
    followStones(usedAdditionStoneNum, reply.data1);
    follow(starDust, reply.data2, ItemEvents::ADD_STAR_DUST);
    follow(spirit, static_cast<uint32_t>(reply.data3), ItemEvents::ADD_SPIRIT);
}

}  // namespace jade
