/*
 * Opens the buying panel on goods of several shops and checks the highest amount, the total and
 * the description. UpdateInfo starts a case, taps change the amount, and BuyCount and the labels
 * are read back. The hero's money and the score callback limit the amount, so they are set first.
 */
#include "items/panels/item_panel.h"

#include "../ui/controls/control_sheet.h"
#include "core/web_param.h"
#include "support/items.h"

namespace jade::test {
namespace {

using Shop = ItemPanel::ShopType;

/// Comes first, so that the panel can be drawn.
struct Pictures {
    Pictures() { startUIWithPictures(); }
};

// Bases are built in the order written, so the pictures are started before ItemsTest and before
// the panel, a member, is laid out.
class BuyingPanel : Pictures, public ItemsTest {
protected:
    BuyingPanel() { panel->node()->setLocalPosition({-280, 360, 0}); }

    Ref<ItemPanel> panel = bindFields<ItemPanel>(showLayout("ItemPanel"));
};

TEST_F(BuyingPanel, EachShopLimitsTheAmountInItsWay) {
    struct Case {
        Shop shop;
        int price, surplus, most;
        const char* total;
    };
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, 100);
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY2, 150);
    ItemPanel::shopScore = unowned([] { return 70; });
    // Money of 100 at 30 buys 3, a score of 70 at 30 buys 2, and 999 is the ceiling. A surplus of
    // 0 sets no limit, except in Exchange, where 1 is left. One stays selected even when it cannot
    // be paid. The last total no longer fits 32 bits.
    for (const Case& each : {Case{Shop::Mall, 30, 5, 3, "90"},
                             {Shop::BoundMoney, 20, 5, 5, "100"},
                             {Shop::Mall, 500, 0, 1, "500"},
                             {Shop::Mall, 1 << 23, 512, 1, "8388608"},
                             {Shop::Mall, 0, 7, 7, "0"},
                             {Shop::Mall, 0, 0, 999, "0"},
                             {Shop::Score, 0, 0, 999, "0"},
                             {Shop::Score, 30, 0, 2, "60"},
                             {Shop::Exchange, 5, 0, 1, "5"},
                             {Shop::Exchange, 5'000'000, 5000, 999, "4995000000"}}) {
        panel->UpdateInfo(each.shop, HERB, each.price, each.surplus);
        EXPECT_EQ(panel->BuyCount(), 1);
        tap("btnMax");
        tap("btnAdd");
        EXPECT_EQ(panel->BuyCount(), each.most) << each.price;
        EXPECT_EQ(textOf("txtTotalPrize"), each.total);
    }
    // The keypad replaces the 999 with 42, and btnReduce then leaves 41.
    for (const char* key : {"imgNumberBg/txtNumber", "btn4", "btn2", "btnOK", "btnReduce"}) tap(key);
    EXPECT_EQ(panel->BuyCount(), 41);

    panel->UpdateInfo(Shop::BlackMarket, 5, 80, 0);
    EXPECT_FALSE(shows("btnAdd"));
    EXPECT_EQ(textOf("txtItemName"), "[ff8916]元宝[-]");
}

TEST_F(BuyingPanel, DescribesTheGood) {
    panel->UpdateInfo(Shop::Mall, piece(1, 1, 3), 30, 0);
    EXPECT_EQ(textOf("txtItemContent"),
              "[bdd6ea][D5C557]基础属性[-]\n基础生命  +612\n[D5C557]附魔属性[-]\n[00ff00]随机获得附魔属性[-]\n"
              "[00ff00]随机获得附魔属性[-]\n[c][8f8f8f]橙装开启第3条属性[-][-]");
    EXPECT_EQ(textOf("txtItemType") + textOf("txtItemVocation") + textOf("txtItemLevel"), "装备不限20");
    settle();
    savePicture("item_panel");
    panel->UpdateInfo(Shop::Mall, piece(1, 1, 8), 30, 0);
    EXPECT_EQ(textOf("txtItemContent").find("开启"), std::string::npos);

    addRow("client_zr_base_itemtype", {{"id", 95009001}, {"rid", "key"}, {"desc", "好物。\\n【获得途径】商城"}});
    WebParam::isAppleReviewVersion = true;
    // With the flag set, the text ends before the bracketed heading, and the line break in front
    // of it goes too.
    panel->UpdateInfo(Shop::Mall, 95009001, 30, 0);
    EXPECT_EQ(textOf("txtItemContent"), "[bdd6ea]好物。[-]");
}

}  // namespace
}  // namespace jade::test
