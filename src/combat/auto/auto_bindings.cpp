/*
 * Exposes auto fight, the hook helpers and the earnings panel to Lua. The blocks hold no logic of
 * their own: they name C++ members, so renaming or removing one there has to be matched here and
 * in the scripts that use it.
 */
#include "combat/auto/auto_fight_logic.h"
#include "combat/auto/hook_earning_logic.h"
#include "combat/auto/hook_earning_tips_panel.h"
#include "combat/auto/hook_logic.h"
#include "combat/auto/hook_utils.h"
#include "combat/skills/magic_info.h"
#include "core/lua/lua_binder.h"
#include "world/actors/map_item.h"

namespace jade {

// The fields are read-only here; a script moves the fight position through AutoFightLogic's
// ResetAutoFightPosition.
LUA_CLASS(AutoFightInfo) {
    LUA_READONLY(nodeX);
    LUA_READONLY(nodeY);
    LUA_READONLY(id);
    LUA_READONLY(count);
    LUA_MEMBER(isEmpty);
}

LUA_CLASS(AutoFightLogic) {
    LUA_MEMBER(instance);
    LUA_MEMBER(autoFightTargetID);
    LUA_MEMBER(autoFightNoTargetRunBack);
    LUA_MEMBER(isAutoFightingLastMap);
    LUA_MEMBER(isAutoFighting);
    // Default arguments are not part of a C++ function's type, so they are repeated here. They
    // must match the declaration of StartFight: no particular target, no running back.
    LUA_MEMBER(StartFight).defaults(0, false);
    LUA_MEMBER(Stop);
    LUA_MEMBER(SetUseSkillID);
    LUA_MEMBER(SetLastUseMagicAttackTime);
    LUA_MEMBER(ResetAutoFightPosition);
    LUA_MEMBER(CommonStepDuplicateFightPositionChanged);
    LUA_MEMBER(ResetAutoFightTime);
    LUA_MEMBER(ResetAutoRunningTime);
    LUA_MEMBER(findMapItemToPick);
    LUA_MEMBER(OnKillMonster);
    LUA_MEMBER(StopIfFighting);
    // These two are const methods of the object, read through its instance, unlike the static
    // functions above.
    LUA_GETTER(mode);
    LUA_GETTER(position);
}

LUA_CLASS(HookLogic) {
    LUA_MEMBER(instance);
    LUA_CONSTANT(hookRang);
    LUA_MEMBER(PickRang);
    LUA_MEMBER(CheckMapItem);
    LUA_MEMBER(FindSkill);
    LUA_MEMBER(FindHallowSkill);
    LUA_MEMBER(FindPetSkill);
    LUA_MEMBER(FindGodWeaponSkill);
}

LUA_NAMESPACE(HookUtils) {
    LUA_MEMBER(GetAllHookData);
    LUA_MEMBER(GetHookDataByID);
}

LUA_CLASS(HookEarningLogic) {
    LUA_MEMBER(instance);
    LUA_READONLY(hookTime);
    LUA_READONLY(hookExp);
    LUA_READONLY(hookMoney);
    LUA_READONLY(propsCount);
    LUA_READONLY(equipCount);
    LUA_MEMBER(isHookMap);
    LUA_MEMBER(Clear);
    LUA_MEMBER(AddMoney);
    LUA_MEMBER(AddEquipCount);
    LUA_MEMBER(AddPropsCount);
    LUA_MEMBER(RegisterHint);
    LUA_MEMBER(UnregisterHint);
}

LUA_CLASS(HookEarningTipsPanel) {
    LUA_MEMBER(opened);
    LUA_MEMBER(ShowPanel);
}

}  // namespace jade
