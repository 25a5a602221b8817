/*
 * Plays dungeon runs against a scripted server: receive hands in a message by its number, and sent
 * gives the requests made since it was last read. Message 4 reports a step's state, 5 its end, 7
 * the entries used, 8 a best time and 11 a sweep's result. The step logic turns these into state,
 * requests and the result panel, while the hall decides from the same records whether an entry or
 * a sweep may go out. Simulated time moves through pass, which lets the exit delay and the wait
 * for a sweep run out without real waiting.
 */
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/events/system_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/notice_support.h"
#include "items/tips/item_tips.h"
#include "modes/dungeon_fixture.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_data.h"
#include "modes/dungeons/duplicate_logic.h"
#include "modes/dungeons/dupover_success_panel.h"
#include "modes/dungeons/sweep_info.h"
#include "support/core.h"
#include "support/logs.h"
#include "support/messages.h"
#include "support/pointer.h"
#include "support/scene.h"
#include "support/ui.h"
#include "support/world.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace test;

// The config id carries both numbers of the entry request: 2803001 becomes dungeon 28 at
// difficulty 3, sent as "1 28 3". The ids 0 and -5 add nothing to the expected list, so an id that
// is missing or negative must not turn into a request.
TEST_F(DungeonService, WritesItsRequestsAsAnActionAndSixValues) {
    steps->ToEnterFromDuplicateConfigID(2803001);
    steps->ToEnterFromDuplicateConfigID(0);
    steps->ToEnterFromDuplicateConfigID(-5);
    steps->ToQueryDuplicate(28);
    steps->ToQueryDuplicateTopTime(28, 3);
    steps->ToExit();
    EXPECT_EQ(sent(), (Lines{"1 28 3", "7 28", "8 28 3"})) << "no exit request off a dungeon map";

    EXPECT_TRUE(steps->ToEnter(1, 1, 7));
    EXPECT_FALSE(steps->ToEnter(1, 9, 0)) << "no such difficulty";
    EXPECT_EQ(sent(), Lines{"1 1 1 7"});
    EXPECT_EQ(messages.take(), Lines{});
}

// In message 4 the second value tells whether the step has started, and the last one gives the
// seconds left, which timeLeft returns in milliseconds: 200 becomes 200000. A step reported as 0
// is answered with request "2", a started one with nothing.
TEST_F(DungeonService, FollowsTheStepsAndAsksForEachThatHasNotStarted) {
    enterIsle();
    receive(4, {ISLE_1, 0, 0, 0, 0, 300});
    EXPECT_EQ(sent(), Lines{"2"});
    EXPECT_EQ(steps->curStep(), 1);
    EXPECT_EQ(steps->maxStep(), 2);
    EXPECT_EQ(steps->maxMonsters(), 4);
    EXPECT_EQ(steps->getNextCommonStepDuplicateFightPosition(), Vec2(60, 58));

    receive(4, {ISLE_1, 1, 2, 0, 0, 300});
    EXPECT_EQ(sent(), Lines{});
    EXPECT_FALSE(steps->CheckBossHasKilled(1)) << "the guardian comes in step 2";
    // The third value is the number killed. At 3 nobody is left to fight in this step, and Vec2(0,
    // 0) then stands for no position, not for a place to walk to.
    receive(4, {ISLE_1, 1, 3, 0, 0, 290});
    EXPECT_EQ(steps->getNextCommonStepDuplicateFightPosition(), Vec2(0, 0)) << "all of step 1 has fallen";

    receive(4, {ISLE_2, 0, 0, 0, 0, 200});
    EXPECT_EQ(sent(), Lines{"2"});
    EXPECT_EQ(steps->getNextCommonStepDuplicateFightPosition(), Vec2(66, 66));
    EXPECT_NEAR(steps->timeLeft(), 200000, 100);
    receive(4, {ISLE_2, 1, 1, 0, 0, 190});
    EXPECT_TRUE(steps->CheckBossHasKilled(1));
}

// The delay is bracketed: 19.5 s after the finish nothing has been sent, and at 20.1 s the exit
// request "3" is out. Both end reports ask again for the dungeon's entries and best time, but the
// one whose second value is 2 leaves the step's status as running.
TEST_F(DungeonService, LeavesByItselfTwentySecondsAfterTheLastStep) {
    enterIsle();
    receive(4, {ISLE_2, 1, 1, 0, 0, 200});
    receive(5, {ISLE_2, 2, 0, 100}, "95000014 2|");
    EXPECT_EQ(steps->curStepStatus(), CommonStepDuplicateLogic::STATUS_BEFORE + 1) << "only p2 = 1 finishes";
    EXPECT_EQ(sent(), (Lines{"7 1", "8 1 1"}));

    receive(5, {ISLE_2, 1, 0, 100}, "95000014 2|");
    EXPECT_EQ(steps->curStepStatus(), CommonStepDuplicateLogic::STATUS_END);
    EXPECT_EQ(sent(), (Lines{"7 1", "8 1 1"}));
    pass(19500);
    EXPECT_EQ(sent(), Lines{});
    EXPECT_GT(steps->autoExitTimeLeft, 0);
    pass(600);
    EXPECT_EQ(sent(), Lines{"3"});
    EXPECT_EQ(steps->autoExitTimeLeft, 0);
}

TEST_F(DungeonService, TheResultTakesTheTipOfAnAwardAlongWhenTheHeroLeavesByHimself) {
    enterIsle();
    receive(4, {ISLE_2, 1, 1, 0, 0, 200});
    receive(5, {ISLE_2, 1, 0, 100}, "95000014 2|");
    settle();
    ASSERT_TRUE(DupoverSuccessPanel::opened());
    tapAt(screenPointOf(find("DupoverSuccessPanel/passAwards")->children().at(0)));
    settle();
    ASSERT_TRUE(shows("ItemTips"));
    sent();
    pass(static_cast<int>(CommonStepDuplicateLogic::AUTO_EXIT_DELAY) + 100);
    EXPECT_EQ(sent(), Lines{"3"});
    constexpr int TOWN = 1012;
    changeMap(TOWN, 100, 100);
    finishMapChange();
    settle();
    EXPECT_FALSE(DupoverSuccessPanel::opened());
    EXPECT_FALSE(shows("ItemTips")) << "the award's tip stayed after the dungeon";
}

// The account switched as the last step falls: the next role logs in wherever he stands, and the run is not his.
TEST_F(DungeonService, TheResultGoesWithTheRoleWhoWonIt) {
    enterIsle();
    receive(4, {ISLE_2, 1, 1, 0, 0, 200});
    receive(5, {ISLE_2, 1, 0, 100}, "95000014 2|");
    settle();
    ASSERT_TRUE(DupoverSuccessPanel::opened());
    // No map change takes place in this test, so the panel cannot depend on the hero leaving the
    // dungeon: the reset of the login state has to close it.
    steps->ResetLoginState();
    settle();
    EXPECT_FALSE(DupoverSuccessPanel::opened());
}

/// Whether an effect of this resource shows its model over the widgets.
bool showsEffect(std::string_view resource) {
    // Effects are looked for directly under the UI root, by the resource id within their name. An
    // active root still counts as showing nothing until one of its children is switched on, which
    // covers an effect hidden through its model as well as one hidden as a whole.
    for (const Ref<Node>& root : GameMain::RootUIActor->children()) {
        if (root->name().find(resource) == std::string::npos || !root->activeInHierarchy()) continue;
        for (const Ref<Node>& model : root->children()) {
            if (model->activeSelf()) return true;
        }
    }
    return false;
}

TEST_F(DungeonService, TheResultsLightHidesUnderTheTipOfAnAwardAndComesBackAfterIt) {
    startScene();
    addEffect(RewardTipEffects::LIGHT_EFFECT_RID, R"(<particles loop="yes"/>)");
    addEffect(RewardTipEffects::OPENSHOW_EFFECT_RID, R"(<particles loop="yes"/>)");
    enterIsle();
    receive(4, {ISLE_2, 1, 1, 0, 0, 200});
    receive(5, {ISLE_2, 1, 0, 100}, "95000014 2|");
    settle();
    pass(2000);
    finishModels(2);
    ASSERT_TRUE(showsEffect(RewardTipEffects::LIGHT_EFFECT_RID));
    tapAt(screenPointOf(find("DupoverSuccessPanel/passAwards")->children().at(0)));
    settle();
    ASSERT_TRUE(shows("ItemTips"));
    EXPECT_FALSE(showsEffect(RewardTipEffects::LIGHT_EFFECT_RID)) << "the result's light twinkled over the tip";
    EXPECT_FALSE(showsEffect(RewardTipEffects::OPENSHOW_EFFECT_RID));
    ItemTips::Instance()->Close();
    settle();
    EXPECT_TRUE(showsEffect(RewardTipEffects::LIGHT_EFFECT_RID)) << "the light is the result's, which stays";
}

// The hall opened from the dungeon's icon as the last step falls: the result opens under it.
TEST_F(DungeonService, TheResultsLightStaysUnderAWindowOpenedBeforeTheRunWasWon) {
    startScene();
    addEffect(RewardTipEffects::LIGHT_EFFECT_RID, R"(<particles loop="yes"/>)");
    addEffect(RewardTipEffects::OPENSHOW_EFFECT_RID, R"(<particles loop="yes"/>)");
    enterIsle();
    receive(4, {ISLE_2, 1, 1, 0, 0, 200});
    // The order matters: the window is already open when the result and its effects appear. Hiding
    // the light at the moment a window opens would not cover this case, so what lies above has to
    // be considered when the effects come up too.
    openDialog(GameFunID::DUPLICATE_BASE);
    receive(5, {ISLE_2, 1, 0, 100}, "95000014 2|");
    settle();
    pass(2000);
    finishModels(2);
    ASSERT_TRUE(DupoverSuccessPanel::opened());
    EXPECT_FALSE(showsEffect(RewardTipEffects::LIGHT_EFFECT_RID)) << "the result's light twinkled over the window";
    EXPECT_FALSE(showsEffect(RewardTipEffects::OPENSHOW_EFFECT_RID));
    DialogUtils::CloseDialog(GameFunID::DUPLICATE_BASE, true);
    settle();
    EXPECT_TRUE(showsEffect(RewardTipEffects::LIGHT_EFFECT_RID)) << "the result stands, and its light with it";
}

TEST_F(DungeonService, KeepsTheFirstTracePanelAndTheLatestHandler) {
    steps->SetTracePanelTypebyDuplicateID(77, 1);
    steps->SetTracePanelTypebyDuplicateID(77, 2);
    EXPECT_EQ(steps->GetTracePanelTypebyDuplicateID(77), 1);
    EXPECT_EQ(steps->GetTracePanelTypebyDuplicateID(78), -1);

    Lines calls;
    steps->SetStepFinishedHandlerbyDuplicdateID(1, {this, [&] { calls.push_back("A"); }});
    steps->SetStepFinishedHandlerbyDuplicdateID(
        1, {this, [&](const ValueList& payload) { calls.push_back("B " + payload.at(4).asText()); }});
    // The handler's list holds the four numbers at 0 to 3 and the reward text after them, at 4.
    // The second value is 0, so the handler is called even for an end report that does not finish
    // the step.
    receive(5, {ISLE_1, 0, 0, 30}, "95000014 1|");
    EXPECT_EQ(calls, Lines{"B 95000014 1|"});
}

TEST_F(DungeonService, SplitsRewardsAndSweepsAndLogsWhatItCannotRead) {
    startRecordingLog();
    // Rewards stand left of the bar, card rewards right of it. Amounts of one item are added up, 2
    // + 3 = 5 for 1001, and the gap between two semicolons adds nothing. An entry with too few
    // fields is logged and skipped while the others are kept.
    const auto split = CommonStepDuplicateLogic::SplitRewards("1001 2;;1001 3;7|5 6 7 1;bad", true);
    EXPECT_EQ(split.rewards.size(), 1u);
    EXPECT_EQ(split.rewards.at(1001), 5);
    ASSERT_EQ(split.cardRewards.size(), 1u);
    EXPECT_EQ(split.cardRewards.at(0), (std::array<int64_t, 4>{5, 6, 7, 1}));
    EXPECT_TRUE(logged("通关奖励解析异常 str = 7"));
    EXPECT_TRUE(logged("翻牌奖励解析异常 str = bad"));
    EXPECT_TRUE(CommonStepDuplicateLogic::SplitRewards("", false).rewards.empty());

    Ref<SweepInfo> swept;
    // The listener has to stand before message 11 arrives. Semicolon, bar and equals sign all end
    // an award here, and 1001, which comes as 5 and as 2, is summed to 7.
    GameMain::evtMgr->listen(CommonEvent::FB_SWEEP_FINISHED, this, [&](const Ref<SweepInfo>& info) { swept = info; });
    receive(11, {1, 2, 1}, "1001 5;1002 1|1001 2=1003 1|x");
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->difficulty, 2);
    EXPECT_EQ((std::vector<std::pair<int, int>>(swept->awards.begin(), swept->awards.end())),
              (std::vector<std::pair<int, int>>{{1001, 7}, {1002, 1}, {1003, 1}}));
    EXPECT_TRUE(logged("扫荡结果奖励解析异常 str = x"));
}

TEST_F(DungeonService, RatesBestTimesAndUnlocksThroughTheUnlockDungeon) {
    const Ref<DuplicateData> isle = hall->duplicateDatas().at(1);
    // Each limit belongs to the better rating: 120 s still gives three stars and 200 s two, and
    // one second more costs a star. A time of 0 rates no stars and must not pass as the fastest
    // run.
    for (const auto& [time, stars] : {std::pair{0, 0}, {120, 3}, {121, 2}, {200, 2}, {201, 1}}) {
        receive(8, {1, 1, time});
        EXPECT_EQ(isle->difficultyData(1)->star, stars) << time;
    }
    receive(8, {901, 2, 75});
    EXPECT_EQ(isle->difficultyData(2)->unLockTime, 75000);
    receive(8, {901, 1, 0});
    EXPECT_EQ(isle->difficultyData(1)->unLockTime, 1) << "difficulty 1 is never locked";

    // The count adds up what is left over the dungeons reported: dungeon 1 has used both its
    // entries and gives 0, then dungeon 28 with none used brings the sum to 1.
    receive(7, {1, 2});
    EXPECT_EQ(steps->allDailyDupLeftChallengeCount, 0) << "two entries, both used";
    receive(7, {28, 0});
    EXPECT_EQ(steps->allDailyDupLeftChallengeCount, 1);
}

TEST_F(DungeonService, TheHallRefusesWhatTheDayOrTheStarsDoNotAllow) {
    receive(7, {1, 2});
    EXPECT_FALSE(hall->ToEnterFromDialog(1, 1, false));
    hall->ToQuickFight(1, 1);
    EXPECT_EQ(messages.take(), (Lines{"该副本今日可参与次数耗尽！", "该副本今日可参与次数耗尽！"}));
    EXPECT_TRUE(hall->ToEnterFromDialog(901, 2, true)) << "the unlock dungeon does not count entries";
    EXPECT_EQ(sent(), Lines{"1 901 2"});

    receive(7, {1, 0});
    receive(8, {1, 1, 150});
    hall->ToQuickFight(1, 1);
    EXPECT_EQ(messages.take(), Lines{"该副本需要[FF0000]三星[-]通关后才可进行扫荡"});
    receive(8, {1, 1, 100});
    hall->ToQuickFight(1, 1);
    EXPECT_EQ(sent(), Lines{"10 1 1 1"});
}

// While a sweep is unanswered, a repeat is dropped without a message, whether it comes through the
// hall or straight from the step logic. Either the result or 3 s without one ends the wait, so a
// lost answer does not block sweeping for good.
TEST_F(DungeonService, ASweepTappedAgainBeforeItsResultIsNotSentTwice) {
    receive(7, {1, 0});
    receive(8, {1, 1, 100});
    hall->ToQuickFight(1, 1);
    hall->ToQuickFight(1, 1);
    steps->ToQuickFight(1, 1, 1, false);
    EXPECT_EQ(sent(), Lines{"10 1 1 1"}) << "two entries left, but the first sweep's result is on its way";

    receive(11, {1, 1, 1}, "1001 5");
    hall->ToQuickFight(1, 1);
    EXPECT_EQ(sent(), Lines{"10 1 1 1"}) << "the result came";

    pass(3000);
    hall->ToQuickFight(1, 1);
    EXPECT_EQ(sent(), Lines{"10 1 1 1"}) << "a sweep that the server let pass without a word";
    EXPECT_EQ(messages.take(), Lines{});
}

TEST_F(DungeonService, AReconnectAsksAgainForTheDaysEntries) {
    receive(7, {1, 1});
    GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
    FrameLoop::advance(1000);
    // Kept as the yardstick in place of a fixed list: the reconnect has to repeat the same queries
    // in the same order, with the one for dungeon 1 among them.
    const Lines daysState = sent();
    ASSERT_NE(std::ranges::find(daysState, "7 1"), daysState.end());

    // A sweep whose answer went with the old connection: the server has counted the second entry.
    runReconnectHooks();
    EXPECT_EQ(sent(), daysState) << "the same queries as at a login or a new day";
    receive(7, {1, 2});
    EXPECT_FALSE(hall->ToEnterFromDialog(1, 1, false));
    EXPECT_EQ(messages.take(), Lines{"该副本今日可参与次数耗尽！"});
}

TEST_F(DungeonService, TheHallsIconShowsARedPointWhileItsTabsWould) {
    addRow("client_distribute", {{"id", GameFunID::DUPLICATE_BASE}, {"field", 3}, {"opentype", 1}});
    addRow("client_distribute",
           {{"id", GameFunID::DUPLICATE_SEAL_EVIL}, {"field", 3}, {"opentype", 1}, {"link", "170000"}});
    addLogic<DistributeLogic>();
    runLoginHooks();
    const auto icon = [] { return DistributeLogic::GetData(GameFunID::DUPLICATE_BASE)->IsShowNotify(); };
    ASSERT_TRUE(DistributeLogic::GetData(GameFunID::DUPLICATE_BASE));
    pass(1000);
    EXPECT_FALSE(icon()) << "nothing to do";
    steps->updateTeamDupLeftCount(34, 1);
    pass(1000);
    EXPECT_TRUE(icon()) << "a seal-evil entry is left, without the hall being opened";
    steps->updateTeamDupLeftCount(34, 0);
    pass(1000);
    EXPECT_FALSE(icon()) << "the entry was spent";
}

TEST_F(DungeonService, TheHallsCardsOpenAsTheirFunctionsOpenBehindIt) {
    openDialog(GameFunID::DUPLICATE_BASE);
    EXPECT_TRUE(shows("limitChallengeIconRender/imgLock") && !shows("limitChallengeIconRender/btnGo"));
    // This is a plain write to the map of flags; the event after it gives the hall, which is
    // already open, its occasion to redraw the card.
    DistributeLogic::otherFunIDs[GameFunID::DUPLICATE_SELF_LIMITCHALLENGE] =
        DistributeLogic::OPEN | DistributeLogic::VISIBLE;
    GameMain::evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, std::nullopt);
    EXPECT_TRUE(!shows("limitChallengeIconRender/imgLock") && shows("limitChallengeIconRender/btnGo"));
}

}  // namespace
}  // namespace jade
