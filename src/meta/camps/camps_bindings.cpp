/*
 * Gives Lua the camp choice's instance, its constants and the call that makes the choice.
 */
#include "core/lua/lua_binder.h"
#include "meta/camps/camp_choice_logic.h"

namespace jade {

LUA_CLASS(CampChoiceLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(CAMP_TASK_TYPE);
    LUA_CONSTANT(CAMP_ANY);
    LUA_CONSTANT(CAMP_XIAN);
    LUA_CONSTANT(CAMP_YAO);
    LUA_MEMBER(ChoiceCamp);
}

}  // namespace jade
