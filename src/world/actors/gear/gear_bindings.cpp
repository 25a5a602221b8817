/*
 * Gives scripts the gear models. Each class has its own pool, so a model goes back through the
 * Release of the class that supplied it.
 */
#include "core/lua/lua_binder.h"
#include "world/actors/gear/attached_models.h"
#include "world/actors/gear/god_weapon.h"

namespace jade {

LUA_CLASS(Weapon) {
    LUA_MEMBER(Request);
    LUA_MEMBER(Release);
}

LUA_CLASS(Mount) {
    LUA_MEMBER(Request);
    LUA_MEMBER(Release);
}

LUA_CLASS(Wing) {
    LUA_MEMBER(Request);
    LUA_MEMBER(Release);
}

LUA_CLASS(GodWeapon) {
    LUA_MEMBER(Request);
    LUA_MEMBER(Release);
    LUA_MEMBER(SetOwner);
    LUA_MEMBER(ChangePosition);
    LUA_MEMBER(SetFreezeTime);
    LUA_MEMBER(isToPlayerPosition);
}

}  // namespace jade
