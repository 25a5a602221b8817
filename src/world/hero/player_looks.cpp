/*
 * Picks the model ids for a player's weapon and clothes from the items worn, with overrides from
 * the scripts and from the hero's own fashion dress. Missing equipment yields 0 or "0".
 */
#include "world/hero/player_looks.h"

#include "assets/data/my_json.h"
#include "core/lua/lua_hook.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/fashion/fashion_dress_utils.h"

namespace jade::PlayerLooks {
namespace {

LuaHook checkHasGodArms("checkHasGodArms");

Ref<ItemInfo> wornAt(uint32_t slot, uint64_t userID) {
    return ItemLogic::instance ? ItemLogic::instance->wornAt(slot, userID) : nullptr;
}

}  // namespace

uint32_t GetPlayerWeaponRID(uint64_t userID) {
    const Ref<ItemInfo> weapon = wornAt(ItemLogic::ITEMPOSITION_WEAPON, userID);
    if (!weapon) return 0;
    // The scripts' answer wins over the item's own model; 0 means they have none.
    const uint32_t divine = checkHasGodArms.ask<uint32_t>(0, userID);
    return divine != 0 ? divine : MyJson::GetUInt(ItemUtils::GetItemData(weapon->itemTypeId()), "rid3d");
}

std::string GetPlayerClothRID(uint64_t userID) {
    const Ref<FashionDressLogic> fashion = FashionDressLogic::instance.get();
    // `myEquipDressID` describes the hero alone, so other players go straight to the worn cloth.
    if (fashion && userID == GameMain::heroId() && fashion->myEquipDressID != 0 && !fashion->isDressHiding) {
        const std::string dress = MyJson::GetString(FashionDressUtils::GetData(fashion->myEquipDressID), "rid");
        if (!dress.empty()) return dress;
    }
    const Ref<ItemInfo> cloth = wornAt(ItemLogic::ITEMPOSITION_CLOTH, userID);
    // A `time` of 0 never runs out. With 1000, the cloth shows at server time 999 but not at 1000.
    if (!cloth || (cloth->time != 0 && GameMain::timerMgr->serverTime() >= cloth->time)) return "0";
    const std::string suit = MyJson::GetString(ItemUtils::GetItemData(cloth->itemTypeId()), "rid3d");
    return suit.empty() ? "0" : suit;
}

}  // namespace jade::PlayerLooks
