/*
 * Lists the dungeon classes, data records, panels and helper functions that Lua scripts can reach,
 * one block for each class or namespace. The macros take the C++ member's own name. Lua looks
 * names up at run time, so after a member is renamed or removed here, a script that still uses the
 * old name fails only when it gets to that line.
 */
#include "core/lua/lua_binder.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/daily_duplicate_panel.h"
#include "modes/dungeons/duplicate_data.h"
#include "modes/dungeons/duplicate_dialog.h"
#include "modes/dungeons/duplicate_logic.h"
#include "modes/dungeons/duplicate_utils.h"
#include "modes/dungeons/msg_duplicate.h"
#include "modes/dungeons/self_challenge_panel.h"
#include "modes/dungeons/sweep_info.h"

namespace jade {

// The singleton is Instance here but instance in DuplicateLogic, and Lua tells upper from lower
// case.
LUA_CLASS(CommonStepDuplicateLogic) {
    LUA_READONLY(Instance);
    LUA_MEMBER(ToEnter);
    LUA_MEMBER(ToEnterFromDuplicateConfigID);
    LUA_MEMBER(ToNextStep);
    LUA_MEMBER(ToExit);
    LUA_MEMBER(ToQuickFight);
    LUA_MEMBER(OnSweepAnswered);
    LUA_MEMBER(ToQueryDuplicate);
    LUA_MEMBER(ToQueryDuplicateTopTime);
    LUA_MEMBER(GetTracePanelTypebyDuplicateID);
    LUA_MEMBER(SetTracePanelTypebyDuplicateID);
    LUA_GETTER(curCommonDuplicateConfig);
    LUA_GETTER(curStep);
    LUA_GETTER(curStepStatus);
    LUA_GETTER(maxStep);
    LUA_GETTER(maxMonsters);
    LUA_GETTER(numMonsterKilled1);
    LUA_GETTER(numMonsterKilled2);
    LUA_GETTER(numMonsterKilled3);
    LUA_GETTER(timeLeft);
    LUA_GETTER(autoExitTime);
    LUA_READONLY(autoExitTimeLeft);
    LUA_READONLY(allDailyDupLeftChallengeCount);
    LUA_READONLY(teamDupLeftChallengeCount);
    // Reads go through the first name and writes through the second. The setter is also bound by
    // itself at the end of this block, so scripts can call it as a method too.
    LUA_PROPERTY(isShowExitDuplicateConfirm, setShowExitDuplicateConfirm);
    LUA_MEMBER(IsInDuplicateMap);
    LUA_MEMBER(CheckBossHasKilled);
    LUA_MEMBER(ClearData);
    LUA_MEMBER(onExitDuplicate);
    LUA_MEMBER(SetToNextStepLoop);
    LUA_MEMBER(removeAutoExitTimer);
    LUA_MEMBER(IsShowDailyDupNotify);
    LUA_MEMBER(IsShowTeamDupNotify);
    LUA_MEMBER(updateTeamDupLeftCount);
    LUA_MEMBER(GetResourceHandlerbyDuplicateID);
    LUA_MEMBER(GetStepFinishedHandlerbyDuplicateID);
    LUA_MEMBER(OnDuplicateFail);
    LUA_MEMBER(OnFinishedAward);
    LUA_MEMBER(OnQueryDuplicate);
    LUA_MEMBER(OnQueryDuplicateDifficulty);
    LUA_MEMBER(OnResource);
    LUA_MEMBER(OnStepFinished);
    LUA_MEMBER(OnStepInfo);
    LUA_MEMBER(SetResourceHandlerbyDuplicateID);
    // Scripts must use this exact spelling, with Duplicdate, as for setStepHandlerbyDuplicdateID
    // below; the matching Get and get names have Duplicate.
    LUA_MEMBER(SetStepFinishedHandlerbyDuplicdateID);
    LUA_MEMBER(ShowFail);
    LUA_MEMBER(SplitRewards);
    LUA_MEMBER(UpdateHookButtonSkin);
    LUA_MEMBER(checkDailyDupNotified);
    LUA_MEMBER(checkIsNeedDuplicate);
    LUA_MEMBER(checkTeamDupNotified);
    LUA_GETTER(dailyDupLeftCounts);
    LUA_MEMBER(getNextCommonStepDuplicateFightPosition);
    LUA_MEMBER(getNormalFightPosition);
    LUA_MEMBER(getStepHandlerbyDuplicateID);
    LUA_GETTER(isFailed);
    LUA_MEMBER(setStepHandlerbyDuplicdateID);
    LUA_MEMBER(updateDailyDupLeftCount);
    LUA_MEMBER(updateTracePanel);
    LUA_MEMBER(setShowExitDuplicateConfirm);
}

LUA_CLASS(DuplicateLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(ToEnterFromDialog);
    LUA_MEMBER(ToQuickFight);
    LUA_MEMBER(GetDuplicateViewRewards);
    LUA_MEMBER(CheckInDailyDuplicate);
    LUA_MEMBER(CheckDuplicateIsView);
    LUA_MEMBER(CheckDuplicateIsOpen);
    LUA_MEMBER(OnQuickFightFinish);
    LUA_MEMBER(OnTimerFinished);
    // DailyDuplicatePanel builds its cards from the same call, when the instance exists.
    LUA_GETTER(duplicateDatas);
    LUA_GETTER(lockDuplicateDatas);
    LUA_GETTER(dailyDuplicateDatas);
    LUA_GETTER(teamDuplicateDatas);
    LUA_GETTER(sweepInfo);
}

LUA_CLASS(DuplicateData) {
    LUA_GETTER(duplicateID);
    LUA_GETTER(duplicateName);
    LUA_GETTER(viewLevel);
    LUA_GETTER(openLevel);
    // DailyDuplicatePanel makes a card only for a dungeon where this equals DUPLICATE_TYPE_DAILY.
    LUA_GETTER(sort);
    LUA_GETTER(enterTimes);
    LUA_GETTER(lockDuplicateID);
    LUA_GETTER(usedTimes);
    LUA_GETTER(isActive);
    LUA_GETTER(difficultyDatas);
    LUA_MEMBER(difficultyData);
    LUA_MEMBER(GetNeedbyDifficulty);
}

LUA_CLASS(DuplicateDifficultyData) {
    LUA_GETTER(configID);
    LUA_GETTER(difficulty);
    LUA_GETTER(needLevel);
    LUA_GETTER(needTicket);
    LUA_GETTER(needAmount);
    LUA_GETTER(items);
    LUA_GETTER(unLockItems);
    LUA_READONLY(star);
    LUA_READONLY(unLockTime);
}

LUA_CLASS(SweepInfo) {
    LUA_READONLY(duplicateID);
    LUA_READONLY(difficulty);
    LUA_READONLY(times);
    LUA_READONLY(awards);
}

LUA_CLASS(DuplicateDialog) {
    LUA_MEMBER(OnSelectDuplicate);
    LUA_MEMBER(updateNotify);
    LUA_GETTER(selfChallengeNotify);
    LUA_GETTER(teamChallengeNotify);
}

LUA_CLASS(SelfChallengePanel) {
    LUA_MEMBER(UpdateSelfChallengePanel);
    LUA_MEMBER(getOpenLevel);
}

// Scripts get just the two refresh calls: the first redraws every card, the second only the card
// of the given dungeon id and does nothing if there is none. The panel's page numbers and id list
// are not bound, so scripts can't read them through this block.
LUA_CLASS(DailyDuplicatePanel) {
    LUA_MEMBER(UpdateDailyDuplicatePanel);
    LUA_MEMBER(OnSweepDuplicateFinished);
}

LUA_NAMESPACE(DuplicateUtils) {
    LUA_MEMBER(GetConfigID);
    LUA_MEMBER(GetDuplicateByType);
    // The parameter type picks one overload, because the bare name of an overloaded function
    // doesn't say which is meant. Scripts reach the int64_t one.
    LUA_OVERLOAD(CheckIsDuplicate, int64_t);
    LUA_MEMBER(GetDuplicateByLinkMonster);
    LUA_MEMBER(GetDuplicateShallData);
    LUA_MEMBER(GetDuplicateShallDataByFunID);
}

LUA_CLASS(MsgDuplicate) {
    LUA_MEMBER(ToDraw);
}

}  // namespace jade
