/*
 * Checks the sale of gift bags in a server's first days, from the state reply to the buy request,
 * against a table of bags and a clock that the tests set themselves. The fixture fills the table,
 * picks the day and runs the login hooks; the tests then feed replies or move the clock, and read
 * the logic's answers or the open panel. A reply carries a bit mask of the gifts already bought,
 * which decides the gift offered next. Requests pile up in the fake network until taken, so each
 * take shows what was asked since the one before.
 */
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/time/time_utils.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "items/logic/item_logic.h"
#include "meta/open_server/special_gift_bag_logic.h"
#include "meta/open_server/special_gift_bag_panel.h"
#include "meta/server_clock.h"
#include "meta/seven_days/seven_target_logic.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/messages.h"
#include "support/ui.h"
#include "widgets/widget.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;
constexpr int STRING_OPENING_ACT = 3081, SERVER_INFO = 42;

/// A server opened 250601 that sells bag 3800 on day 1, bag 3900 on days 2 and 3 and bag 4400 from day 7 on.
class SpecialGiftBags : public UITest {
protected:
    SpecialGiftBags() {
        hero = createHero(30, 1);
        hero->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 1000);
        // The table is emptied first, so that the windows below alone decide which bag is on sale.
        clearTable("client_zr_base_openactivity");
        // A window excludes its first day and includes its last: "1-3" sells on days 2 and 3,
        // "0-1" on day 1. With equal ends, as in "5-5", no day fits, so those bags have rows but
        // are not on sale on any day tested here.
        for (const auto& [start, window] : std::vector<std::pair<int, std::string>>{{3800, "0-1"},
                                                                                    {3900, "1-3"},
                                                                                    {4000, "5-5"},
                                                                                    {4100, "9-9"},
                                                                                    {4200, "9-9"},
                                                                                    {4300, "9-9"},
                                                                                    {4400, "6-99"}}) {
            addRow("client_zr_base_openactivity", {{"id", start}, {"openvalue", window}});
            // Each bag's four gifts sit on the ids right after its own, with the price in
            // openvalue: 3901 costs 100 ingots, 3902 costs 200. The bag's own row uses that same
            // column for its window.
            for (int k = 1; k <= 4; ++k) {
                addRow("client_zr_base_openactivity", {{"id", start + k},
                                                       {"openvalue", std::to_string(k * 100)},
                                                       {"items", "3*100,95000001*1"},
                                                       {"param1", "0|x|1|0"},
                                                       {"desc", "礼" + std::to_string(k)}});
            }
        }
        addLogic<DistributeLogic>();
        addLogic<ItemLogic>();
        addLogic<SevenTargetLogic>();
        logic = addLogic<SpecialGiftBagLogic>();
        // The day is set before the login hooks run. Taking the actions afterwards drops the login
        // requests, so a test sees just the ones it causes.
        at("2506021200");
        runLoginHooks();
        net.takeActions();
    }

    // Moves the clock while the opening stamp stays at 1 June 2025, 09:00, so the clock alone
    // changes the day. The stamp is repeated after each move. At 2506010900 it is larger than a
    // signed 32-bit integer can hold.
    void at(std::string_view clock) {
        setClock(clock);
        net.receiveAction(SERVER_INFO, {2506010900, 0});
    }
    // Feeds a bag's state as text: the bag's id divided by 100 comes first and the mask of bought
    // gifts third, so "39|0|5|0" says that bag 3900 has sold its first and third gifts.
    void state(std::string_view text) { net.receiveString(STRING_OPENING_ACT, text); }

    FakeNetwork net;
    Ref<PlayerInfo> hero;
    Ref<SpecialGiftBagLogic> logic;
};

// The fixture has already logged in once, so the login state is reset before the hooks run again.
// The requests cover all seven bags of the table, whatever the day, and also 48 and 50, which have
// no row in it.
TEST_F(SpecialGiftBags, AsksForEveryBagAtLogin) {
    logic->ResetLoginState();
    runLoginHooks();
    EXPECT_EQ(net.takeActions(), (Lines{"3090(38, 1)", "3090(39, 1)", "3090(40, 1)", "3090(41, 1)", "3090(42, 1)",
                                        "3090(43, 1)", "3090(44, 1)", "3090(48, 1)", "3090(50, 1)"}));
}

TEST_F(SpecialGiftBags, MasksTellWhatIsLeftForSale) {
    struct Case {
        std::string text;
        int current;
        bool haveBuy, canBuy2, canBuy3;
    };
    // Mask 5 is binary 0101: gifts 1 and 3 are bought. GetCurrentIndex counts from zero and gives
    // 1, the second gift, while CheckCanBuy counts from one. Mask 15 leaves nothing, and the index
    // rests on the last gift, 3. In -16 the four low bits are clear, so all four gifts are still
    // for sale. An unreadable or absent mask must give the same answers.
    for (const Case& c : std::vector<Case>{{"39|0|5|0", 1, true, true, false},
                                           {"39|0|15|0", 3, false, false, false},
                                           {"39|0|-16|0", 0, true, true, true},
                                           {"39|0|x|0", 0, true, true, true},
                                           {"39|0", 0, true, true, true}}) {
        state(c.text);
        EXPECT_EQ(logic->GetCurrentIndex(3900), c.current) << c.text;
        EXPECT_EQ(logic->CheckHaveBuy(3900), c.haveBuy) << c.text;
        EXPECT_EQ(logic->CheckCanBuy(3900, 2), c.canBuy2) << c.text;
        EXPECT_EQ(logic->CheckCanBuy(3900, 3), c.canBuy3) << c.text;
    }
    EXPECT_FALSE(logic->CheckHaveBuy(4000)) << "no reply, nothing for sale";
    EXPECT_EQ(logic->GetCurrentIndex(4000), 3);
}

TEST_F(SpecialGiftBags, TodaysBagsFollowTheOpenServerDay) {
    EXPECT_EQ(logic->GetTodayGift(), std::vector<int>{3900});
    at("2505300000");
    EXPECT_EQ(logic->OpenServerDays(), 1) << "before the opening date";
    EXPECT_EQ(logic->GetTodayGift(), std::vector<int>{3800});
    // 11 June is the eleventh calendar day since the opening, yet the day count stops at 7. Bag
    // 4400 is still found, because 7 lies within its window "6-99".
    at("2506110000");
    EXPECT_EQ(logic->OpenServerDays(), 7);
    EXPECT_EQ(logic->GetTodayGift(), std::vector<int>{4400});
}

// The gift is fixed when the box opens, not when it is confirmed. Had the confirmation used the
// panel's new selection, the player would have paid 200 ingots after agreeing to 100, and the
// request would end in 2 instead of 1.
TEST_F(SpecialGiftBags, TheConfirmBoxBuysTheGiftItNamed) {
    state("39|0|0|0");
    openPanel(GameFunID::OPEN_SERVER_ACTIVITY_GIFT_BAG, Value(int64_t{0}));
    EXPECT_EQ(textOf("awardBg3/txtName"), "礼3");
    tap("SpecialGiftBagPanel/btnBuy");
    EXPECT_EQ(textOf("MessageBox3/txtContent"), "确定消耗100元宝购买礼包吗？");
    // Another client buys the first gift meanwhile: the panel moves on to the second.
    state("39|0|1|0");
    SpecialGiftBagPanel::opened()->UpdateStatus();
    EXPECT_EQ(SpecialGiftBagPanel::opened()->selectIndex, 1);
    tap("MessageBox3/btnConfirm");
    EXPECT_EQ(net.takeActions(), Lines{"3090(39, 2, 1)"});

    // The second gift is now the one offered, at 200 ingots. With 150 held, the confirmation sends
    // no request and opens the shortage dialog.
    hero->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 150);
    tap("SpecialGiftBagPanel/btnBuy");
    tap("MessageBox3/btnConfirm");
    EXPECT_EQ(net.takeActions(), Lines{}) << "200 ingots asked, 150 had";
    settle();
    EXPECT_TRUE(EmoneyShortageDialog::opened());
}

TEST_F(SpecialGiftBags, ABagLeftOpenPastItsLastDaySaysTheSaleIsOver) {
    state("39|0|0|0");
    // One minute before the end of day 3, the last day in the window "1-3". The two advances add
    // up to 62 seconds and so carry the open panel past midnight.
    at("2506032359");
    openPanel(GameFunID::OPEN_SERVER_ACTIVITY_GIFT_BAG, Value(int64_t{0}));
    FrameLoop::advance(1000);
    const std::string over = "[bdd6ea]礼包售卖时间剩余：[6bff1b]活动已结束";
    EXPECT_NE(textOf("SpecialGiftBagPanel/txtLeftTime"), over);

    // Day 4 sells no bag 3900: the countdown does not start again, and the buy asks for nothing.
    FrameLoop::advance(61000);
    EXPECT_EQ(textOf("SpecialGiftBagPanel/txtLeftTime"), over);
    const Ref<Messages> messages = make<Messages>();
    tap("SpecialGiftBagPanel/btnBuy");
    tap("MessageBox3/btnConfirm");
    EXPECT_EQ(net.takeActions(), Lines{});
    EXPECT_EQ(messages->take(), Lines{"活动已结束"});
}

// The cells of a bag's content stood below their box, over the buy button's top, each on the next one's edge. The
// five cells keep within the box and apart.
TEST_F(SpecialGiftBags, TheContentsCellsKeepWithinTheirBoxAndApart) {
    state("39|0|0|0");
    openPanel(GameFunID::OPEN_SERVER_ACTIVITY_GIFT_BAG, Value(int64_t{0}));
    const Ref<Node> panel = find("SpecialGiftBagPanel");
    const Rect box = panel->at<Widget>("awardFrame")->rectIn(panel.get());
    const Rect buy = panel->at<Widget>("btnBuy")->rectIn(panel.get());
    std::vector<Rect> cells;
    for (const Ref<Node>& child : panel->at("awardList")->children()) {
        // Only children that show an amount count as cells.
        if (!child->find("txtAmount")) continue;  // a placeholder
        const Rect cell = child->get<Widget>()->rectIn(panel.get());
        EXPECT_TRUE(box.contains(cell.min) && box.contains(cell.max)) << "cell " << cells.size() << " leaves its box";
        for (const Rect& other : cells) {
            // The overlap is the smaller far edge minus the larger near edge on each axis. Cells
            // spanning 0 to 80 and 80 to 160 give 80 - 80 = 0, so touching edges pass; two cells
            // collide only when both axes are positive.
            const Vec2 overlap = glm::min(cell.max, other.max) - glm::max(cell.min, other.min);
            EXPECT_FALSE(overlap.x > 0 && overlap.y > 0) << "cell " << cells.size() << " lies on another";
        }
        const Vec2 onBuy = glm::min(cell.max, buy.max) - glm::max(cell.min, buy.min);
        EXPECT_FALSE(onBuy.x > 0 && onBuy.y > 0) << "cell " << cells.size() << " lies on the buy button";
        cells.push_back(cell);
    }
    // Without this count the test would also pass on an empty list, since the checks above run
    // once per cell found.
    EXPECT_EQ(cells.size(), 5u);
}

}  // namespace
}  // namespace jade::test
