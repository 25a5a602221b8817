#include "combat/status/status_logic.h"
#include "core/constants/game_fun_id.h"
#include "hud/gate/distribute_logic.h"
#include "meta/shops/detail/exchange_helpers.h"
#include "meta/shops/exchange_panel.h"
#include "meta/shops/shop_cell.h"
#include "meta/shops/shop_logic.h"
#include "meta/shops/shop_utils.h"
#include "meta/shops/shopping_mall_panel.h"
#include "meta/vip/vip_card_logic.h"
#include "social/guild/xianmeng_logic.h"
#include "support/core.h"
#include "support/items.h"
#include "support/ui.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_events.h"

#include <functional>

namespace jade::test {
namespace {

constexpr int EXCHANGE_COUNT = 3025;

/// Comes first, so that the panels can load.
struct UI {
    UI() { startUI(); }
};

class ShopTabs : UI, public ItemsTest {
protected:
    ShopTabs() {
        addLogic<DistributeLogic>();
        addLogic<ShopLogic>();
        runLoginHooks();
    }

    static Ref<ExchangePanel> exchange() { return UIMgr::GetOpenedUI<ExchangePanel>(GameFunID::SHOP_XIANMENG); }
};

TEST_F(ShopTabs, TheConquestTabFollowsNewExchangeCounts) {
    openDialog(GameFunID::SHOP_CONQUEPOINT);
    ASSERT_TRUE(exchange());
    const auto& cells = exchange()->renders();
    ASSERT_EQ(cells.size(), 2u) << "rows 901 and 902";
    // Without a count a good has none left, and its button stays off.
    EXPECT_EQ(cells[0]->surplus, 0);
    net.receiveString(EXCHANGE_COUNT, "901,2;902,3;");
    EXPECT_EQ(cells[0]->surplus, 3) << "five a day, two taken";
    EXPECT_EQ(cells[1]->surplus, 0);
    EXPECT_EQ(textsIn("ExchangePanel/ScrollView"),
              (std::vector<std::string>{"10", "[0ab7ff]强化石[-]", "人物等级：", "1", "消耗：", "200", "3",
                                        "[a524ff]还魂玉[-]", "消耗：", "500", "0"}));
}

TEST_F(ShopTabs, TheFragmentTabCountsEachGoodAgainstItsOwnFragments) {
    receive(ShopLogic::CHIP_ITEM, 300);
    receive(ShopLogic::JEWELRY_CHIP_ITEM, 120);
    openDialog(GameFunID::SHOP_EQUIPCHANGE);
    net.receiveString(EXCHANGE_COUNT, "801,0;701,0;");
    ASSERT_TRUE(exchange());
    // Gilding stones cost 40 jewelry fragments: 120 pay for three, though 300 equipment fragments would pay for seven.
    exchange()->updateItemPanel(801, 95000062, ExchangeConst::TAB_EQUIP, 50);
    tap("itemPanelFields/btnMax");
    EXPECT_EQ(textOf("itemPanelFields/imgNumberBg/txtNumber"), "3");
    exchange()->updateItemPanel(701, 95000060, ExchangeConst::TAB_EQUIP, 50);
    tap("itemPanelFields/btnMax");
    EXPECT_EQ(textOf("itemPanelFields/imgNumberBg/txtNumber"), "10");
}

TEST_F(ShopTabs, TheFragmentTabCountsTheFragmentsThatComeWhileItStands) {
    receive(ShopLogic::CHIP_ITEM, 300);
    openDialog(GameFunID::SHOP_EQUIPCHANGE);
    ASSERT_TRUE(exchange());
    const auto counts = [] {
        const auto head = [](int n) { return textOf(fmt::format("headPanel/imgNumberBg{}/txtNumber", n)); };
        return Lines{head(3), head(2), textOf("headPanel/imgNumberBg/txtNumber")};
    };
    EXPECT_EQ(counts(), (Lines{"0", "300", "0"}));
    // The bosses drop them while the shop stands; the mount fragments wait for the server's next score reply.
    receive(ShopLogic::CHIP_ITEM, 20);
    receive(ShopLogic::JEWELRY_CHIP_ITEM, 40);
    EXPECT_EQ(counts(), (Lines{"0", "320", "40"}));
}

TEST_F(ShopTabs, HonourAboveTwoBillionKeepsItsFigure) {
    // Honour is a 32-bit word without a sign: above two billion it is no debt, and it still pays for every good.
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_GLORY, 3'000'000'000u);
    ShopLogic::instance->SetScoreHonor();
    openDialog(GameFunID::SHOP_HONOR);
    ASSERT_TRUE(exchange());
    EXPECT_EQ(textOf("headPanel/imgNumberBg/txtNumber"), "3000000000");
    exchange()->updateItemPanel(401, 95000059, ExchangeConst::TAB_HONOR, 10);
    tap("itemPanelFields/btnMax");
    EXPECT_EQ(textOf("itemPanelFields/imgNumberBg/txtNumber"), "10");
}

TEST_F(ShopTabs, TheLevelAskedFollowsALevelReachedWhileTheShopStands) {
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 59);
    openDialog(GameFunID::SHOP_HONOR);
    ASSERT_TRUE(exchange());
    const auto secondRequirement = [] { return textsIn("ExchangePanel/ScrollView").at(7); };
    EXPECT_TRUE(secondRequirement().starts_with("[c][ff3838]")) << "row 402 asks 60: " << secondRequirement();
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 60);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 59, 60);
    EXPECT_EQ(secondRequirement(), "60");
}

TEST_F(ShopTabs, OnlyAPieceOfEquipmentIsOfferedForComparison) {
    // The fragment goods are materials; a piece among them is compared with the one worn, a material with nothing.
    constexpr int PIECE = 10012001;
    addRow("client_exchangeshop", {{"id", 704},
                                   {"sort", 7},
                                   {"itemtype", std::to_string(PIECE)},
                                   {"need_score", 90},
                                   {"num", 1},
                                   {"profession", 0},
                                   {"display", 9}});
    openDialog(GameFunID::SHOP_EQUIPCHANGE);
    ASSERT_TRUE(exchange());
    constexpr auto COMPARE = "ExchangePanel/underPanel/btnContrast";
    exchange()->updateItemPanel(701, 95000060, ExchangeConst::TAB_EQUIP, 50);
    EXPECT_FALSE(shows(COMPARE));
    exchange()->updateItemPanel(704, PIECE, ExchangeConst::TAB_EQUIP, 1);
    ASSERT_TRUE(shows(COMPARE));
    tap(COMPARE);
    settle();
    EXPECT_TRUE(shows("equipTips"));
    exchange()->updateItemPanel(701, 95000060, ExchangeConst::TAB_EQUIP, 50);
    EXPECT_FALSE(shows(COMPARE));
}

TEST_F(ShopTabs, OnlyShopsWhoseCurrencyIsEarnedNameASource) {
    struct Case {
        int shop;
        bool named;
    };
    // Medals, honour, war merit and conquest points come from no activity here; the fragments from the bosses.
    for (const Case& c :
         {Case{GameFunID::SHOP_MEDAL, false}, Case{GameFunID::SHOP_HONOR, false}, Case{GameFunID::SHOP_BATTLE, false},
          Case{GameFunID::SHOP_CONQUEPOINT, false}, Case{GameFunID::SHOP_EQUIPCHANGE, true}}) {
        openDialog(c.shop);
        ASSERT_TRUE(exchange()) << c.shop;
        EXPECT_EQ(shows("ExchangePanel/underPanel/txtOutPut"), c.named) << c.shop;
        UIMgr::CloseAllDialog();
        settle();
    }
}

TEST_F(ShopTabs, TheHelpButtonShowsWhereTheShopHasHelp) {
    // The help table explains none of the shops: a help button would answer nothing.
    openDialog(GameFunID::SHOP_SHOPPINGMALL);
    EXPECT_FALSE(shows("ShopDialog/header/btnQuestion"));
    UIMgr::CloseAllDialog();
    settle();
    addRow("client_helpnotice", {{"id", GameFunID::SHOP_HONOR}, {"title", "荣誉兑换"}, {"desc", "说明"}});
    openDialog(GameFunID::SHOP_SHOPPINGMALL);
    EXPECT_FALSE(shows("ShopDialog/header/btnQuestion")) << "the help of a tab not shown is not the mall's";
    UIMgr::CloseAllDialog();
    settle();
    addRow("client_helpnotice", {{"id", GameFunID::SHOP_SHOPPINGMALL}, {"title", "商城"}, {"desc", "说明"}});
    openDialog(GameFunID::SHOP_SHOPPINGMALL);
    EXPECT_TRUE(shows("ShopDialog/header/btnQuestion"));
}

TEST_F(ShopTabs, AGoodsTipOnlyReads) {
    // Held down, a good's slot opens the item tip; the good is not in the bag, so nothing may be used or dropped.
    constexpr int GILDING_STONE = 95000062, INGOTS = 1;
    EXPECT_TRUE(goodsData(GILDING_STONE, 2).isOnlyTips);
    EXPECT_TRUE(goodsData(INGOTS, 5).isOnlyTips);
}

TEST_F(ShopTabs, ExchangePricesAreTheServersTenthsOfTheFullPrice) {
    struct Case {
        int vipLevel, price, shown;
    };
    // War-merit privilege row 10: none below VIP 3, 8 tenths from 3 to 7, 7 from 8 to 11, 6 at 12.
    for (const Case& c : {Case{12, 800, 480}, Case{12, 100, 60}, Case{12, 120, 72}, Case{7, 120, 96}, Case{8, 85, 60},
                          Case{0, 800, 800}})
        EXPECT_EQ(exchange_detail::discounted(ShopUtils::GetHasDiscountOfVipLevel(10, c.vipLevel), c.price), c.shown)
            << "VIP " << c.vipLevel << ", " << c.price;
}

TEST_F(ShopTabs, ThePrivilegePriceIsTakenInSinglePrecision) {
    openDialog(GameFunID::SHOP_SHOPPINGMALL);
    const auto panel = UIMgr::GetOpenedUI<ShoppingMallPanel>(GameFunID::SHOP_SHOPPINGMALL);
    ASSERT_TRUE(panel);
    // 0.8 of 10 in single precision is 8; widened to double first it would round up to 9.
    panel->renders().front()->UpdateVipCardStatus();
    const std::vector<std::string> texts = textsIn("ShoppingMallPanel/ScrollView");
    EXPECT_NE(std::ranges::find(texts, "[bebebe]8[-]"), texts.end());
    EXPECT_NE(std::ranges::find(texts, "[bebebe]特权价：[-]"), texts.end());
}

class VipShop : public ShopTabs {
protected:
    VipShop() : cards(addLogic<VipCardLogic>()) {
        addLogic<StatusLogic>();
        runLoginHooks();
    }

    void vipLevel(uint32_t level) {
        ByteArray body;
        body.writeByte(1).writeObjectId(HERO_ID).writeByte(1);
        body.writeUInt(StatusCellInfo::STATUS_VIP).writeUInt(level).writeUInt64(2000).writeString("", 12);
        net.receive(1017, body);
    }

    /// The goods whose discount mark shows.
    static int marks() {
        int shown = 0;
        const std::function<void(const Ref<Node>&)> count = [&](const Ref<Node>& node) {
            shown += node->name() == "imgLabelHotSale" && node->activeInHierarchy();
            for (const Ref<Node>& child : node->children()) count(child);
        };
        count(find("ExchangePanel/ScrollView"));
        return shown;
    }

    const Ref<VipCardLogic> cards;
};

// The guild's shop marked its goods 8折 from VIP 1 and asked their full price of a hero without the card that grants
// the discount. The mark stands over a discounted price only.
TEST_F(VipShop, TheDiscountMarkStandsOnlyOverADiscountedPrice) {
    vipLevel(5);
    ASSERT_EQ(hero().vipLevel(), 5u);
    for (const bool card : {false, true}) {
        if (card) cards->OnVipCardInfo(VipCardLogic::VIP_BIG_CARD + 1, 991231);
        openDialog(GameFunID::SHOP_XIANMENG);
        ASSERT_TRUE(exchange());
        net.receiveString(EXCHANGE_COUNT, "101,0;102,0;103,0;");
        const Ref<ExchangeRender> first = exchange()->renders().front();
        EXPECT_EQ(first->prize, card ? 80 : 100) << (card ? "with" : "without") << " the card";
        EXPECT_EQ(marks(), card ? 3 : 0) << (card ? "with" : "without") << " the card";
        DialogUtils::CloseDialog(GameFunID::SHOP_MALL, true);
    }
}

class GuildShop : public ShopTabs {
protected:
    GuildShop() { addLogic<XianmengLogic>(); }

    /// The server's word of the hero's guild, 0 for none; a guild comes with its entry, at level 2.
    void myGuild(int64_t guild) {
        ByteArray said;
        said.writeByte(20).writeInt64(guild).writeInt64(0).writeInt64(0).writeString("");
        net.receive(1076, said);
        if (guild == 0) return;
        ByteArray entry;
        entry.writeByte(1).writeInt64(guild).writeShort(3).writeNameString("青云").writeUInt64(HERO_ID);
        entry.writeNameString("青莲").writeUInt(0).writeByte(2).writeUInt(1200).writeUInt(2).writeUInt(1'000'044);
        entry.writeByte(1).writeByte(2).writeByte(0).writeUInt(0).writeInt64(900).writeInt(0).writeString("同心");
        net.receive(1077, entry);
    }

    static std::string firstRequirement() { return textsIn("ExchangePanel/ScrollView").at(2); }
};

TEST_F(GuildShop, TheGuildLevelAskedFollowsAGuildJoinedOrLeftWhileTheShopStands) {
    myGuild(7);
    openDialog(GameFunID::SHOP_XIANMENG);
    ASSERT_TRUE(exchange());
    EXPECT_EQ(firstRequirement(), "1") << "level 1 asked, and his guild is at 2";
    myGuild(0);
    EXPECT_TRUE(firstRequirement().starts_with("[c][ff3838]")) << "expelled: " << firstRequirement();
    myGuild(7);
    EXPECT_EQ(firstRequirement(), "1") << "taken in again";
}

}  // namespace
}  // namespace jade::test
