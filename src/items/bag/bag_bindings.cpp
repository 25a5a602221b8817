/*
 * Lets Lua scripts drive the bag, its storage and shop panels, and the item tips. Scripts reach
 * the slots of a panel through functions, and can set the handlers bound here.
 */
#include "core/lua/lua_binder.h"
#include "items/bag/package_dialog.h"
#include "items/bag/package_panel.h"
#include "items/bag/storage_panel.h"
#include "items/model/item_info.h"
#include "items/panels/item_guide_tips.h"
#include "items/tips/equip_tips.h"
#include "items/tips/item_tips.h"
#include "meta/shops/shop_panel.h"

namespace jade {

LUA_CLASS(PackageDialog) {
    LUA_MEMBER(opened);
    LUA_GETTER(playerModel);
    LUA_MEMBER(ChangeModel);
    LUA_MEMBER(HideRole);
    LUA_MEMBER(SetTabNotify);
    LUA_MEMBER(UpdateRedPoint);
}

LUA_CLASS(PackagePanel) {
    LUA_MEMBER(onClickShop);
    LUA_MEMBER(onCloseShop);
    LUA_MEMBER(onClickStorage);
    LUA_MEMBER(onCloseStorage);
    LUA_MEMBER(openPackageCount);
    LUA_MEMBER(onOpenTrade);
    // The slots sit in the panel's bound fields, not in a member of its own, so a small function
    // fetches them at each call.
    type.function("itemRenders", [](PackagePanel& panel) { return panel.fields->pages->slots(); });
}

LUA_CLASS(StoragePanel) {
    type.function("itemRenders", [](StoragePanel& panel) { return panel.fields->pages->slots(); });
}

LUA_CLASS(ShopItemRender) {
    LUA_MEMBER(luaClickHandler);
    // Reads come from the member, while writes go through setData.
    LUA_PROPERTY(data, setData);
}

LUA_CLASS(ItemTips) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(Show);
    LUA_MEMBER(Update);
}

LUA_ENUM(OPERATION_TYPE) {
    LUA_CONSTANT(NORMAL);
    LUA_CONSTANT(EXCHARGE_BUY_EQUIP);
    LUA_CONSTANT(EXCHARGE_SELL_EQUIP);
}

LUA_CLASS(EquipTips) {
    LUA_MEMBER(instance);
    // A script that leaves out the last argument gets the NORMAL operation.
    LUA_MEMBER(ShowEquipTips).defaults(OPERATION_TYPE::NORMAL);
    LUA_MEMBER(onBuyHandler);
    LUA_MEMBER(onSellHandler);
    LUA_MEMBER(onShowEquip);
}

LUA_CLASS(ItemGuideTips) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(TryClose);
}

}  // namespace jade
