/*
 * Turns the two counts of used stones into attributes, each count with its own table, and leaves
 * everything at nothing while no piece is worn.
 */
#include "items/forge/god_stone_attribute.h"

#include "assets/data/my_json.h"
#include "items/equip/equip_utils.h"
#include "items/logic/item_logic.h"

namespace jade {
namespace {

void addStones(BaseAttribute& node, const RowList& rows, int stones) {
    const ItemLogic& items = *ItemLogic::instance;
    for (const Ref<Row>& row : rows) {
        const auto slot = static_cast<uint32_t>(MyJson::GetInt(row, "id"));
        if (slot >= ItemLogic::ITEMPOSITION_RIDING_BEGIN && slot <= ItemLogic::ITEMPOSITION_RIDING_END) continue;
        if (!items.wornAt(slot)) continue;
        // The row is added whole once per stone, so 3 stones on a row worth 10 give 30, and a
        // count of 0 gives nothing.
        for (int i = 0; i < stones; ++i) node.addPropertyByObject(row);
    }
}

}  // namespace

void GodStoneAttribute::calcAttribute() {
    const ItemLogic& items = *ItemLogic::instance;
    if (items.wornBy().empty()) return;
    addStones(*this, EquipUtils::ReadAllEquipPerfectStrengthenDatas(), items.usedStrengthStoneNum);
    addStones(*this, EquipUtils::ReadAllEquipPropertyAddthenDatas(), items.usedAdditionStoneNum);
}

}  // namespace jade
