/*
 * Checks the shops in two parts: the logic that keeps scores and purchase counts, and the window
 * in which an amount is chosen and bought. The first fixture adds the shop logic, runs the login
 * and keeps what was sent, so that the later tests start with no requests waiting. Replies are fed
 * in through the fake network and read back from the logic. The second fixture registers the
 * window and gives the hero 150 copper in two purses, the sum that the limits in its tests follow
 * from.
 */
#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "combat/status/status_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/events/system_event.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "items/model/item_utils.h"
#include "meta/shops/mall_buy_panel.h"
#include "meta/shops/shop_logic.h"
#include "meta/shops/shop_utils.h"
#include "meta/vip/vip_card_logic.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/items.h"
#include "support/logs.h"
#include "support/ui.h"
#include "ui/framework/dialog_utils.h"

#include <algorithm>

namespace jade::test {
namespace {

// The id of the exchange requests and of their replies. A reply reads as 1, the score type and the
// score.
constexpr int EXCHANGE = 2027;
// Both bring counts as text, each with marks of its own: "row-count|" for limited purchases and
// "row,count;" for exchanges.
constexpr int LIMIT_BUY = 3005, EXCHANGE_COUNT = 3025;

class Shops : public ItemsTest {
protected:
    Shops() {
        shop = addLogic<ShopLogic>();
        runLoginHooks();
        // The login's requests are kept for the first test, and taking them leaves the network
        // empty for the others.
        atLogin = net.takeActions();
    }

    ShopLogic& logic() { return *shop; }

    Ref<ShopLogic> shop;
    Lines atLogin;
};

TEST_F(Shops, AsksForExchangeAndLimitCountsAtLoginMidnightAndReconnect) {
    // Other logics may ask for things at login too, so the last two requests are compared. After a
    // reconnect their place is not fixed, and the pair is searched for instead.
    EXPECT_EQ(Lines(atLogin.end() - 2, atLogin.end()), (Lines{"2027(1)", "2022(2)"}));
    GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
    FrameLoop::advance(Clock::FIXED_STEP_MS);
    EXPECT_EQ(net.takeActions(), (Lines{"2027(1)", "2022(2)"}));

    runReconnectHooks();
    const Lines atReconnect = net.takeActions();
    EXPECT_FALSE(std::ranges::search(atReconnect, Lines{"2027(1)", "2022(2)"}).empty())
        << testing::PrintToString(atReconnect);
}

TEST_F(Shops, EveryScoreTypeHasAValueBeforeAnyReply) {
    // A type the server has not yet spoken of reads as 0.
    for (int type = 1; type <= 10; ++type) EXPECT_EQ(logic().GetScoreBySort(type), 0) << type;
    receive(ShopLogic::CHIP_ITEM, 7);
    receive(ShopLogic::MOUNT_CHIP_ITEM, 4);
    EXPECT_EQ(logic().GetScoreBySort(ShopLogic::SCORE_CHIP), 7);
    // Mount fragments are counted again only at a score reply.
    EXPECT_EQ(logic().GetScoreBySort(ShopLogic::SCORE_MOUNT_CHIP), 0);
    // The reply is about another score, yet it makes the logic count the mount fragments in the
    // pack again, from 0 to 4. The chips need no such reply, as they are up to date at once.
    net.receiveAction(EXCHANGE, {1, ShopLogic::SCORE_CONQUEST, 120});
    EXPECT_EQ(logic().GetScoreBySort(ShopLogic::SCORE_MOUNT_CHIP), 4);
    EXPECT_EQ(logic().GetScoreBySort(ShopLogic::SCORE_CONQUEST), 120);
}

TEST_F(Shops, HonorAndMedalScoresAreTheHerosOwn) {
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_GLORY, 300);
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_MEDAL, 40);
    // The server's 9999 is passed over for honor and medals, which are read from the hero. For the
    // guild score the lower 32 bits are kept, so 0x1'0000'0005 becomes 5.
    net.receiveAction(EXCHANGE, {1, ShopLogic::SCORE_HONOR, 9999});
    net.receiveAction(EXCHANGE, {1, ShopLogic::SCORE_MEDAL, 9999});
    net.receiveAction(EXCHANGE, {1, ShopLogic::SCORE_GUILD, 0x1'0000'0005});
    EXPECT_EQ(logic().GetScoreBySort(ShopLogic::SCORE_HONOR), 300);
    EXPECT_EQ(logic().GetScoreBySort(ShopLogic::SCORE_MEDAL), 40);
    EXPECT_EQ(logic().GetScoreBySort(ShopLogic::SCORE_GUILD), 5);
}

TEST_F(Shops, CountTextsSkipBrokenEntriesAndKeepOthers) {
    // The second text is added to the first and does not replace it: 1001 goes from 2 to 3, while
    // 1002 keeps its 5.
    net.receiveString(LIMIT_BUY, "1001-2|abc|1002-5|x-1|");
    net.receiveString(LIMIT_BUY, "1001-3");
    EXPECT_EQ(logic().LimitBuyCount(), (std::map<int32_t, int32_t>{{1001, 3}, {1002, 5}}));
    // An entry without a comma, 302, is left out just as 303 with its letter is, and neither keeps
    // 301 from being stored.
    net.receiveString(EXCHANGE_COUNT, "301,1;302;303,z;");
    EXPECT_EQ(logic().GetNum(), (std::map<int32_t, int32_t>{{301, 1}}));
    EXPECT_TRUE(logged("an exchange count that is not two numbers: 303,z"));
    EXPECT_TRUE(logged("limited-purchase count that is not two numbers: x-1"));
}

TEST_F(Shops, ARelogEmptiesTheStores) {
    net.receiveString(LIMIT_BUY, "1001-2");
    net.receiveString(EXCHANGE_COUNT, "301,1");
    GameMain::logicMgr->ResetLoginState();
    EXPECT_TRUE(logic().LimitBuyCount().empty());
    EXPECT_TRUE(logic().GetNum().empty());
    EXPECT_TRUE(logic().scores.empty());
}

TEST_F(Shops, ABuyNeedsAFreeSlotAndSendsTheRow) {
    // The first argument is the shop's row and the second the item. The leading number in the
    // request tells a purchase (1 of 2022) or an exchange (2 of 2027) from the queries sent at
    // login.
    logic().QueryBuyItem(1003, STONE, 10);
    logic().QueryExchangeItem(301, KEY);
    EXPECT_EQ(net.takeActions(),
              (Lines{fmt::format("2022(1, 1003, {}, 10)", STONE), fmt::format("2027(2, 301, {})", KEY)}));
    // A count this low leaves no free slot, and the purchase is stopped before anything is sent.
    hero().setPackageCount(-1000);
    logic().QueryBuyItem(1003, STONE, 1);
    EXPECT_TRUE(net.takeActions().empty());
}

TEST_F(Shops, ExchangeDiscountNeedsTheBigCard) {
    const Ref<VipCardLogic> cards = addLogic<VipCardLogic>();
    addLogic<StatusLogic>();
    runLoginHooks();
    // The same call before there is a card, to show that the factor of 0.8 further down comes with
    // it.
    EXPECT_EQ(logic().CheckHasVipCardAndDiscount(ShopLogic::SCORE_GUILD), 1.0f);
    cards->OnVipCardInfo(VipCardLogic::VIP_BIG_CARD + 1, 991231);
    // The fields must be written in exactly this order, as the reader takes them one after
    // another. The hero's level is asserted afterwards, so a wrong body fails there and not in the
    // discounts.
    ByteArray body;
    body.writeByte(1).writeObjectId(HERO_ID).writeByte(1);
    body.writeUInt(StatusCellInfo::STATUS_VIP).writeUInt(2).writeUInt64(2000).writeString("", 12);
    net.receive(1017, body);
    ASSERT_EQ(hero().vipLevel(), 2u);
    struct Case {
        int sort;
        float factor;
    };
    // Score types 1 and 4 get the discount, and the others here stay at full price even with the
    // card.
    for (const Case& c : {Case{1, 0.8f}, Case{4, 0.8f}, Case{5, 1.0f}, Case{3, 1.0f}, Case{7, 1.0f}})
        EXPECT_EQ(logic().CheckHasVipCardAndDiscount(c.sort), c.factor) << c.sort;
}

TEST_F(Shops, TablesByShop) {
    EXPECT_TRUE(ShopUtils::GetExchangeData(2).empty());
    EXPECT_TRUE(ShopUtils::GetExchangeData(6).empty());
    EXPECT_EQ(ShopUtils::GetItemInfoById(3, STONE, 0), nullptr);
    // The same item has a row of its own in each shop, 2001 in shop 0 and 1001 in shop 1. A shop
    // without it, such as 3, gives null.
    EXPECT_EQ(MyJson::GetInt(ShopUtils::GetItemInfoById(0, STONE, 0), "id"), 2001);
    EXPECT_EQ(MyJson::GetInt(ShopUtils::GetItemInfoById(1, STONE, 0), "id"), 1001);
    for (const Ref<Row>& row : ShopUtils::GetShoppingMallData()) EXPECT_EQ(MyJson::GetInt(row, "costtype"), 1);
    EXPECT_TRUE(ItemLogic::checkItemIsInShop(STONE));
    EXPECT_FALSE(ItemLogic::checkItemIsInShop(HERB));
    // The factor depends on the item and the level. Level 0 and an id without a discount both give
    // 1.0, the full price.
    EXPECT_EQ(ShopUtils::GetHasDiscountOfVipLevel(8, 12), 0.6f);
    EXPECT_EQ(ShopUtils::GetHasDiscountOfVipLevel(8, 0), 1.0f);
    EXPECT_EQ(ShopUtils::GetHasDiscountOfVipLevel(404, 3), 1.0f);
}

}  // namespace
}  // namespace jade::test

namespace jade::test {
namespace {

/// Comes first, so that the window can be drawn.
struct Pictures {
    Pictures() { startUIWithPictures(); }
};

// Pictures is the first base, so its constructor has started the interface before that of
// ItemsTest runs.
class BuyQuantity : Pictures, public ItemsTest {
protected:
    // The panel is registered here because it is opened by its id. The 100 and the 50 are spent
    // together: 150 copper buys 15 herbs at 10 each.
    BuyQuantity() {
        DialogUtils::RegisterPanel<MallBuyPanel>(GameFunID::MALL_BUY);
        hero().SetIdealItemCount(PlayerInfo::ATTRIB_MONEY, 100);
        hero().SetIdealItemCount(PlayerInfo::ATTRIB_MONEY2, 50);
    }

    /// A good of the NPC's, by its row; the herb costs 10 copper.
    void open(int amount, uint32_t type = HERB) {
        MallBuyPanel::ShowMallBuyDialog({.id = static_cast<int>(type), .data = ItemUtils::GetItemData(type)}, amount);
        settle();
    }
    std::string amount() { return textOf("MallBuyDialog/imgNumberBg/txtAmount"); }
};

TEST_F(BuyQuantity, KeepsTheAmountWithinWhatTheMoneyPays) {
    open(3);
    EXPECT_EQ(amount(), "3");
    EXPECT_EQ(textOf("MallBuyDialog/priceBox/txtTotalPrice"), "30");
    savePicture("shops_buy_quantity");
    struct Step {
        const char* tap;
        const char* amount;
    };
    // Each step starts from the amount the one before left: the most is 15, plus stays there, and
    // minus goes to 14.
    for (const Step& step : {Step{"btnMax", "15"}, {"btnPlus", "15"}, {"btnMinus", "14"}}) {
        tap(std::string("MallBuyDialog/") + step.tap);
        EXPECT_EQ(amount(), step.amount) << step.tap;
    }
    // Typing 12345 gives 999, the most the number pad accepts, whatever the money pays for. The
    // next press of plus brings the amount back to the 15 that can be paid.
    for (const char* key : {"imgNumberBg/txtAmount", "btn1", "btn2", "btn3", "btn4", "btn5", "btnOK"})
        tap(std::string("MallBuyDialog/") + key);
    EXPECT_EQ(amount(), "999");
    tap("MallBuyDialog/btnPlus");
    EXPECT_EQ(amount(), "15");
    for (const char* key : {"imgNumberBg/txtAmount", "btn0", "btnOK"}) tap(std::string("MallBuyDialog/") + key);
    // A typed 0 becomes 1, the smallest amount.
    EXPECT_EQ(amount(), "1");
}

TEST_F(BuyQuantity, BuysTheChosenAmountAndCloses) {
    open(1);
    tap("MallBuyDialog/btnPlus");
    tap("MallBuyDialog/btnBuy");
    settle();
    EXPECT_FALSE(shows("MallBuyDialog"));
    ASSERT_EQ(takeRequests().size(), 1u);

    hero().SetIdealItemCount(PlayerInfo::ATTRIB_MONEY, 0);
    // Five copper do not pay for a single herb. The most still reads 1 and not 0, and it is the
    // purchase itself that is refused, with a message and without a request.
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_MONEY2, 5);
    open(1);
    tap("MallBuyDialog/btnMax");
    EXPECT_EQ(amount(), "1");
    tap("MallBuyDialog/btnBuy");
    settle();
    EXPECT_TRUE(takeRequests().empty());
    EXPECT_EQ(messages->take(), (Lines{"铜币不足，无法购买"}));
}

TEST_F(BuyQuantity, DescribesTheItem) {
    open(1, STONE);
    EXPECT_EQ(textOf("MallBuyDialog/txtLevel"), "等级: [c][ffffff]不限[-]");
    EXPECT_EQ(textOf("MallBuyDialog/txtProf"), "职业: [c][ffffff]不限[-]");
    EXPECT_EQ(textOf("MallBuyDialog/txtType"), "类型: [c][ffffff]道具[-]");
    tap("MallBuyDialog/btnClose");
    settle();

    // The row has to be there before the window asks for the item. Its level of 60 is above the
    // hero's, which turns the number red, and its price of 0 puts the calculation of the most to
    // the test.
    addRow("client_zr_base_itemtype", {{"id", 95009999},
                                       {"name", "试炼符"},
                                       {"color", 2},
                                       {"reqlevel", 60},
                                       {"profmask", 0b1010},
                                       {"price", 0},
                                       {"sort", 9},
                                       {"rid", "stone"}});
    open(1, 95009999);
    EXPECT_EQ(textOf("MallBuyDialog/txtLevel"), "等级: [c][ff0000]60[-]");
    EXPECT_EQ(textOf("MallBuyDialog/txtProf"),
              fmt::format("职业: [c][ffffff]{}[-]", MyJson::GetString(Profession::GetProfData(4), "name")));
    tap("MallBuyDialog/btnMax");
    // With a price of 0 the money sets no limit, and nothing may be divided by it. The most is
    // then the general limit of 999.
    EXPECT_EQ(amount(), "999");
    EXPECT_EQ(textOf("MallBuyDialog/priceBox/txtTotalPrice"), "0");
}

TEST_F(BuyQuantity, TheDialogFormIsOneAtATime) {
    MallBuyDialog::ShowMallBuyDialog({.id = static_cast<int>(HERB), .data = ItemUtils::GetItemData(HERB)}, 4);
    settle();
    // Keeping this reference holds the first dialog in memory. The second one can therefore not be
    // given the same address, and the comparison further down is a real one.
    const Ref<MallBuyDialog> first = MallBuyDialog::instance;
    ASSERT_TRUE(first);
    EXPECT_EQ(amount(), "4");
    tap("MallBuyDialog/btnClose");
    settle();
    // Closing clears the shared instance, and without that the next call could not build a new
    // dialog with its own amount.
    EXPECT_FALSE(MallBuyDialog::instance);
    MallBuyDialog::ShowMallBuyDialog({.id = static_cast<int>(HERB), .data = ItemUtils::GetItemData(HERB)}, 2);
    settle();
    EXPECT_NE(MallBuyDialog::instance, first);
    EXPECT_EQ(amount(), "2");
}

}  // namespace
}  // namespace jade::test
