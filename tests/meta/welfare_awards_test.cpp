/*
 * Plays server replies and the passing of time against the sign calendar, the online wheel, the
 * monthly card, the offline award and the login award. A test sets the clock or a reply first,
 * then taps or advances the frame loop by milliseconds, and last compares the requests sent, the
 * texts and the red points. Taking the requests clears them, so an empty list means that nothing
 * was sent since the check before. Claims here become final through the server's reply, which is
 * why several tests hold that reply back.
 */
#include "engine/render/camera.h"
#include "welfare_fixture.h"

namespace jade::test {
namespace {

// Start is the weekday of the 1st, Monday 1 to Sunday 7; End is Start plus the days of the month,
// one past the last cell; TodayIndex is Start plus the day minus 1. For February 29th 2024, a
// month begun on a Thursday, that gives 4, 4 + 29 = 33 and 4 + 28 = 32.
TEST_F(Welfare, TheCalendarFollowsTheServersMonth) {
    struct Case {
        std::string_view now;
        int start, end, today;
    };
    for (const Case& c : std::vector<Case>{{"2506022100", 7, 37, 8},      // June 2025 begins on a Sunday
                                           {"2402290900", 4, 33, 32},     // a leap February
                                           {"2503310900", 6, 37, 36}}) {  // March 31st
        // The clock text is year, month, day, hour and minute, two digits each. It is set before
        // the reply so that the reply is read in the month under test.
        setClock(c.now);
        signed_(0, 0);
        EXPECT_EQ(std::tuple(sign->Start(), sign->End(), sign->TodayIndex()), std::tuple(c.start, c.end, c.today))
            << c.now;
    }
    // A century year is a leap year only if 400 divides it: 2000 is, 2100 is not.
    EXPECT_EQ(DailySignLogic::GetDaysForMonth(DateTime::of(2100, 2, 1)), 28);
    EXPECT_EQ(DailySignLogic::GetDaysForMonth(DateTime::of(2000, 2, 1)), 29);
    // The clock still stands at March 31st from the last case, so that case must stay last.
    signed_(int64_t{1} << 30, 1);
    EXPECT_FALSE(sign->CanSign()) << "day 31 is bit 30";
}

TEST_F(Welfare, CumulativeAwardsOpenAtTheirSignCounts) {
    struct Case {
        int64_t signs, claimed;
        std::vector<int> claimable;
        int next;
    };
    // In claimed, bit 0 is award 1, so 7 means that the first three are taken. Ten signs open
    // nothing past the third award, twelve open the fourth and 25 open all six.
    for (const Case& c : std::vector<Case>{{0, 0, {}, 1},
                                           {2, 0, {1}, 1},
                                           {5, 0, {1, 2}, 1},
                                           {10, 7, {}, 4},
                                           {12, 7, {4}, 4},
                                           {25, 1, {2, 3, 4, 5, 6}, 1}}) {
        // The mask of days stays at 1 throughout: the awards follow the count that the server
        // sends, not the number of bits in the mask.
        signed_(1, c.signs, c.claimed);
        EXPECT_EQ(sign->GetAwardIndex(), c.claimable) << c.signs;
        EXPECT_EQ(sign->GetNextAwardIndex(true), c.next) << c.signs;
        EXPECT_EQ(sign->CanAward(), !c.claimable.empty());
    }
}

TEST_F(Welfare, AMissedDayIsMadeUpOnlyWithTheBigCard) {
    openHall(GameFunID::WELFARE_HALL_SIGN);
    // Bit 1 is June 2nd, the fixture's today. That leaves June 1st as the missed day.
    signed_(0b10, 1);
    EXPECT_EQ(textOf("txtSignCount"), "1");
    // June 2025 begins on a Sunday, in the eighth cell.
    tap("calendarTable/oriDailySignRender[7]");
    EXPECT_EQ(textOf("txtSign"), "补签");
    tap("btnSign");
    // Without the card the button opens a question and sends nothing; its confirm button then
    // leads to the card tab.
    EXPECT_EQ(net.takeActions(), Lines{});
    tap("MessageBox3/btnConfirm");
    EXPECT_EQ(PrayDialog::opened()->tabLeft->selectedIndex, PrayDialog::TAB_CARD);
    EXPECT_FALSE(shows("DailySignPanel"));
    EXPECT_EQ(net.takeActions(), (Lines{"132()", "2035(3)"})) << "the card tab asks for the cards";

    // The second number is an end date, so card 3 runs until July 1st 2025 and is in force on June
    // 2nd.
    net.receiveAction(VIP_CARD, {3, 250701});
    // Coming back to the tab asks for the calendar anew with 3081(1). Until signed_ answers, the
    // cell and the button are there but send no sign.
    PrayDialog::opened()->tabLeft->SetSelectedIndex(PrayDialog::TAB_SIGN);
    settle();
    tap("calendarTable/oriDailySignRender[7]");
    tap("btnSign");
    EXPECT_EQ(net.takeActions(), Lines{"3081(1)"}) << "a calendar that its reply has not filled signs nothing";
    signed_(0b10, 1);
    tap("calendarTable/oriDailySignRender[7]");
    tap("btnSign");
    // The last number is the day of the month, 1, not the cell's index 7.
    EXPECT_EQ(net.takeActions(), Lines{"3081(2, 1)"});
}

TEST_F(Welfare, AMidnightWithTheCalendarOpenChoosesTheNewToday) {
    setClock("2506302350");
    // Bit 29 is the 30th, so the old today is already signed.
    signed_(int64_t{1} << 29, 1);
    openHall(GameFunID::WELFARE_HALL_SIGN);
    // June 2025 begins in the eighth cell: the 30th is cell 36.
    EXPECT_TRUE(find("calendarTable/oriDailySignRender[36]")->get<Toggle>()->value());

    // July 2025 begins on a Tuesday: cell 36 is now the 4th of August, and the 1st is cell 2.
    setClock("2507010001");
    // The server's reply after midnight is what lays out July and moves the choice; a choice kept
    // by cell would point at cell 36.
    signed_(0, 0);
    EXPECT_TRUE(find("calendarTable/oriDailySignRender[2]")->get<Toggle>()->value());
    EXPECT_EQ(textOf("txtSign"), "签到");
    EXPECT_TRUE(find("btnSign")->get<Button>()->interactable()) << "today waits for its sign";
    tap("btnSign");
    EXPECT_EQ(net.takeActions(), Lines{"3081(2, 1)"});
}

TEST_F(Welfare, TheWheelCountsDownToTheNextDraw) {
    struct Case {
        int64_t used, earned, seconds;
        float next;
        int left;
    };
    // The first draw is earned at 600 seconds, so 300 seconds online leave 300. With six earned
    // the seventh comes at 4500, and 4000 leaves 500. With all nine earned no time remains. Draws
    // left are earned minus used: 6 - 1 = 5.
    for (const Case& c : std::vector<Case>{{0, 0, 300, 300, 0}, {1, 6, 4000, 500, 5}, {9, 9, 9000, 0, 0}}) {
        net.receiveAction(ONLINE, {1, c.used, c.earned, c.seconds, 0});
        EXPECT_EQ(online->nextAwardTime, c.next) << c.seconds;
        EXPECT_EQ(online->NeedNotice(), c.left > 0);
    }
    openHall(GameFunID::WELFARE_HALL_ONLINEAWARD);
    net.receiveAction(ONLINE, {1, 0, 0, 300, 0});
    EXPECT_EQ(textOf("txtTimeToPlus"), "05:00");
    // No reply comes in these two seconds; the caption counts down by itself.
    FrameLoop::advance(2000);
    EXPECT_EQ(textOf("txtTimeToPlus"), "04:58");
}

TEST_F(Welfare, TheWheelsCaptionsGoWithTheirFigures) {
    openHall(GameFunID::WELFARE_HALL_ONLINEAWARD);
    // One draw is left and the ninth is still to be earned, so both captions have a figure.
    net.receiveAction(ONLINE, {1, 7, 8, 7000, 0});
    EXPECT_TRUE(shows("=剩余抽奖次数："));
    EXPECT_TRUE(shows("=距离下次抽奖："));
    net.receiveAction(ONLINE, {1, 8, 9, 7300, 0});
    EXPECT_TRUE(shows("=剩余抽奖次数："));
    EXPECT_FALSE(shows("=距离下次抽奖：")) << "with the ninth draw earned no countdown stands empty";
    net.receiveAction(ONLINE, {1, 9, 9, 7400, 0});
    EXPECT_TRUE(shows("txtNoMoreChance"));
    EXPECT_FALSE(shows("=剩余抽奖次数：")) << "nor a count beside 今日抽奖次数已用完";
}

TEST_F(Welfare, TheWheelAsksAgainWhenItsNextDrawIsEarnedWithTheHallClosed) {
    // Five seconds short of the first draw at 600. The request is expected after more than five
    // and at most seven seconds, and comes from the logic, as no page is open.
    net.receiveAction(ONLINE, {1, 0, 0, 595, 0});
    FrameLoop::advance(5000);
    EXPECT_EQ(net.takeActions(), Lines{});
    FrameLoop::advance(2000);
    EXPECT_EQ(net.takeActions(), Lines{"3080(1)"}) << "the draw earned at ten minutes is asked for";
    net.receiveAction(ONLINE, {1, 0, 1, 601, 0});
    EXPECT_TRUE(online->NeedNotice());

    net.receiveAction(ONLINE, {1, 9, 9, 9000, 0});
    FrameLoop::advance(10000);
    EXPECT_EQ(net.takeActions(), Lines{}) << "with all nine earned nothing more is asked";
}

TEST_F(Welfare, AYoungHeroAsksForTheWheelAgainOnReachingLevelSeventeen) {
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 16);
    // The fixture logged in at level 20, when the wheel was already open. The reset and a second
    // login put the logic in the state of a level 16 hero.
    online->ResetLoginState();
    runLoginHooks();
    net.takeSent();
    for (const uint16_t level : {16, 17, 18}) {
        // The subtraction yields an int; the cast gives both arguments the same 16-bit type.
        GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, uint16_t(level - 1), level);
        // Only the step to 17 asks. Reaching 18 must not ask again.
        EXPECT_EQ(net.takeActions(), (level == 17 ? Lines{"3080(4)", "3080(1)"} : Lines{})) << level;
    }
}

TEST_F(Welfare, ASpinEndsInAClaimHoweverTheTabGoes) {
    openHall(GameFunID::WELFARE_HALL_ONLINEAWARD);
    // Nine parts fill nine slots, which is the bound that the last check relies on.
    net.receiveString(3075, "1-2-3-4-5-6-7-8-9");
    net.receiveAction(ONLINE, {1, 0, 2, 1500, 0});
    tap("btnLottery");
    EXPECT_EQ(net.takeActions(), Lines{"3080(2)"});
    // A reply that begins with 2 names the slot drawn. The claim waits for the spin to end,
    // between 3400 and 3600 milliseconds later, and a fresh request for the state follows it.
    net.receiveAction(ONLINE, {2, 5});
    FrameLoop::advance(3400);
    EXPECT_EQ(net.takeActions(), Lines{});
    FrameLoop::advance(200);
    EXPECT_EQ(net.takeActions(), (Lines{"3080(3)", "3080(1)"}));

    tap("btnLottery");
    net.receiveAction(ONLINE, {2, 1});
    net.takeSent();
    // Leaving the tab ends the spin early. The claim must not hang on the animation, or the draw
    // would be used without its reward.
    PrayDialog::opened()->tabLeft->SetSelectedIndex(PrayDialog::TAB_OFFLINE);
    EXPECT_EQ(net.takeActions(), (Lines{"3080(3)", "3080(1)"})) << "a close in mid-spin claims at once";

    // A draw that comes back to no wheel is claimed all the same.
    net.receiveAction(ONLINE, {2, 2});
    EXPECT_EQ(net.takeActions(), (Lines{"3080(3)", "3080(1)"}));
    net.receiveAction(ONLINE, {2, 10});
    EXPECT_EQ(net.takeActions(), Lines{}) << "a slot that the wheel does not have";
}

TEST_F(Welfare, AMonthlyCardThatRunsOutTakesItsRewardsRedPointWithIt) {
    openHall(GameFunID::WELFARE_HALL_PRAY)->tabLeft->SetSelectedIndex(PrayDialog::TAB_CARD);
    // The card ends on June 3rd and the clock shows the evening of June 2nd, so this is its last
    // day.
    net.receiveAction(VIP_CARD, {1, 250603});
    net.receiveAction(2035, {3, 0});
    ASSERT_TRUE(shows("toVipCard/imgredPoint")) << "its reward of the last day waits";
    // Midnight ends it: the card tab, still open, asks for the cards and hears that it is no longer in force.
    setClock("2506030000");
    // An end date of 0 means that the card no longer runs. The mask of rewards is not sent again,
    // so the point must go out on the card's reply alone.
    net.receiveAction(VIP_CARD, {1, 0});
    EXPECT_FALSE(shows("toVipCard/imgredPoint"));
}

TEST_F(Welfare, TheOfflineTabShowsTheTimeAwayAndTheExperienceApart) {
    // After the leading 4 come experience, copper and the number of pearls; the last number is the
    // time away in seconds, 18000 being five hours.
    net.receiveAction(OFFLINE, {4, 90000, 3000, 3, 1, 18000});
    openHall(GameFunID::WELFARE_HALL_OFFLINEAWARD);
    EXPECT_EQ(textsIn("offlineAwardPanel/facts"),
              (Lines{"离线时长：", "5小时", "经验：", "90000", "铜币：", "3000", "装备精华珠x3"}));
    EXPECT_TRUE(shows("toOfflineAward/imgredPoint"));
    // 43200 seconds are exactly twelve hours, where the note of full gain appears. A pearl count
    // of 0 empties its line.
    net.receiveAction(OFFLINE, {4, 1, 0, 0, 1, 43200});
    EXPECT_EQ(textOf("txtOfflineTime"), "12小时[c][6bff1b] (满收益12小时)[-]");
    EXPECT_EQ(textOf("txtAwardEquip0"), "");
    // 99999 seconds are almost 28 hours, yet the text stays at twelve.
    net.receiveAction(OFFLINE, {4, 1, 0, 0, 1, 99999});
    EXPECT_EQ(textOf("txtOfflineTime"), "12小时[c][6bff1b] (满收益12小时)[-]") << "drawn within its twelve hours";
    tap("offlineAwardPanel/btnReceive");
    EXPECT_EQ(net.takeActions(), Lines{"2076(3)"});
    // A reply that begins with 3 answers the claim; it greys the button and puts out the red
    // point.
    net.receiveAction(OFFLINE, {3, 0, 0, 0, 0, 0});
    EXPECT_FALSE(find("offlineAwardPanel/btnReceive")->get<Button>()->interactable());
    EXPECT_FALSE(shows("toOfflineAward/imgredPoint"));
    offline->GainExp(0);
    EXPECT_EQ(net.takeActions(), Lines{}) << "nothing left to take";
}

TEST_F(Welfare, TheOfflineTipWaitsForLevelFortyAndTakesABackgroundTapLate) {
    net.receiveAction(OFFLINE, {4, 5000, 300, 1, 1, 3600});
    offline->CheckIsShowOfflineAwardTips();
    FrameLoop::advance(2100);
    EXPECT_FALSE(shows("offlineAwardTipsPanel")) << "level 20";

    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 40);
    // The flag is raised again so that the second check can show the tip after the refused one.
    offline->isShowTips = true;
    offline->CheckIsShowOfflineAwardTips();
    FrameLoop::advance(2100);
    settle();
    EXPECT_TRUE(shows("offlineAwardTipsPanel"));
    EXPECT_FALSE(GameMain::ui3DCamera->enabled()) << "the first recharge's weapon would shine through its veil";
    tap("offlineAwardTipsPanel/bgMask");
    EXPECT_EQ(net.takeActions(), Lines{}) << "too soon";
    // The veil takes a tap only once the tip has stood for a while. The tap then claims the award
    // as well as closing the tip.
    FrameLoop::advance(1200);
    tap("offlineAwardTipsPanel/bgMask");
    EXPECT_EQ(net.takeActions(), Lines{"2076(3)"});
    EXPECT_FALSE(shows("offlineAwardTipsPanel"));
    EXPECT_TRUE(GameMain::ui3DCamera->enabled());
}

TEST_F(Welfare, TheLoginAwardOpensOnTheFirstDayThatCanBeTaken) {
    struct Case {
        int64_t days, mask;
        int first;
        bool red, over;
    };
    // Bit 0 is day 1. The first day is the lowest one not taken, even if it lies ahead: three days
    // all taken give 4 without a red point. It stops at 7 once every day is taken, and a gap
    // counts, so 0b10 gives day 1.
    for (const Case& c : std::vector<Case>{{3, 0b011, 3, true, false},
                                           {3, 0b111, 4, false, false},
                                           {10, 0b1111111, 7, false, true},
                                           {2, 0b10, 1, true, false}}) {
        net.receiveAction(LOGIN_AWARD, {1, c.days, c.mask});
        EXPECT_EQ(loginAward->GetMinAwardDay(), c.first) << c.mask;
        EXPECT_EQ(loginAward->hasAward(), c.red);
        EXPECT_EQ(loginAward->isOver(), c.over);
    }
    net.receiveAction(LOGIN_AWARD, {2, 0, 0});
    EXPECT_EQ(loginAward->LoginDays(), 2) << "a claim's own reply changes no state";
    net.receiveAction(LOGIN_AWARD, {1, 10, 0b111111});
    openDialog(GameFunID::LOGIN_AWARD);
    // Seven days of 187 in a view of six: the list shows its end, the last day at the view's right edge.
    EXPECT_EQ(find("LoginAwardDialog/scrollView")->get<Panel>()->clipOffset().x, 605 + 187) << "the list shows its end";
    DialogUtils::CloseAllDialog();
    net.receiveAction(LOGIN_AWARD, {1, 2, 0b10});
    // The gate's progress is filled from the same reply, with day 2 taken and day 1 not.
    EXPECT_TRUE(DistributeLogic::progress.isLoginAwardReceived(2));
    EXPECT_FALSE(DistributeLogic::progress.isLoginAwardReceived(1));
}

TEST_F(Welfare, TheLoginAwardTakesItsModelAlongHoweverItCloses) {
    net.receiveAction(LOGIN_AWARD, {1, 2, 0b01});
    // Other models may be in use already, so the test compares with this count instead of with
    // zero.
    const int before = inUse(RolePet::EffectCount());
    openDialog(GameFunID::LOGIN_AWARD);
    EXPECT_EQ(textOf("LoginAwardDialog/txtAwardName"), "技能书");
    EXPECT_EQ(inUse(RolePet::EffectCount()), before + 1);
    tap("LoginAwardDialog/btnReceive");
    EXPECT_EQ(net.takeActions(), Lines{"3088(2, 2)"});

    // The claim has had no reply yet. The model must be given back all the same, once settle has
    // let the closing finish.
    DialogUtils::CloseAllDialog();
    settle();
    EXPECT_EQ(inUse(RolePet::EffectCount()), before);
}

TEST_F(Welfare, AReconnectAsksForTheLoginAwardAgain) {
    net.receiveAction(LOGIN_AWARD, {1, 3, 0b001});
    openDialog(GameFunID::LOGIN_AWARD);
    tap("LoginAwardDialog/btnReceive");
    EXPECT_EQ(net.takeActions(), Lines{"3088(2, 2)"});

    // The server gave the second day's award, and the line broke before its answer.
    runReconnectHooks();
    const Lines asked = net.takeActions();
    // Counted rather than searched for: with the dialog still open, the logic and the dialog
    // together may ask just once.
    EXPECT_EQ(std::ranges::count(asked, "3088(1)"), 1) << testing::PrintToString(asked);
    net.receiveAction(LOGIN_AWARD, {1, 3, 0b011});
    EXPECT_TRUE(loginAward->GetReceiveAwardStatus(2));
    EXPECT_EQ(loginAward->GetMinAwardDay(), 3) << "the dialog offers the third day";
}

}  // namespace
}  // namespace jade::test
