#pragma once

#include <array>

namespace jade::SpecialGiftBagStrings {

inline constexpr auto STRING_BUY_NOTICE = "确定消耗{0}元宝购买礼包吗？";
/// The dialog's gift tab when one bag is on sale, then the numbered ones.
inline constexpr std::array STRING_GIFT_NAME{"特惠礼包",       "特惠礼包\n(一)", "特惠礼包\n(二)",
                                             "特惠礼包\n(三)", "特惠礼包\n(四)", "特惠礼包\n(五)"};
inline constexpr auto LEFT_TIME = "[bdd6ea]礼包售卖时间剩余：[6bff1b]{0}";
inline constexpr auto ACTIVITY_OVER_NOTICE = "活动已结束";

}  // namespace jade::SpecialGiftBagStrings
