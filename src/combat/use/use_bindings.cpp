/*
 * Exposes the combat records and the logic that uses them to Lua scripts. Scripts get at the logic
 * objects through their instance members, and obtain pooled records through Request. Most entries
 * bind a member under its own name; lambdas and explicit names stand where the script's view
 * differs from the C++ one.
 */
#include "combat/fighters/fighter_logic.h"
#include "combat/skills/skill_logic.h"
#include "combat/use/battle_logic.h"
#include "combat/use/magic_logic.h"
#include "combat/use/magic_records.h"
#include "combat/use/magic_type_logic.h"
#include "combat/use/msg_magic.h"
#include "core/lua/lua_binder.h"
#include "world/actors/role.h"

namespace jade {

// Both coordinates are read-only and no constructor is bound, so scripts can read a node or pack
// it, but not alter it.
LUA_CLASS(PackedNode) {
    LUA_READONLY(x);
    LUA_READONLY(y);
    LUA_MEMBER(packed);
}

// The one class here with a constructor, as it is a plain value and not pooled. Scripts fill in
// the fields and pass it to SendAction or UseMagicAction.
LUA_CLASS(MagicActionInfo) {
    type.constructor<>();
    LUA_MEMBER(action);
    LUA_MEMBER(userID);
    LUA_MEMBER(type);
    LUA_MEMBER(targetID);
    LUA_MEMBER(param1);
    LUA_MEMBER(param2);
}

LUA_CLASS(MagicDamageInfo) {
    LUA_MEMBER(Request);
    LUA_MEMBER(Release);
    LUA_MEMBER(EffectCount);
    LUA_MEMBER(type);
    LUA_MEMBER(userID);
    LUA_MEMBER(data1);
    LUA_MEMBER(nodeX);
    LUA_MEMBER(nodeY);
}

// A script that requests a record takes on the duty to hand it on or release it, just as C++
// callers do.
LUA_CLASS(MagicEffectInfo) {
    LUA_MEMBER(Request);
    LUA_MEMBER(Release);
    LUA_MEMBER(EffectCount);
    LUA_MEMBER(AddDamageInfo);
    LUA_MEMBER(userID);
    LUA_MEMBER(targetID);
    LUA_MEMBER(nodeX);
    LUA_MEMBER(nodeY);
    LUA_MEMBER(type);
    LUA_MEMBER(level);
    LUA_MEMBER(param);
    LUA_MEMBER(isClientEffect);
    LUA_READONLY(effects);
    // A method in C++, but a property to scripts.
    LUA_GETTER(effectNum);
}

LUA_CLASS(MagicLogic) {
    LUA_MEMBER(instance);
    LUA_MEMBER(IsInCD);
    LUA_MEMBER(coolingDownPublic);
    LUA_MEMBER(coolingDown);
    LUA_MEMBER(onCoolingDown);
    LUA_MEMBER(SetCooldown);
    LUA_MEMBER(magicAbort);
    LUA_MEMBER(CanMove);
    LUA_MEMBER(ignoreSkill);
    LUA_MEMBER(CheckUseSkillCondition);
    LUA_MEMBER(UseMagic);
    LUA_MEMBER(OnMagicAttackEffect);
    LUA_MEMBER(onMagicHurtEffect);
    LUA_MEMBER(onMagicHideCommonEffect);
    LUA_MEMBER(OnKilled);
    LUA_MEMBER(NeedPreShowAction);
    LUA_MEMBER(isPlayHurtEffect);
    LUA_MEMBER(isMe);
    LUA_MEMBER(getAttacker);
    LUA_GETTER(lastUseSkillType);
    // The check belongs to SkillLogic, so it is bound by hand, and scripts know it by another
    // name.
    type.member("isNeedMoveSkill", &SkillLogic::isFlashSkill);
    LUA_MEMBER(isCastingOnTheMove);
    LUA_MEMBER(CheckTarget);
    LUA_MEMBER(aimPet);
}

LUA_CLASS(MagicTypeLogic) {
    LUA_MEMBER(instance);
    LUA_MEMBER(isContinueHurtSkill);
    LUA_MEMBER(UseMagicDirect);
    LUA_MEMBER(UseMagicAction);
    LUA_MEMBER(getMagicTargetBySkill);
    LUA_MEMBER(checkRoleBattleType);
    LUA_MEMBER(getMagicEffect);
    LUA_MEMBER(getMagicDamage);
    LUA_MEMBER(damageOf);
}

LUA_CLASS(BattleLogic) {
    LUA_MEMBER(instance);
    LUA_MEMBER(skillMoving);
    LUA_MEMBER(PlaySkill).defaults(false, false);
    LUA_MEMBER(GetTargetEnemy);
    LUA_MEMBER(SetTargetEnemy);
    LUA_MEMBER(ClearTargetEnemy).defaults(0);
    LUA_MEMBER(RefreshTargetEnemy);
    LUA_MEMBER(IsFlashMoveInSpecialState);
    LUA_MEMBER(ShowReborn);
    LUA_GETTER(targetID);
    // The lambda takes exactly these two arguments and gives nothing back to the script.
    type.function("AutoSelectTarget", [](BattleLogic& logic, FighterLogic::Excluded excluded, bool playersFirst) {
        logic.AutoSelectTarget(excluded, playersFirst);
    });
    LUA_MEMBER(usePharseSkill);
    LUA_MEMBER(getMouseDirectionNode);
}

LUA_CLASS(FighterLogic) {
    LUA_MEMBER(instance);
    LUA_MEMBER(CheckFighter).defaults(false);
    LUA_MEMBER(checkIsMonster);
    LUA_MEMBER(checkInMap);
    LUA_MEMBER(checkPKMode);
    LUA_MEMBER(checkBuff);
    LUA_MEMBER(GetFightersInRange);
    LUA_MEMBER(GetFightersInFan);
    LUA_MEMBER(NeedAddToFighters);
    LUA_MEMBER(AddFighter);
    LUA_MEMBER(GetFighter);
    LUA_MEMBER(RemoveFighter);
    type.function("GetTargetFighterInRange",
                  [](int range, uint64_t typeID) { return FighterLogic::GetTargetFighterInRange(range, typeID); });
    type.function("GetPlayerFighterPrior", [](int range) { return FighterLogic::GetPlayerFighterPrior(range); });
    LUA_MEMBER(RemoveAll);
    // C++ expects a pointer, with null for no exclusion, so a value left out becomes nullptr. The
    // pointer refers to the lambda's own parameter and is valid only during the call.
    type.function("GetFighterInRange", [](int range, std::optional<FighterLogic::Excluded> excluded) {
        return FighterLogic::GetFighterInRange(range, excluded ? &*excluded : nullptr);
    });
}

LUA_CLASS(MsgMagic) {
    LUA_MEMBER(SendAction);
    // Releases the record it is given, so a script must neither use it nor release it afterwards.
    LUA_MEMBER(SendMagicEffectAction);
}

}  // namespace jade
