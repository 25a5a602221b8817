/*
 * Exposes the god-travel records, services and panels to Lua, one block for each class. Scripts
 * read progress and send requests through GodTravelLogic, follow the end of a step through
 * GodTravelDuplicateLogic, and drive the panels through their own methods. No game rule lives
 * here: a call from Lua lands in the same C++ method that the engine uses, with the same checks
 * and side effects. The names must match C++ members, so renaming one there means changing it here
 * too.
 */
#include "core/lua/lua_binder.h"
#include "modes/god_travel/god_travel_active_panel.h"
#include "modes/god_travel/god_travel_duplicate_logic.h"
#include "modes/god_travel/god_travel_logic.h"
#include "modes/god_travel/god_travel_panel.h"
#include "modes/god_travel/god_travel_remind_tips.h"
#include "modes/god_travel/god_travel_success_panel.h"
#include "modes/god_travel/god_travel_trace_panel.h"
#include "net/messages/action_info.h"

namespace jade {

// The id is the dungeon id that keys chapterInfoDict, not the running number of the step. The time
// field counts passes used today, and star is the best result so far.
LUA_CLASS(GodTravelInfo) {
    LUA_MEMBER(id);
    LUA_MEMBER(time);
    LUA_MEMBER(star);
}

LUA_CLASS(GodTravelLogic) {
    LUA_READONLY(Instance);
    // These five values are assigned through their setters, which are bound again below as
    // methods, so a script may either assign or call.
    LUA_PROPERTY(godTravelLevel, setGodTravelLevel);
    LUA_PROPERTY(level, setLevel);
    LUA_PROPERTY(step, setStep);
    LUA_PROPERTY(lastChallengeID, setLastChallengeID);
    LUA_PROPERTY(BuyTiLiCount, setBuyTiLiCount);
    LUA_MEMBER(setGodTravelLevel);
    LUA_MEMBER(setLevel);
    LUA_MEMBER(setStep);
    LUA_MEMBER(setLastChallengeID);
    LUA_MEMBER(setBuyTiLiCount);
    LUA_MEMBER(leftTime);
    LUA_MEMBER(isFirstPass);
    LUA_GETTER(virtualID);
    LUA_GETTER(chapterInfoDict);
    LUA_GETTER(chapterOpenBoxDict);
    LUA_GETTER(allLevel);
    // IsFinished has two forms in C++, so its name alone is ambiguous and the parameter types must
    // be spelled out to pick each one.
    LUA_OVERLOAD(IsFinished, int, int);
    LUA_OVERLOAD(IsFinished, int);
    LUA_MEMBER(GetGodTraLevelByLevStep);
    LUA_MEMBER(IsInGodTravel);
    LUA_MEMBER(IsInGodTravelChangeToGodTravel);
    LUA_MEMBER(GetDuplicateID);
    LUA_MEMBER(GetLevelTotalStar);
    LUA_MEMBER(CheckBoxIsOpen);
    LUA_MEMBER(CheckCurLevelBoxReward);
    LUA_MEMBER(checkBoxHasAllGet);
    LUA_MEMBER(IsShowGodTravelNotify);
    LUA_MEMBER(GetTodayTotalPassCount);
    LUA_MEMBER(UpdateGodTravelInfo);
    LUA_MEMBER(UpdateChallengeTime);
    LUA_MEMBER(Enter);
    LUA_MEMBER(checkNotified);
    LUA_MEMBER(GodTravelQuery);
    LUA_MEMBER(GodTravelBuyTimes);
    // Boxes count from 1 here but from 0 in CheckBoxIsOpen: the first box is 1 for this call and 0
    // for that one.
    LUA_MEMBER(GodTravelOpenBox);
    LUA_MEMBER(GodTravelQueryInfo);
    LUA_MEMBER(QueryGodTravelLeftTime);
    LUA_MEMBER(OnGodTravel);
    LUA_MEMBER(OnGodTravelLeftTime);
    LUA_MEMBER(OnGodTravelInfo);
    LUA_MEMBER(OnOpenBoxInfo);
    // Overwrites whatever a script has put into level and step with the values derived from
    // godTravelLevel.
    LUA_MEMBER(UpdateLevelAndStep);
    LUA_MEMBER(mGodTraPanel);
}

LUA_CLASS(GodTravelDuplicateLogic) {
    LUA_READONLY(Instance);
    LUA_MEMBER(configID);
    LUA_MEMBER(star);
    LUA_MEMBER(usedTime);
    LUA_MEMBER(initGodTravelData);
    // Expects the service's argument list and reads positions 0, 1, 3 and 4 of it, so a script has
    // to pass at least five values.
    LUA_MEMBER(onFinished);
    LUA_MEMBER(onGoOnClick);
    LUA_MEMBER(onToExitTimer);
    LUA_MEMBER(toDelayExit);
    LUA_MEMBER(getPassStar);
    LUA_GETTER(isExitPending);
}

LUA_CLASS(GodTravelDuplicateTracePanel) {
    LUA_MEMBER(UpdateDuplicateInfo);
    LUA_MEMBER(UpdateLeftTime);
    LUA_MEMBER(updateItemInfos);
}

LUA_CLASS(GodTravelDupoverSuccessPanel) {
    // Instance is a function to call on this panel, whereas on the two logic classes it is a
    // handle to read.
    LUA_MEMBER(Instance);
    LUA_MEMBER(configID);
    LUA_MEMBER(star);
    LUA_MEMBER(mUsedTime);
    LUA_MEMBER(Reset);
    LUA_GETTER(isOpening);
    LUA_MEMBER(SetBtnGoOnGray);
    LUA_MEMBER(SetBtnConfirmGray);
    LUA_MEMBER(SetBtnConfirmNormal);
    LUA_MEMBER(closeAutoContinueTimer);
    LUA_MEMBER(onBtnGoOnClick);
    LUA_MEMBER(onBtnConfirmClick);
}

LUA_CLASS(GodTravelPanel) {
    LUA_MEMBER(mSelectLevel);
    LUA_MEMBER(mSelectStep);
    LUA_GETTER(curPage);
    LUA_GETTER(pageCount);
    LUA_MEMBER(isNeedShowMsgBox);
    LUA_MEMBER(UpdateGodTravelPanel);
    LUA_MEMBER(refreshBoxs);
    LUA_MEMBER(refreshRightActivePanel);
    LUA_MEMBER(OnGodTravelInfo);
    LUA_MEMBER(OnOpenBoxInfo);
    LUA_MEMBER(OnSweepFinished);
    LUA_MEMBER(IsLevelOpen);
    LUA_MEMBER(RefreshLeftTime);
    LUA_MEMBER(isActiveBtnSweep);
    LUA_MEMBER(getStarProgressValue);
    LUA_MEMBER(onGodManIconClick);
    LUA_MEMBER(onBossStepClick);
    LUA_MEMBER(onGodManIconEnterClick);
    LUA_MEMBER(onCanOpenBoxClick);
    LUA_MEMBER(onBtnPreClick);
    LUA_MEMBER(onBtnNextClick);
    LUA_MEMBER(onBtnFightClick);
    LUA_MEMBER(onBtnSweepClick);
    LUA_MEMBER(onBtnAddClick);
    LUA_MEMBER(onScrollEnd);
}

LUA_CLASS(GodTravelActivePanel) {
    LUA_READONLY(level);
    LUA_READONLY(isDispose);
    LUA_MEMBER(Update);
    LUA_MEMBER(ShowModel);
    LUA_MEMBER(HideModel);
    LUA_MEMBER(ShowRoleEffect);
    LUA_MEMBER(HideRoleEffect);
    LUA_MEMBER(HideSelectEffect);
    LUA_MEMBER(refreshSelectEffectPos);
    LUA_GETTER(traModelPos);
    LUA_GETTER(isPassBossStep);
    LUA_GETTER(hasModel);
    LUA_GETTER(isPedestalOn);
}

LUA_CLASS(GodTravelRemindTips) {
    LUA_MEMBER(Instance);
    LUA_READONLY(petType);
    LUA_GETTER(hasModel);
}

}  // namespace jade
