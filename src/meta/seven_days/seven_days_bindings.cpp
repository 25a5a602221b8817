#include "core/lua/lua_binder.h"
#include "meta/seven_days/seven_target_logic.h"

namespace jade {

LUA_CLASS(SevenTargetLogic) {
    LUA_MEMBER(instance);
    LUA_CONSTANT(DAY_TIME_MS);
    LUA_MEMBER(GetOpenServerDay);
    LUA_MEMBER(GetOpenServerTime);
}

}  // namespace jade
