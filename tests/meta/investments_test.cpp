// The investment plans of the welfare hall: the fund's and the financing's state and red points, their shared tab,
// and the daily investment's plans, windows, claims and panel.

#include "core/constants/game_fun_id.h"
#include "core/lua/lua_mgr.h"
#include "core/time/time_utils.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "meta/investments/daily_invest_logic.h"
#include "meta/investments/daily_invest_panel.h"
#include "meta/investments/investment_logic.h"
#include "meta/investments/investment_panel.h"
#include "meta/investments/investment_utils.h"
#include "meta/server_clock.h"
#include "meta/welfare/pray_dialog.h"
#include "meta/welfare/pray_logic.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/messages.h"
#include "support/ui.h"
#include "ui/controls/tabbar.h"
#include "widgets/controls/button.h"
#include "widgets/controls/toggle.h"
#include "world/hero/player_events.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;
// Action numbers. A sent action is compared as text, the number followed by its arguments:
// "3110(1, 2)" asks for the state of plan 2.
constexpr int INVEST = 3110, DAILY = 3111, SERVER_INFO = 42;
// Written as yymmddHHMM, so the hour is 09:30. The server's days are still counted from the
// midnight before it.
constexpr int64_t OPENED = 2505310930;  // the server opened on 31 May 2025
// On the wire the fund is plan 1 and the financing plan 2, which is why the tests use 3 as an
// unknown plan.
constexpr int FUND = InvestmentLogic::InvestFund, FINANCING = InvestmentLogic::InvestFinancing;

// Differs from shows(): a button can be visible and still refuse taps. The path must lead to a
// node with a Button, since the result is used without a check.
bool enabled(std::string_view path) {
    return find(path)->get<Button>()->interactable();
}

// Puts the fund, the financing and the daily plans behind a fake network with a fixed clock, so a
// test plays the server by sending replies and then reads state, screen and requests. The hero is
// at level 125 with 3000 ingots, and no plan has a state until a reply brings one.
class Investments : public UITest {
protected:
    Investments() {
        // 3000 ingots cover either price, 500 for the fund or 2000 for the financing. A test about
        // a shortage has to lower them.
        createHero(125, 1)->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 3000);
        addLogic<DistributeLogic>();
        addLogic<ItemLogic>();
        addLogic<PrayLogic>();
        invest = addLogic<InvestmentLogic>();
        daily = addLogic<DailyInvestLogic>();
        // The daily plans are filled by scripts, so these run before the first server reply and
        // the login hooks.
        runStartUpScripts();
        // 31 May counts as day 1, so noon on 2 June falls on day 3, the first on which the
        // financing is offered.
        setClock("2506021200");  // day 3
        net.receiveAction(SERVER_INFO, {OPENED, 0});
        runLoginHooks();
    }

    /// Bought, claimed-tier mask.
    void plan(int type, int64_t bought, int64_t mask) { net.receiveAction(INVEST, {1, type, bought, mask, 0}); }

    // Members are built before the constructor's body runs, so the network and the message catcher
    // exist when the logics are added. They are destroyed in reverse order, after both logic
    // references.
    FakeNetwork net;
    Messages messages;
    Ref<InvestmentLogic> invest;
    Ref<DailyInvestLogic> daily;
};

TEST_F(Investments, BothPlansAreAskedForAtLogin) {
    const Lines sent = net.takeActions();
    // The queries are searched for one by one, so the test does not depend on their order or on
    // what else the login sends.
    EXPECT_NE(std::ranges::find(sent, "3110(1, 1)"), sent.end());
    EXPECT_NE(std::ranges::find(sent, "3110(1, 2)"), sent.end());
    EXPECT_NE(std::ranges::find(sent, "3111(1, 7)"), sent.end()) << "and each daily plan";
}

TEST_F(Investments, AReconnectAsksForEveryPlanAgain) {
    // Drops the login's own queries; otherwise they would satisfy the search below even if the
    // reconnect asked for nothing.
    net.takeActions();
    // The financing was bought as the line broke: the new connection brings the user information again.
    runReconnectHooks();
    const Lines sent = net.takeActions();
    for (const char* query : {"3110(1, 1)", "3110(1, 2)", "3111(1, 7)"}) {
        EXPECT_NE(std::ranges::find(sent, query), sent.end()) << query << " in " << testing::PrintToString(sent);
    }
    plan(FINANCING, 1, 0);
    EXPECT_TRUE(invest->IsBought(FINANCING));
}

TEST_F(Investments, APlanWithoutStateCountsAsReceivedAndNeedsNothing) {
    // With no reply yet a known plan counts as fully received, which keeps it from asking for
    // attention before its state is known.
    EXPECT_TRUE(invest->IsAllReceived(FUND));
    EXPECT_FALSE(invest->CheckNeedNotice(FUND));
    EXPECT_FALSE(invest->IsAllReceived(3)) << "an unknown plan is never received";

    plan(FUND, 0, 0);
    EXPECT_FALSE(invest->IsAllReceived(FUND));
    EXPECT_TRUE(invest->CheckNeedNotice(FUND)) << "not bought, and its tab not looked at";
    // Having looked at the tab silences the point for an unbought plan. It stays set through the
    // cases below, where a claimable tier lights the point all the same.
    invest->setAlreadyFundOpen(true);
    EXPECT_FALSE(invest->CheckNeedNotice(FUND));

    // Level 125 opens tiers 1 to 5; the sixth, at 130, never lights the point.
    struct Case {
        int64_t mask;
        bool notice, received;
    };
    // 0b11111 lacks just the sixth tier, which is out of reach: no point, but not finished either.
    // 0b101111 lacks the fifth, open at 125, so the point lights. In the last row a stray seventh
    // bit does not spoil a full mask.
    for (const auto& [mask, notice, received] : std::vector<Case>{{0, true, false},
                                                                  {0b11111, false, false},
                                                                  {0b101111, true, false},
                                                                  {0b111111, false, true},
                                                                  {0b1111111, false, true}}) {
        plan(FUND, 1, mask);
        EXPECT_EQ(invest->CheckNeedNotice(FUND), notice) << mask;
        EXPECT_EQ(invest->IsAllReceived(FUND), received) << mask;
    }
    EXPECT_EQ(invest->InvestFundData(), (std::vector<int32_t>{1, 0b1111111, 0})) << "overwritten, never appended";
    // The last mask sent has seven bits set, so tier 6 reads as claimed and tier 8 does not.
    EXPECT_TRUE(invest->IsGetByDay(FUND, 6));
    EXPECT_FALSE(invest->IsGetByDay(FUND, 8));

    // The first reply names plan 3, which is unknown; the second is of kind 2, not a state reply
    // of kind 1. Neither may leave data behind.
    net.receiveAction(INVEST, {1, 3, 1, 1, 0});
    net.receiveAction(INVEST, {2, FINANCING, 1, 1, 0});
    EXPECT_TRUE(invest->InvestFinancingData().empty()) << "only a state reply of a known plan changes a state";
}

TEST_F(Investments, ThePlansAreOfferedFromTheirOpenServerDay) {
    struct Case {
        std::string_view now;
        int day;
        bool financing;
    };
    // The days since the opening midnight are rounded up, so midnight itself still belongs to the
    // day before: exactly two days give 2, and one minute more gives 3. The financing opens with
    // that minute.
    for (const auto& [now, day, financing] : std::vector<Case>{{"2505310000", 0, false},
                                                               {"2505310001", 1, false},
                                                               {"2506010000", 1, false},
                                                               {"2506020000", 2, false},
                                                               {"2506020001", 3, true}}) {
        setClock(now);
        EXPECT_EQ(InvestmentUtils::GetOpenServerDay(), day) << now;
        EXPECT_EQ(InvestmentUtils::CheckInvestIsOpen(FINANCING), financing) << now;
    }
    EXPECT_EQ(InvestmentUtils::GetInvestOpenDay(FUND), 1);
    EXPECT_EQ(InvestmentUtils::GetInvestInfos(FINANCING)->size(), 3u);
    // An unknown plan yields a null pointer and not an empty list, so a caller has to test it
    // before use.
    EXPECT_EQ(InvestmentUtils::GetInvestInfos(3), nullptr);
}

TEST_F(Investments, TheFundTabSellsThePlanAndClaimsItsTiers) {
    plan(FUND, 0, 0);
    plan(FINANCING, 0, 0);
    EXPECT_TRUE(invest->CheckNeedNotice(FUND));
    // Opening the tab is what marks it as looked at, so the red point must be gone although the
    // plan is still unbought.
    openDialog(GameFunID::WELFARE_HALL_FUND);
    net.takeActions();
    EXPECT_FALSE(shows("toFund/imgredPoint")) << "looked at";
    EXPECT_FALSE(invest->CheckNeedNotice(FUND));
    EXPECT_EQ(textOf("InvestmentPanel/btnInvestment/txtBtnLabel"), "购  买");
    EXPECT_EQ(textOf("investRender1/txtNeedLevel"), "等级达到30级领取");
    // Level 125 is well past the 30 needed, so the tier is held back by the missing purchase
    // alone.
    EXPECT_EQ(textOf("investRender1/btnReceive/txtBtnLabel"), "不可领");
    EXPECT_FALSE(enabled("investRender1/btnReceive"));
    EXPECT_TRUE(shows("investRender6"));

    tap("InvestmentPanel/btnInvestment");
    EXPECT_EQ(textOf("MessageBox3/txtContent"), "确定消耗500元宝购买吗？");
    tap("MessageBox3/cbNoNotice");
    tap("MessageBox3/btnConfirm");
    // Kind 3 buys, followed by the plan. The request leaves after the confirmation, not at the tap
    // on the panel's button.
    EXPECT_EQ(net.takeActions(), Lines{"3110(3, 1)"});

    // The reply arrives while the tab is open, and the checks below read the same panel: it must
    // redraw itself.
    plan(FUND, 1, 0b1);
    EXPECT_EQ(textOf("InvestmentPanel/btnInvestment/txtBtnLabel"), "已购买");
    EXPECT_FALSE(enabled("InvestmentPanel/btnInvestment"));
    EXPECT_TRUE(shows("investRender1/imgAlreadyReceive"));
    EXPECT_FALSE(shows("investRender1/btnReceive"));
    EXPECT_EQ(textOf("investRender2/btnReceive/txtBtnLabel"), "领  取");
    EXPECT_EQ(textOf("investRender6/btnReceive/txtBtnLabel"), "等级不足");
    EXPECT_TRUE(shows("toFund/imgredPoint"));
    const auto& cells = UIMgr::GetOpenedUI<InvestmentPanel>(GameFunID::WELFARE_HALL_FUND)->renders();
    // An unclaimed tier sorts by its own number, and a claimed one by that number plus six: 1 + 6
    // = 7 puts it behind tier 6.
    EXPECT_EQ(cells[0]->sortKey(), 7) << "the claimed tier goes last";
    EXPECT_EQ(cells[1]->sortKey(), 2);

    tap("investRender2/btnReceive");
    // Kind 2 claims, followed by the plan and then the tier, counted from 1.
    EXPECT_EQ(net.takeActions(), Lines{"3110(2, 1, 2)"});
}

TEST_F(Investments, ATierWhoseLevelIsReachedWhileTheFundStandsMayBeClaimed) {
    // One level short of the 60 that tier 2 needs. It is set before the dialog opens, so the panel
    // first draws the tier as locked.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 59);
    plan(FUND, 1, 0b1);
    plan(FINANCING, 1, 0b11);
    openDialog(GameFunID::WELFARE_HALL_FUND);
    EXPECT_EQ(textOf("investRender2/btnReceive/txtBtnLabel"), "等级不足");
    EXPECT_FALSE(shows("toFund/imgredPoint"));

    // The level is stored before the event goes out, so a listener that reads the hero finds 60
    // already there.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 60);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 59, 60);
    EXPECT_EQ(textOf("investRender2/btnReceive/txtBtnLabel"), "领  取");
    EXPECT_TRUE(enabled("investRender2/btnReceive"));
    EXPECT_TRUE(shows("toFund/imgredPoint"));
    net.takeActions();
    tap("investRender2/btnReceive");
    EXPECT_EQ(net.takeActions(), Lines{"3110(2, 1, 2)"});
}

TEST_F(Investments, TheFinancingShowsItsOwnTiersAndLeavesOnceAllAreClaimed) {
    plan(FUND, 1, 0);
    plan(FINANCING, 0, 0);
    openDialog(GameFunID::WELFARE_HALL_FINANCING);
    EXPECT_EQ(textOf("InvestmentPanel/btnInvestment/txtBtnLabel"), "投  资");
    EXPECT_TRUE(shows("investRender3"));
    EXPECT_FALSE(shows("investRender4")) << "three tiers of six cells";
    tap("InvestmentPanel/btnInvestment");
    EXPECT_EQ(textOf("MessageBox3/txtContent"), "确定消耗2000元宝投资吗？");
    tap("MessageBox3/btnConfirm");
    plan(FINANCING, 1, 0b111);
    EXPECT_EQ(textOf("InvestmentPanel/btnInvestment/txtBtnLabel"), "已投资");
    // The hall is closed and opened anew before its tabs are examined, so the check covers how it
    // is built once the financing is finished.
    DialogUtils::CloseAllDialog();
    settle();

    openDialog(GameFunID::WELFARE_HALL);
    EXPECT_FALSE(shows("welfareDialog/toFinancing"));
    EXPECT_TRUE(shows("welfareDialog/toFund"));
}

TEST_F(Investments, TooFewIngotsOpenTheShortageBoxInsteadOfBuying) {
    plan(FUND, 0, 0);
    // One ingot below the price of 500, the closest amount that must still be refused.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 499);
    openDialog(GameFunID::WELFARE_HALL_FUND);
    net.takeActions();
    tap("InvestmentPanel/btnInvestment");
    EXPECT_TRUE(shows("emoneyshortagedialog"));
    EXPECT_EQ(net.takeActions(), Lines{});
}

// The daily investment

class DailyInvest : public Investments {
protected:
    DailyInvest() { net.takeActions(); }
};

TEST_F(DailyInvest, WindowsCountWholeDaysFromTheOpeningMidnight) {
    // The server opened at 09:30, but the windows are measured from 00:00 of that day.
    const double midnight = TimeUtils::MillSecondByTimeString("250531", TimeUtils::FORMAT_YYMMDD);
    EXPECT_EQ(daily->openServerDayTime, midnight);
    // Plan 2 runs from offset 1 to offset 4 in days of 86,400,000 ms: from 00:00 on 1 June to
    // 00:00 on 4 June.
    EXPECT_EQ(daily->plan(2)->OpenTime(), midnight + 86400000.0);
    EXPECT_EQ(daily->plan(2)->EndTime(), midnight + 4 * 86400000.0);
    // Day 3: plans 1 (0-3), 2 (1-4), 3 (2-5) and 5 (0-7) are on sale; 4 (0-1), 6 (3-6) and 7 (1-2) are not.
    for (int type = 1; type <= 7; ++type) EXPECT_EQ(daily->IsOnSale(type), type <= 3 || type == 5) << type;
    // Exactly two days after the opening midnight, where plan 7's window from 1 to 2 ends. The
    // start belongs to a window, the end does not.
    setClock("2506020000");
    EXPECT_FALSE(daily->IsOnSale(7)) << "its end is outside the window";
    EXPECT_EQ(daily->plan(1)->RewardsList().at(6).size(), 3u);
}

TEST_F(DailyInvest, RepliesReachTheScriptsWhichFillThePlans) {
    // A state reply holds the plan, the days reached, the mask of claimed days and the bought
    // mark. Nine days are cut to seven; with only day 1 claimed, days 2 to 7 can be collected.
    net.receiveAction(DAILY, {1, 2, 9, 0b1, 1});
    EXPECT_EQ(daily->plan(2)->Days(), 7) << "at most seven days";
    EXPECT_TRUE(daily->CheckHasReceive(2, 1));
    EXPECT_TRUE(daily->CheckCanReceiveByType(2));
    EXPECT_TRUE(daily->NeedNotice());

    net.receiveAction(DAILY, {1, 2, 7, 0b1111111 | 0x100, 1});
    EXPECT_TRUE(daily->CheckHasOver(2)) << "a stray bit beyond the seventh day changes nothing";
    EXPECT_FALSE(daily->CheckCanReceiveByType(2));
    // Plan 9 does not exist, and a reply for it must not create one.
    net.receiveAction(DAILY, {1, 9, 3, 0, 1});
    EXPECT_FALSE(daily->plan(9));

    // Replies of kinds 2 and 3 answer a purchase and a claim. Both report failure here, and each
    // gives its own message.
    net.receiveAction(DAILY, {2, 3, 0, 0, 0});
    net.receiveAction(DAILY, {3, 2, 7, 0b1111111, 0, 4});
    EXPECT_EQ(messages.take(), (Lines{"购买失败！", "领取失败！"}));
}

TEST_F(DailyInvest, APurchaseAsksOnceAndAClaimNeedsRoom) {
    daily->ToBuy(2);
    settle();
    EXPECT_EQ(textOf("MessageBox3/txtContent"), "是否花费200元宝购买珍宝投资？");
    tap("MessageBox3/cbNoNotice");
    tap("MessageBox3/btnConfirm");
    // The box ticked for plan 2 silences the question for plan 1 as well, so this purchase is sent
    // at once.
    daily->ToBuy(1);
    EXPECT_EQ(net.takeActions(), (Lines{"3111(2, 2)", "3111(2, 1)"}));
    EXPECT_FALSE(shows("MessageBox3"));

    // Plan 2 is now bought with one day reached and nothing claimed, which makes day 1
    // collectable.
    net.receiveAction(DAILY, {1, 2, 1, 0, 1});
    daily->ToReceive(2, 1);
    EXPECT_EQ(net.takeActions(), Lines{"3111(3, 2, 1)"});
    daily->ToReceive(2, 8);
    EXPECT_EQ(net.takeActions(), Lines{}) << "no eighth day";
}

TEST_F(DailyInvest, ThePanelShowsThePlansOnSaleAndSellsOnlyInsideTheirWindows) {
    net.receiveAction(DAILY, {1, 4, 2, 0b1, 1});  // plan 4's window is over, but it is bought
    // Both days reached are claimed now, so plan 4 offers nothing and the notice below can come
    // from the unseen plans alone.
    net.receiveAction(DAILY, {1, 4, 2, 0b11, 1});
    EXPECT_TRUE(daily->NeedNotice()) << "plans on sale that nobody has looked at";
    openDialog(GameFunID::WELFARE_HALL_INVESTPLAN);
    EXPECT_FALSE(daily->NeedNotice());
    // Day 2 is open again, which lights plan 4's point and gives the claim at the end something to
    // collect.
    net.receiveAction(DAILY, {1, 4, 2, 0b1, 1});
    for (int type = 1; type <= 7; ++type) {
        // Shown are plans 1, 2, 3 and 5, which are on sale, and plan 4, whose window is over but
        // which is bought. Plans 6 and 7 are neither.
        EXPECT_EQ(shows("DailyInvestPanel/renderGrid/render" + std::to_string(type)), type != 6 && type != 7) << type;
    }
    EXPECT_TRUE(shows("render4/imgredPoint"));
    EXPECT_EQ(textOf("DailyInvestPanel/labelInvestNotice"), "投资剩余时间：");
    // Plan 1 is selected at first. Its window ends at 00:00 on 3 June, twelve hours after the
    // clock's noon.
    EXPECT_EQ(textOf("DailyInvestPanel/txtTime"), "12小时");
    EXPECT_TRUE(enabled("DailyInvestPanel/btnInvest"));
    EXPECT_EQ(textOf("day1/txtDay"), "第一天");
    EXPECT_EQ(textOf("day1/btnReceive/txtBtnLabel"), "不可领取");

    tap("DailyInvestPanel/renderGrid/render4");
    EXPECT_EQ(textOf("DailyInvestPanel/labelInvestNotice"), "已投资");
    EXPECT_FALSE(enabled("DailyInvestPanel/btnInvest"));
    EXPECT_TRUE(shows("day1/imgAlreadyReceive"));
    // Two days are reached and the first is claimed, so day 2 can be taken and day 3 has not come
    // yet.
    EXPECT_EQ(textOf("day2/btnReceive/txtBtnLabel"), "领  取");
    EXPECT_EQ(textOf("day3/btnReceive/txtBtnLabel"), "不可领取");
    // A claimed day sorts by its number plus seven, 1 + 7 = 8, behind all seven days.
    EXPECT_EQ(DailyInvestPanel::opened()->awardRenders()[0]->sortKey(), 8);
    tap("day2/btnReceive");
    EXPECT_EQ(net.takeActions(), Lines{"3111(3, 4, 2)"});
}

TEST_F(DailyInvest, WhenNoPlanIsOnSaleTheBuyButtonStaysOff) {
    // The clock moves before the panel opens, so the panel is built with the windows already over.
    setClock("2506110000");  // every window has passed; plan 1 is selected though its tab is hidden
    openDialog(GameFunID::WELFARE_HALL_INVESTPLAN);
    EXPECT_FALSE(shows("DailyInvestPanel/renderGrid/render1"));
    EXPECT_FALSE(enabled("DailyInvestPanel/btnInvest"));
    EXPECT_TRUE(daily->CheckAllOver());
}

TEST_F(DailyInvest, TheCountdownShowsHoursFromTwoAndMinutesBelow) {
    struct Case {
        std::string_view now;
        std::string shown;
    };
    // Plan 1's window ends at midnight of 3 June.
    for (const auto& [now, shown] :
         std::vector<Case>{{"2506022230", "2小时"}, {"2506022300", "60分钟"}, {"2506022330", "30分钟"}}) {
        setClock(now);
        openDialog(GameFunID::WELFARE_HALL_INVESTPLAN);
        EXPECT_EQ(textOf("DailyInvestPanel/txtTime"), shown) << now;
        // The dialog is closed after each case, so the next one opens a panel that reads the new
        // clock.
        DialogUtils::CloseAllDialog();
        settle();
    }
}

}  // namespace
}  // namespace jade::test
