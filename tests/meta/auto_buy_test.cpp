#include "meta/shops/consumer_guide_logic.h"
#include "meta/shops/shop_logic.h"
#include "meta/vip/vip_card_logic.h"
#include "support/core.h"
#include "support/items.h"
#include "support/ui.h"

namespace jade::test {
namespace {

constexpr int LIMIT_BUY = 3005;
/// Sold in both malls, 10 ingots a piece by the price list; in the ingot mall only; and limited to 2 a day there.
constexpr uint32_t BOTH = 95000014, INGOT_ONLY = 95000157, LIMITED = 95001046;
constexpr int SCREEN = 50101, OTHER_SCREEN = 50201;

class AutoBuy : public ItemsTest {
protected:
    AutoBuy() {
        addLogic<ShopLogic>();
        cards = addLogic<VipCardLogic>();
        addLogic<ConsumerGuideLogic>();
        runLoginHooks();
        net.takeActions();
        ConsumerGuideLogic::noNeedShowConfirmFunIDs = {SCREEN};
        money(100'000, 100'000);
    }

    void money(uint32_t ingots, uint32_t bound) {
        hero().SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, ingots);
        hero().SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY2, bound);
    }

    /// What the purchase sent, and which handler ran.
    std::pair<Lines, std::string> buy(uint32_t item, int count, int screen = SCREEN) {
        std::string ran;
        ConsumerGuideLogic::AutoBuy(screen, item, count, unowned([&] { ran += "success"; }),
                                    unowned([&] { ran += "failure"; }), true);
        return {net.takeActions(), ran};
    }

    Ref<VipCardLogic> cards;
};

TEST_F(AutoBuy, BuysInBatchesOf999) {
    using Result = std::pair<Lines, std::string>;
    EXPECT_EQ(buy(BOTH, 999), (Result{{"2022(1, 2001, 95000014, 999)"}, "success"}));
    EXPECT_EQ(buy(BOTH, 2500),
              (Result{{"2022(1, 2001, 95000014, 999)", "2022(1, 2001, 95000014, 999)", "2022(1, 2001, 95000014, 502)"},
                      "success"}));
    EXPECT_EQ(buy(BOTH, 0), (Result{{}, "success"}));
}

TEST_F(AutoBuy, PaysInBoundIngotsOnlyWhenTheyCoverAll) {
    money(100'000, 50);
    EXPECT_EQ(buy(BOTH, 5).first, (Lines{"2022(1, 2001, 95000014, 5)"}));
    EXPECT_EQ(buy(BOTH, 6).first, (Lines{"2022(1, 1001, 95000014, 6)"}));
    // Sold for ingots only: the ingot mall's row, whatever the bound ingots would pay.
    EXPECT_EQ(buy(INGOT_ONLY, 1).first, (Lines{"2022(1, 1006, 95000157, 1)"}));
}

TEST_F(AutoBuy, TheQuestionPromisesBoundIngotsFirstOnlyWhereTheyCanPay) {
    // The wings' stage-up asked "（优先花费绑元）" over a material that only the ingot mall sells, and took ingots.
    const auto asked = [](uint32_t item, bool isCanBangYuanBuy) {
        ConsumerGuideLogic::AutoBuy(OTHER_SCREEN, item, 1, {}, {}, isCanBangYuanBuy);
        settle();
        return textOf("MessageBox/txtContent").find("优先花费绑元") != std::string::npos;
    };
    EXPECT_TRUE(asked(BOTH, true));
    EXPECT_FALSE(asked(BOTH, false));
    EXPECT_FALSE(asked(INGOT_ONLY, true));
    EXPECT_TRUE(textOf("MessageBox/txtContent").starts_with("花费[6BFF1B]25[-]元宝购买")) << "still the same price";
}

TEST_F(AutoBuy, ACountThatOverflowsThirtyTwoBitsIsNoBargain) {
    // 300 million at 10 ingots each comes to three billion, which 32 bits would take for less than nothing.
    money(2'000'000'000u, 0);
    EXPECT_EQ(buy(BOTH, 300'000'000), (std::pair<Lines, std::string>{{}, "failure"}));
}

TEST_F(AutoBuy, TheDailyLimitSwitchesMallsOnceAndTheBigCardLiftsIt) {
    using Result = std::pair<Lines, std::string>;
    net.receiveString(LIMIT_BUY, "1005-1|");
    EXPECT_EQ(buy(LIMITED, 1), (Result{{"2022(1, 1005, 95001046, 1)"}, "success"}));
    EXPECT_EQ(buy(LIMITED, 2), (Result{{}, "failure"}));
    cards->OnVipCardInfo(VipCardLogic::VIP_BIG_CARD + 1, 991231);
    EXPECT_EQ(buy(LIMITED, 2), (Result{{"2022(1, 1005, 95001046, 2)"}, "success"}));
}

TEST_F(AutoBuy, ARowMissingOrAQuestionDeclinedRunsTheFailure) {
    EXPECT_EQ(buy(KEY, 1).second, "failure") << "no price for it";
    EXPECT_EQ(buy(40001001, 1).second, "failure") << "no price either";
    // Another screen asks first; the purchase waits for the answer.
    EXPECT_EQ(buy(BOTH, 1, OTHER_SCREEN), (std::pair<Lines, std::string>{{}, ""}));
}

TEST_F(AutoBuy, AFullBagBuysNothingAndRunsTheFailure) {
    using Result = std::pair<Lines, std::string>;
    ItemTable& bag = items().itemPack;
    for (int slot = 0; slot < GameMain::playerInfo->packageCount(); ++slot) {
        bag[slot + 1] = ItemInfo::FromTypeID(10060000);
    }
    EXPECT_EQ(buy(INGOT_ONLY, 2), (Result{{}, "failure"})) << "a screen that goes on would claim a failed try";
    bag.erase(1);
    EXPECT_EQ(buy(INGOT_ONLY, 2), (Result{{"2022(1, 1006, 95000157, 2)"}, "success"}));
}

}  // namespace
}  // namespace jade::test
