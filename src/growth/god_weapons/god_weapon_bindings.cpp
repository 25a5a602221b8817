/*
 * Exposes the god weapon logic, data and windows to Lua, one block a class. State such as the
 * equipped weapon's id is bound read-only, so scripts change it through the bound methods and not
 * by assignment. The C++ names serve as the script names, so renaming a member here also breaks
 * the scripts that use it. The blocks hold no logic of their own, and a script's call runs the
 * same checks as one from C++.
 */
#include "combat/skills/magic_info.h"
#include "core/lua/lua_binder.h"
#include "growth/common/talent_data.h"
#include "growth/god_weapons/god_weapon_attributes.h"
#include "growth/god_weapons/god_weapon_battle_logic.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_dialog.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_skill_learn_panel.h"
#include "growth/god_weapons/god_weapon_tips.h"
#include "growth/god_weapons/god_weapon_train_panel.h"
#include "growth/god_weapons/god_weapon_wake_panel.h"
#include "growth/god_weapons/msg_god_weapon.h"
#include "world/actors/role.h"

namespace jade {

// The steps behind UseMagic are private and stay unbound, so a script cannot cast past the tests
// for cooldown, range and target.
LUA_CLASS(GodWeaponBattleLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(SetNextTarget);
    LUA_MEMBER(UseMagic);
    // Not a silent query: outside auto fight it shows the cooldown message, so a script that polls
    // it would repeat that message.
    LUA_MEMBER(getSkill);
    LUA_MEMBER(lastTarget);
}

LUA_CLASS(GodWeaponLogic) {
    LUA_READONLY(instance);
    // 0 means that no weapon is equipped, and GodWeaponBattleLogic::UseMagic then stops before it
    // looks for a skill.
    LUA_READONLY(equipedWeaponId);
    LUA_MEMBER(selectWeaponId);
    LUA_READONLY(awakenLevel);
    LUA_READONLY(awakenStar);
    LUA_READONLY(awakenBreak);
    // Scales the awakening steps' seven base attributes by 1 % each: 5 pills on a value of 200 add
    // 200 × 5 / 100 = 10, with the fraction cut off.
    LUA_READONLY(pellet);
    LUA_READONLY(hasTalent);
    LUA_READONLY(equipStrengthLevel);
    LUA_READONLY(isNotify);
    // This node already takes in the values of godWeaponWakeProperty, so a script that adds the
    // two together counts the awakening twice.
    LUA_READONLY(godWeaponProperty);
    LUA_READONLY(godWeaponWakeProperty);
    LUA_MEMBER(godWeaponQuery);
    LUA_MEMBER(GodWeaponActive);
    LUA_MEMBER(goToActive);
    LUA_MEMBER(GodWeaponUpstar);
    LUA_MEMBER(GodWeaponEquip);
    LUA_MEMBER(SendChangeUpgradeStarStone);
    LUA_MEMBER(queryTalent);
    LUA_MEMBER(upTalentLevel);
    LUA_MEMBER(breakTalent);
    LUA_MEMBER(queryAwaken);
    LUA_MEMBER(SendAwaken);
    LUA_MEMBER(queryAwakenPellet);
    LUA_MEMBER(FeedPellet);
    LUA_MEMBER(godEquipStrength);
    LUA_MEMBER(lend);
    LUA_MEMBER(takeBackLoan);
    LUA_MEMBER(weapon);
    LUA_MEMBER(talent);
    LUA_MEMBER(equipedWeapon);
    // The awakening steps add no attributes until this count reaches AWAKE_OPENCONDITION.
    LUA_MEMBER(GetActiveCount);
    LUA_MEMBER(getWeaponLevel);
    LUA_MEMBER(skillIsLearned);
    // Static in C++, as starRow's call on the class shows; it makes the star table's row id from a
    // weapon id and a star.
    LUA_MEMBER(GenGodWeaponStarId);
    LUA_MEMBER(GetGodWeaponId);
    LUA_MEMBER(GetGodWeaponStar);
    LUA_MEMBER(GetGodWeaponPellet);
    // With 0 and 0 it gives the id of the step reached. GodWeaponWakeStarProperty adds each step
    // up to that id, which relies on ids growing with progress.
    LUA_MEMBER(GenAwakenId);
    LUA_MEMBER(checkValidCanActiveGodweapon);
    LUA_MEMBER(checkValidCanUpgradeGodweapon);
    LUA_MEMBER(checkCanFeedFellet);
    LUA_MEMBER(CheckCanUpgradeSkillByAll);
    LUA_MEMBER(CheckWakeWarning);
    LUA_MEMBER(CheckTrainWarning);
    LUA_MEMBER(CheckCanUpgradeGodweapon);
    LUA_MEMBER(CheckCanFeedFelletBy);
    LUA_MEMBER(CheckCanUpgradeSkill);
    LUA_MEMBER(CanActivity);
    LUA_MEMBER(canUseItemActivity);
    LUA_MEMBER(canUseActionActivity);
    LUA_MEMBER(getTypeLevel);
    LUA_MEMBER(GetAllSkillIdList);
    LUA_MEMBER(checkNotify);
}

LUA_CLASS(GodWeaponData) {
    LUA_READONLY(id);
    LUA_READONLY(isActive);
    LUA_READONLY(isEquiped);
    LUA_READONLY(star);
    LUA_READONLY(starFragment);
    LUA_READONLY(pillNum);
    LUA_READONLY(skillIdList);
    // An entry can be null, which is why the attribute code tests the first one before reading it;
    // scripts need the same test.
    LUA_READONLY(magicList);
    LUA_READONLY(rank);
    LUA_MEMBER(skill1);
    // May give null, which the battle logic takes as having no skill to cast.
    LUA_MEMBER(magic1);
    LUA_MEMBER(getSkills);
    LUA_MEMBER(GetMagicBy);
    LUA_MEMBER(isMaxStar);
    LUA_MEMBER(isMaxPillCount);
    LUA_MEMBER(CanActivity);
}

LUA_CLASS(TalentData) {
    LUA_READONLY(type);
    LUA_READONLY(level);
    LUA_READONLY(bless);
    LUA_READONLY(blessStatus);
    // Type 2 at level 15 gives 2015. Ids stay distinct only below level 1000, since type 1 at
    // level 1000 would give 2000, the same as type 2 at level 0.
    LUA_MEMBER(talentId);
}

LUA_CLASS(GodWeaponAction) {
    LUA_READONLY(act);
    LUA_READONLY(data0);
    LUA_READONLY(data1);
    LUA_READONLY(data2);
    LUA_READONLY(data3);
    LUA_READONLY(data4);
}

LUA_CLASS(GodWeaponDialog) {
    LUA_MEMBER(opened);
    LUA_MEMBER(SetTabNotify);
    LUA_MEMBER(ResetData);
}

LUA_CLASS(GodWeaponPanel) {
    LUA_MEMBER(opened);
    LUA_MEMBER(trainPanel);
    LUA_MEMBER(wakePanel);
    LUA_MEMBER(UpdateTabRedPoint);
    LUA_MEMBER(ResetData);
}

LUA_CLASS(GodWeaponTrainPanel) {
    LUA_READONLY(selectWeaponData);
    LUA_READONLY(isAutoUpgradeState);
    LUA_MEMBER(isOpened);
    LUA_MEMBER(updateWeaponList);
    LUA_MEMBER(onSelectGodWeapon);
    LUA_MEMBER(selectGodWeapon);
    LUA_MEMBER(getGodWeaponRenderBy);
    LUA_MEMBER(UpdateGodWeaponRedPointState);
}

LUA_CLASS(GodWeaponRender) {
    LUA_READONLY(id);
    LUA_READONLY(godWeaponData);
    LUA_MEMBER(SetSelectStatus);
    LUA_MEMBER(UpdateRedPoint);
}

LUA_CLASS(GodWeaponWakePanel) {
    LUA_GETTER(isAutoRunning);
    LUA_MEMBER(Update);
    LUA_MEMBER(UpdatePellet);
    LUA_MEMBER(UpdateAwakeSkill);
    LUA_MEMBER(ResetData);
}

LUA_CLASS(GodWeaponSkillLearnPanel) {
    // The windows are reached through Instance with a capital, the two logics through a lowercase
    // instance; Lua tells the two spellings apart.
    LUA_MEMBER(Instance);
    LUA_MEMBER(opened);
    LUA_READONLY(skillType);
    LUA_MEMBER(UpdatePanelData);
}

LUA_CLASS(GodWeaponSkillTip) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(updateSkillTip);
}

LUA_CLASS(GodWeaponAllFightPowerTips) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(opened);
}

LUA_CLASS(GodWeaponWakeAllFightPowerTips) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(opened);
}

LUA_CLASS(GodWeaponWakeTotalTips) {
    LUA_MEMBER(Instance);
    LUA_READONLY(isOtherPlayer);
    // The lambda settles that scripts get the Open that takes a bool; a plain member pointer to an
    // overloaded name would not say which one is meant. The window is the first argument, so
    // scripts call it with a colon.
    type.function("Open", [](GodWeaponWakeTotalTips& tip, bool isOther) { tip.Open(isOther); });
}

}  // namespace jade
