/*
 * Publishes the limit challenge, expedition and seal monster classes to Lua through the binder
 * macros; no game logic runs here. Each block names a C++ class or namespace and lists what
 * scripts can reach on it. Logic classes offer queries, rule checks and reply handlers, panels and
 * tips offer refresh and click methods, and small data classes carry values between them. The
 * listed names are the ones scripts use, odd spellings included, so renaming one means changing
 * the scripts with it.
 */
#include "core/lua/lua_binder.h"
#include "modes/challenges/expedition_logic.h"
#include "modes/challenges/expedition_panel.h"
#include "modes/challenges/expedition_tips.h"
#include "modes/challenges/limit_challenge_logic.h"
#include "modes/challenges/limit_challenge_panel.h"
#include "modes/challenges/limit_challenge_popups.h"
#include "modes/challenges/limit_challenge_trace.h"
#include "modes/challenges/msg_limit_challenge.h"
#include "modes/challenges/seal_monster_logic.h"
#include "modes/challenges/seal_monster_panel.h"
#include "world/actors/role_monster.h"

namespace jade {

LUA_CLASS(LevelData) {
    LUA_MEMBER(levelId);
    LUA_MEMBER(leftCount);
    LUA_MEMBER(levelTime);
}

LUA_CLASS(ChallengeWinData) {
    LUA_MEMBER(id);
    LUA_MEMBER(time);
    LUA_MEMBER(awardDict);
}

LUA_CLASS(SweepData) {
    LUA_MEMBER(id);
    LUA_MEMBER(sweepType);
    LUA_MEMBER(awardDict);
}

// Modes of the limit challenge count from 0 to MODE_COUNT - 1 when they index its per-mode state,
// unlike the difficulty inside an expedition stage id, which starts at 1.
LUA_CLASS(LimitChallengeLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(ConvertToLevelId);
    LUA_MEMBER(GetModeByLevelId);
    LUA_MEMBER(GetLevelByLevelId);
    LUA_MEMBER(GetChallengeLevelDataById);
    LUA_MEMBER(GetChallengeLevelData);
    LUA_MEMBER(GetBossId);
    LUA_MEMBER(GetSuggestPower);
    LUA_MEMBER(getModeNeedLevel);
    LUA_MEMBER(GetAward);
    LUA_MEMBER(GetRandomAward);
    LUA_MEMBER(processPrizeStr);
    LUA_MEMBER(parseReplyAwards);
    LUA_MEMBER(GetModeMaxChanllenged);
    LUA_MEMBER(GetModeCanSweep);
    LUA_MEMBER(GetModeCanSweepOrChallenge);
    LUA_MEMBER(GetModeCanSweepOrChallenge2);
    LUA_MEMBER(CheckModeCanOpen);
    LUA_MEMBER(checkLevelPassed);
    LUA_MEMBER(canActivity);
    LUA_MEMBER(GetUnlockTips);
    LUA_MEMBER(Colors);
    LUA_MEMBER(GetChallengeLeftTime);
    LUA_MEMBER(GetChallengeSpendTime);
    LUA_MEMBER(IsShowLimitChallengeNotify);
    LUA_MEMBER(IsInLimitChallenge);
    LUA_MEMBER(IsInLimitChallengeChangeToLimitChallenge);
    LUA_MEMBER(RequestEnterChallenge);
    LUA_MEMBER(RequestEnterChallengeById);
    LUA_MEMBER(CheckCanSweep);
    LUA_MEMBER(RequestSweep);
    LUA_MEMBER(RequestExit);
    LUA_MEMBER(RequestExitWithFalse);
    LUA_MEMBER(QueryModeInfo);
    LUA_MEMBER(QueryAllModeInfo);
    LUA_MEMBER(queryLimitChallenge);
    LUA_MEMBER(QueryLevelInfo);
    LUA_MEMBER(onInfoAction);
    LUA_MEMBER(onKillerAction);
    LUA_MEMBER(onModeCount);
    LUA_MEMBER(onChallengeEnter);
    LUA_MEMBER(onSweepFinish);
    LUA_MEMBER(onChallengeFinish);
    LUA_MEMBER(maxLevel);
    LUA_MEMBER(maxCount);
    LUA_MEMBER(sweepedCount);
    LUA_GETTER(curChallengeId);
    LUA_GETTER(curChallengeTime);
    LUA_GETTER(sweepedNotify);
    LUA_GETTER(sweepedNotifyCount);
    LUA_GETTER(levelDict);
    LUA_GETTER(challengeWin);
    LUA_MEMBER(hasQueryBack);
}

LUA_CLASS(LimitChallengePanel) {
    LUA_MEMBER(refreshAll);
    LUA_MEMBER(OnModeInfoChange);
    LUA_MEMBER(OnSweepSuccessed);
    LUA_MEMBER(OnChallengeSuccessed);
    LUA_MEMBER(isNeedShowChallangeBtn);
    LUA_GETTER(curMode);
    LUA_GETTER(curLevel);
    LUA_GETTER(curTargetLevel);
    LUA_MEMBER(SelectMode);
}

LUA_CLASS(LimitChallengeTrace) {
    LUA_MEMBER(RefreshData);
    LUA_MEMBER(UpdateTime);
}

LUA_CLASS(LimitChallengeSuccess) {
    // Lua is case-sensitive: the popups and tips bind Instance, the logic classes instance.
    LUA_MEMBER(Instance);
    LUA_MEMBER(ShowSuccessPanel);
    LUA_MEMBER(onBtnGoOnClick);
    LUA_MEMBER(onBtnConfirmClick);
    LUA_READONLY(levelName);
    LUA_READONLY(star);
    LUA_READONLY(mUsedTime);
}

LUA_CLASS(LimitChallengeSweepDonePanel) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(ShowSweepDonePanel);
    LUA_MEMBER(TryClosePanel);
    LUA_READONLY(levelName);
}

// The element type of the list that ExpeditionLogic's getDailyRewards returns.
LUA_CLASS(ExpeditionItem) {
    LUA_MEMBER(item);
    LUA_MEMBER(amount);
}

// Free functions that need no logic instance. They work on whole stage ids: BuildExpeditionID(2,
// 5) gives 2005, and the mode and level getters split it back into 2 and 5. GetExpeditionDataByID
// returns null for an id without a table row, so scripts have to check its result.
LUA_NAMESPACE(ExpeditionUtils) {
    LUA_MEMBER(BuildExpeditionID);
    LUA_MEMBER(GetExpeditionMode);
    LUA_MEMBER(GetExpeditionLevel);
    LUA_MEMBER(GetExpeditionDataByID);
    LUA_MEMBER(GetExpeditionBoxAwardState);
}

LUA_CLASS(ExpeditionLogic) {
    // Set by ExpeditionLogic's init(), so it is of use only after that has run.
    LUA_READONLY(instance);
    LUA_MEMBER(isExpeditionMapID);
    LUA_MEMBER(IsInExpeditionDuplicate);
    LUA_MEMBER(QueryInfo);
    LUA_MEMBER(onExpetionEnter);
    LUA_MEMBER(queryChallenge);
    LUA_MEMBER(QueryQuit);
    LUA_MEMBER(QueryBox);
    LUA_MEMBER(queryModeAward);
    LUA_MEMBER(QueryDailyReward);
    LUA_MEMBER(GainDailyReward);
    // This handler and the two after it are the ones init() routes server messages to; a script
    // that calls one runs the same path as an arriving message.
    LUA_MEMBER(OnExpeditionAction);
    LUA_MEMBER(OnExpeditionStringInfo);
    LUA_MEMBER(OnFinish);
    LUA_MEMBER(IsShowExpeditionNotify);
    // Returns a difficulty index from 0, whereas isCanGroup and getFirstCanChanllenge count
    // difficulties from 1. Add 1 before passing the result on to them.
    LUA_MEMBER(GetCurrentMode);
    LUA_MEMBER(isCanGroup);
    LUA_MEMBER(groupCanChallenge);
    LUA_MEMBER(getFirstCanChanllenge);
    LUA_MEMBER(isFirstLevel);
    // Takes a whole stage id such as 1005, not the stage number 5.
    LUA_MEMBER(isCanChallenge);
    LUA_MEMBER(getChallengeFightPower);
    // Takes the index from 0. Entries with amount 0 are left out, so look rewards up by item and
    // not by position.
    LUA_MEMBER(getDailyRewards);
    // This and the next three return bit masks with bit k for difficulty index k, and 0 when there
    // is nothing to collect. getCurrentDailyRewardCanGain(2) therefore gives 4, not 1, when that
    // reward is open.
    LUA_MEMBER(getDailyRewardCanGain);
    LUA_MEMBER(getCurrentDailyRewardCanGain);
    LUA_MEMBER(checkBoxCanAward);
    LUA_MEMBER(checkhistoryCanAward);
    LUA_MEMBER(checkDuplicateExpeditionRedpoint);
    LUA_MEMBER(curExpedition);
    LUA_MEMBER(perExpedition);
    LUA_MEMBER(maxExpedition);
    LUA_MEMBER(oldExpedition);
    // Bit i is set once the box for BOX_AWARD_LEVEL[i] has been taken; historyMask does the same
    // for HISTORY_AWARD_LEVEL.
    LUA_MEMBER(boxMask);
    LUA_MEMBER(historyMask);
    LUA_MEMBER(dailyRewards);
    LUA_MEMBER(progressCount);
    LUA_GETTER(atkExpedition);
    LUA_GETTER(finishExpedition);
    LUA_GETTER(finishItem);
    // Counted down by the logic's own clock, which stops lowering it at 0.
    LUA_GETTER(leftTime);
    LUA_GETTER(boxCanAwardMask);
    LUA_GETTER(historyCanAwardMask);
    LUA_GETTER(totalDamage);
    LUA_GETTER(dps);
    LUA_GETTER(firstCanChanllenge);
    // While true, leaving an expedition map does not reopen the expedition panel.
    LUA_MEMBER(isContinue);
}

// ExpeditionLogic calls Refresh and UpdateDailyReward itself, but only while the panel is open.
LUA_CLASS(ExpeditionPanel) {
    LUA_READONLY(challengeID);
    LUA_READONLY(currentMode);
    LUA_READONLY(isOver);
    LUA_MEMBER(Refresh);
    LUA_MEMBER(UpdateDailyReward);
    LUA_MEMBER(initRenders);
    LUA_MEMBER(initItem);
    LUA_MEMBER(calcCurrentMode);
    LUA_MEMBER(updateBossState);
    LUA_MEMBER(updateCurBossInfo);
    LUA_MEMBER(updateBoxAward);
    LUA_MEMBER(isChangeMode);
    LUA_MEMBER(onResetFightPosition);
    LUA_MEMBER(updateFightPowerPos);
    LUA_MEMBER(onEnter);
    LUA_MEMBER(onClickBg);
    LUA_GETTER(curMode);
    LUA_GETTER(dailyRewardRender);
    LUA_GETTER(hasRenders);
}

LUA_CLASS(ExpeditionDailyRewardRender) {
    LUA_READONLY(curMode);
    LUA_MEMBER(SetDailyRewardData);
}

// The expedition clock calls RefreshData and then UpdateTime on each tick while this panel is
// open.
LUA_CLASS(ExpeditionTracePanel) {
    LUA_MEMBER(RefreshData);
    LUA_MEMBER(UpdateTime);
    LUA_MEMBER(onClickColl);
}

LUA_CLASS(ExpeditionWinTip) {
    LUA_MEMBER(Instance);
    LUA_READONLY(challengeID);
    LUA_READONLY(closeTime);
    LUA_MEMBER(onChallenge);
    LUA_MEMBER(onBtnClose);
}

LUA_CLASS(ExpeditionAwardItemTip) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(Show);
    LUA_MEMBER(OnClickBg);
}

LUA_CLASS(SealMonsterInfo) {
    LUA_MEMBER(mapID);
    LUA_MEMBER(monsterID);
    LUA_MEMBER(x);
    LUA_MEMBER(y);
}

LUA_CLASS(SealMonsterLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(awardIDs);
    LUA_MEMBER(isShowNotice);
    LUA_MEMBER(isSealMonsterDuplicateID);
    LUA_MEMBER(isBoss);
    LUA_MEMBER(isMonster);
    LUA_MEMBER(ToQuerySealMonsterInfo);
    LUA_MEMBER(QueryCanClgMapSealMonInfos);
    LUA_MEMBER(QueryDuplicateFinishTimes);
    LUA_MEMBER(OnQuerySealMonsterInfo);
    LUA_MEMBER(OnUpdateSealMonster);
    LUA_MEMBER(AddFinishCount);
    LUA_MEMBER(GetBossCountByMapID);
    LUA_MEMBER(GetMonsterCountByMapID);
    LUA_MEMBER(GetCanClgMapIDs);
    LUA_MEMBER(GetSealMonInfos);
    LUA_MEMBER(IsShowSealMonsterNotify);
    LUA_MEMBER(OnClickSealMonster);
    LUA_MEMBER(ToGoChallengeByMapID);
    LUA_MEMBER(OnEntranceTalk);
    LUA_MEMBER(getDuplicate);
    LUA_GETTER(calcCount);
}

LUA_CLASS(SealMonsterPanel) {
    LUA_MEMBER(UpdateSealMonInfosPanel);
    LUA_GETTER(infosPanel);
}

LUA_CLASS(SealMonsterInfosPanel) {
    LUA_GETTER(isOpened);
    LUA_MEMBER(Open);
    LUA_MEMBER(Close);
    LUA_MEMBER(UpdateInfosPanel);
    LUA_GETTER(leftSec);
}

LUA_CLASS(SealMonsterTracePanel) {
    LUA_READONLY(leftTime);
    LUA_MEMBER(Clear);
}

// queryLimitChallenge is bound on LimitChallengeLogic as well, so a script has to name the class
// it means.
LUA_CLASS(MsgLimitChallenge) {
    LUA_MEMBER(queryLimitChallenge);
    LUA_MEMBER(sendMessage);
}

}  // namespace jade
