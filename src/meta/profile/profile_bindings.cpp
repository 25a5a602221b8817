#include "core/lua/lua_binder.h"
#include "meta/profile/profile_logic.h"

namespace jade {

LUA_CLASS(ProfileLogic) {
    LUA_MEMBER(instance);
    LUA_MEMBER(ChangePKMode).defaults(false);
}

}  // namespace jade
