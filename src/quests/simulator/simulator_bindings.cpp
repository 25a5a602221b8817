/*
 * Gives Lua the running SimulatorMonsterLogic, to report kills to, and the lookups of
 * client_simulator rows by id and by map.
 */
#include "core/lua/lua_binder.h"
#include "quests/simulator/simulator_monster_logic.h"
#include "quests/simulator/simulator_utils.h"

namespace jade {

LUA_CLASS(SimulatorMonsterLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(onKill);
}

LUA_NAMESPACE(SimulatorUtils) {
    LUA_MEMBER(GetSimulatorData);
    LUA_MEMBER(GetSimulatorDatas);
}

}  // namespace jade
