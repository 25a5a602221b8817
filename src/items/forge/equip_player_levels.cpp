/*
 * Works out what the cell of a worn piece shows for a forge type: its level label, whether it is
 * grey, and its up tag. levelInfoOf decides these from the levels of the slot, the cost tables and
 * what the player holds, and showLevelInfo writes them to the cell. setLevelInfo does so for the
 * worn pieces, after the cells have been built and filled. The last two methods bring the tags up
 * to date for bless and for addition alone, and leave the greying as it was.
 */
#include "items/forge/equip_player_panel.h"

#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "items/equip/equip_part_logic.h"
#include "items/equip/equip_string.h"
#include "items/equip/equip_utils.h"
#include "items/forge/equip_dialog.h"
#include "items/forge/forge_support.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render_fields.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "world/hero/player_info.h"

namespace jade {

namespace {

constexpr auto ADDITION_LABEL = EquipString::DLG_EQUIP_FORGE_STRINGS[45];
constexpr auto STRENGTHEN_LABEL = EquipString::DLG_EQUIP_FORGE_STRINGS[44];
constexpr auto BLESS_LABEL = EquipString::DLG_EQUIP_FORGE_STRINGS[47];

/// Counts, essence and money are never negative, so a negative requirement always passes.
bool reaches(int64_t have, int64_t need) {
    return have >= need;
}

// The row is read without a test, so callers check it earlier in the same condition.
bool hasMoney(const Ref<Row>& row, std::string_view column) {
    return GameMain::playerInfo->HasEnoughMoney(MyJson::GetLong(row, column));
}

bool isQualityType(FORGE_TYPE type) {
    return type == FORGE_TYPE::UPGRADE_QUALITY || type == FORGE_TYPE::ORANGE_TO_GOLDEN ||
           type == FORGE_TYPE::GOLDEN_TO_RED_GOLDEN || type == FORGE_TYPE::REAL_GOLDEN_TO_RED;
}

// The defaults are what a forge type without a rule of its own gets: no label, not grey and no
// tag.
struct LevelInfo {
    std::string label;
    bool eligible = true;
    bool upgradable = false;
};

LevelInfo levelInfoOf(FORGE_TYPE type, const ItemInfo& piece) {
    const ItemLogic& items = *ItemLogic::instance;
    // Strength, addition and bless are read from the slot that the piece sits in, not from the
    // piece, while the caps below come from the piece.
    const EquipPartInfo part = EquipPartLogic::instance->equipPart(piece.position);
    const int changeID = ItemLogic::GetChangeColorId(piece.color(), piece.reqLevel());
    switch (type) {
        case FORGE_TYPE::SUPER_ADDITION: {
            // The row of the next level holds the price of reaching it. At addition 4 row 5 is
            // read; if its neednum is 30, a spirit of 29 gives no tag and 30 gives one. Without
            // such a row there is no tag.
            const Ref<Row> next = EquipUtils::GetEquipPropertyAddData(part.addition + 1);
            return {formatText(ADDITION_LABEL, part.addition), true,
                    next && part.addition < ItemLogic::levelCap(piece, "amax") &&
                        reaches(items.spirit, MyJson::GetLong(next, "neednum"))};
        }
        case FORGE_TYPE::STRENGTHEN: {
            const Ref<Row> next = EquipUtils::GetEquipStrengthenData(part.strength + 1);
            return {formatText(STRENGTHEN_LABEL, part.strength), true,
                    next && part.strength < ItemLogic::levelCap(piece, "smax") && items.holds(next, "item", "neednum")};
        }
        case FORGE_TYPE::BLESS: {
            const Ref<Row> next = EquipUtils::GetEquipBlessData(part.bless + 1);
            return {formatText(BLESS_LABEL, part.bless), true, next && hasMoney(next, "money")};
        }
        // A transfer can grey a piece but never tags it.
        case FORGE_TYPE::TRANSFER: return {"", piece.color() >= EquipConst::EQUIP_TRANSFER_MIN_CLOLOR, false};
        case FORGE_TYPE::UPGRADE_LEVEL: {
            const Ref<Row> cost = EquipUtils::GetEquipUpgradeData(changeID);
            // This is the item that the piece would turn into, and the hero must already meet that
            // item's level, not just the level of the present piece.
            const Ref<Row> next = ItemUtils::GetItemData(ItemLogic::GetEquipLevelChangeId(piece.itemTypeId()));
            const bool eligible = cost && next && GameMain::playerInfo->level() >= MyJson::GetInt(next, "reqlevel") &&
                                  piece.color() >= ItemConst::EQUIP_COLOR_GOLDEN &&
                                  piece.reqLevel() < ItemLogic::EQUIP_MAX_LEVEL;
            // Testing eligible first also keeps a null cost row from being read.
            return {"", eligible, eligible && items.holds(cost, "constItem1", "num1") && hasMoney(cost, "costMoney")};
        }
        default: break;
    }
    if (!isQualityType(type)) return {};
    // Only a piece that has a piece of the next colour to become can be raised, whatever the cost table offers.
    const Ref<Row> cost = EquipUtils::GetEquipColorData(changeID);
    const Ref<Row> upgraded = ItemUtils::GetItemData(ItemLogic::GetEquipColorChangeId(piece.itemTypeId()));
    // The colour must match exactly while the level is a minimum, so a piece that is already past
    // the colour of this type turns grey.
    const bool eligible = cost && upgraded && piece.color() == ItemLogic::GetUpgradeQualityTargetColorBy(type) &&
                          piece.reqLevel() >= ItemLogic::GetUpgradeQualityTargetLevelBy(type);
    // Being able to pay affects the tag alone: a fitting piece without the money or materials
    // stays coloured but untagged.
    return {"", eligible,
            eligible && hasMoney(cost, "costMoney") && items.holds(cost, "constItem2", "num2") &&
                items.holds(cost, "constItem1", "num1")};
}

}  // namespace

void EquipPlayerPanel::setLevelInfo(FORGE_TYPE type) {
    if (!ItemLogic::instance->equipedItem.contains(GameMain::heroId())) return;
    for (const auto& [slot, piece] : ItemLogic::instance->wornBy()) {
        if (const Ref<ItemRender> cell = cellAt(slot)) showLevelInfo(*cell, type, piece);
    }
}

void EquipPlayerPanel::showLevelInfo(ItemRender& cell, FORGE_TYPE type, const Ref<ItemInfo>& piece) {
    // On the bless page fillCells leaves the piece out of the cell's record, so the cell gets it
    // here.
    cell.data.info = piece;
    const LevelInfo info = levelInfoOf(type, *piece);
    cell.fields()->txtAmount->setText(info.label);
    cell.fields()->icon->setGray(!info.eligible);
    cell.setShowUpTag(info.upgradable);
}

void EquipPlayerPanel::checkPartsBlessTag() {
    for (const auto& [slot, piece] : ItemLogic::instance->wornBy()) {
        const Ref<ItemRender> cell = cellAt(slot);
        if (!cell) continue;
        const Ref<Row> next = EquipUtils::GetEquipBlessData(EquipPartLogic::instance->equipPart(slot).bless + 1);
        // Besides the money, the row's id must not exceed the hero's level: with id 40, a hero of
        // level 39 gets no tag.
        cell->setShowUpTag(next && hasMoney(next, "money") &&
                           MyJson::GetInt(next, "id") <= GameMain::playerInfo->level());
    }
}

void EquipPlayerPanel::setEquipsAdditionLevelInfo() {
    for (const auto& [slot, piece] : ItemLogic::instance->wornBy()) {
        const Ref<ItemRender> cell = cellAt(slot);
        if (!cell) continue;
        const uint32_t level = EquipPartLogic::instance->equipPart(slot).addition;
        const Ref<Row> next = EquipUtils::GetEquipPropertyAddData(level + 1);
        cell->fields()->txtAmount->setText(formatText(ADDITION_LABEL, level));
        cell->setShowUpTag(next && reaches(ItemLogic::instance->spirit, MyJson::GetLong(next, "neednum")));
    }
}

}  // namespace jade
