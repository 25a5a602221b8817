#pragma once

#include <array>

namespace jade::TurnTableStrings {

/// The cost line: [0] colour, coupon name, colour, coupons held; [1] colour, price, colour, ingots held.
inline constexpr std::array COUNSUME_ITEM{"[{0}]{1}X1[-] [{2}](拥有:{3})[-]", "[{0}]元宝X{1}[-] [{2}](拥有:{3})[-]"};
inline constexpr auto OPEN_TIME_NOTICE = "不在活动开放时间内";
/// Quality colour, item name, amount.
inline constexpr auto STRING_TO_SMOKE_USER = "[cda478]抽到[-][{0}]【{1}】[-]X[72f256]{2}[-]";
/// Player name, quality colour, item name, amount.
inline constexpr auto STRING_TO_SMOKE_ALL = "[72f256]{0}[-][cda478]抽到[-][{1}]【{2}】[-]X[72f256]{3}[-]";
/// Price, count, coupon name.
inline constexpr auto STRING_BUY_ITEM = "确定花费{0}元宝购买{1}个{2}？";
inline constexpr auto STRING_START_NOTICE = "确定消耗{0}张转盘抵用券抽奖{1}次？";
inline constexpr auto STRING_START_MONEY_NOTICE = "确定消耗{0}元宝抽奖{1}次？";
inline constexpr auto STRING_BAG_NO_PLACE = "背包空间不足{0}格";
inline constexpr std::array STRING_BTN_LABEL{"领取", "已领取"};
/// Spins, spins needed.
inline constexpr auto STRING_RECEIVE_TIMES = "[6bff1b]{0}/[-][bdd6ea]{1}[-]";
inline constexpr auto STRING_BUY_GIFT_NOTICE = "您的绑元不足！";
/// {0} the price: [0] in bound ingots, [1] in ingots.
inline constexpr std::array STRING_BUY_GIFT_CONFIRM{"确定花费{0}绑元购买抽奖券礼包吗？",
                                                    "确定花费{0}元宝购买抽奖券礼包吗？"};

}  // namespace jade::TurnTableStrings
