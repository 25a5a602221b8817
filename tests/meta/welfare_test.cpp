#include "combat/status/status_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "meta/vip/vip_card_logic.h"
#include "meta/welfare/daily_sign_logic.h"
#include "meta/welfare/login_award_logic.h"
#include "meta/welfare/offline_award_logic.h"
#include "meta/welfare/online_award_logic.h"
#include "meta/welfare/pray_dialog.h"
#include "meta/welfare/pray_logic.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/messages.h"
#include "support/ui.h"
#include "ui/controls/tabbar.h"
#include "widgets/controls/button.h"
#include "widgets/panel.h"
#include "world/actors/role_pet.h"
#include "world/hero/player_events.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;
constexpr int PRAY = 2084, SIGN = 3081, ONLINE = 3080, OFFLINE = 2076, LOGIN_AWARD = 3088, VIP_CARD = 132;
/// At level 20: one copper pray yields (100 + 20 * 20) * 100, one experience pray (10 * 20 + 2 * 400) * 60.
constexpr uint64_t COPPER_YIELD = 50000, EXP_YIELD = 60000;
/// The experience of level 120, and the copper cap at VIP 0 and level 20.
constexpr uint64_t EXP_CAP = 583200, COPPER_CAP = 25'000'000;

void setClock(std::string_view yyMMddHHmm) {
    GameMain::timerMgr->setServerTime(TimeUtils::MillSecondByTimeString(yyMMddHHmm, TimeUtils::FORMAT_YYMMDDHHmm) -
                                      GameMain::timerMgr->serverZone());
}

int inUse(const std::string& effectCount) {
    const std::vector<std::string> counts = split(effectCount, '/');
    return parseNumber<int>(counts[1]) - parseNumber<int>(counts[0]);
}

class Welfare : public UITest {
protected:
    Welfare() {
        createHero(20, 1)->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 1000);
        addLogic<StatusLogic>();
        addLogic<DistributeLogic>();
        addLogic<ItemLogic>();
        addLogic<VipCardLogic>();
        pray = addLogic<PrayLogic>();
        sign = addLogic<DailySignLogic>();
        online = addLogic<OnlineAwardLogic>();
        offline = addLogic<OfflineAwardLogic>();
        loginAward = addLogic<LoginAwardLogic>();
        setClock("2506022100");
        runLoginHooks();
        net.takeSent();
    }

    Ref<PrayDialog> openHall(int funID) {
        openDialog(funID);
        net.takeSent();
        return PrayDialog::opened();
    }
    void signed_(int64_t days, int64_t count, int64_t claimed = 0, int64_t twice = 0) {
        net.receiveAction(SIGN, {days, count, claimed, 0, twice});
    }

    FakeNetwork net;
    Messages messages;
    Ref<PrayLogic> pray;
    Ref<DailySignLogic> sign;
    Ref<OnlineAwardLogic> online;
    Ref<OfflineAwardLogic> offline;
    Ref<LoginAwardLogic> loginAward;
};

TEST_F(Welfare, OnlyTheFirstCopperPrayOfTheDayIsFree) {
    net.receiveAction(PRAY, {1, 0, 0});
    EXPECT_TRUE(pray->UpdatePrayNotice());
    EXPECT_EQ(pray->priceOf(PrayLogic::PRAY_TYPE_MONEY), 0);
    EXPECT_EQ(pray->priceOf(PrayLogic::PRAY_TYPE_EXP), 200);
    net.receiveAction(PRAY, {2, 1, 1});
    EXPECT_FALSE(pray->UpdatePrayNotice());
    EXPECT_EQ(pray->priceOf(PrayLogic::PRAY_TYPE_MONEY), 50);
    net.receiveAction(PRAY, {1, 20, 20});
    EXPECT_EQ(pray->priceOf(PrayLogic::PRAY_TYPE_MONEY), 50) << "from the thirteenth on, the last price";
    EXPECT_EQ(pray->priceOf(PrayLogic::PRAY_TYPE_EXP), 200);
}

TEST_F(Welfare, APrayWhoseYieldWouldReachTheCapIsNotSent) {
    EXPECT_EQ(pray->GetPrayByLevel(PrayLogic::PRAY_TYPE_MONEY), COPPER_YIELD);
    EXPECT_EQ(pray->GetPrayByLevel(PrayLogic::PRAY_TYPE_EXP), EXP_YIELD);
    struct Case {
        int kind;
        int attribute;
        uint64_t held;
        Lines sent;
    };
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
        EXPECT_EQ(messages.take(), c.sent.empty() ? refused : Lines{}) << c.held;
    }
}

TEST_F(Welfare, ThePrayTabCountsDownToItsGreyButton) {
    net.receiveAction(PRAY, {1, 0, 0});
    openHall(GameFunID::WELFARE_HALL_PRAY);
    EXPECT_EQ(textOf("txtMoneyTimes"), "[6BFF1B]3/3[-]");
    EXPECT_TRUE(shows("txtFreeLeft") && shows("imgRedNoticeLeft") && shows("toPray/imgredPoint"));
    EXPECT_EQ(textOf("txtConsumeMoneyRight"), "200");

    tap("btnPrayLeft");
    EXPECT_EQ(net.takeActions(), Lines{"2084(2, 1)"}) << "a free pray asks nothing";
    net.receiveAction(PRAY, {2, 1, 1});
    EXPECT_EQ(messages.take(), Lines{"花费0元宝获得50000铜币"});
    EXPECT_EQ(textOf("txtMoneyTimes"), "[6BFF1B]2/3[-]");
    EXPECT_EQ(textOf("txtConsumeMoneyLeft"), "50");
    EXPECT_FALSE(shows("toPray/imgredPoint"));

    net.receiveAction(PRAY, {1, 3, 0});
    EXPECT_EQ(textOf("txtMoneyTimes"), "[ff3838]0/3[-]");
    EXPECT_FALSE(shows("btnPrayLeft"));
    tap("btnPrayDisabledLeft");
    EXPECT_EQ(messages.take(), Lines{"您的VIP等级不足。"});
}

TEST_F(Welfare, TheHallsIconGlowsWhileATabHasSomethingToTake) {
    FrameLoop::advance(1500);  // the gate opens what the level allows a moment after the login
    ASSERT_TRUE(DistributeLogic::IsOpen(GameFunID::WELFARE_HALL_PRAY));
    const Ref<DistributeData> icon = DistributeLogic::GetData(GameFunID::WELFARE_HALL);
    ASSERT_TRUE(icon);
    VipCardLogic::instance->alreadyOpen = true;  // else the cards that the hero has never looked at light it
    net.receiveAction(PRAY, {1, 0, 0});
    EXPECT_TRUE(icon->IsShowEffect());
    net.receiveAction(PRAY, {1, 1, 0});
    EXPECT_FALSE(icon->IsShowEffect());
    net.receiveAction(OFFLINE, {4, 10, 10, 0, 1, 600});
    EXPECT_TRUE(icon->IsShowEffect());
    net.receiveAction(OFFLINE, {3, 0, 0, 0, 0, 0});
    EXPECT_FALSE(icon->IsShowEffect());
}

TEST_F(Welfare, TheHallCountsOpenServerDaysUpFromTheOpeningMidnight) {
    GameMain::evtMgr->dispatch(CommonEvent::SERVER_INFO, int64_t{2505310930}, int64_t{0});
    for (const auto& [now, day] : std::vector<std::pair<std::string_view, int>>{
             {"2505310000", 0}, {"2505310001", 1}, {"2505312359", 1}, {"2506010001", 2}, {"2506022100", 3}}) {
        setClock(now);
        EXPECT_EQ(pray->getOpenServerDay(), day) << now;
    }
}

TEST_F(Welfare, APrayAnsweredAfterTheTabWasOpenedAgainOnlyCounts) {
    openHall(GameFunID::WELFARE_HALL_PRAY);
    tap("btnPrayLeft");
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
    for (int frame = 0; frame < 100 && !page; ++frame) {
        finishLoads();
        FrameLoop::advance(1);
        page = UIMgr::GetPanel(GameFunID::WELFARE_HALL_SIGN);
    }
    ASSERT_TRUE(page);
    finishLoads();
    ASSERT_EQ(page->state, UIState::READY);
    ASSERT_FALSE(page->isOpened);
    PrayDialog::opened()->CloseDialog();
    settle();
    EXPECT_EQ(page->state, UIState::DISPOSED);

    openHall(GameFunID::WELFARE_HALL_SIGN);
    EXPECT_TRUE(shows("welfareDialog/frontPanel/DailySignPanel"));
}

TEST_F(Welfare, TheHallClosesWhenTheHeroDies) {
    openHall(GameFunID::WELFARE_HALL);
    const Ref<StatusCellInfo> death = make<StatusCellInfo>();
    death->type = StatusCellInfo::STATUS_DIE;
    GameMain::evtMgr->dispatch(CommonEvent::ACTOR_STATUS, {StatusActionInfo::ACT_STATUS_ATTACH, HERO_ID, {death}});
    settle();
    EXPECT_FALSE(PrayDialog::opened());
}

TEST_F(Welfare, TheTabsSlideInOnceTheListHasSprungBack) {
    openDialog(GameFunID::WELFARE_HALL);
    const Ref<Node> list = find("welfareDialog/tabLeft");
    const Vec3 home = list->localPosition();
    DialogUtils::CloseAllDialog();

    // A second spring of the list while the first still runs, as the end of a drag starts, must not lose the
    // slide-in.
    DialogUtils::OpenDialog(GameFunID::WELFARE_HALL);
    const auto parked = [] {
        const Ref<PrayDialog> hall = PrayDialog::opened();
        return hall && hall->fields->tabLeft->localPosition().y < -1000;
    };
    for (int frame = 0; frame < 100 && !parked(); ++frame) FrameLoop::advance(20);
    ASSERT_TRUE(parked());
    PrayDialog::opened()->fields->scrollView->onDragFinished();
    settle();
    EXPECT_EQ(find("welfareDialog/tabLeft")->localPosition(), home);
    EXPECT_TRUE(shows("welfareDialog/toPray"));
}

TEST_F(Welfare, TheCalendarFollowsTheServersMonth) {
    struct Case {
        std::string_view now;
        int start, end, today;
    };
    for (const Case& c : std::vector<Case>{{"2506022100", 7, 37, 8},      // June 2025 begins on a Sunday
                                           {"2402290900", 4, 33, 32},     // a leap February
                                           {"2503310900", 6, 37, 36}}) {  // March 31st
        setClock(c.now);
        signed_(0, 0);
        EXPECT_EQ(std::tuple(sign->Start(), sign->End(), sign->TodayIndex()), std::tuple(c.start, c.end, c.today))
            << c.now;
    }
    EXPECT_EQ(DailySignLogic::GetDaysForMonth(DateTime::of(2100, 2, 1)), 28);
    EXPECT_EQ(DailySignLogic::GetDaysForMonth(DateTime::of(2000, 2, 1)), 29);
    signed_(int64_t{1} << 30, 1);
    EXPECT_FALSE(sign->CanSign()) << "day 31 is bit 30";
}

TEST_F(Welfare, CumulativeAwardsOpenAtTheirSignCounts) {
    struct Case {
        int64_t signs, claimed;
        std::vector<int> claimable;
        int next;
    };
    for (const Case& c : std::vector<Case>{{0, 0, {}, 1},
                                           {2, 0, {1}, 1},
                                           {5, 0, {1, 2}, 1},
                                           {10, 7, {}, 4},
                                           {12, 7, {4}, 4},
                                           {25, 1, {2, 3, 4, 5, 6}, 1}}) {
        signed_(1, c.signs, c.claimed);
        EXPECT_EQ(sign->GetAwardIndex(), c.claimable) << c.signs;
        EXPECT_EQ(sign->GetNextAwardIndex(true), c.next) << c.signs;
        EXPECT_EQ(sign->CanAward(), !c.claimable.empty());
    }
}

TEST_F(Welfare, AMissedDayIsMadeUpOnlyWithTheBigCard) {
    openHall(GameFunID::WELFARE_HALL_SIGN);
    signed_(0b10, 1);
    EXPECT_EQ(textOf("txtSignCount"), "1");
    // June 2025 begins on a Sunday, in the eighth cell.
    tap("calendarTable/oriDailySignRender[7]");
    EXPECT_EQ(textOf("txtSign"), "补签");
    tap("btnSign");
    EXPECT_EQ(net.takeActions(), Lines{});
    tap("MessageBox3/btnConfirm");
    EXPECT_EQ(PrayDialog::opened()->tabLeft->selectedIndex, PrayDialog::TAB_CARD);
    EXPECT_FALSE(shows("DailySignPanel"));
    EXPECT_EQ(net.takeActions(), (Lines{"132()", "2035(3)"})) << "the card tab asks for the cards";

    net.receiveAction(VIP_CARD, {3, 250701});
    PrayDialog::opened()->tabLeft->SetSelectedIndex(PrayDialog::TAB_SIGN);
    settle();
    tap("calendarTable/oriDailySignRender[7]");
    tap("btnSign");
    EXPECT_EQ(net.takeActions(), Lines{"3081(1)"}) << "a calendar that its reply has not filled signs nothing";
    signed_(0b10, 1);
    tap("calendarTable/oriDailySignRender[7]");
    tap("btnSign");
    EXPECT_EQ(net.takeActions(), Lines{"3081(2, 1)"});
}

TEST_F(Welfare, TheWheelCountsDownToTheNextDraw) {
    struct Case {
        int64_t used, earned, seconds;
        float next;
        int left;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 300, 300, 0}, {1, 6, 4000, 500, 5}, {9, 9, 9000, 0, 0}}) {
        net.receiveAction(ONLINE, {1, c.used, c.earned, c.seconds, 0});
        EXPECT_EQ(online->nextAwardTime, c.next) << c.seconds;
        EXPECT_EQ(online->NeedNotice(), c.left > 0);
    }
    openHall(GameFunID::WELFARE_HALL_ONLINEAWARD);
    net.receiveAction(ONLINE, {1, 0, 0, 300, 0});
    EXPECT_EQ(textOf("txtTimeToPlus"), "05:00");
    FrameLoop::advance(2000);
    EXPECT_EQ(textOf("txtTimeToPlus"), "04:58");
}

TEST_F(Welfare, AYoungHeroAsksForTheWheelAgainOnReachingLevelSeventeen) {
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 16);
    online->ResetLoginState();
    runLoginHooks();
    net.takeSent();
    for (const uint16_t level : {16, 17, 18}) {
        GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, uint16_t(level - 1), level);
        EXPECT_EQ(net.takeActions(), (level == 17 ? Lines{"3080(4)", "3080(1)"} : Lines{})) << level;
    }
}

TEST_F(Welfare, ASpinEndsInAClaimHoweverTheTabGoes) {
    openHall(GameFunID::WELFARE_HALL_ONLINEAWARD);
    net.receiveString(3075, "1-2-3-4-5-6-7-8-9");
    net.receiveAction(ONLINE, {1, 0, 2, 1500, 0});
    tap("btnLottery");
    EXPECT_EQ(net.takeActions(), Lines{"3080(2)"});
    net.receiveAction(ONLINE, {2, 5});
    FrameLoop::advance(3400);
    EXPECT_EQ(net.takeActions(), Lines{});
    FrameLoop::advance(200);
    EXPECT_EQ(net.takeActions(), (Lines{"3080(3)", "3080(1)"}));

    tap("btnLottery");
    net.receiveAction(ONLINE, {2, 1});
    net.takeSent();
    PrayDialog::opened()->tabLeft->SetSelectedIndex(PrayDialog::TAB_OFFLINE);
    EXPECT_EQ(net.takeActions(), (Lines{"3080(3)", "3080(1)"})) << "a close in mid-spin claims at once";

    // A draw that comes back to no wheel is claimed all the same.
    net.receiveAction(ONLINE, {2, 2});
    EXPECT_EQ(net.takeActions(), (Lines{"3080(3)", "3080(1)"}));
    net.receiveAction(ONLINE, {2, 10});
    EXPECT_EQ(net.takeActions(), Lines{}) << "a slot that the wheel does not have";
}

TEST_F(Welfare, TheOfflineTabShowsTheTimeAwayAndTheExperienceApart) {
    net.receiveAction(OFFLINE, {4, 90000, 3000, 3, 1, 18000});
    openHall(GameFunID::WELFARE_HALL_OFFLINEAWARD);
    EXPECT_EQ(textsIn("offlineAwardPanel/facts"),
              (Lines{"离线时长：", "5小时", "经验：", "90000", "铜币：", "3000", "装备精华珠x3"}));
    EXPECT_TRUE(shows("toOfflineAward/imgredPoint"));
    net.receiveAction(OFFLINE, {4, 1, 0, 0, 1, 43200});
    EXPECT_EQ(textOf("txtOfflineTime"), "12小时[c][6bff1b] (满收益12小时)[-]");
    EXPECT_EQ(textOf("txtAwardEquip0"), "");
    net.receiveAction(OFFLINE, {4, 1, 0, 0, 1, 99999});
    EXPECT_EQ(textOf("txtOfflineTime"), "12小时[c][6bff1b] (满收益12小时)[-]") << "drawn within its twelve hours";
    tap("offlineAwardPanel/btnReceive");
    EXPECT_EQ(net.takeActions(), Lines{"2076(3)"});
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
    offline->isShowTips = true;
    offline->CheckIsShowOfflineAwardTips();
    FrameLoop::advance(2100);
    settle();
    EXPECT_TRUE(shows("offlineAwardTipsPanel"));
    tap("offlineAwardTipsPanel/bgMask");
    EXPECT_EQ(net.takeActions(), Lines{}) << "too soon";
    FrameLoop::advance(1200);
    tap("offlineAwardTipsPanel/bgMask");
    EXPECT_EQ(net.takeActions(), Lines{"2076(3)"});
    EXPECT_FALSE(shows("offlineAwardTipsPanel"));
}

TEST_F(Welfare, TheLoginAwardOpensOnTheFirstDayThatCanBeTaken) {
    struct Case {
        int64_t days, mask;
        int first;
        bool red, over;
    };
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
    EXPECT_EQ(find("LoginAwardDialog/scrollView")->get<Panel>()->clipOffset().x, 1726) << "the list shows its end";
    DialogUtils::CloseAllDialog();
    net.receiveAction(LOGIN_AWARD, {1, 2, 0b10});
    EXPECT_TRUE(DistributeLogic::progress.isLoginAwardReceived(2));
    EXPECT_FALSE(DistributeLogic::progress.isLoginAwardReceived(1));
}

TEST_F(Welfare, TheLoginAwardTakesItsModelAlongHoweverItCloses) {
    net.receiveAction(LOGIN_AWARD, {1, 2, 0b01});
    const int before = inUse(RolePet::EffectCount());
    openDialog(GameFunID::LOGIN_AWARD);
    EXPECT_EQ(textOf("LoginAwardDialog/txtAwardName"), "技能书");
    EXPECT_EQ(inUse(RolePet::EffectCount()), before + 1);
    tap("LoginAwardDialog/btnReceive");
    EXPECT_EQ(net.takeActions(), Lines{"3088(2, 2)"});

    DialogUtils::CloseAllDialog();
    settle();
    EXPECT_EQ(inUse(RolePet::EffectCount()), before);
}

}  // namespace
}  // namespace jade::test
