/*
 * Runs the black market logic against a server time set by hand, a frame loop advanced one second
 * at a time and a recording network. The fixture puts the time at 13:05 before login and keeps
 * what login sent. The tests then tick or feed in goods lists, and read back the requests, the two
 * flags and the parsed goods.
 */
#include "assets/data/my_json.h"
#include "core/time/timer_mgr.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "meta/shops/black_market_logic.h"
#include "support/core.h"
#include "support/items.h"
#include "support/logs.h"

namespace jade::test {
namespace {

constexpr int GOODS = 3117;
/// 2025-06-02 16:00 in the server's zone, and a minute.
constexpr double FOUR_PM = 1'748'851'200'000;
constexpr double MINUTE = 60'000, HOUR = 60 * MINUTE;

class BlackMarket : public ItemsTest {
protected:
    BlackMarket() {
        GameMain::timerMgr->setServerTime(FOUR_PM - 3 * HOUR + 5 * MINUTE);  // 13:05
        market = addLogic<BlackMarketLogic>();
        runLoginHooks();
        atLogin = net.takeActions();
    }

    void tick() { FrameLoop::advance(1000); }

    Ref<BlackMarketLogic> market;
    Lines atLogin;
};

TEST_F(BlackMarket, AsksAtLoginAndAgainWhenTheNextRefreshIsNotTheFirst) {
    EXPECT_EQ(atLogin.back(), "3140(1)");
    tick();
    // 18:00 is the third moment of the day: the list of noon is asked for once more.
    EXPECT_EQ(net.takeActions(), (Lines{"3140(1)"}));
    EXPECT_TRUE(market->IsNeedNotice());
    // One tick in, at 13:05:01, 18:00 is 4 h 54 min 59 s away; the expected value lies 5 s beyond
    // that.
    EXPECT_NEAR(market->NextTimeNum(), (4 * HOUR + 55 * MINUTE) - 1000 + 5000, 1000);
    tick();
    EXPECT_TRUE(net.takeActions().empty());
}

TEST_F(BlackMarket, AfterTheLastRefreshTheMomentsMoveToTomorrow) {
    tick();
    net.takeActions();
    // Cleared by hand, so that the true found below comes from the passing of 21:00.
    market->setIsNeedNotice(false);
    GameMain::timerMgr->setServerTime(FOUR_PM + 5 * HOUR + 1000);  // 21:00:01
    tick();
    EXPECT_EQ(net.takeActions(), (Lines{"3140(1)"}));
    EXPECT_TRUE(market->IsNeedNotice());
    tick();
    EXPECT_TRUE(net.takeActions().empty()) << "tomorrow's midnight is the first moment again";
    EXPECT_NEAR(market->NextTimeNum(), 3 * HOUR - 2000 + 5000, 1000);
    // Midnight minus 21:00 of the same day: the whole list moved on, not just its first entry.
    EXPECT_EQ(market->refreshTimes().front() - market->refreshTimes().back(), -21 * HOUR);
}

TEST_F(BlackMarket, ListsEndEachGoodWithItsSeparator) {
    struct Case {
        const char* text;
        size_t goods;
    };
    // A good counts only once its separator has come: the same six numbers give one good with it
    // and none without. In the last case the malformed middle entry is logged and skipped, and its
    // two neighbours stay.
    for (const Case& c : {Case{"", 0}, Case{"95000005-10-1-2-88-8|", 1}, Case{"95000005-10-1-2-88-8", 0},
                          Case{"95000005-10-1-2-88-8|1-x-0-1-3-10|95001368-1-0-1-300-10|", 2}}) {
        net.receiveString(GOODS, c.text);
        EXPECT_EQ(market->BlackMarketInfo().size(), c.goods) << c.text;
    }
    EXPECT_TRUE(logged("a good that is not six numbers: 1-x-0-1-3-10"));
    const Ref<Row>& last = market->BlackMarketInfo().back();
    EXPECT_EQ(MyJson::GetInt(last, "id"), 95001368);
    EXPECT_EQ(MyJson::GetInt(last, "price"), 300);
    EXPECT_TRUE(market->needWaring()) << "the first is on sale";
    net.receiveString(GOODS, "95001368-1-0-1-300-10|");
    EXPECT_FALSE(market->needWaring());
}

TEST_F(BlackMarket, AReconnectAsksForTheGoodsAgain) {
    tick();
    net.takeActions();
    net.receiveString(GOODS, "95000217-1-1-2-80-7|");
    EXPECT_TRUE(market->needWaring());

    // The purchase went through on the server as the line broke; its answer, the new list, went with the line.
    runReconnectHooks();
    const Lines asked = net.takeActions();
    EXPECT_EQ(std::ranges::count(asked, "3140(1)"), 1) << testing::PrintToString(asked);
    // Only the third number differs from the list before, 1 then 0, and that ends the warning.
    net.receiveString(GOODS, "95000217-1-0-2-80-7|");
    EXPECT_FALSE(market->needWaring()) << "the stall shows the good sold";
}

}  // namespace
}  // namespace jade::test
