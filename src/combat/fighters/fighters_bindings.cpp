/*
 * Exposes BuffUtils, PKRedUtils and RebornPanel to Lua under their C++ names, so scripts that use
 * a member depend on its name here.
 */
#include "combat/fighters/pk_red_utils.h"
#include "combat/fighters/reborn_panel.h"
#include "combat/status/buff_utils.h"
#include "core/lua/lua_binder.h"

namespace jade {

LUA_NAMESPACE(BuffUtils) {
    LUA_MEMBER(GetBuffData);
    LUA_MEMBER(CheckIsShowBuff);
    LUA_MEMBER(isNeedStatusValue);
    LUA_MEMBER(isNoNeedStatusValue);
}

LUA_NAMESPACE(PKRedUtils) {
    LUA_MEMBER(GetLeftTime);
    LUA_MEMBER(GetDebuffValue);
}

LUA_CLASS(RebornPanel) {
    LUA_MEMBER(instance);
    LUA_MEMBER(opened);
    LUA_MEMBER(Show);
}

}  // namespace jade
