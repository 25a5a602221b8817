/*
 * Exposes SkillLogic's instance and playerSkills to Lua scripts, read-only.
 */
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "core/lua/lua_binder.h"

namespace jade {

LUA_CLASS(SkillLogic) {
    LUA_READONLY(instance);
    LUA_READONLY(playerSkills);
}

}  // namespace jade
