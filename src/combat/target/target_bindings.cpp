/*
 * Lists the members of the target logic and the boss panel that Lua scripts can use.
 */
#include "combat/status/status_records.h"
#include "combat/target/target_boss_panel.h"
#include "combat/target/target_info_logic.h"
#include "core/lua/lua_binder.h"
#include "world/actors/role.h"

namespace jade {

LUA_CLASS(TargetInfoLogic) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(target);
    LUA_MEMBER(CheckAndShow);
    // A C++ default argument is not part of a function's type, so the binding has to state the
    // default itself.
    LUA_MEMBER(CheckAndClose).defaults(0);
    LUA_MEMBER(CloseAllTargetPanel);
    LUA_MEMBER(UpdateCurLife);
    LUA_MEMBER(UpdateTargetBuff);
    LUA_MEMBER(DeleteTargetBuff);
    LUA_MEMBER(AutoSelectTarget);
    LUA_MEMBER(OnMonsterLifeCallback);
}

LUA_CLASS(TargetBossPanel) {
    LUA_MEMBER(opened);
    LUA_MEMBER(UpdateMaxLife);
    LUA_MEMBER(IsInMainOrOutskyMap);
}

}  // namespace jade
