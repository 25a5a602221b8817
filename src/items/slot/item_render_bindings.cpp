/*
 * Lets Lua scripts use a slot: request one, set its hooks and options, give it a parent and hand
 * over a record, then release it or, for a clone, dispose of it. Within a record, scripts reach
 * the item object through `info`.
 */
#include "core/lua/lua_binder.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"

namespace jade {

LUA_CLASS(RenderData) {
    LUA_MEMBER(info);
}

LUA_CLASS(ItemRender) {
    LUA_MEMBER(Request);
    LUA_MEMBER(Release);
    // A copy: change it and hand it to setData.
    LUA_READONLY(data);
    LUA_MEMBER(setData);
    LUA_MEMBER(luaOnClick);
    LUA_MEMBER(luaOnPress);
    LUA_MEMBER(isShowAmount);
    LUA_MEMBER(isShowPhase);
    LUA_MEMBER(isUseIconSourceSize);
    LUA_MEMBER(canLongPress);
    LUA_PROPERTY(displayObject, setDisplayObject);
    LUA_PROPERTY(isShowUpTag, setShowUpTag);
    LUA_MEMBER(Update);
    LUA_MEMBER(SetParent);
    LUA_MEMBER(SetPosition);
    LUA_MEMBER(SetScale);
    LUA_MEMBER(AddBaseLayers);
    LUA_MEMBER(ShowEffect);
    LUA_MEMBER(SetEffectWidth);
    LUA_MEMBER(setSelected);
    LUA_MEMBER(Clone);
    LUA_MEMBER(Dispose);
}

}  // namespace jade
