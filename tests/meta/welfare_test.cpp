/*
 * Tests praying for copper and experience, and the hall that holds the welfare tabs. The pray
 * tests send counts, tap, and compare the requests and messages, with care for taps, closings and
 * broken lines that fall between a request and its answer. The hall tests cover which tab opens,
 * when the icon glows, and what remains after a close, a death or a half-finished animation. A
 * reply that begins with 1 brings both counts, one that begins with 2 answers a single pray.
 */
#include "welfare_fixture.h"

namespace jade::test {
namespace {

TEST_F(Welfare, OnlyTheFirstCopperPrayOfTheDayIsFree) {
    net.receiveAction(PRAY, {1, 0, 0});
    EXPECT_TRUE(pray->UpdatePrayNotice());
    EXPECT_EQ(pray->priceOf(PrayLogic::PRAY_TYPE_MONEY), 0);
    // Experience has no free pray: its price is 200 from the first one on.
    EXPECT_EQ(pray->priceOf(PrayLogic::PRAY_TYPE_EXP), 200);
    net.receiveAction(PRAY, {2, 1, 1});
    EXPECT_FALSE(pray->UpdatePrayNotice());
    EXPECT_EQ(pray->priceOf(PrayLogic::PRAY_TYPE_MONEY), 50);
    // Twenty prays lie beyond the end of the price list, which must hold at its last entry instead
    // of reading past it.
    net.receiveAction(PRAY, {1, 20, 20});
    EXPECT_EQ(pray->priceOf(PrayLogic::PRAY_TYPE_MONEY), 50) << "from the thirteenth on, the last price";
    EXPECT_EQ(pray->priceOf(PrayLogic::PRAY_TYPE_EXP), 200);
}

TEST_F(Welfare, APrayWhoseYieldWouldReachTheCapIsNotSent) {
    // The cases below are built from these two constants, so they are first checked against the
    // logic.
    EXPECT_EQ(pray->GetPrayByLevel(PrayLogic::PRAY_TYPE_MONEY), COPPER_YIELD);
    EXPECT_EQ(pray->GetPrayByLevel(PrayLogic::PRAY_TYPE_EXP), EXP_YIELD);
    struct Case {
        int kind;
        int attribute;
        uint64_t held;
        Lines sent;
    };
    // Reaching the cap exactly is already refused. For experience 583200 - 60000 = 523200 held is
    // too much, and 523199 is still sent; for copper the border is 24950000.
    const std::vector<Case> cases{
        {PrayLogic::PRAY_TYPE_EXP, PlayerInfo::ATTRIB_EXP, EXP_CAP - EXP_YIELD, {}},
        {PrayLogic::PRAY_TYPE_EXP, PlayerInfo::ATTRIB_EXP, EXP_CAP - EXP_YIELD - 1, {"2084(2, 2)"}},
        {PrayLogic::PRAY_TYPE_MONEY, PlayerInfo::ATTRIB_MONEY2, COPPER_CAP - COPPER_YIELD, {}},
        {PrayLogic::PRAY_TYPE_MONEY, PlayerInfo::ATTRIB_MONEY2, COPPER_CAP - COPPER_YIELD - 1, {"2084(2, 1)"}},
    };
    for (const Case& c : cases) {
        GameMain::playerInfo->SetIdealItemCount(c.attribute, c.held);
        pray->SendPrayQuery(c.kind, "", 0);
        EXPECT_EQ(net.takeActions(), c.sent) << c.held;
        const Lines refused{c.kind == PrayLogic::PRAY_TYPE_EXP ? "您已经达到经验上限，请不要再点击了！"
                                                               : "您已经达到铜币上限，请不要再点击了！"};
        // A refusal gives its message and no request, and a sent pray gives no message until it is
        // answered.
        EXPECT_EQ(messages.take(), c.sent.empty() ? refused : Lines{}) << c.held;
    }
}

TEST_F(Welfare, ThePrayTabCountsDownToItsGreyButton) {
    net.receiveAction(PRAY, {1, 0, 0});
    openHall(GameFunID::WELFARE_HALL_PRAY);
    // The brackets are colour tags of the label: the count is green while prays are left and red
    // at zero.
    EXPECT_EQ(textOf("txtMoneyTimes"), "[6BFF1B]3/3[-]");
    EXPECT_TRUE(shows("txtFreeLeft") && shows("imgRedNoticeLeft") && shows("toPray/imgredPoint"));
    EXPECT_EQ(textOf("txtConsumeMoneyRight"), "200");

    tap("btnPrayLeft");
    EXPECT_EQ(net.takeActions(), Lines{"2084(2, 1)"}) << "a free pray asks nothing";
    net.receiveAction(PRAY, {2, 1, 1});
    // The price named is the one at the time of the tap, 0, although the next pray already costs
    // 50.
    EXPECT_EQ(messages.take(), Lines{"花费0元宝获得50000铜币"});
    EXPECT_EQ(textOf("txtMoneyTimes"), "[6BFF1B]2/3[-]");
    EXPECT_EQ(textOf("txtConsumeMoneyLeft"), "50");
    EXPECT_FALSE(shows("toPray/imgredPoint"));

    // All three copper prays are used. The grey button is a widget of its own, which still takes a
    // tap in order to explain itself.
    net.receiveAction(PRAY, {1, 3, 0});
    EXPECT_EQ(textOf("txtMoneyTimes"), "[ff3838]0/3[-]");
    EXPECT_FALSE(shows("btnPrayLeft"));
    tap("btnPrayDisabledLeft");
    EXPECT_EQ(messages.take(), Lines{"您的VIP等级不足。"});
}

TEST_F(Welfare, ThePrayTabLightsWhenTheMidnightCountsFreeThePrayWhileAnotherTabIsShown) {
    net.receiveAction(PRAY, {1, 1, 0});
    openHall(GameFunID::WELFARE_HALL_SIGN);
    EXPECT_FALSE(shows("toPray/imgredPoint"));
    // No pray was asked for: the counts come by themselves, and the point must follow them without
    // the pray page being shown.
    net.receiveAction(PRAY, {1, 0, 0});
    EXPECT_TRUE(shows("toPray/imgredPoint"));
    net.receiveAction(PRAY, {1, 1, 0});
    EXPECT_FALSE(shows("toPray/imgredPoint"));
}

TEST_F(Welfare, AFreePrayTappedAgainBeforeItsAnswerIsAskedOnce) {
    // The second tap would find the count still free, and the server would charge it unasked.
    net.receiveAction(PRAY, {1, 0, 0});
    openHall(GameFunID::WELFARE_HALL_PRAY);
    tap("btnPrayLeft");
    tap("btnPrayLeft");
    // Two taps, one request: while a pray is unanswered the button sends no other.
    EXPECT_EQ(net.takeActions(), Lines{"2084(2, 1)"});

    // The counts come again (as after a reconnect) and say that the pray was lost: it may be asked for again.
    net.receiveAction(PRAY, {1, 0, 0});
    tap("btnPrayLeft");
    EXPECT_EQ(net.takeActions(), Lines{"2084(2, 1)"});
    net.receiveAction(PRAY, {2, 1, 1});
    EXPECT_EQ(messages.take(), Lines{"花费0元宝获得50000铜币"});
}

TEST_F(Welfare, AFreePrayLostInABreakIsFreeAgainAfterTheReconnect) {
    net.receiveAction(PRAY, {1, 0, 0});
    openHall(GameFunID::WELFARE_HALL_PRAY);
    tap("btnPrayLeft");
    EXPECT_EQ(net.takeActions(), Lines{"2084(2, 1)"});

    // The line broke before the answer came: the new connection asks for the counts, whose answer frees the button.
    runReconnectHooks();
    // Other logics ask at a reconnect as well, so the list is searched and not compared as a
    // whole.
    const Lines asked = net.takeActions();
    EXPECT_NE(std::ranges::find(asked, "2084(1)"), asked.end()) << testing::PrintToString(asked);
    net.receiveAction(PRAY, {1, 0, 0});
    tap("btnPrayLeft");
    EXPECT_EQ(net.takeActions(), Lines{"2084(2, 1)"});
}

TEST_F(Welfare, TheHallsIconGlowsWhileATabHasSomethingToTake) {
    FrameLoop::advance(1500);  // the gate opens what the level allows a moment after the login
    ASSERT_TRUE(DistributeLogic::IsOpen(GameFunID::WELFARE_HALL_PRAY));
    const Ref<DistributeData> icon = DistributeLogic::GetData(GameFunID::WELFARE_HALL);
    ASSERT_TRUE(icon);
    VipCardLogic::instance->alreadyOpen = true;  // else the cards that the hero has never looked at light it
    net.receiveAction(PRAY, {1, 0, 0});
    EXPECT_TRUE(icon->IsShowEffect());
    // One copper pray used means that none is free. The glow is put out before the next source is
    // tried, so the offline award has to light it alone.
    net.receiveAction(PRAY, {1, 1, 0});
    EXPECT_FALSE(icon->IsShowEffect());
    net.receiveAction(OFFLINE, {4, 10, 10, 0, 1, 600});
    EXPECT_TRUE(icon->IsShowEffect());
    net.receiveAction(OFFLINE, {3, 0, 0, 0, 0, 0});
    EXPECT_FALSE(icon->IsShowEffect());
}

TEST_F(Welfare, TheHallCountsOpenServerDaysUpFromTheOpeningMidnight) {
    // The server opened on May 31st at 09:30, but the days count from that day's midnight.
    GameMain::evtMgr->dispatch(CommonEvent::SERVER_INFO, int64_t{2505310930}, int64_t{0});
    // The time since midnight is rounded up to whole days: 0 minutes give 0, one minute gives 1,
    // and 23:59 is still 1. June 2nd at 21:00 is 2.875 days and gives 3.
    for (const auto& [now, day] : std::vector<std::pair<std::string_view, int>>{
             {"2505310000", 0}, {"2505310001", 1}, {"2505312359", 1}, {"2506010001", 2}, {"2506022100", 3}}) {
        setClock(now);
        EXPECT_EQ(pray->getOpenServerDay(), day) << now;
    }
}

TEST_F(Welfare, APrayAnsweredAfterTheTabWasOpenedAgainOnlyCounts) {
    openHall(GameFunID::WELFARE_HALL_PRAY);
    tap("btnPrayLeft");
    // The page that sent the pray is gone when the answer comes. The new one takes over the count
    // but reports no gain, since it asked for nothing.
    DialogUtils::CloseAllDialog();
    openHall(GameFunID::WELFARE_HALL_PRAY);
    net.receiveAction(PRAY, {2, 1, 1});
    EXPECT_EQ(textOf("txtMoneyTimes"), "[6BFF1B]2/3[-]");
    EXPECT_EQ(messages.take(), Lines{});
}

TEST_F(Welfare, TheHallOpensOnTheTabOfItsId) {
    for (const auto& [funID, tab] : std::vector<std::pair<int, int>>{{GameFunID::WELFARE_HALL_SIGN, 1},
                                                                     {GameFunID::WELFARE_HALL_ONLINEAWARD, 7},
                                                                     {GameFunID::WELFARE_HALL_OFFLINEAWARD, 8},
                                                                     {GameFunID::WELFARE_HALL, 0}}) {
        EXPECT_EQ(openHall(funID)->tabLeft->selectedIndex, tab) << funID;
        // The hall must be closed before the next id, so that each id opens it afresh.
        DialogUtils::CloseAllDialog();
    }
    // Tabs whose feature is not in the game stay out of the list.
    openHall(GameFunID::WELFARE_HALL);
    EXPECT_FALSE(shows("toDivinationn") || shows("toRecover") || shows("toFund") || shows("toInvest"));
}

TEST_F(Welfare, LeavingTheHallBeforeItsTabHasShownLeavesNoHalfShownTab) {
    // The tab's page has loaded, and waits for its first showing, when the player leaves the hall.
    DialogUtils::OpenDialog(GameFunID::WELFARE_HALL_SIGN);
    Ref<CoreUI> page;
    // The limit turns a page that never comes into a failed test instead of an endless loop.
    for (int frame = 0; frame < 100 && !page; ++frame) {
        finishLoads();
        FrameLoop::advance(1);
        page = UIMgr::GetPanel(GameFunID::WELFARE_HALL_SIGN);
    }
    ASSERT_TRUE(page);
    finishLoads();
    // These two checks make sure that the moment was caught: the page is loaded but not yet
    // opened. Otherwise the close below would test an ordinary page.
    ASSERT_EQ(page->state, UIState::READY);
    ASSERT_FALSE(page->isOpened);
    PrayDialog::opened()->CloseDialog();
    settle();
    // The page was never opened, so its disposal cannot wait for a normal closing. The Ref keeps
    // the object readable here after the hall is gone.
    EXPECT_EQ(page->state, UIState::DISPOSED);

    openHall(GameFunID::WELFARE_HALL_SIGN);
    EXPECT_TRUE(shows("welfareDialog/frontPanel/DailySignPanel"));
}

TEST_F(Welfare, TheHallClosesWhenTheHeroDies) {
    openHall(GameFunID::WELFARE_HALL);
    const Ref<StatusCellInfo> death = make<StatusCellInfo>();
    death->type = StatusCellInfo::STATUS_DIE;
    // The event attaches the death status to the hero's own id, which is what the hall has to
    // react to.
    GameMain::evtMgr->dispatch(CommonEvent::ACTOR_STATUS, {StatusActionInfo::ACT_STATUS_ATTACH, HERO_ID, {death}});
    settle();
    EXPECT_FALSE(PrayDialog::opened());
}

TEST_F(Welfare, TheTabsSlideInOnceTheListHasSprungBack) {
    openDialog(GameFunID::WELFARE_HALL);
    const Ref<Node> list = find("welfareDialog/tabLeft");
    // The resting place is taken from a normal opening, so the test does not depend on the
    // layout's numbers.
    const Vec3 home = list->localPosition();
    DialogUtils::CloseAllDialog();

    // A second spring of the list while the first still runs, as the end of a drag starts, must not lose the
    // slide-in.
    DialogUtils::OpenDialog(GameFunID::WELFARE_HALL);
    // True while the list is held far below the view, before it slides in. The hall may not exist
    // in the first frames, hence the null check.
    const auto parked = [] {
        const Ref<PrayDialog> hall = PrayDialog::opened();
        return hall && hall->fields->tabLeft->localPosition().y < -1000;
    };
    // At most 100 steps of 20 milliseconds, two seconds in all; the assertion after it fails if
    // the list was never parked.
    for (int frame = 0; frame < 100 && !parked(); ++frame) FrameLoop::advance(20);
    ASSERT_TRUE(parked());
    // Starts the second spring at the very moment when the slide-in still waits for the first one
    // to end.
    PrayDialog::opened()->fields->scrollView->onDragFinished();
    settle();
    // If the slide-in were lost, the list would stay parked out of sight.
    EXPECT_EQ(find("welfareDialog/tabLeft")->localPosition(), home);
    EXPECT_TRUE(shows("welfareDialog/toPray"));
}

}  // namespace
}  // namespace jade::test
