/*
 * Lists what Lua scripts can reach of the boss modes: the logic singletons, the boss dialog with
 * its tab pages, the trace panels, the tips, the record types and the lookup helpers. Nothing is
 * computed here; each block names members of one C++ class or namespace, and the macro chosen sets
 * the kind of access. Records filled by C++ are mostly read-only, while members bound plainly form
 * the working surface for scripts. The names are shared with the scripts, so a rename in C++ has
 * to be carried through here and there.
 */
#include "core/lua/lua_binder.h"
#include "core/lua/lua_constants.h"
#include "modes/bosses/challenge_boss_dialog.h"
#include "modes/bosses/challenge_boss_info.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_boss_select_render.h"
#include "modes/bosses/challenge_boss_tips.h"
#include "modes/bosses/challenge_boss_utils.h"
#include "modes/bosses/challenge_dreamland_logic.h"
#include "modes/bosses/challenge_trials_logic.h"
#include "modes/bosses/dreamland_boss_panel.h"
#include "modes/bosses/dreamland_trace_panel.h"
#include "modes/bosses/god_boss_dead_panel.h"
#include "modes/bosses/msg_dreamland_boss.h"
#include "modes/bosses/trials_boss_panel.h"
#include "modes/bosses/wild_boss_panel.h"
#include "modes/bosses/world_boss_panel.h"
#include "modes/bosses/world_boss_trace_panel.h"

namespace jade {

LUA_CLASS(ChallengeBossLogic) {
    LUA_READONLY(Instance);
    // These two constants select the kind of boss in queryBossInfo; the dialog passes one or the
    // other when its wild or world tab is chosen.
    LUA_CONSTANT(CHALLENGEBOSS_TYPE_WORLD);
    LUA_CONSTANT(CHALLENGEBOSS_TYPE_WILD);
    LUA_READONLY(worldBossEnterTime);
    LUA_READONLY(leftWildAtkNum);
    LUA_READONLY(addNumTimePoint);
    LUA_READONLY(hasBuyAtkNum);
    LUA_READONLY(isNoticeWildBoss);
    // Bound as a plain member, unlike the read-only counters around it. The dialog marks its wild
    // tab only while this is above zero and isNoticeWildBoss holds.
    LUA_MEMBER(luaAddWildBossAtkTimes);
    LUA_READONLY(serverBossNotices);
    // Keyed by monster type. The cell lists look their bosses up here at each refresh and skip a
    // type that has no entry.
    LUA_READONLY(bossInfos);
    LUA_READONLY(inspireCountDict);
    LUA_MEMBER(queryBossInfo);
    LUA_MEMBER(queryOutBurstInfo);
    LUA_MEMBER(queryBossLuckyList);
    LUA_MEMBER(queryWorldBossEnterTimes);
    LUA_MEMBER(QueryBuyWildBossAtkNum);
    LUA_MEMBER(ToBuyWildBossAtkNum);
    LUA_MEMBER(ToBuyWorldBossInspire);
    LUA_MEMBER(QueryWildBossAtkNum);
    LUA_MEMBER(EnterWorldBossMap);
    LUA_MEMBER(LeaveWorldBossMap);
    LUA_MEMBER(GetWildBossRefreshLeftTime);
    LUA_MEMBER(CheckWildBossRedPoint);
    LUA_MEMBER(SetFollow);
    LUA_MEMBER(IsFollowed);
    LUA_MEMBER(SaveBossNotice);
    LUA_MEMBER(initIsNeedNotices);
    LUA_MEMBER(initIsNeedNotice);
    LUA_MEMBER(CheckWildRemind);
    LUA_MEMBER(GetWildCanBuyAtkNum);
    LUA_MEMBER(GetWildBuyAtkNumCost);
    LUA_MEMBER(CheckWorldBossActivityTime);
    LUA_MEMBER(OpenWildBossPanel);
    LUA_MEMBER(onRemindBtnGoWildBossClick);
    LUA_MEMBER(OnSetOutBurstData);
    LUA_MEMBER(IsWorldBossMap);
    LUA_MEMBER(clearMyRankInfo);
    LUA_MEMBER(hasMyRankInfo);
    LUA_MEMBER(onCheckInWorldBossTimer);
    LUA_GETTER(worldBossTracePanel);
    LUA_GETTER(myRankInfo);
    LUA_GETTER(playerRankInfos);
}

LUA_CLASS(ChallengeBossDialog) {
    // Gives null when the dialog does not exist and also when it exists but is closed, so scripts
    // must test the result before using it.
    LUA_MEMBER(opened);
    // Does nothing while the trials tab is chosen, since that page stands its own models.
    LUA_MEMBER(ChangeMonsterModel);
    LUA_MEMBER(RefreshDreamlandLeftTime);
    LUA_MEMBER(UpdateBossInfo);
    LUA_MEMBER(RefreshBossList);
    LUA_MEMBER(RefreshWildAtkNum);
    LUA_MEMBER(RefreshWildAddNumLeftTime);
    LUA_MEMBER(RefreshOutBurstData);
    LUA_MEMBER(HideModel);
    LUA_MEMBER(Close);
    // Calls out to the Lua hook setChallengeBossTabColor. That hook must not call this method
    // again, or the two would recurse; changeTogLabelColor below recolours a single label without
    // touching the hook.
    LUA_MEMBER(setTogLabelColor);
    LUA_MEMBER(changeTogLabelColor);
    LUA_GETTER(curShowMonsterType);
    LUA_GETTER(model);
    LUA_GETTER(txtLeftTab);
}

LUA_CLASS(ChallengeBossSelectRender) {
    // Request and Release belong together. A released cell is reset and may be handed out again at
    // once, so a script must drop its reference after Release.
    LUA_MEMBER(Request);
    LUA_MEMBER(Release);
    LUA_MEMBER(EffectCount);
    LUA_MEMBER(Update);
    LUA_MEMBER(RefreshLeftTime);
    LUA_MEMBER(RefreshIsSelect);
    LUA_MEMBER(SetParent);
    LUA_MEMBER(SetPosition);
    LUA_MEMBER(SetScale);
    LUA_MEMBER(Reset);
    LUA_MEMBER(Dispose);
    LUA_GETTER(root);
    // Setting these members does not redraw the cell by itself. The C++ lists assign them and then
    // call Update, or RefreshLeftTime when only leftTime and isAlive have changed.
    LUA_MEMBER(index);
    LUA_MEMBER(monsterType);
    LUA_MEMBER(monsterName);
    LUA_MEMBER(monsterLevel);
    LUA_MEMBER(leftTime);
    LUA_MEMBER(isAlive);
    LUA_MEMBER(isSelect);
    LUA_MEMBER(isDouble);
    LUA_MEMBER(timeType);
}

LUA_CLASS(ChallengeBossKillRecordTip) {
    LUA_MEMBER(Instance);
    // Spelled in lower case here but with a capital in the next class. Lua names are
    // case-sensitive, so the two calls are not interchangeable.
    LUA_MEMBER(update);
}

LUA_CLASS(ChallengeBossOutBurstTip) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(Update);
}

LUA_CLASS(WildBossPanel) {
    // The dialog's UpdateBossInfo forwards to this method when the wild page is open, and turns to
    // the world page only when it is not.
    LUA_MEMBER(UpdateWildBossPanel);
    LUA_MEMBER(RefreshBossList);
    LUA_MEMBER(RefreshOutBurstData);
    // Fed through the dialog's RefreshWildAtkNum, which drops the number when the wild page is not
    // open.
    LUA_MEMBER(RefreshAtkNum);
    LUA_MEMBER(RefreshAddNumLeftTime);
    LUA_MEMBER(onBossSelectRenderClick);
    LUA_MEMBER(onBtnAddTimesClick);
    LUA_MEMBER(onBtnGoClick);
    LUA_GETTER(selectMonsterType);
}

LUA_CLASS(GodBossDeadPanel) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(awardOf);
    LUA_READONLY(expid);
    LUA_READONLY(exp);
    LUA_READONLY(xianmengconid);
    LUA_READONLY(xianmengcon);
    LUA_READONLY(xianmengliveid);
    LUA_READONLY(xianmenglive);
    LUA_READONLY(killPlayerid);
    LUA_READONLY(xianmengid);
    LUA_READONLY(position);
}

LUA_CLASS(WorldBossPanel) {
    // Reached through the dialog only while the wild page is closed, because the wild page is
    // tried first.
    LUA_MEMBER(UpdateWorldBossPanel);
    LUA_MEMBER(RefreshBossList);
    LUA_MEMBER(RefreshOutBurstData);
    LUA_MEMBER(onBossSelectRenderClick);
    LUA_MEMBER(onBtnGoClick);
    LUA_GETTER(selectMonsterType);
}

LUA_CLASS(WorldBossTracePanel) {
    LUA_MEMBER(RefeshPanel);
    LUA_MEMBER(UpdateTopLeftTime);
    LUA_MEMBER(UpdateBtnInspire);
    LUA_MEMBER(UpdateInspireTip);
    LUA_MEMBER(onBtnInspireClick);
    LUA_MEMBER(onBtnTipInspireClick);
    LUA_MEMBER(onBtnExitClick);
    LUA_MEMBER(isDamageTab);
    LUA_MEMBER(initWorldTraceLifeRenders);
    LUA_MEMBER(UpdateContentBossPart);
    LUA_GETTER(lifeRenders);
    LUA_GETTER(bossData);
}

LUA_CLASS(WorldTraceLifeRender) {
    LUA_MEMBER(Update);
    LUA_MEMBER(RefreshLife);
    LUA_MEMBER(SetLineActive);
    LUA_MEMBER(SetActive);
    LUA_READONLY(monsterType);
    LUA_READONLY(level);
    // The two life values are bound as plain members, while the type and level that identify the
    // row are read-only.
    LUA_MEMBER(curLife);
    LUA_MEMBER(maxLife);
    LUA_READONLY(isSurvice);
}

LUA_CLASS(WorldTraceDamageRender) {
    LUA_MEMBER(getTextColor);
    LUA_MEMBER(Update);
    LUA_MEMBER(RefreshDamage);
    LUA_MEMBER(SetActive);
    LUA_READONLY(rank);
    LUA_READONLY(playerName);
    LUA_READONLY(damage);
}

LUA_CLASS(TrialsBossPanel) {
    // While this page is up, the dialog keeps its own boss model, base and question button hidden.
    LUA_MEMBER(UpdateTrialsBossPanel);
    LUA_MEMBER(RefreshCells);
    LUA_MEMBER(HideVIPBossModel);
    LUA_MEMBER(onClickNextPage);
    LUA_MEMBER(onClickPrevPage);
    LUA_MEMBER(onScrollEnd);
    LUA_GETTER(page);
    LUA_GETTER(trialsBossRenders);
}

LUA_CLASS(TrialsBossRender) {
    LUA_MEMBER(info);
    LUA_MEMBER(diff);
    LUA_MEMBER(UpdateRender);
    LUA_MEMBER(setAward);
    LUA_MEMBER(onChallenge);
    LUA_GETTER(displayObject);
}

LUA_CLASS(ChallengeDreamlandLogic) {
    LUA_READONLY(Instance);
    LUA_GETTER(isInDuplicate);
    LUA_MEMBER(isShowTraceHint);
    LUA_READONLY(bossRefreshNotices);
    LUA_MEMBER(toQueryAllBossDeadTime);
    LUA_MEMBER(toQueryFirstBossKill);
    LUA_MEMBER(toQueryTimeleft);
    LUA_MEMBER(ToExit);
    LUA_MEMBER(ToEnter);
    LUA_MEMBER(OnAllBossDeadTime);
    LUA_MEMBER(OnTimeLeft);
    LUA_MEMBER(OnKilledInfo);
    LUA_MEMBER(OnFirstKill);
    LUA_MEMBER(OnQueryDreamlandFirstFresh);
    // Takes part in no countdown of a single boss; for that there is GetBossRefreshLeftTime
    // further down.
    LUA_MEMBER(GetLeftTime);
    // A result of 0 means that no layer is open to the hero. The dialog then refuses the personal
    // tab and shows an error message.
    LUA_MEMBER(GetDefaultFightLayer);
    LUA_MEMBER(GetFightMapID);
    LUA_MEMBER(GetLayerByMapID);
    LUA_MEMBER(GetSelfBossList);
    LUA_MEMBER(GetSelfBossListByMap);
    LUA_MEMBER(GetSelfBossInfo);
    LUA_MEMBER(GetMonsterType);
    LUA_MEMBER(GetDefaultFightMonsterType);
    LUA_MEMBER(GetBossRefreshLeftTime);
    // Callable in C++ without an instance. The dialog asks it with 0 before it moves the dreamland
    // guide on.
    LUA_MEMBER(CheckIsInDreamlandMap);
    // Decides the notice mark on the dialog's personal tab each time the dialog opens.
    LUA_MEMBER(CheckDreanlandBossNoticed);
    LUA_MEMBER(initIsNeedNotice);
    LUA_MEMBER(onRemindBtnGoDreamlandBossClick);
    LUA_MEMBER(onExitDuplicate);
}

LUA_CLASS(ChallengeDreamlandBossInfo) {
    LUA_GETTER(bossData);
    LUA_GETTER(id);
    LUA_GETTER(name);
    LUA_GETTER(monsterType);
    LUA_GETTER(level);
    LUA_GETTER(mapID);
    LUA_GETTER(posX);
    LUA_GETTER(posY);
    LUA_GETTER(rewardInfo);
    LUA_GETTER(cost);
    LUA_GETTER(isFirstKill);
    LUA_GETTER(resetTime);
    // The getters above cannot be assigned through, so these two setters are the way to change the
    // reset time and the first-kill mark.
    LUA_MEMBER(setResetTime);
    LUA_MEMBER(setFirstKill);
    LUA_MEMBER(timeLeft);
    LUA_MEMBER(isAlive);
    LUA_MEMBER(StopCountDown);
}

LUA_CLASS(DreamlandBossPanel) {
    LUA_MEMBER(UpdateDreamlandBossPanel);
    // The dialog passes its dreamland time on to this method, and only while this page is open.
    LUA_MEMBER(RefreshLeftTime);
    LUA_MEMBER(RefreshBossLeftTime);
    LUA_MEMBER(onBossSelectRenderClick);
    LUA_MEMBER(onBtnSelectLayerClick);
    LUA_MEMBER(onBtnLayerClickHander);
    LUA_MEMBER(onShowSelfBossTokenTips);
    LUA_GETTER(selectLayer);
    LUA_GETTER(selectMonsterType);
}

LUA_CLASS(DreamlandBossPopupListPanel) {
    LUA_MEMBER(UpdateShowLayer);
    LUA_MEMBER(SetActive);
    LUA_READONLY(curMaxLayer);
}

LUA_CLASS(DreamlandTracePanel) {
    LUA_MEMBER(UpdateTopPart);
    LUA_MEMBER(UpdateTracePart);
    LUA_MEMBER(RefreshBossRefreshTime);
    LUA_MEMBER(updateTracePanel);
    LUA_MEMBER(onBossClick);
    LUA_MEMBER(onCloseHintTips);
    LUA_GETTER(rows);
}

LUA_CLASS(DreamlandTraceRender) {
    LUA_MEMBER(Update);
    LUA_MEMBER(RefreshTime);
    LUA_MEMBER(SetLineActive);
    LUA_MEMBER(SetActive);
    LUA_READONLY(monsterType);
    LUA_READONLY(level);
    LUA_READONLY(monsterName);
    LUA_READONLY(leftTime);
    LUA_READONLY(isDouble);
}

LUA_CLASS(MsgDreamlandBoss) {
    LUA_MEMBER(ToQueryAllBossDeadTime);
    LUA_MEMBER(ToQueryTimeleft);
    // ToEnter and ToExit are also bound on ChallengeDreamlandLogic, so a script has to name the
    // class it means.
    LUA_MEMBER(ToEnter);
    LUA_MEMBER(ToExit);
    LUA_MEMBER(ToQueryFirstBossKill);
}

LUA_CLASS(WorldBossRankInfo) {
    LUA_READONLY(rank);
    LUA_READONLY(name);
    LUA_READONLY(score);
}

LUA_CLASS(BattleFieldInfoAction) {
    LUA_READONLY(act);
    LUA_READONLY(id);
    LUA_READONLY(userid);
    LUA_READONLY(position);
    LUA_READONLY(score);
    LUA_READONLY(data1);
    LUA_READONLY(data2);
    LUA_READONLY(data3);
    LUA_READONLY(name);
}

LUA_CLASS(ChallengeBossInfo) {
    LUA_READONLY(type);
    LUA_READONLY(monsterType);
    // C++ tests this by comparing it with 1. In Lua the number 0 counts as true, so a script
    // should compare as well and not use the bare value as a condition.
    LUA_READONLY(isAlive);
    // Copied unchanged into a cell's leftTime by the boss lists.
    LUA_READONLY(dealTime);
    LUA_READONLY(overTime);
}

LUA_CLASS(ChallengeTrialsLogic) {
    // Lower case here, but Instance in ChallengeBossLogic and ChallengeDreamlandLogic. The dialog
    // tests all three for null before use.
    LUA_READONLY(instance);
    LUA_MEMBER(ChallengeVip);
    LUA_MEMBER(IsTrialsDuplicate);
    LUA_MEMBER(OnDuplicateVipInfo);
    LUA_MEMBER(GetBossCanChallengeNum);
    LUA_MEMBER(CheckNeedTrialBossNotify);
    LUA_MEMBER(OnEnterDuplicate);
    LUA_MEMBER(ExitTrialsBossMap);
    LUA_MEMBER(query);
    LUA_MEMBER(onFinished);
}

LUA_CLASS(TrialsBossInfo) {
    LUA_READONLY(id);
    LUA_READONLY(times);
    LUA_READONLY(type);
    LUA_READONLY(dataVip);
}

LUA_NAMESPACE(ChallengeBossUtils) {
    LUA_MEMBER(GetGlobalBossData);
    LUA_MEMBER(GetWildBossData);
    LUA_MEMBER(GetTrialsBossData);
    LUA_MEMBER(GetSelfBossData);
    // May find no row for a type; the boss lists test for that and leave such a cell as drawn.
    LUA_MEMBER(GetBossDataByMonsterType);
    LUA_MEMBER(GetBossDataByID);
    LUA_MEMBER(GetWorldBossDataByMapID);
    LUA_MEMBER(IsWildBoss);
    LUA_MEMBER(LoadHeadIconTexture);
}

LUA_NAMESPACE(ChallengeBossConst) {
    // Only these three are bound. The plain OUT_BURST_IMAGE_CONFIG, from which C++ picks the stage
    // sprite, is not among them.
    LUA_CONSTANTS(OUT_BURST_IMAGE_EFFECT_CONFIG, TRIALS_MODEL_POS, SELF_BOSS_TOKEN_ID);
}

}  // namespace jade
