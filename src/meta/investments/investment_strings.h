#pragma once

#include <array>

namespace jade::InvestmentStrings {

/// The tier's level.
inline constexpr auto STRING_NEED_LEVEL = "等级达到{0}级领取";
/// Claim button: claimable, level too low, plan not bought.
inline constexpr std::array STRING_BTN_LABEL{"领  取", "等级不足", "不可领"};
/// Buy button: the fund and the financing not bought, then bought.
inline constexpr std::array STRING_PANEL_BTN_LABEL{"购  买", "投  资", "已购买", "已投资"};
/// The verb of the confirm text, by plan.
inline constexpr std::array STRING_BUY_CONFIRM_CONTENT{"购买", "投资"};
/// Price, verb.
inline constexpr auto STRING_BUY_NOTICE = "确定消耗{0}元宝{1}吗？";
/// What was gained; the resource recovery's message.
inline constexpr auto STRING_GET_NOTICE = "获得{0}";

}  // namespace jade::InvestmentStrings
