/*
 * Publishes the forge type enum and four item logic classes to Lua by naming their constants,
 * fields and methods. The tables hold no logic of their own: a script call lands in the same C++
 * members that the rest of the client uses, and it reads the same state. ItemLogic is by far the
 * largest table and covers the bag, storage, shops, worn equipment and the forge, while the other
 * three expose an instance and a handful of members. The entries must match the C++ declarations
 * exactly, odd spellings included.
 */
#include "core/lua/lua_constants.h"
#include "items/equip/equip_attribute.h"
#include "items/equip/equip_part_logic.h"
#include "items/logic/goods_logic.h"
#include "items/logic/item_info_logic.h"
#include "items/logic/item_logic.h"
#include "items/logic/item_storage_logic.h"

namespace jade {

// These values choose the branch in CheckCanUpgradeEquipBy and the row in QUALITY_STEPS. Just four
// of them have a quality step: UPGRADE_QUALITY, ORANGE_TO_GOLDEN, GOLDEN_TO_RED_GOLDEN and
// REAL_GOLDEN_TO_RED.
LUA_ENUM(FORGE_TYPE) {
    LUA_CONSTANT(NONE);
    LUA_CONSTANT(SUPER_ADDITION);
    LUA_CONSTANT(EXTRACTION);
    LUA_CONSTANT(TRANSFER);
    LUA_CONSTANT(STRENGTHEN);
    LUA_CONSTANT(BLESS);
    LUA_CONSTANT(UPGRADE_QUALITY);
    LUA_CONSTANT(UPGRADE_LEVEL);
    LUA_CONSTANT(ORANGE_TO_GOLDEN);
    LUA_CONSTANT(GOLDEN_TO_RED_GOLDEN);
    LUA_CONSTANT(REAL_GOLDEN_TO_RED);
}

LUA_CLASS(ItemLogic) {
    LUA_CONSTANT(ITEM_UN_LOCK);
    LUA_CONSTANT(KEY_PRICE);
    LUA_CONSTANT(NORMAL_STONE_TYPE_ID);
    LUA_CONSTANT(GODSTONE_STRENGTH_ITEMID);
    LUA_CONSTANT(GODSTONE_ADDITION_ITEMID);
    LUA_CONSTANT(ITEM_MEDICINE_TYPE);
    LUA_CONSTANT(ITEM_BANK_TYPE);
    LUA_CONSTANT(EQUIP_MAX_LEVEL);
    LUA_CONSTANT(EQUIPPART_INDEX);
    LUA_CONSTANT(PLAYER_EQUIPPART_INDEX);
    // The three position lists sort a piece for GetCanExtraction: the first answers to the equip
    // bit of the player's setting, the other two to the ride bit.
    LUA_CONSTANT(EXTRACTION_POSITION_EQUIP);
    LUA_CONSTANT(EXTRACTION_POSITION_ITEM);
    LUA_CONSTANT(EXTRACTION_POSITION_RIDE);
    LUA_MEMBER(instance);
    LUA_READONLY(itemOwn);
    LUA_READONLY(itemPack);
    LUA_READONLY(itemStorage);
    LUA_READONLY(equipedItem);
    LUA_READONLY(otherEquipedItem);
    LUA_READONLY(itemShop);
    LUA_READONLY(itemShopOwn);
    LUA_READONLY(xianmengDepotItems);
    LUA_READONLY(xianmengDepotEquips);
    LUA_READONLY(xianmengExchangeItems);
    LUA_READONLY(equipAttribute);
    LUA_READONLY(itemGridAttribute);
    LUA_READONLY(packageLockTime);
    // Holds the result of the last CheckEquipNotify, so it can lag behind the bag until the next
    // check has run.
    LUA_READONLY(IsShowExtractionNotify);
    // The two stone counts, starDust and spirit take their values from the server's god-stone
    // reply in onGodStone.
    LUA_READONLY(usedStrengthStoneNum);
    LUA_READONLY(usedAdditionStoneNum);
    LUA_READONLY(starDust);
    LUA_READONLY(spirit);
    // One word of permission bits for each colour, counted from green. A script that edits it must
    // call SaveExtractionData to keep the change.
    LUA_MEMBER(extractionData);
    // Works once: set it before calling Add to have a refusal explained. The first refusal clears
    // it again.
    LUA_MEMBER(isNeedShowAddtionErrorMessage);
    LUA_MEMBER(CheckItemCountInPackage);
    LUA_MEMBER(CheckSpecialItemCount);
    LUA_MEMBER(checkItemCountInPackage2);
    LUA_MEMBER(GetItemByType);
    LUA_MEMBER(GetItemUnDisabaleByType);
    LUA_MEMBER(checkItemNeedCount);
    LUA_MEMBER(CheckItemCanPutInPackage);
    LUA_MEMBER(CheckPackageCount).defaults(true, ItemLogic::TIPS_RATE_LIMITED);
    // Without an amount a single item is used. A batch reminder passes the size of the whole stack
    // instead.
    LUA_MEMBER(UseItem).defaults(1);
    // The C++ callers rely on the same short forms, wornBy() and wornAt(slot), for the hero's own
    // equipment.
    LUA_MEMBER(wornBy).defaults(0);
    LUA_MEMBER(wornAt).defaults(0);
    LUA_MEMBER(UpdateCount);
    LUA_MEMBER(BatchUseItem);
    LUA_MEMBER(FastUseItem);
    LUA_MEMBER(useItemImmediately);
    LUA_MEMBER(RegisiterUseItem);
    LUA_MEMBER(IsMyProfession);
    LUA_MEMBER(DropItem);
    LUA_MEMBER(AutoOverlapItem);
    LUA_MEMBER(overlapItem);
    LUA_MEMBER(itemcountAdd);
    LUA_MEMBER(checkEquipNeedNotify);
    LUA_MEMBER(CheckEquipItem);
    LUA_MEMBER(CheckEquip);
    LUA_MEMBER(QueryStorage);
    LUA_MEMBER(PutItemInStorage);
    LUA_MEMBER(GetItemFromStorage);
    LUA_MEMBER(QueryShopItems);
    LUA_MEMBER(QueryMyShopItems);
    LUA_MEMBER(checkItemIsInShop);
    LUA_MEMBER(BuyItem);
    LUA_MEMBER(BuyItemOwn);
    LUA_MEMBER(SellItem);
    LUA_MEMBER(OpenMasterKey);
    LUA_MEMBER(IsEquipPosition);
    LUA_MEMBER(CheckIsEquipPosition);
    LUA_MEMBER(IsYuanGodEquipType);
    LUA_MEMBER(IsGodSwordEquipType);
    LUA_MEMBER(GetEquipStrengthSuitLevel);
    LUA_MEMBER(GetEquipAddSuitLevel);
    LUA_MEMBER(GetEquipBlessSuitLevel);
    LUA_MEMBER(GetStrengthSuitlevel);
    LUA_MEMBER(GetAddSuitlevel);
    LUA_MEMBER(GetBlessSuitlevel);
    LUA_MEMBER(GetNextStrengthSuitlevel);
    LUA_MEMBER(GetNextAddSuitlevel);
    LUA_MEMBER(GetNextBlessSuitlevel);
    LUA_MEMBER(GetEquipCountByStrength);
    LUA_MEMBER(GetEquipCountByAdd);
    LUA_MEMBER(GetEquipCountByBless);
    LUA_MEMBER(GetTogoldSuitLevel);
    LUA_MEMBER(GetEquipedCountByColor);
    LUA_MEMBER(GetEquipSuitId);
    LUA_MEMBER(GetEquipSuitCount);
    LUA_MEMBER(GetPartsStrengthLevel);
    LUA_MEMBER(GetPartsAdditionLevel);
    LUA_MEMBER(GetStrengthGodStoneMaxUsedNum);
    LUA_MEMBER(GetAdditionGodStoneMaxUsedNum);
    LUA_MEMBER(GetGodStoneStrengthPartProperty);
    LUA_MEMBER(EquipBuildProperty);
    LUA_MEMBER(EquipBuildGems);
    LUA_MEMBER(EquipReleaseProperty);
    LUA_MEMBER(OnEquipPropertyCount);
    LUA_MEMBER(OnEquipStrengthSuitLevel);
    LUA_MEMBER(OnEquipAdditionSuitLevel);
    LUA_MEMBER(OnEquipBlessSuitLevel);
    LUA_MEMBER(AddOtherPlayerEquips);
    LUA_MEMBER(RequestOtherEquipInfo);
    LUA_MEMBER(RequestOtherYuanGodEquipInfo);
    LUA_MEMBER(RequestOtherGodSwordEquipInfo);
    LUA_MEMBER(onCheckEquipNotify);
    LUA_MEMBER(CheckEquipNotify);
    LUA_MEMBER(CheckCanUpgradeEquipByForgeType);
    LUA_MEMBER(CheckCanUpgradeEquipBy);
    LUA_MEMBER(CheckGodStoneRedPoint);
    // Takes a template row and the names of two of its columns, the one with the item type and the
    // one with the amount needed.
    LUA_MEMBER(holds);
    LUA_MEMBER(levelCap);
    LUA_MEMBER(Strengthen);
    LUA_MEMBER(Add);
    LUA_MEMBER(Bless);
    LUA_MEMBER(DoChange);
    LUA_MEMBER(TransferItem);
    LUA_MEMBER(ExtractionItem);
    LUA_MEMBER(GetCanExtraction);
    LUA_MEMBER(CheckBeastKunEquipExtraction);
    LUA_MEMBER(UpdateExtractionData);
    LUA_MEMBER(SaveExtractionData);
    LUA_MEMBER(GetChangeColorId);
    LUA_MEMBER(GetEquipColorChangeId);
    LUA_MEMBER(GetEquipLevelChangeId);
    LUA_MEMBER(GetUpgradeQualityTargetColorBy);
    LUA_MEMBER(GetUpgradeQualityTargetLevelBy);
    LUA_GETTER(equipPropertyCount);
    LUA_MEMBER(EquipBuildPartProperpty);
    // This and checkReplace decide whether an incoming reminder takes the place of a queued one,
    // for equipment and for usable stacks respectively.
    LUA_MEMBER(checkEquipRemindReplace);
    LUA_MEMBER(checkReplace);
    LUA_MEMBER(markWornChanged);
}

LUA_CLASS(ItemInfoLogic) {
    LUA_MEMBER(instance);
    LUA_MEMBER(splitItemType);
    LUA_MEMBER(itemFromStorage);
    LUA_MEMBER(OnAddItem);
    LUA_MEMBER(OnUpdateItem);
    LUA_MEMBER(OnDropItem);
    LUA_MEMBER(processItemEarning);
    LUA_MEMBER(OnItemSetEnded);
}

LUA_CLASS(ItemStorageLogic) {
    LUA_CONSTANT(SPECIAL_STORAGE_NPC);
    LUA_MEMBER(instance);
    LUA_MEMBER(idNPC);
}

LUA_CLASS(GoodsLogic) {
    LUA_CONSTANT(SPECIAL_SHOP_NPC);
    LUA_MEMBER(instance);
    LUA_MEMBER(idNPC);
}

}  // namespace jade
