/*
 * Holds the texts of the pray panel, with numbered places that formatText fills.
 */
#pragma once

#include <array>

namespace jade::PrayStrings {

/// By kind − 1.
inline constexpr std::array<const char*, 2> STRING_PRAY_NAME{"铜币", "经验"};
inline constexpr auto STRING_FREE = "免费";
inline constexpr auto STRING_BY_ERR_NOTICE = "今日次数已用完，请大仙明日再来。";
inline constexpr auto STRING_BY_VIP_NOTICE = "您的VIP等级不足。";
// Takes the price first, then the yield joined with its kind's name.
inline constexpr auto STRING_TO_BUY_NOTICE = "花费[c][6bff1b]{0}[-]元宝获取[c][ff8916]{1}[-]？";
inline constexpr auto STRING_GET_RESOURCCE = "花费{0}元宝获得{1}";
inline constexpr auto STRING_GET_MAX_RES = "您已经达到{0}上限，请不要再点击了！";

}  // namespace jade::PrayStrings
