/*
 * Plays God travel from the panel through its dungeons to the result and on to the next step. A
 * run follows the server's order: the map change, message 4 when the step begins, message 5 when
 * it ends, then the new progress and the challenges left. The result panel combines these to
 * decide which buttons work and whether a countdown goes on, leaves or stands still. Timing
 * matters in most of these checks, so they advance the clock by chosen amounts and drop earlier
 * requests before reading the ones they expect.
 */
#include "core/lua/lua_mgr.h"
#include "engine/data/files.h"
#include "god_travel_fixture.h"
#include "support/paths.h"
#include "support/pointer.h"

namespace jade {
namespace {

using namespace test;

/// The configuration of a step's table id: 42000000 + s × 100000 + 1001 for step s of level 1, 42900000 + ... of
/// level 2.
constexpr int64_t configOf(int id) {
    // Table ids run from 1 to 18, nine to a level. Id 1 gives 42101001 and id 9 gives 42901001; id
    // 10 starts the second level with 43001001. Taking 1 off before the remainder and adding it
    // back after keeps id 9 at step 9, where a bare remainder would make it step 0.
    return (id > 9 ? 42901001 : 42001001) + ((id - 1) % 9 + 1) * 100000;
}
constexpr int TOWN = 1012, TRAVEL_MAP = 21350;
/// The time that a first opening is spread over.
constexpr int OPENING_STEPS = 100;

/// God travel played through its dungeons: the trace, the result and what its buttons lead to.
class GodTravelRun : public GodTravel {
protected:
    GodTravelRun() {
        run = addLogic<GodTravelDuplicateLogic>();
        changeMap(TOWN, 100, 100);
        finishMapChange();
        sent();
    }
    /// The server moves the hero into the step of a table id and reports it begun.
    void enterStep(int id) {
        // The second value of the message below is 1, so the step is reported as begun; until that
        // message comes, the hero is on the map without a running step.
        changeMap(TRAVEL_MAP, 64, 64, 880200);
        finishMapChange();
        receive(4, {configOf(id), 1, 0, 0, 0, 180});
        settle();
    }
    /// The report of a step passed in `seconds`, and what the server tells after it.
    void passStep(int id, int seconds, int passed, int left) {
        // The end report comes first, and progress and the challenges left follow it. The result
        // opens after a delay, so it already finds the values that its buttons depend on.
        receive(5, {configOf(id), 1, 0, seconds}, "1 2000;7 3000|");
        progress(passed);
        net.receiveAction(LEFT_TIME, {left});
    }
    /// Without settling, which would run the countdowns on.
    Ref<GodTravelDupoverSuccessPanel> openedResult() {
        // The opening takes three moves: the delay runs out, the panel's assets finish loading,
        // and then the work spread over the first opening gets its 100 ms. The countdown has
        // already lost that time when the panel is returned. The reference is empty if nothing
        // opened, so callers assert on it.
        pass(GodTravelDupoverSuccessPanel::DELAY_OPEN);
        finishLoads();
        pass(OPENING_STEPS);
        return GodTravelDupoverSuccessPanel::opened();
    }
    static bool interactable(std::string_view path) { return find(path)->get<Button>()->interactable(); }

    Ref<GodTravelDuplicateLogic> run;
};

TEST_F(GodTravelRun, APassedStepShowsItsResultAndGoesOnToTheNext) {
    travel->Enter(1);
    EXPECT_EQ(sent(), Lines{formatText("1 {0} 1", level1(1))});
    enterStep(1);
    EXPECT_EQ(textOf("GodTravelDuplicateTracePanel/content/txtName"), "第一层·山门");

    // The second value is 0, so the step counts as the last one challenged and as the current
    // position, but no star record may be written for it.
    receive(5, {configOf(1), 0, 0, 20});
    EXPECT_EQ(travel->lastChallengeID(), 1);
    EXPECT_EQ(travel->step(), 1);
    EXPECT_TRUE(travel->chapterInfoDict().empty()) << "a step not wholly finished leaves the records";

    passStep(1, 60, 1, 9);
    EXPECT_EQ(travel->chapterInfoDict().at(level1(1))->star, 3) << "60 s is still three stars";
    EXPECT_FALSE(GodTravelDupoverSuccessPanel::opened()) << "the result waits a moment";
    ASSERT_TRUE(openedResult());
    EXPECT_EQ(textOf("GodTravelDupoverSuccessPanel/txtStepName"), "[BDD6EA]通关关卡：[-][edc790]第一层·山门[-]");
    EXPECT_EQ(textOf("GodTravelDupoverSuccessPanel/txtUsedTime"), "[BDD6EA]通关时间：[-][6bff1b]60秒[-]");
    // The countdown to go on lasts 19 s, of which the opening has used 100 ms: 18.9 s are left and
    // show as 18.
    EXPECT_EQ(textOf("GodTravelDupoverSuccessPanel/txtLeftTime"), "18s") << "whole seconds, cut";
    EXPECT_FALSE(interactable("GodTravelDupoverSuccessPanel/btnConfirm")) << "after the first step, only go on";

    sent();
    tap("GodTravelDupoverSuccessPanel/btnGoOn");
    EXPECT_FALSE(GodTravelDupoverSuccessPanel::opened());
    EXPECT_EQ(sent(), Lines{formatText("1 {0} 1", level1(2))}) << "the next step, from inside the finished one";
}

TEST_F(GodTravelRun, AStepIsNotFlownOutOfButGoesOnToTheNext) {
    LuaMgr::DoString(files::readText(sourceDir() + "/content/scripts/world/flights.lua"));
    map().SetTransferTimes(9, 0);
    travel->Enter(1);
    EXPECT_EQ(sent(), Lines{formatText("1 {0} 1", level1(1))}) << "from town";
    enterStep(1);
    messages.take();
    EXPECT_FALSE(map().IsCanFly(true));
    EXPECT_FALSE(map().RequestTransfer(TOWN, 100, 100)) << "the world map's and a link's way out";
    EXPECT_EQ(messages.take(), Lines{"副本地图中无法飞行"});

    passStep(1, 60, 1, 9);
    ASSERT_TRUE(openedResult());
    sent();
    tap("GodTravelDupoverSuccessPanel/btnGoOn");
    EXPECT_EQ(sent(), Lines{formatText("1 {0} 1", level1(2))}) << "going on from inside is no flight";
    EXPECT_EQ(messages.take(), Lines{});
    EXPECT_FALSE(map().IsCanFly(true)) << "nor a way out while the next step is on its way";
    EXPECT_EQ(messages.take(), Lines{"副本地图中无法飞行"});
    // The hero now stands on the map of the second step, but its message 4 has not come. The ban
    // on flying has to hold across this gap as well, though no step is running yet.
    changeMap(TRAVEL_MAP, 64, 64, 880201);
    finishMapChange();
    messages.take();
    EXPECT_FALSE(map().IsCanFly(true)) << "nor on its map before it begins";
    EXPECT_EQ(messages.take(), Lines{"副本地图中无法飞行"});
    receive(4, {configOf(2), 1, 0, 0, 0, 180});
    settle();
    messages.take();
    EXPECT_FALSE(map().IsCanFly(true));
    EXPECT_EQ(messages.take(), Lines{"副本地图中无法飞行"});
}

TEST_F(GodTravelRun, TheResultCountsDownByTheStepsPassed) {
    // A countdown of 0 marks a result that waits for a tap. Otherwise ending is the request sent
    // when time runs out: "3" leaves, and after table id 10, the first step of level 2, "1 431 1"
    // enters the second.
    struct Case {
        int passed, left;
        bool goOn, confirm;
        int countdown;
        const char* ending;
    };
    // The passed steps after which the run stops by itself; and a first step with no challenge left, whose confirm
    // stays the way out.
    for (const Case c :
         {Case{2, 5, false, true, 3000, "3"}, Case{6, 5, false, true, 3000, "3"}, Case{9, 0, false, true, 3000, "3"},
          Case{3, 0, false, true, 0, ""}, Case{1, 0, false, true, 0, ""}, Case{10, 4, true, true, 19000, "1 431 1"}}) {
        progress(c.passed - 1);
        enterStep(c.passed);
        passStep(c.passed, 30, c.passed, c.left);
        ASSERT_TRUE(openedResult()) << c.passed;
        EXPECT_EQ(interactable("GodTravelDupoverSuccessPanel/btnGoOn"), c.goOn) << c.passed;
        EXPECT_EQ(interactable("GodTravelDupoverSuccessPanel/btnConfirm"), c.confirm) << c.passed;
        sent();
        if (c.countdown == 0) {
            EXPECT_EQ(textOf("GodTravelDupoverSuccessPanel/txtLeftTime"), "") << c.passed;
            pass(20000);
            EXPECT_TRUE(GodTravelDupoverSuccessPanel::opened()) << c.passed << ": nothing counts down";
            tap("GodTravelDupoverSuccessPanel/btnConfirm");
            EXPECT_EQ(sent(), Lines{"3"}) << c.passed;
        } else {
            // Opening has already used 100 ms of the countdown. For 3000 this pass brings it to
            // 2900, where the panel must still stand, and the next 200 ms bring it to 3100, just
            // past the end.
            pass(c.countdown - 2 * OPENING_STEPS);
            EXPECT_TRUE(GodTravelDupoverSuccessPanel::opened()) << c.passed;
            pass(2 * OPENING_STEPS);
            EXPECT_FALSE(GodTravelDupoverSuccessPanel::opened()) << c.passed;
            EXPECT_EQ(sent(), Lines{c.ending}) << c.passed;
        }
        changeMap(TOWN, 100, 100);
        finishMapChange();
        sent();
    }
}

TEST_F(GodTravelRun, NoChallengeLeftStopsTheCountdownToGoOn) {
    progress(3);
    enterStep(4);
    passStep(4, 30, 4, 3);
    ASSERT_TRUE(openedResult());
    EXPECT_EQ(textOf("GodTravelDupoverSuccessPanel/txtLeftTime"), "18s");
    // The same message as before now says 0 while the panel is open. It has to clear the text,
    // disable the button and stop the countdown already under way, or the hero would be sent on
    // without a challenge.
    net.receiveAction(LEFT_TIME, {0});
    EXPECT_EQ(textOf("GodTravelDupoverSuccessPanel/txtLeftTime"), "");
    EXPECT_FALSE(interactable("GodTravelDupoverSuccessPanel/btnGoOn"));
    pass(20000);
    EXPECT_TRUE(GodTravelDupoverSuccessPanel::opened());
}

TEST_F(GodTravelRun, TheResultTakesTheTipOfAnAwardAlongWhenItGoesOnByItself) {
    progress(6);
    enterStep(7);
    passStep(7, 30, 7, 5);
    ASSERT_TRUE(openedResult());
    // The first two places after the four placeholders hold the step's awards.
    tapAt(screenPointOf(find("GodTravelDupoverSuccessPanel/passAwards")->children().at(4)));
    settle();
    ASSERT_TRUE(shows("ItemTips"));
    pass(20000);
    EXPECT_FALSE(GodTravelDupoverSuccessPanel::opened());
    enterStep(8);
    EXPECT_FALSE(shows("ItemTips")) << "the award's tip stayed over the next step";
}

TEST_F(GodTravelRun, LeavingWhileTheResultCountsDownStaysOut) {
    progress(6);
    enterStep(7);
    passStep(7, 30, 7, 5);
    ASSERT_TRUE(openedResult());
    EXPECT_EQ(textOf("GodTravelDupoverSuccessPanel/txtLeftTime"), "18s") << "counting down to go on";
    // The player had asked to leave before the step ended, and the server moves him out.
    changeMap(TOWN, 100, 100);
    finishMapChange();
    sent();
    EXPECT_FALSE(GodTravelDupoverSuccessPanel::opened()) << "the result of a step behind him";
    // Longer than the 19 s countdown, so a timer that had outlived the panel would have sent its
    // entry request by now.
    pass(20000);
    EXPECT_EQ(sent(), Lines{}) << "no go-on fetches him back in";
}

TEST_F(GodTravelRun, GoingOnPastTheLastStepLeavesOnce) {
    progress(17);
    enterStep(18);
    receive(5, {configOf(18), 1, 0, 30}, "1 500|");
    sent();
    EXPECT_EQ(travel->lastChallengeID(), 18) << "the last step of the table";
    // Both clicks tell the player that there is no further step, but they share one delayed exit.
    // At 700 ms nothing has gone out, and at 900 ms a single "3" has.
    run->onGoOnClick();
    run->onGoOnClick();
    EXPECT_EQ(messages.take(), (Lines{"已挑战至最大关卡", "已挑战至最大关卡"}));
    pass(700);
    EXPECT_EQ(sent(), Lines{});
    pass(200);
    EXPECT_EQ(sent(), Lines{"3"}) << "one exit, 800 ms later";
}

TEST_F(GodTravelRun, AReplayedStepGivesBackTheProgressOnceOut) {
    progress(5);
    // Step 1 is entered again although five steps are passed. The position falls back to 1 for the
    // time inside and must return to 5 outside, or a replay would cost the hero his progress.
    travel->Enter(1);
    enterStep(1);
    receive(5, {configOf(1), 1, 0, 30}, "1 500|");
    EXPECT_EQ(travel->allLevel(), 1) << "inside, the replayed step is the position";
    changeMap(TOWN, 100, 100);
    finishMapChange();
    EXPECT_EQ(travel->level(), 1);
    EXPECT_EQ(travel->allLevel(), 5);
    EXPECT_EQ(GodTravelDuplicateLogic::getPassStar(nullptr, 0), 1);
}

TEST_F(GodTravelRun, TheTraceCountsDownToTheNextLostStar) {
    enterStep(1);
    const Ref<GodTravelDuplicateTracePanel> trace =
        UIMgr::GetOpenedUI<GodTravelDuplicateTracePanel>(GameFunID::TRACE_GOD_TRAVEL);
    ASSERT_TRUE(trace);
    const Ref<Row> rated = make<Row>();
    rated->set("totalsecs", 300);
    rated->set("star3secs", 120);
    rated->set("star2secs", 200);
    struct Case {
        int left;
        const char* text;
        float bar;
    };
    const Ref<ProgressBar> bar = find("GodTravelDuplicateTracePanel/content/progressBar")->get<ProgressBar>();
    // The time used is 300 less the time left. With 250 left, 50 s are used and 70 of the 120 for
    // three stars remain. With 150 left, 50 remain of the 80 s between 120 and 200. With 60 left,
    // the last stretch from 200 to 300 has 60 of its 100 s to go.
    for (const Case c : {Case{250, "[bdd6ea]三星剩余时间[-]  [5df03b]01:10[-]", 70.0f / 120},
                         Case{150, "[bdd6ea]二星剩余时间[-]  [5df03b]00:50[-]", 50.0f / 80},
                         Case{60, "[bdd6ea]一星剩余时间[-]  [5df03b]01:00[-]", 60.0f / 100}}) {
        // Clearing the step's data first makes each case start from its own message, with nothing
        // carried over from the one before.
        steps->ClearData();
        receive(4, {configOf(1), 1, 0, 0, 0, c.left});
        trace->UpdateLeftTime(rated);
        EXPECT_EQ(textOf("GodTravelDuplicateTracePanel/content/txtLeftTime"), c.text) << c.left;
        EXPECT_FLOAT_EQ(bar->value(), c.bar) << c.left;
    }
    // An unrated step has no length for its three-star bar, which stays as it was.
    rated->set("star3secs", 0);
    rated->set("star2secs", 0);
    steps->ClearData();
    receive(4, {configOf(1), 1, 0, 0, 0, 300});
    const float before = bar->value();
    trace->UpdateLeftTime(rated);
    EXPECT_FLOAT_EQ(bar->value(), before);
    EXPECT_EQ(textOf("GodTravelDuplicateTracePanel/content/txtLeftTime"), "[bdd6ea]三星剩余时间[-]  [5df03b]00:00[-]");
}

TEST_F(GodTravelRun, ThePanelPagesTheOpenLevelAndEntersItsSteps) {
    // Three steps passed make step 4 the one selected and light the pipe up to it, but not the one
    // after. The records add up to 3 + 2 + 1 = 6 stars, shown as X6.
    progress(3);
    net.receiveString(RECORDS, formatText("{0} 1 3|{1} 1 2|{2} 1 1", level1(1), level1(2), level1(3)));
    openPanel(GameFunID::DUPLICATE_SELF_GOD_TRAVEL);
    settle();
    const Ref<GodTravelPanel> panel = GodTravelLogic::mGodTraPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->mSelectStep, 4) << "the next step to fight";
    EXPECT_EQ(textOf("GodTravelPanel/txtStepTitle"), "[ff8916]第4关[-][5aff00](1层)[-]");
    EXPECT_EQ(textOf("GodTravelPanel/txtPassDesc"), "首次通关奖励");
    EXPECT_EQ(textOf("GodTravelPanel/txtTotalStar"), "X6");
    EXPECT_TRUE(shows("activePart1/pipe3-4/light"));
    EXPECT_FALSE(shows("activePart1/pipe4-5/light"));
    EXPECT_TRUE(shows("activePart1/figure6/lock")) << "beyond the next step";
    EXPECT_FALSE(shows("activePart1/figure3/lock"));

    // The locked page of the next level tells what it needs.
    tap("GodTravelPanel/btnNext");
    EXPECT_EQ(panel->curPage(), 1);
    EXPECT_TRUE(shows("GodTravelPanel/rightNotActivePart"));
    EXPECT_EQ(textOf("GodTravelPanel/txtNeedPlayerLevel"), "等级达到[5aff00] 30级 [-]后解锁本层");
    EXPECT_FALSE(shows("GodTravelPanel/btnNext"));
    tap("GodTravelPanel/btnPre");
    EXPECT_EQ(panel->mSelectLevel, 1);

    // A passed step shows its later rewards; a second tap on the selected figure enters it.
    tap("activePart1/figure2");
    EXPECT_EQ(textOf("GodTravelPanel/txtPassDesc"), "通关奖励");
    EXPECT_FALSE(shows("GodTravelPanel/btnSweep")) << "two stars do not sweep";
    sent();
    // The first tap moved the selection from step 4 to step 2 and sent nothing that is checked;
    // this one falls on the selected figure and asks to enter dungeon 422.
    tap("activePart1/figure2");
    EXPECT_EQ(sent(), Lines{formatText("1 {0} 1", level1(2))});
}

TEST_F(GodTravelRun, ALevelOpenedWhileThePanelIsOpenFollowsItsClicks) {
    progress(8);
    openPanel(GameFunID::DUPLICATE_SELF_GOD_TRAVEL);
    settle();
    const Ref<GodTravelPanel> panel = GodTravelLogic::mGodTraPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->pageCount(), 1U);
    progress(9);
    // Records for all nine steps, one star each, together with the progress of 9 add the second
    // page to a panel that is already open. The figures on that new page need their click handling
    // too, which the taps below check.
    net.receiveString(RECORDS, fullLevel(level1, 1));
    settle();
    EXPECT_EQ(panel->pageCount(), 2U);
    tap("GodTravelPanel/btnNext");
    tap("activePart2/figure2");
    EXPECT_EQ(textOf("GodTravelPanel/txtStepTitle"), "[ff8916]第2关[-][5aff00](2层)[-]");
    EXPECT_FALSE(shows("activePart2/figure1/selected"));
    EXPECT_TRUE(shows("activePart2/figure2/selected"));
}

// The scale is not proportional: 12 of the 27 stars fill a quarter, not four ninths. The six stars
// from 15 to 21 add 0.25 and the last six 0.375. The full 27 is nine steps at three stars.
TEST(GodTravelPanelStars, FillFourQuartersOfTheBar) {
    EXPECT_FLOAT_EQ(GodTravelPanel::getStarProgressValue(0), 0);
    EXPECT_FLOAT_EQ(GodTravelPanel::getStarProgressValue(12), 0.25f);
    EXPECT_FLOAT_EQ(GodTravelPanel::getStarProgressValue(15), 0.375f);
    EXPECT_FLOAT_EQ(GodTravelPanel::getStarProgressValue(21), 0.625f);
    EXPECT_FLOAT_EQ(GodTravelPanel::getStarProgressValue(27), 1);
}

}  // namespace
}  // namespace jade
