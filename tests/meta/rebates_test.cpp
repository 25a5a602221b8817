
/*
 * Drives the recharge rebate and the circulating rebates through a login and a session. A fixture
 * fills the activity table that both kinds share, sets the clock, feeds the server's opening day
 * and runs the login hooks. The tests then push state texts through the fake network and read back
 * the logic's answers, the requests it sent and the widgets on screen. Table and clock have to
 * stand before the login hooks, because the queries and the list of activities checked later come
 * from that login.
 */
#include "core/constants/game_fun_id.h"
#include "core/events/system_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "meta/rebates/circulate_rebate_dialog.h"
#include "meta/rebates/circulate_rebate_logic.h"
#include "meta/rebates/circulate_rebate_panel.h"
#include "meta/rebates/rebate_recharge_logic.h"
#include "meta/server_clock.h"
#include "meta/seven_days/seven_target_logic.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/ui.h"
#include "ui/framework/ui_mgr.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;
// States come in as strings under 3089, while queries and claims go out as action 3098. The two
// numbers are easy to confuse.
constexpr int SERVER_INFO = 42, CIRCULATE_ACT = 3089;
constexpr int64_t HOUR_MS = 3600000;

/// The recharge rebate's week turns from 8 March 2018; day 4 of it is activity 26.
class RebateRecharge : public UITest {
protected:
    // Row ids are the activity times 100: 2600 is the head row of activity 26, and 2601 to 2603
    // are its steps at 60, 300 and 680. The clock is written as yyMMddHHmm, so it stands at noon
    // on 11 March 2018.
    RebateRecharge() {
        clearTable("client_zr_base_circulateact");
        addRow("client_zr_base_circulateact", {{"id", 2600}, {"desc", "充值返利"}});
        addRow("client_zr_base_circulateact", {{"id", 2601}, {"openvalue", "60"}});
        addRow("client_zr_base_circulateact", {{"id", 2602}, {"openvalue", "300"}});
        addRow("client_zr_base_circulateact", {{"id", 2603}, {"openvalue", "680"}});
        logic = addLogic<RebateRechargeLogic>();
        setClock("1803111200");
        net.receiveAction(SERVER_INFO, {1803010900, 0});
        runLoginHooks();
    }

    FakeNetwork net;
    Ref<RebateRechargeLogic> logic;
};

TEST_F(RebateRecharge, TheWeekTurnsWithTheCalendar) {
    // Days run from 1 to 7 and turn at midnight: 14 March 23:59 is still day 7, and a minute later
    // it is day 1. A time before the first week gives 0. 2 June 2025 is day 2644 of the count;
    // 2643 mod 7 is 4, which makes it day 5.
    for (const auto& [clock, day] : std::vector<std::pair<std::string, int>>{
             {"1803080000", 1}, {"1803142359", 7}, {"1803150000", 1}, {"1803072359", 0}, {"2506021200", 5}}) {
        setClock(clock);
        EXPECT_EQ(logic->getCurrentOffsetDay(), day) << clock;
    }
    setClock("1803112300");
    logic->getCurrentOffsetDay();
    // At 23:00 one hour of the day is left, in milliseconds. The circulating rebates'
    // GetActivityLeftTime counts in seconds.
    EXPECT_EQ(logic->LeftTime(), HOUR_MS);
}

TEST_F(RebateRecharge, OnlyTodaysActivityCountsAndClaimsNameIt) {
    // The login asks for the whole week, 23 for day 1 up to 29 for day 7, so the replies for other
    // days have to be told apart from today's. A leading 1 is a query, a leading 2 a claim.
    EXPECT_EQ(net.takeActions(), (Lines{"42()", "3098(1, 23)", "3098(1, 24)", "3098(1, 25)", "3098(1, 26)",
                                        "3098(1, 27)", "3098(1, 28)", "3098(1, 29)"}));
    // The amount 320 passes the steps at 60 and 300 but not 680, and the 1 in the third field
    // marks the first step as claimed. That leaves step 2 as the one to take.
    net.receiveString(CIRCULATE_ACT, "26|320|1|320");
    // Activity 25 belongs to the day before. If its 900 were taken for today's amount, step 3
    // would open as well.
    net.receiveString(CIRCULATE_ACT, "25|900|0|900");
    // A field that is no number, a text with too few fields and an activity outside 23 to 29 must
    // each leave the stored 320 untouched.
    for (const std::string_view text : {"26|x|0|0", "26|5", "30|900|0|900"}) logic->OnQueryInfo(std::string(text));
    EXPECT_EQ(logic->HasGetMoney(), 320);
    EXPECT_EQ(logic->RechargeType(), 1);
    EXPECT_FALSE(logic->CheckCanAward(1)) << "claimed";
    EXPECT_TRUE(logic->CheckCanAward(2));
    EXPECT_FALSE(logic->CheckCanAward(3));
    EXPECT_TRUE(logic->CheckHasAward());
    logic->QueryReceiveOpeningReward(3);
    EXPECT_EQ(net.takeActions(), Lines{"3098(2, 26, 3)"});
    logic->ResetLoginState();
    EXPECT_FALSE(logic->CheckHasAward()) << "a relogin forgets the amount";
}

TEST_F(RebateRecharge, TheTabCountsTheNextDayAfterMidnight) {
    setClock("1803112359");
    openPanel(GameFunID::OPEN_SERVER_ACTIVITY_REBATE);
    EXPECT_NE(textOf("RebateRechargePanel/txtTime"), "活动已结束");
    // The clock is now past midnight but the midnight event has not come, so the tab still counts
    // for the old day and shows it as ended.
    FrameLoop::advance(60 * 1000);
    EXPECT_EQ(textOf("RebateRechargePanel/txtTime"), "活动已结束");
    midnight();
    // About two seconds into the new day, 23 hours and 59 full minutes remain.
    FrameLoop::advance(2000);
    EXPECT_TRUE(contains(textOf("RebateRechargePanel/txtTime"), "23小时59分钟")) << "the new day's rebate runs";
}

// Writes one activity as a head row at activity * 100, with its window and texts, followed by one
// row per threshold: activity 5 gets 500 and then 501 to 503. More than 99 thresholds would run
// into the ids of the next activity. The %1 in the texts is the place for a number.
void circulating(int activity, std::string window, const std::vector<std::string>& thresholds, int openType = 3) {
    addRow("client_zr_base_circulateact", {{"id", activity * 100},
                                           {"fun", 1},
                                           {"opentype", openType},
                                           {"openvalue", window},
                                           {"name", "返利" + std::to_string(activity)},
                                           {"infomodel", "当前等级：%1"},
                                           {"param1", "提升等级|170000"},
                                           {"desc", "规则{说明}"}});
    for (size_t k = 0; k < thresholds.size(); ++k) {
        addRow("client_zr_base_circulateact", {{"id", activity * 100 + static_cast<int>(k) + 1},
                                               {"openvalue", thresholds[k]},
                                               {"desc", "等级达到%1级"},
                                               {"infomodel", "还差%1级"},
                                               {"items", "5*10"}});
    }
}

/// Day 33 of a server opened 250501; 2 June 2025 is day 2644 since 8 March 2018, the fifth of its week.
class CirculateRebate : public UITest {
protected:
    // On day 5 of the week the three windows cover the three states: 5-7 has yet to begin, 2-5 is
    // open and 0-3 is over. That makes activity 5 the one the later tests can work with.
    CirculateRebate() {
        clearTable("client_zr_base_circulateact");
        circulating(3, "14|7|0|5-7", {"30"});
        circulating(5, "14|7|0|2-5", {"300", "600", "900"});
        circulating(8, "14|7|0|0-3", {"500-1000"});
        createHero(30, 1);
        addLogic<SevenTargetLogic>();
        addLogic<DistributeLogic>();
        logic = addLogic<CirculateRebateLogic>();
        setClock("2506021200");
        net.receiveAction(SERVER_INFO, {2505010900, 0});
        runLoginHooks();
    }

    FakeNetwork net;
    Ref<CirculateRebateLogic> logic;
};

TEST_F(CirculateRebate, AnActivityIsOpenOnItsWindowOfDays) {
    EXPECT_EQ(CirculateRebateUtils::ACTIVITY_ID_LIST(), (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(CirculateRebateUtils::TARGET_ITEM_MAX_COUNT(), 3);
    EXPECT_EQ(logic->getCurrentOffsetDay(), 2644);
    EXPECT_EQ(logic->getCurrentShowDay(), 5);
    struct Case {
        std::string window;
        int openType, status;
    };
    // Status 1 is not open, 2 open and 3 over. The lower bound of a window is exclusive and the
    // upper inclusive: on day 5, 2-5 is open while 5-7 is not. The first field is the server age
    // required, so 40 fails on day 33. With 1 in the third field the bounds are compared with the
    // running day 2644 and not with the day of the week. A window without bounds, or open type 1,
    // stays at status 1.
    for (const Case& c : std::vector<Case>{{"14|7|0|2-5", 3, 2},
                                           {"14|7|0|5-7", 3, 1},
                                           {"14|7|0|0-3", 3, 3},
                                           {"14|7|0|0-7", 1, 1},
                                           {"40|7|0|0-7", 3, 1},
                                           {"14|7|1|2643-2644", 3, 2},
                                           {"14|7|1|2640-2643", 3, 3},
                                           {"14|7|0", 3, 1}}) {
        // Keeps counting through the loop, so each case writes rows under a fresh id, 41 to 48,
        // and cannot read those of the case before.
        static int activity = 40;
        circulating(++activity, c.window, {"1"}, c.openType);
        EXPECT_EQ(logic->GetOpenStatus(activity), c.status) << c.window;
    }
    EXPECT_EQ(logic->GetOpenedActivity(), (std::vector<int>{5})) << "of the activities listed at the login";
    // Window 2-5 ends with day 5, and at noon half of that day is left.
    EXPECT_NEAR(logic->GetActivityLeftTime(5), 12 * 3600, 1);
}

TEST_F(CirculateRebate, StateTextsMarkTargetsAndBrokenOnesAreIgnored) {
    const Lines sent = net.takeActions();
    // Compares the first three requests and leaves room for those that follow them.
    EXPECT_EQ(Lines(sent.begin(), sent.begin() + 3), (Lines{"3098(1, 3)", "3098(1, 5)", "3098(1, 8)"}));
    // The first text is sound: mask 3 claims targets 0 and 1, and the value is 700. The others
    // have a field too many, a field that is no number, an unlisted activity and too few fields.
    // If one of the 900s got through, target 2 would count as reached.
    for (const std::string_view text : {"5|0|3|700", "5|0|0|900|1", "5|0|x|900", "7|0|0|900", "5|0"})
        net.receiveString(CIRCULATE_ACT, text);
    EXPECT_EQ(logic->GetMyPowerOrLevel(5), 700);
    EXPECT_EQ(logic->GetGainStatus(5, 0), 3);
    EXPECT_EQ(logic->GetGainStatus(5, 1), 3);
    EXPECT_EQ(logic->GetGainStatus(5, 2), 1);
    // Nothing is left to take here: 300 and 600 are claimed, and 700 is short of 900.
    EXPECT_EQ(logic->GetActivityNoticeStatus(5), 1);
    // A threshold written as a range includes its lower end and excludes its upper: 500 and 999
    // reach 500-1000, 1000 does not.
    for (const auto& [value, reached] :
         std::vector<std::pair<int, bool>>{{500, true}, {999, true}, {1000, false}, {-1, false}}) {
        net.receiveString(CIRCULATE_ACT, "8|0|0|" + std::to_string(value));
        EXPECT_EQ(logic->CheckIsReach(8, 0), reached) << value;
    }
    net.takeActions();
    // Targets are counted from 0 in the code and from 1 in the request, so target 1 goes out as 2.
    // Activity 7 is not in the table and sends nothing.
    logic->toGain(5, 1);
    logic->toGain(7, 0);
    EXPECT_EQ(net.takeActions(), Lines{"3098(2, 5, 2)"});
    logic->ResetLoginState();
    EXPECT_EQ(logic->GetMyPowerOrLevel(5), 0) << "a relogin forgets the last hero's values";
}

TEST_F(CirculateRebate, TheHallShowsTheOpenActivitiesAndTheRechargeRebate) {
    addLogic<RebateRechargeLogic>();
    net.receiveString(CIRCULATE_ACT, "5|0|1|700");
    openDialog(GameFunID::REBATE_HALL);
    const Ref<CirculateRebateDialog> hall = CirculateRebateDialog::opened();
    // Three tabs for the activities in the table and a last one for the recharge rebate. A closed
    // activity keeps its tab but hides it, so an index into tabs() does not shift with what is
    // open.
    ASSERT_EQ(hall->tabs().size(), 4u);
    EXPECT_FALSE(hall->tabs()[0]->node()->activeInHierarchy());
    EXPECT_TRUE(hall->tabs()[1]->value()) << "the first open activity is chosen";
    EXPECT_EQ(textOf("tabRebate_4/txtName"), "充值返利");
    EXPECT_TRUE(shows("tabRebate_2/imgredPoint"));
    const Ref<CirculateRebatePanel> panel = CirculateRebatePanel::opened();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->activityType, 5);
    EXPECT_EQ(textOf("circulateRebatePanel/txtRecharge"), "[bdd6ea]当前等级：[-][c][fff22a]700[-]");
    EXPECT_EQ(textOf("circulateRebatePanel/txtRule"), "规则{说明}");
    const std::vector<Ref<CirculateRebateRender>>& cells = panel->cells();
    ASSERT_EQ(cells.size(), 3u);
    // Cells stay in threshold order and their sort id places them: a claimed target gets 3, the
    // number of targets, added to its own id, so 1 becomes 4.
    EXPECT_EQ(cells[0]->sortFields->id, 4) << "claimed, after the others";
    EXPECT_EQ(cells[1]->sortFields->id, 2);
    EXPECT_EQ(cells[1]->txtBtnLabel->text(), "[ffffff]领  取[-]");
    // The gap to the third target, 900 - 700.
    EXPECT_EQ(cells[2]->txtNum->text(), "[6bff1b]还差[c][BDD6EAFF][c][72f256][fff22a]200[-][-][-]级[-]");
    EXPECT_FALSE(contains(textOf("circulateRebatePanel/txtTime"), "[c][f53914]")) << "the first text is plain";
}

TEST_F(CirculateRebate, TheAnswerToTheOpeningQueryRenewsTheValueLine) {
    addLogic<RebateRechargeLogic>();
    net.receiveString(CIRCULATE_ACT, "5|0|1|700");
    openDialog(GameFunID::REBATE_HALL);
    // Arrives while the panel is open, so the line has to follow the reply without a reopening.
    net.receiveString(CIRCULATE_ACT, "5|0|1|950");
    EXPECT_EQ(textOf("circulateRebatePanel/txtRecharge"), "[bdd6ea]当前等级：[-][c][fff22a]950[-]");
}

TEST_F(CirculateRebate, APageStillOnItsWayGoesWithItsTab) {
    addLogic<RebateRechargeLogic>();
    net.receiveString(CIRCULATE_ACT, "5|0|1|700");
    // Opens the hall without settling and finishes just the loads, which catches the page after
    // its creation but before it opens. Opening through openDialog, as the tests above do, is not
    // the same moment.
    DialogUtils::OpenDialog(GameFunID::REBATE_HALL);
    finishLoads();
    const Ref<CoreUI> page = UIMgr::GetPanel(GameFunID::CIRCULATE_REBATE);
    ASSERT_TRUE(page && !page->isOpened) << "the activity's page is on its way";
    // Choosing the recharge tab now has to cancel the pending page, or it would open on top of the
    // other tab's panel once things settle.
    UIMgr::GetDialog(GameFunID::REBATE_HALL).as<CirculateRebateDialog>()->tabs()[3]->setValue(true);
    settle();
    EXPECT_FALSE(CirculateRebatePanel::opened()) << "it went with its tab";
    EXPECT_TRUE(UIMgr::GetOpenedUI<CoreUI>(GameFunID::OPEN_SERVER_ACTIVITY_REBATE));
}

}  // namespace
}  // namespace jade::test
