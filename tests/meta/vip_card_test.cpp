/*
 * Exercises the three VIP cards, from the server's reports through rewards and the expiry timer to
 * buying with ingots. Two kinds of reply drive the logic: one reports a card's term, the other a
 * mask of the rewards already taken, and a reward waits when its card is in force and its bit is
 * clear. The fixture fixes the clock at noon on 10 March 2026 before logging in, because the terms
 * of the monthly cards are judged against it. The tests then read the logic's state and the
 * requests it sent.
 */
#include <algorithm>

#include "core/events/common_event.h"
#include "core/time/time_utils.h"
#include "engine/loop/frame_loop.h"
#include "hud/settings/system_set_logic.h"
#include "meta/server_clock.h"
#include "meta/vip/vip_attribute.h"
#include "meta/vip/vip_card_logic.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/logs.h"
#include "support/messages.h"
#include "support/ui.h"
#include "world/hero/player_events.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;
constexpr int CARD_INFO = 132, CARD_ACTION = 2035;
constexpr int SILVER = VipCardLogic::VIP_SILVER_CARD, GOLDEN = VipCardLogic::VIP_GOLDEN_CARD,
              BIG = VipCardLogic::VIP_BIG_CARD;

class VipCards : public UITest {
protected:
    VipCards() {
        createHero(10, 1);
        settings = addLogic<SystemSetLogic>();
        logic = addLogic<VipCardLogic>();
        setClock("2603101200");
        runLoginHooks();
    }

    // Reports one card by its number in the protocol: 1 is SILVER, 2 GOLDEN and 3 BIG. For 1 and 3
    // the value is an end date as yyMMdd; for 2 any value above zero tested here means the card is
    // owned.
    void card(int number, int64_t value) { net.receiveAction(CARD_INFO, {number, value}); }
    // Reports the rewards already taken, one bit per card from the lowest up: mask 5 is binary 101
    // and covers cards 1 and 3.
    void taken(int64_t mask) { net.receiveAction(CARD_ACTION, {3, mask}); }

    FakeNetwork net;
    Ref<SystemSetLogic> settings;
    Ref<VipCardLogic> logic;
};

TEST_F(VipCards, AsksForCardsAndRewardsAtLogin) {
    EXPECT_EQ(net.takeActions(), (Lines{"132()", "2035(3)"}));
}

TEST_F(VipCards, CountsTheDaysOfAMonthlyCard) {
    struct Case {
        int64_t end;
        bool owned;
        int daysLeft;
    };
    // The end date itself is no longer covered, so a card ending on 260310 is already over that
    // day. A running card shows the difference in days plus one: 260311 gives 1 + 1 = 2, and
    // 260409 gives 30 + 1 = 31. Without a card the count is -1.
    for (const Case& c :
         std::vector<Case>{{260310, false, -1}, {260311, true, 2}, {260409, true, 31}, {0, false, -1}}) {
        card(1, c.end);
        card(3, c.end);
        EXPECT_EQ(logic->HasCard(SILVER), c.owned) << c.end;
        EXPECT_EQ(logic->HasCard(BIG), c.owned) << c.end;
        EXPECT_EQ(logic->silverCardIndate, c.daysLeft) << c.end;
        EXPECT_EQ(logic->BigCardIndate, c.daysLeft) << c.end;
    }
}

TEST_F(VipCards, AReportOutOfForceEndsTheCardAtOnce) {
    card(3, 260320);
    ASSERT_TRUE(logic->HasCard(BIG));
    card(3, 260301);
    EXPECT_FALSE(logic->HasCard(BIG)) << "though the earlier end time is kept";
    EXPECT_EQ(logic->GetVipCardStatus(BIG), VipCardLogic::STATUS_NONE);
}

TEST_F(VipCards, IgnoresReportsOutsideTheProtocol) {
    card(1, 260320);
    // Month 13 with day 40, too few digits, a negative number and too many digits: each is
    // refused, and the good date before them stays in force. It gives 10 + 1 = 11 days.
    for (const int64_t bad : {261340, 2603, -5, 99999999}) card(1, bad);
    card(4, 260320);
    card(0, 260320);
    EXPECT_TRUE(logic->HasCard(SILVER));
    EXPECT_EQ(logic->silverCardIndate, 11);
    EXPECT_FALSE(logic->HasCard(3));
    EXPECT_FALSE(logic->HasCard(-1));
    EXPECT_EQ(logic->GetVipCardStatus(3), -1);
    EXPECT_TRUE(logged("no yyMMdd: 261340"));
}

TEST_F(VipCards, ThePermanentCardBringsItsBonusOnce) {
    // The second report has a different value but must not add the bonus again, which would show
    // as 2000.
    for (const int64_t value : {1773100000, 1773200000}) card(2, value);
    EXPECT_TRUE(logic->HasCard(GOLDEN));
    EXPECT_EQ(valuesOf(*logic->vipAttribute), "11=1000 13=1000");
    for (const int64_t value : {0, -5}) {
        card(2, value);
        EXPECT_FALSE(logic->HasCard(GOLDEN));
        EXPECT_EQ(valuesOf(*logic->vipAttribute), "");
    }
}

TEST_F(VipCards, TellsWhichRewardsWait) {
    int changes = 0;
    GameMain::evtMgr->listen(PlayerEvents::PLAYER_VIPCARD_CHANGE, {logic.get(), [&] { ++changes; }});
    EXPECT_TRUE(logic->NeedNotice()) << "no card, and the tab never opened";
    logic->alreadyOpen = true;
    EXPECT_FALSE(logic->NeedNotice());

    card(1, 260320);
    card(2, 1773100000);
    card(3, 260320);
    EXPECT_TRUE(logic->NeedNotice());
    taken(5);
    // The three card reports and the first mask together raise a single change event.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(logic->GetVipCardStatus(SILVER), VipCardLogic::STATUS_GAINED);
    EXPECT_EQ(logic->GetVipCardStatus(BIG), VipCardLogic::STATUS_GAINED);
    EXPECT_EQ(logic->GetVipCardStatus(GOLDEN), VipCardLogic::STATUS_CAN_GAIN);
    taken(5);
    EXPECT_EQ(changes, 1) << "the same mask changes nothing";

    net.takeActions();
    // Each of the three cards is tried, but two rewards are already taken. In the request that is
    // left, the first 2 asks for a reward and the second is the card's number.
    for (const int type : {SILVER, GOLDEN, BIG}) logic->QueryGainCardReward(type);
    EXPECT_EQ(net.takeActions(), Lines{"2035(2, 2)"}) << "only the card whose reward waits";
}

TEST_F(VipCards, AReconnectAsksAgainForTheCardsAndTheirRewards) {
    card(1, 260320);
    net.takeActions();
    logic->QueryGainCardReward(SILVER);
    EXPECT_EQ(net.takeActions(), Lines{"2035(2, 1)"});

    // The line broke before the answer came; the server had given the reward.
    runReconnectHooks();
    const Lines asked = net.takeActions();
    // Only the presence of the two queries is checked, so a reconnect may ask for other things
    // too, in any order.
    for (const char* query : {"132()", "2035(3)"}) {
        EXPECT_NE(std::ranges::find(asked, query), asked.end()) << query << " in " << testing::PrintToString(asked);
    }
    // The fresh mask settles the lost answer: bit 0 marks the SILVER reward as taken, so it is no
    // longer offered.
    taken(1);
    EXPECT_EQ(logic->GetVipCardStatus(SILVER), VipCardLogic::STATUS_GAINED);
}

TEST_F(VipCards, AsksAgainEverySecondOnceAMonthlyCardRunsOut) {
    card(1, 260311);
    card(2, 1773100000);
    net.takeActions();
    FrameLoop::advance(3000);
    EXPECT_EQ(net.takeActions(), Lines{}) << "the permanent card keeps the timer running, asking nothing";

    // Midnight at the start of the end date is the first moment without the card. No report has
    // come, so the logic asks once a second until one does: two seconds, two queries.
    setClock("2603110000");
    EXPECT_FALSE(logic->HasCard(SILVER)) << "by the clock alone";
    FrameLoop::advance(2000);
    EXPECT_EQ(net.takeActions(), (Lines{"132()", "132()"}));
    // Clearing the monthly card alone would leave the timer running for the permanent one, so both
    // are ended.
    card(1, 0);
    card(2, 0);
    FrameLoop::advance(2000);
    EXPECT_EQ(net.takeActions(), Lines{}) << "no card left, no timer";
}

TEST_F(VipCards, BuysWithIngotsAfterTheConfirmation) {
    card(2, 1773100000);
    net.takeActions();
    Messages messages;
    // The BIG card costs 98 ingots. With 50 held, the purchase stops at a message before any
    // question is asked.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 50);
    logic->QueryBuyVipCard(BIG);
    settle();
    EXPECT_EQ(messages.take(), Lines{"元宝不足"});
    EXPECT_FALSE(shows("MessageBox"));

    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 500);
    logic->QueryBuyVipCard(GOLDEN);
    logic->QueryBuyVipCard(7);
    EXPECT_EQ(net.takeActions(), Lines{}) << "the permanent card is owned";

    logic->QueryBuyVipCard(BIG);
    settle();
    EXPECT_EQ(textOf("MessageBox/Panel/content/txtContent"), "是否花费[c][01FF00]98元宝[-]购买尊享大月卡？");
    // The tick and the confirmation together buy the card and clear the setting that asks the
    // question.
    tap("MessageBox/Panel/cbNoNotice");
    tap("MessageBox/btnConfirm");
    EXPECT_EQ(net.takeActions(), Lines{"2035(1, 3)"});
    EXPECT_FALSE(settings->isTipsComfirmVipCard);

    // The setting is shared between the cards: ticked while buying BIG, it also lets SILVER go out
    // at once, with no box to confirm.
    logic->QueryBuyVipCard(SILVER);
    EXPECT_EQ(net.takeActions(), Lines{"2035(1, 1)"}) << "no question once the player said so";
}

TEST_F(VipCards, TheTickedBoxIsKeptWithTheSettingsOnTheServer) {
    constexpr int16_t CLIENT_CONTROL = 1065;
    card(2, 1773100000);
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 500);
    logic->QueryBuyVipCard(BIG);
    settle();
    // Earlier messages are dropped here, so the one settings message counted below comes from
    // ticking and confirming.
    net.takeSent();
    tap("MessageBox/Panel/cbNoNotice");
    tap("MessageBox/btnConfirm");
    EXPECT_EQ(net.takeBodies(CLIENT_CONTROL).size(), 1u) << "the system settings, the question switched off";
}

}  // namespace
}  // namespace jade::test
