/*
 * Opens the fashion logic, the single dress and the fashion table lookups to Lua scripts. A script
 * starts from the logic's instance, reads its state and calls its actions, and passes the
 * constants listed here instead of bare numbers. The names are bound as they are spelled in C++,
 * so renaming a member also breaks the scripts that use it.
 */
#include "core/lua/lua_binder.h"
#include "items/model/item_info.h"
#include "meta/fashion/fashion_dress_info.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/fashion/fashion_dress_utils.h"

namespace jade {

LUA_CLASS(FashionDressLogic) {
    LUA_MEMBER(instance);
    LUA_CONSTANT(ACTION_DRESS_TYPE_QUERY);
    LUA_CONSTANT(ACTION_DRESS_TYPE_EQUIP);
    LUA_CONSTANT(ACTION_DRESS_TYPE_QUERY_EQUIP);
    LUA_CONSTANT(ACTION_DRESS_TYPE_COMBINE);
    LUA_CONSTANT(ACTION_DRESS_TYPE_ACTIVE_POSITION);
    LUA_CONSTANT(ACTION_DRESS_TYPE_DEACTIVE_POSITION);
    LUA_CONSTANT(ACTION_DRESS_TYPE_HIDE);
    LUA_CONSTANT(FASHION_DRESS_OPEN_LEV);
    LUA_CONSTANT(SORTTYPE_UPSTAR);
    LUA_CONSTANT(SORTTYPE_QUVARDENBANG);
    LUA_CONSTANT(SORTTYPE_ACTIVITY);
    LUA_READONLY(maxFahsionCount);
    LUA_READONLY(myEquipDressID);
    LUA_READONLY(isDressHiding);
    LUA_READONLY(dressAttribute);
    LUA_MEMBER(EquipDress);
    LUA_MEMBER(hideDress);
    LUA_MEMBER(IsFashionDressItem);
    LUA_MEMBER(isBaseFashionDressItem);
    LUA_MEMBER(SelectedDressInfo);
    LUA_MEMBER(dressOf);
    LUA_MEMBER(getDressCount);
    LUA_MEMBER(getIsActiveById);
    LUA_MEMBER(getDressSuit);
    // This name and the next differ only in the case of the first letter. Lua tells them apart, so
    // both must stay bound.
    LUA_MEMBER(activePosition);
    LUA_MEMBER(ActivePosition);
    LUA_MEMBER(wornDressID);
    // Scripts get a new list of the keys of myDress, not the container itself. A list fetched
    // earlier does not follow later changes, and an empty wardrobe gives an empty list.
    type.function("dressIDs", [](FashionDressLogic& logic) {
        ValueList ids;
        for (const auto& [id, dress] : logic.myDress) ids.push_back(id);
        return ids;
    });
}

LUA_CLASS(FashionDressInfo) {
    LUA_CONSTANT(POSITION_ONE_HEAD);
    LUA_CONSTANT(POSITION_TWO_HAND);
    LUA_CONSTANT(POSITION_THREE_BODY_UP);
    LUA_CONSTANT(POSITION_FOUR_BODY_DOWN);
    LUA_CONSTANT(ITEM_COUNT);
    LUA_READONLY(id);
    LUA_READONLY(flag);
    LUA_READONLY(isEquip);
    LUA_READONLY(isActiveNewPosition);
    LUA_READONLY(dressData);
    LUA_MEMBER(isActivePosition);
    LUA_MEMBER(count);
    LUA_MEMBER(isActive);
    LUA_MEMBER(getTime);
    LUA_MEMBER(suitFlag);
    LUA_MEMBER(name);
}

LUA_NAMESPACE(FashionDressUtils) {
    LUA_MEMBER(GetData);
    LUA_MEMBER(GetSuitData);
    LUA_MEMBER(GetAllActivityFashionData);
}

}  // namespace jade
