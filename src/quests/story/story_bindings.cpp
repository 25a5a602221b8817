/*
 * Opens the story to the Lua scripts: the state and controls of the situations, the showcases of
 * the opening, the situation lookups and a few situation ids. Nothing is computed here; a name
 * that scripts use must stay in these lists, even when no C++ code calls it.
 */
#include "core/lua/lua_binder.h"
#include "core/lua/lua_constants.h"
#include "quests/story/situation_logic.h"
#include "quests/story/situation_utils.h"
#include "quests/story/special_expression_logic.h"

namespace jade {

LUA_CLASS(SituationLogic) {
    LUA_MEMBER(instance);
    LUA_MEMBER(IsInSituation);
    LUA_MEMBER(IsSpecialExpression);
    LUA_MEMBER(IgnoreWalking);
    LUA_MEMBER(IgnoreSkill);
    LUA_MEMBER(checkSituationIsComplete);
    LUA_MEMBER(IsOverLapping);
    // StartSituation has two forms, so each is bound with its parameter types; the bare name would
    // not say which one is meant.
    LUA_OVERLOAD(StartSituation, int, int, int, int);
    LUA_OVERLOAD(StartSituation, int);
    LUA_MEMBER(StoryEnd);
    LUA_MEMBER(Stop);
    LUA_GETTER(isPlay3DCameraAnimation);
    LUA_MEMBER(Clear3DCamera);
    LUA_MEMBER(OnSceneAnimCompleteData);
    LUA_MEMBER(allowsTransport);
    LUA_MEMBER(isGone);
    LUA_MEMBER(isYetToCome);
}

LUA_CLASS(SpecialExpressionLogic) {
    LUA_MEMBER(instance);
    LUA_MEMBER(isSpecialMove);
    LUA_MEMBER(simulatorUseGodWeaponSkill);
    LUA_MEMBER(guideUseTeleport);
    LUA_MEMBER(ShowFirstChangeMap);
    LUA_MEMBER(AutoTaskAppear);
    LUA_MEMBER(IsSpecialJumpTo);
    LUA_MEMBER(releaseHero);
}

LUA_NAMESPACE(SituationUtils) {
    LUA_MEMBER(GetSituationById);
    LUA_MEMBER(GetSituationByTaskId);
}

LUA_NAMESPACE(SituationsConst) {
    LUA_CONSTANTS(SITUAITON_FIRST_ENTERMAP, SITUATION_FIRST_CHANGEMAP, SITUATION_NEZA, SITUATION_PET,
                  SITUATION_LONGWANG);
}

}  // namespace jade
