/*
 * Checks paying for goods and the gate icons that recharging turns on and off. The fixture logs a
 * hero in with a fake HTTP service and a fake network; payments are read from the HTTP requests,
 * while the icons follow the server's replies about the first recharge and the daily gifts. The
 * icon state lives in DistributeLogic's data, which RechargeLogic changes, so both logics are
 * needed. The pay way and the order address are global WebParam settings that a test may change.
 */
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "core/web_param.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "meta/recharge/recharge_logic.h"
#include "meta/recharge/recharge_utils.h"
#include "meta/server_clock.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/logs.h"
#include "support/messages.h"
#include "support/ui.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;
constexpr int FIRST_CHARGE = 3085, DAILY_CHARGE = 3087;
// The placeholders are filled by position: goods id, user id, private info, price.
constexpr auto ORDER_URL = "http://pay.test/addorder.php?waresid={0}&userid={1}&cpprivateinfo={2}&price={3}";

// Login requests are dropped at the end of the constructor, so a test sees just the requests it
// causes itself.
class Recharge : public UITest {
protected:
    Recharge() {
        createHero(45, 1);
        http = Node::create("http")->add<FakeHttp>();
        WebParam::iAppPayRequestURL = ORDER_URL;
        WebParam::channelPayWay = RechargeLogic::PAY_WAY_SERVICE;
        addLogic<DistributeLogic>();
        logic = addLogic<RechargeLogic>();
        setClock("2603101200");
        runLoginHooks();
        GameMain::isLoginOK = true;
        net.takeActions();
    }

    static Ref<DistributeData> icon(int funID) { return DistributeLogic::GetData(funID); }
    static bool shown(int funID) { return icon(funID)->isEnable; }
    static bool glows(int funID) { return icon(funID)->IsShowEffect(); }

    FakeNetwork net;
    Ref<FakeHttp> http;
    Messages messages;
    Ref<RechargeLogic> logic;
};

TEST_F(Recharge, PaysThroughThePayWayOfTheConfiguration) {
    logic->GotoPay(2);
    // Gives the request a few frames to reach the fake service before it is counted.
    FrameLoop::advance(20);
    ASSERT_EQ(http->requests("addorder").size(), 1U);
    EXPECT_TRUE(contains(http->requests("addorder")[0].url, "waresid=2&userid=1000001"));
    EXPECT_TRUE(contains(http->requests("addorder")[0].url, "price=30"));

    // Ways 1, 3 and 7 place no order here, so the count stays at the one from the service way. The
    // three calls together leave a single message.
    for (const uint32_t way : {1U, 3U}) {
        WebParam::channelPayWay = way;
        logic->GotoPay(2);
    }
    WebParam::channelPayWay = 7;
    logic->GotoPay(2);
    FrameLoop::advance(20);
    EXPECT_EQ(http->requests("addorder").size(), 1U);
    EXPECT_EQ(messages.take(), Lines{"充值暂未开启"});
    EXPECT_EQ(net.takeActions(), Lines{}) << "a payment waits for nothing";
}

TEST_F(Recharge, PaysNothingForGoodsTheTableLacks) {
    // An id missing from the table ends in a log line that names it, before any order is placed.
    logic->GotoPay(99);
    FrameLoop::advance(20);
    EXPECT_TRUE(http->requests("addorder").empty());
    EXPECT_TRUE(logged("购买商品id = 99 没有商品数据"));
}

TEST_F(Recharge, ReadsGoodsByTheirIdAlone) {
    // The whole string has to be an id. A text that merely starts with 2 finds nothing, instead of
    // the row of goods 2 or a changed query.
    EXPECT_EQ(MyJson::GetInt(RechargeUtils::GetGoodsData("2"), "money_num"), 300);
    EXPECT_EQ(RechargeUtils::GetGoodsData("0"), nullptr);
    EXPECT_EQ(RechargeUtils::GetGoodsData("2 or 1=1"), nullptr);
    EXPECT_EQ(RechargeUtils::GetGoodsData("2'; drop table client_goods; --"), nullptr);
    EXPECT_NE(RechargeUtils::GetGoodsData(12), nullptr) << "the table is still there";
}

TEST_F(Recharge, ShowsOneOfTheTwoRechargeIcons) {
    const int FIRST = GameFunID::FIRST_CHARGE, RECHARGE = GameFunID::SHOP_RECHARGE;
    // The second number is the state of the first recharge: 0 not made yet, 1 reward waiting, 2
    // reward taken. The third is the day it was made, as yyMMdd, or 0.
    net.receiveAction(FIRST_CHARGE, {1, 0, 0});
    EXPECT_TRUE(shown(FIRST));
    EXPECT_TRUE(glows(FIRST));
    EXPECT_FALSE(shown(RECHARGE));

    logic->TryRomoveFirstChargeMainIconRemind();
    EXPECT_FALSE(glows(FIRST)) << "the dialog has been seen";

    net.receiveAction(FIRST_CHARGE, {1, 1, 260310});
    EXPECT_TRUE(shown(FIRST));
    // Taking the reward swaps the icons: the first recharge goes and the ordinary one takes its
    // place.
    net.receiveAction(FIRST_CHARGE, {1, 2, 260310});
    EXPECT_FALSE(shown(FIRST));
    EXPECT_TRUE(shown(RECHARGE));
    EXPECT_EQ(logic->FirstChargeType(), 2);
}

TEST_F(Recharge, AWaitingRewardAtTheLoginShowsTheFirstRechargeIconAlone) {
    // After a relogin the gate has both icons on; the first word is that the reward waits.
    ASSERT_TRUE(shown(GameFunID::FIRST_CHARGE) && shown(GameFunID::SHOP_RECHARGE));
    net.receiveAction(FIRST_CHARGE, {1, 1, 260310});
    EXPECT_TRUE(shown(GameFunID::FIRST_CHARGE));
    EXPECT_FALSE(shown(GameFunID::SHOP_RECHARGE));
}

TEST_F(Recharge, OffersTheDailyGiftsFromTheDayAfterTheFirstRecharge) {
    const int DAILY = GameFunID::DAILY_CHARGE;
    // The first recharge is dated 10 March 2026, the day the fixture's clock shows, so the daily
    // gifts have to wait until the 11th.
    net.receiveAction(FIRST_CHARGE, {1, 1, 260310});
    EXPECT_FALSE(shown(DAILY)) << "the day of the first recharge";

    // As the next login or midnight sets the icon up again.
    setClock("2603110900");
    // UpdateDailyChargeNotice sets the icon up once and remembers it in this flag. Clearing it
    // makes the new date count.
    logic->hasInitDailyChargeMainIcon = false;
    logic->UpdateDailyChargeNotice();
    EXPECT_TRUE(shown(DAILY));
    EXPECT_TRUE(glows(DAILY));

    // The second number is a mask of bought gifts, counted from bit 0: 0b0101 holds gifts 0 and 2,
    // so gift 2 is taken and gift 1 is not. Once the four bits are set there is nothing left to
    // offer and the icon goes.
    net.receiveAction(DAILY_CHARGE, {1, 0b0101, 980});
    EXPECT_TRUE(logic->checkHasGain(2));
    EXPECT_FALSE(logic->checkHasGain(1));
    EXPECT_TRUE(logic->checkIsReach(2));
    net.receiveAction(DAILY_CHARGE, {1, 0b1111, 980});
    EXPECT_FALSE(shown(DAILY)) << "all four bought";
}

}  // namespace
}  // namespace jade::test
