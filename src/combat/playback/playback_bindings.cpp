/*
 * Opens the performers and their skill data to Lua, so that scripts can read a cast and run its
 * steps. The names registered here are the ones that scripts use, so renaming a bound member
 * breaks the scripts that call it.
 */
#include "combat/playback/flying_attacks.h"
#include "combat/playback/god_weapon_attacks.h"
#include "combat/playback/magic_hurt.h"
#include "combat/playback/moving_attacks.h"
#include "combat/playback/skill_effects.h"
#include "combat/skills/skill_logic.h"
#include "core/lua/lua_binder.h"
#include "engine/render/camera.h"
#include "scene/camera/image_effects.h"

namespace jade {

LUA_CLASS(MagicData) {
    LUA_MEMBER(EffectCount);
    LUA_READONLY(uuid);
    LUA_GETTER(type);
    LUA_GETTER(id);
    LUA_GETTER(oskillType);
    LUA_GETTER(oskillEffect);
    LUA_GETTER(preMode);
    LUA_GETTER(preAction);
    LUA_GETTER(actionType);
    LUA_GETTER(hurtRange);
    LUA_GETTER(hurtFrame);
    LUA_GETTER(pathFrame);
    LUA_GETTER(hurtActionFrame);
    LUA_GETTER(effect);
    LUA_GETTER(effectSpot);
    LUA_GETTER(effectOffset);
    LUA_GETTER(hurtEffect);
    LUA_GETTER(hurtEffectSpot);
    LUA_GETTER(pointEffect);
    LUA_GETTER(pathEffect);
    LUA_GETTER(pathEffectSpot);
    LUA_GETTER(sound);
    LUA_GETTER(hurtSound);
    LUA_GETTER(pathSpeed);
}

LUA_CLASS(MagicBase) {
    LUA_MEMBER(playingCount);
    LUA_MEMBER(Dispose);
    LUA_GETTER(disposed);
    LUA_GETTER(sponsor);
    LUA_GETTER(magicEffectInfo);
    LUA_GETTER(magicData);
    // The name type stands for the binder that LUA_CLASS brings into scope, not for a skill's
    // type. The function bound here comes from SkillLogic and not from the performer.
    type.member("isOngoingDamage", &SkillLogic::isOngoingDamage);
}

// A script may call a step from within its own version of it: ScriptedAttack notes which steps are
// running and then falls through to the built-in one.
LUA_CLASS(MagicAttackBasic) {
    LUA_MEMBER(Play);
    LUA_MEMBER(moveTo);
    LUA_MEMBER(playPrepare);
    LUA_MEMBER(matchHurt);
    LUA_MEMBER(playAttack);
    LUA_MEMBER(playEffect);
    LUA_MEMBER(playShake);
    LUA_MEMBER(playEnd);
    // These accessors ignore the performer they are called on. Blur and camera size are shared by
    // the whole game, so a script that changes them has to put them back.
    type.function("GetBlurValue", [](MagicAttackBasic&) { return GameMain::radiaBlurEffect->blurFactor; });
    type.function("SetBulrValue",
                  [](MagicAttackBasic&, float value) { GameMain::radiaBlurEffect->blurFactor = value; });
    type.function("onCompleteBlur", [](MagicAttackBasic&) { SkillEffects::switchBlur(false); });
    type.function("GetCameraSize", [](MagicAttackBasic&) { return GameMain::mainCamera->orthographicSize; });
    type.function("SetCameraSize",
                  [](MagicAttackBasic&, float size) { GameMain::mainCamera->orthographicSize = size; });
}

LUA_CLASS(LuaMagicAttack) {
    LUA_MEMBER(EffectCount);
}

LUA_CLASS(MagicAssault) {
    LUA_MEMBER(EffectCount);
}

LUA_CLASS(MagicFlashMove) {
    LUA_MEMBER(EffectCount);
}

LUA_CLASS(MagicRemoteAttack) {
    LUA_MEMBER(EffectCount);
}

// The count covers this class alone, as each Pooled class has its own pool.
LUA_CLASS(MagicHurtNormal) {
    LUA_MEMBER(EffectCount);
}

}  // namespace jade
