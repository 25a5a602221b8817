#pragma once

#include <array>

namespace jade::DailyInvestStrings {

/// Purchase failed, claim failed; the last two are the scripts' to show.
inline constexpr std::array STRINGS_ERRORS{"购买失败！", "领取失败！", "无法领取奖励！", "活动已过期"};
/// Price, the plan's name.
inline constexpr auto BUY_CONFIRM_STRING_MODEL = "是否花费{0}元宝购买{1}投资？";
inline constexpr std::array AWARDS_DAYS{"第一天", "第二天", "第三天", "第四天", "第五天", "第六天", "第七天"};
/// Day button: not claimable, claim.
inline constexpr std::array STRINGS_BTN_LABEL{"不可领取", "领  取"};
/// Beside the buy button: bought, sale time left.
inline constexpr std::array INVEST_TIME_NOTICE{"已投资", "投资剩余时间："};
inline constexpr std::array TIME_CONST{"{0}小时", "{0}分钟"};
inline constexpr auto STRING_LABEL_INVEST = "立即投资";
/// The event that carries every reply to the scripts.
inline constexpr auto DAILY_INVEST_MSG = "daily_invest_msg";

}  // namespace jade::DailyInvestStrings
