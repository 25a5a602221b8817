// Whether the forge could improve something now.

#include "assets/data/my_json.h"
#include "hud/gate/distribute_logic.h"
#include "items/equip/equip_part_logic.h"
#include "items/equip/equip_utils.h"
#include "items/forge/equip_dialog.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// Collects a burst of changes, such as many items arriving at once, into one check.
constexpr int CHECK_DELAY = 1000;
/// The icon that the quality and level upgrades share.
constexpr int UPGRADE_ICON = 6930000;
// Fewer pieces than this raise no red point, though each of them can still be extracted.
constexpr int PIECES_WORTH_EXTRACTING = 3;
/// Blessing is only suggested to a hero who has more than this many times its price.
constexpr int BLESS_RESERVE = 20;

bool canPayFor(const Ref<Row>& upgrade) {
    return GameMain::playerInfo->HasEnoughMoney(MyJson::GetLong(upgrade, "costMoney"));
}

}  // namespace

void ItemLogic::onCheckEquipNotify() {
    // A waiting timer is left alone instead of being restarted, so a steady stream of changes
    // cannot put the check off for ever.
    if (!delayCheck_.pending()) delayCheck_.setTimeout({this, &ItemLogic::CheckEquipNotify}, CHECK_DELAY);
}

void ItemLogic::CheckEquipNotify() {
    const auto can = [this](FORGE_TYPE type) { return CheckCanUpgradeEquipByForgeType(type); };
    // Cleared before the checks, so that a change reported from here on can schedule a new one.
    delayCheck_.clear();
    // Computed once and stored first, because the forge point and the bag point below both use it
    // and scripts can read it.
    IsShowExtractionNotify = can(FORGE_TYPE::EXTRACTION);

    DistributeLogic::showRedPoint(GameFunID::EQUIP_BASE, GameFunID::EQUIP_BASE,
                                  can(FORGE_TYPE::BLESS) || IsShowExtractionNotify || can(FORGE_TYPE::STRENGTHEN) ||
                                      can(FORGE_TYPE::SUPER_ADDITION));
    if (const Ref<EquipDialog> dialog = EquipDialog::opened()) dialog->UpdateTabRedPoint();

    DistributeLogic::showRedPoint(GameFunID::PACAKGE_BASE, GameFunID::PACAKGE_PANEL, IsShowExtractionNotify);
    // Comes after IsShowExtractionNotify is set, so that the bag can rely on the new value.
    bag.redPointChecked();

    DistributeLogic::showRedPoint(UPGRADE_ICON, UPGRADE_ICON,
                                  can(FORGE_TYPE::UPGRADE_QUALITY) || can(FORGE_TYPE::GOLDEN_TO_RED_GOLDEN) ||
                                      can(FORGE_TYPE::ORANGE_TO_GOLDEN) || can(FORGE_TYPE::UPGRADE_LEVEL));
}

bool ItemLogic::CheckCanUpgradeEquipByForgeType(FORGE_TYPE type) const {
    // With no equipment known for the hero there is nothing to improve, and the god stones are not
    // considered either.
    if (!equipedItem.contains(GameMain::heroId())) return false;
    for (const auto& [slot, piece] : wornBy()) {
        // Worn slots from SLOT_LIMIT on have no equip part to look up, so they are left out of the
        // suggestions.
        if (slot >= EquipPartLogic::SLOT_LIMIT) continue;
        if (CheckCanUpgradeEquipBy(type, piece, EquipPartLogic::instance->equipPart(slot))) return true;
    }
    // Reached when no worn piece qualifies. A usable god stone in the bag is then reason enough to
    // light the point of its own forge type.
    if (type == FORGE_TYPE::STRENGTHEN) return CheckGodStoneRedPoint(GODSTONE_STRENGTH_ITEMID);
    return type == FORGE_TYPE::SUPER_ADDITION && CheckGodStoneRedPoint(GODSTONE_ADDITION_ITEMID);
}

bool ItemLogic::CheckCanUpgradeEquipBy(FORGE_TYPE type, const Ref<ItemInfo>& item, const EquipPartInfo& part) const {
    const int* funID = EquipConst::EQUIP_FUNID.find(type);
    // A type without a function id, or one whose function is not open yet for the player, is never
    // suggested.
    if (!funID || !DistributeLogic::IsOpen(*funID)) return false;
    switch (type) {
        case FORGE_TYPE::SUPER_ADDITION: {
            const Ref<Row> next = EquipUtils::GetEquipPropertyAddData(part.addition + 1);
            // Add applies the same level conditions before it sends. The spirit check is extra
            // here, so that the point stays dark while the price is out of reach.
            return next && part.addition < levelCap(*item, "amax") && spirit >= MyJson::GetInt(next, "neednum");
        }
        case FORGE_TYPE::STRENGTHEN: {
            const Ref<Row> next = EquipUtils::GetEquipStrengthenData(part.strength + 1);
            // With strength 9 and an "smax" of 10, a row for level 10 and enough stones light the
            // point. At strength 10 the cap ends it.
            return next && part.strength < levelCap(*item, "smax") && holds(next, "item", "neednum");
        }
        case FORGE_TYPE::BLESS: {
            const Ref<Row> next = EquipUtils::GetEquipBlessData(part.bless + 1);
            // Strictly more is required: at a price of 1000, a hero with 20000 gets no suggestion
            // and one with 20001 does.
            return next && GameMain::playerInfo->money2() > BLESS_RESERVE * MyJson::GetLong(next, "money");
        }
        // Depends on the bag alone. The piece and the part passed in play no role.
        case FORGE_TYPE::EXTRACTION: return hasPiecesToExtract();
        case FORGE_TYPE::UPGRADE_LEVEL: return canUpgradeLevel(*item);
        case FORGE_TYPE::TRANSFER: return false;
        // Takes the quality steps, whose colour and level conditions come from QUALITY_STEPS.
        default: return canUpgradeQuality(type, *item);
    }
}

// The limit depends on the piece's required level and colour. The column is "amax" for additions
// and "smax" for strengthening.
int64_t ItemLogic::levelCap(const ItemInfo& piece, std::string_view column) {
    const auto level = static_cast<int>(piece.reqLevel());
    return MyJson::GetLong(EquipUtils::GetEquipLevelMaxLimit(level, static_cast<int>(piece.color())), column);
}

bool ItemLogic::hasPiecesToExtract() const {
    int found = 0;
    for (const auto& [id, item] : itemPack) {
        if (item->sort() != ItemInfo::ITEM_SORT_EQUIP || !GetCanExtraction(item, true)) continue;
        // The Lua check runs last, for pieces that passed the cheaper tests, and the count grows
        // only when it says no. The loop ends at the third piece.
        if (!CheckBeastKunEquipExtraction(item) && ++found == PIECES_WORTH_EXTRACTING) return true;
    }
    return false;
}

bool ItemLogic::canUpgradeQuality(FORGE_TYPE type, const ItemInfo& piece) const {
    const Ref<Row> cost = EquipUtils::GetEquipColorData(GetChangeColorId(piece.color(), piece.reqLevel()));
    // The piece of the next colour must exist as a template: type 21060 needs 22060. Without it
    // there is nothing to turn into, even if a cost is listed.
    return cost && ItemUtils::GetItemData(GetEquipColorChangeId(piece.itemTypeId())) &&
           piece.color() == GetUpgradeQualityTargetColorBy(type) &&
           piece.reqLevel() >= GetUpgradeQualityTargetLevelBy(type) && canPayFor(cost) &&
           holds(cost, "constItem2", "num2") && holds(cost, "constItem1", "num1");
}

bool ItemLogic::canUpgradeLevel(const ItemInfo& piece) const {
    if (piece.color() < ItemConst::EQUIP_COLOR_GOLDEN || piece.reqLevel() >= EQUIP_MAX_LEVEL) return false;
    const Ref<Row> cost = EquipUtils::GetEquipUpgradeData(GetChangeColorId(piece.color(), piece.reqLevel()));
    const Ref<Row> next = ItemUtils::GetItemData(GetEquipLevelChangeId(piece.itemTypeId()));
    // The hero must already be able to wear the result: if the next template has a "reqlevel" of
    // 80, level 79 is refused.
    return cost && next && GameMain::playerInfo->level() >= MyJson::GetInt(next, "reqlevel") &&
           holds(cost, "constItem1", "num1") && canPayFor(cost);
}

bool ItemLogic::CheckGodStoneRedPoint(uint32_t itemTypeID) const {
    return CheckItemCountInPackage(static_cast<int>(itemTypeID)) > 0 && mayUseGodStone(itemTypeID);
}

bool ItemLogic::mayUseGodStone(uint32_t itemTypeID) const {
    // Any id other than the addition stone is treated as the strength stone, so callers must pass
    // one of the two. The last permitted use is at one below the maximum: 4 of 5 passes, 5 of 5
    // does not.
    return itemTypeID == GODSTONE_ADDITION_ITEMID ? usedAdditionStoneNum < GetAdditionGodStoneMaxUsedNum()
                                                  : usedStrengthStoneNum < GetStrengthGodStoneMaxUsedNum();
}

}  // namespace jade
