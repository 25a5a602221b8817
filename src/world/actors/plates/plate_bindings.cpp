/*
 * Exposes the plates to Lua, pairing getters with setters as properties, so that assigning
 * `roleName` or `Active` runs the C++ setter.
 */
#include "core/lua/lua_binder.h"
#include "world/actors/plates/name_panel.h"

namespace jade {

LUA_CLASS(ActorPlate) {
    LUA_MEMBER(nameHeight);
    LUA_PROPERTY(targetTransform, setTargetTransform);
    LUA_PROPERTY(Active, setActive);
}

LUA_CLASS(NamePlate) {
    LUA_PROPERTY(roleName, setRoleName);
}

LUA_CLASS(NamePanel) {
    LUA_MEMBER(Request);
    LUA_MEMBER(Release);
    LUA_MEMBER(SetTxtFontSize);
}

LUA_CLASS(PlayerNamePanel) {
    LUA_MEMBER(SetTitle);
}

}  // namespace jade
