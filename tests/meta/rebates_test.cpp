#include <algorithm>

#include "core/constants/game_fun_id.h"
#include "core/events/system_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "meta/rebates/circulate_rebate_dialog.h"
#include "meta/rebates/circulate_rebate_logic.h"
#include "meta/rebates/circulate_rebate_panel.h"
#include "meta/rebates/dragon_come_logic.h"
#include "meta/rebates/rebate_and_dragon_panel.h"
#include "meta/rebates/rebate_recharge_logic.h"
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
constexpr int SERVER_INFO = 42, DRAGON_COME = 3092, OPENING_ACT = 3081, CIRCULATE_ACT = 3089;
constexpr int64_t HOUR_MS = 3600000, DAY_MS = 86400000;

void setClock(std::string_view yyMMddHHmm) {
    GameMain::timerMgr->setServerTime(TimeUtils::MillSecondByTimeString(yyMMddHHmm, TimeUtils::FORMAT_YYMMDDHHmm) -
                                      GameMain::timerMgr->serverZone());
}

void midnight() {
    GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
    FrameLoop::advance(Clock::FIXED_STEP_MS);
}

/// A hero on day 2 of a server opened 250601; the dragon come ends after three days and asks 60, 300, 680... ingots;
/// the wing has eight tiers of 100 ingots more each.
class Dragon : public UITest {
protected:
    Dragon() {
        createHero(30, 1);
        clearTable("client_zr_base_dragoncome");
        addRow("client_zr_base_dragoncome", {{"id", 8000101},
                                             {"time", "0-3"},
                                             {"timetype", 1},
                                             {"ruledesc", "首三日{充值}"},
                                             {"recharge1", 60},
                                             {"recharge2", 300},
                                             {"recharge3", 680},
                                             {"recharge4", 1280},
                                             {"recharge5", 1980},
                                             {"recharge6", 3280},
                                             {"recharge7", 6480},
                                             {"item1", "5*60"},
                                             {"item2", "5*120,95000004*3"}});
        clearTable("client_zr_base_openactivity");
        addRow("client_zr_base_openactivity", {{"id", 4600}, {"openvalue", "0"}, {"desc", "神龙之翼规则"}});
        for (int tier = 1; tier <= 8; ++tier) {
            addRow("client_zr_base_openactivity",
                   {{"id", 4600 + tier}, {"openvalue", std::to_string(100 * tier)}, {"items", "5*10"}});
        }
        addLogic<DistributeLogic>();
        addLogic<ItemLogic>();
        addLogic<RebateRechargeLogic>();
        logic = addLogic<DragonComeLogic>();
        setClock("2506021200");
        net.receiveAction(SERVER_INFO, {2506010900, 0});
        runLoginHooks();
    }

    void state(int personal, int mask, int open = 1) {
        net.receiveAction(DRAGON_COME, {1, 5000, personal, mask, open});
    }
    void wing(std::string_view text) { net.receiveString(OPENING_ACT, text); }

    FakeNetwork net;
    Ref<DragonComeLogic> logic;
};

TEST_F(Dragon, AsksForBothPhasesAtLoginAndClaimsByTier) {
    const Lines sent = net.takeActions();
    EXPECT_EQ(Lines(sent.begin(), sent.begin() + 3), (Lines{"42()", "3092(1)", "3090(46, 1)"}));
    logic->ReceiveAward(2, false);
    logic->ReceiveAwardWing(3);
    EXPECT_EQ(net.takeActions(), (Lines{"3092(2, 2)", "3090(46, 2, 3)"}));
}

TEST_F(Dragon, AReconnectAsksForBothPhasesAgain) {
    state(350, 0b1);
    net.takeActions();
    logic->ReceiveAward(2, false);
    EXPECT_EQ(net.takeActions(), Lines{"3092(2, 2)"});

    // The line broke before the answer came; the server had given the tier.
    runReconnectHooks();
    const Lines asked = net.takeActions();
    for (const char* query : {"3092(1)", "3090(46, 1)"}) {
        EXPECT_NE(std::ranges::find(asked, query), asked.end()) << query << " in " << testing::PrintToString(asked);
    }
    state(350, 0b11);
    EXPECT_EQ(logic->GetStatus(2), 3) << "claimed";
}

TEST_F(Dragon, TheComeEndsByItsRowAndTheWingOnTheSeventhDay) {
    EXPECT_NEAR(static_cast<double>(logic->LeftTime()), DAY_MS * 3 / 2, 1000);
    EXPECT_NEAR(static_cast<double>(logic->LeftTimeDragonWing()), DAY_MS * 11 / 2, 1000);
    clearTable("client_zr_base_dragoncome");
    addRow("client_zr_base_dragoncome", {{"id", 8000101}, {"time", "250601-250603"}, {"timetype", 2}});
    EXPECT_NEAR(static_cast<double>(logic->LeftTime()), DAY_MS / 2, 1000);
    setClock("2506090000");
    EXPECT_EQ(logic->LeftTimeDragonWing(), 0);
}

TEST_F(Dragon, TiersAreClaimableOnceReachedAndNeverBeforeAState) {
    EXPECT_FALSE(logic->CheckHasAward()) << "-1 is no state";
    state(350, 0b1);
    EXPECT_EQ(logic->GetStatus(1), 3);
    EXPECT_EQ(logic->GetStatus(2), 2);
    EXPECT_EQ(logic->GetStatus(3), 1);
    wing("46|250|4|250");
    EXPECT_TRUE(logic->CheckCanAwardDragonWing(1));
    EXPECT_TRUE(logic->CheckCanAwardDragonWing(2));
    EXPECT_FALSE(logic->CheckCanAwardDragonWing(3)) << "claimed";
    EXPECT_FALSE(logic->CheckCanAwardDragonWing(9)) << "beyond the rows";
}

TEST_F(Dragon, BrokenWingTextsChangeNothing) {
    wing("46|250|4|250");
    for (const std::string_view text : {"46|x|0|0", "46|5", "", "47|900|0|900", "46|1e3|0|0"}) wing(text);
    EXPECT_EQ(logic->HasGetMoney(), 250);
    EXPECT_EQ(logic->RechargeType(), 4);
}

TEST_F(Dragon, OnceOverWhatIsLeftIsClaimedBySelfAndOnlyOnce) {
    state(700, 0b1010);
    net.takeActions();
    setClock("2506040000");
    state(700, 0b1010, 0);
    EXPECT_EQ(net.takeActions(), (Lines{"3092(2, 1)", "3092(2, 3)"}));
    state(700, 0b1010, 0);
    EXPECT_EQ(net.takeActions(), Lines{}) << "a refused claim is not sent again";

    setClock("2506080000");
    wing("46|250|1|250");
    EXPECT_EQ(net.takeActions(), Lines{"3090(46, 2, 2)"});
}

TEST_F(Dragon, MidnightAfterTheEndTurnsToTheWing) {
    setClock("2506040000");
    net.takeActions();
    midnight();
    EXPECT_EQ(logic->CheckDragonActivityType(), 1);
    const Lines sent = net.takeActions();
    EXPECT_EQ(Lines(sent.begin(), sent.begin() + 2), (Lines{"3092(1)", "3090(46, 1)"}));
}

TEST_F(Dragon, ARelogInForgetsTheLastHerosState) {
    state(700, 0);
    wing("46|250|0|250");
    logic->ResetLoginState();
    EXPECT_EQ(logic->personalPay, -1);
    EXPECT_EQ(logic->HasGetMoney(), -1);
    EXPECT_FALSE(logic->CheckHasAward());
}

TEST_F(Dragon, TheDialogShowsEveryTierOfThePhase) {
    state(350, 0b1);
    openDialog(GameFunID::OPEN_SERVER_ACTIVITY_DRAGON);
    EXPECT_EQ(textOf("DragonActivityPanel/txtRecharge"), "350");
    EXPECT_EQ(textOf("DragonActivityPanel/txtRule"), "首三日{充值}");
    const Ref<RebateAndDragonPanel> dialog = RebateAndDragonPanel::opened();
    ASSERT_EQ(dialog->cells().size(), 8u) << "enough for the wing's eight tiers";
    EXPECT_EQ(dialog->cells()[0]->sortFields->id, 8) << "a claimed tier sorts after the seven";
    EXPECT_EQ(dialog->cells()[1]->txtBtnLabel->text(), "[ffffff]领  取[-]");
    EXPECT_EQ(dialog->cells()[2]->txtNum->text(), "680元宝");
    EXPECT_FALSE(dialog->cells()[7]->displayObject()->activeSelf()) << "the come has seven";
    EXPECT_TRUE(logic->isOpenedDragonPanel);
}

/// The recharge rebate's week turns from 8 March 2018; day 4 of it is activity 26.
class RebateRecharge : public UITest {
protected:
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
    for (const auto& [clock, day] : std::vector<std::pair<std::string, int>>{
             {"1803080000", 1}, {"1803142359", 7}, {"1803150000", 1}, {"1803072359", 0}, {"2506021200", 5}}) {
        setClock(clock);
        EXPECT_EQ(logic->getCurrentOffsetDay(), day) << clock;
    }
    setClock("1803112300");
    logic->getCurrentOffsetDay();
    EXPECT_EQ(logic->LeftTime(), HOUR_MS);
}

TEST_F(RebateRecharge, OnlyTodaysActivityCountsAndClaimsNameIt) {
    EXPECT_EQ(net.takeActions(), (Lines{"42()", "3098(1, 23)", "3098(1, 24)", "3098(1, 25)", "3098(1, 26)",
                                        "3098(1, 27)", "3098(1, 28)", "3098(1, 29)"}));
    net.receiveString(CIRCULATE_ACT, "26|320|1|320");
    net.receiveString(CIRCULATE_ACT, "25|900|0|900");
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
    FrameLoop::advance(60 * 1000);
    EXPECT_EQ(textOf("RebateRechargePanel/txtTime"), "活动已结束");
    midnight();
    FrameLoop::advance(2000);
    EXPECT_TRUE(contains(textOf("RebateRechargePanel/txtTime"), "23小时59分钟")) << "the new day's rebate runs";
}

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
    for (const Case& c : std::vector<Case>{{"14|7|0|2-5", 3, 2},
                                           {"14|7|0|5-7", 3, 1},
                                           {"14|7|0|0-3", 3, 3},
                                           {"14|7|0|0-7", 1, 1},
                                           {"40|7|0|0-7", 3, 1},
                                           {"14|7|1|2643-2644", 3, 2},
                                           {"14|7|1|2640-2643", 3, 3},
                                           {"14|7|0", 3, 1}}) {
        static int activity = 40;
        circulating(++activity, c.window, {"1"}, c.openType);
        EXPECT_EQ(logic->GetOpenStatus(activity), c.status) << c.window;
    }
    EXPECT_EQ(logic->GetOpenedActivity(), (std::vector<int>{5})) << "of the activities listed at the login";
    EXPECT_NEAR(logic->GetActivityLeftTime(5), 12 * 3600, 1);
}

TEST_F(CirculateRebate, StateTextsMarkTargetsAndBrokenOnesAreIgnored) {
    const Lines sent = net.takeActions();
    EXPECT_EQ(Lines(sent.begin(), sent.begin() + 3), (Lines{"3098(1, 3)", "3098(1, 5)", "3098(1, 8)"}));
    for (const std::string_view text : {"5|0|3|700", "5|0|0|900|1", "5|0|x|900", "7|0|0|900", "5|0"})
        net.receiveString(CIRCULATE_ACT, text);
    EXPECT_EQ(logic->GetMyPowerOrLevel(5), 700);
    EXPECT_EQ(logic->GetGainStatus(5, 0), 3);
    EXPECT_EQ(logic->GetGainStatus(5, 1), 3);
    EXPECT_EQ(logic->GetGainStatus(5, 2), 1);
    EXPECT_EQ(logic->GetActivityNoticeStatus(5), 1);
    for (const auto& [value, reached] :
         std::vector<std::pair<int, bool>>{{500, true}, {999, true}, {1000, false}, {-1, false}}) {
        net.receiveString(CIRCULATE_ACT, "8|0|0|" + std::to_string(value));
        EXPECT_EQ(logic->CheckIsReach(8, 0), reached) << value;
    }
    net.takeActions();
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
    EXPECT_EQ(cells[0]->sortFields->id, 4) << "claimed, after the others";
    EXPECT_EQ(cells[1]->sortFields->id, 2);
    EXPECT_EQ(cells[1]->txtBtnLabel->text(), "[ffffff]领  取[-]");
    EXPECT_EQ(cells[2]->txtNum->text(), "[6bff1b]还差[c][BDD6EAFF][c][72f256][fff22a]200[-][-][-]级[-]");
    EXPECT_FALSE(contains(textOf("circulateRebatePanel/txtTime"), "[c][f53914]")) << "the first text is plain";
}

TEST_F(CirculateRebate, TheAnswerToTheOpeningQueryRenewsTheValueLine) {
    addLogic<RebateRechargeLogic>();
    net.receiveString(CIRCULATE_ACT, "5|0|1|700");
    openDialog(GameFunID::REBATE_HALL);
    net.receiveString(CIRCULATE_ACT, "5|0|1|950");
    EXPECT_EQ(textOf("circulateRebatePanel/txtRecharge"), "[bdd6ea]当前等级：[-][c][fff22a]950[-]");
}

TEST_F(CirculateRebate, APageStillOnItsWayGoesWithItsTab) {
    addLogic<RebateRechargeLogic>();
    net.receiveString(CIRCULATE_ACT, "5|0|1|700");
    DialogUtils::OpenDialog(GameFunID::REBATE_HALL);
    finishLoads();
    const Ref<CoreUI> page = UIMgr::GetPanel(GameFunID::CIRCULATE_REBATE);
    ASSERT_TRUE(page && !page->isOpened) << "the activity's page is on its way";
    UIMgr::GetDialog(GameFunID::REBATE_HALL).as<CirculateRebateDialog>()->tabs()[3]->setValue(true);
    settle();
    EXPECT_FALSE(CirculateRebatePanel::opened()) << "it went with its tab";
    EXPECT_TRUE(UIMgr::GetOpenedUI<CoreUI>(GameFunID::OPEN_SERVER_ACTIVITY_REBATE));
}

}  // namespace
}  // namespace jade::test
