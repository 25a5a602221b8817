#pragma once

#include <array>

namespace jade::DailySignStrings {

/// The sign button's captions: sign, sign again from VIP 4, make up a missed day, signed.
inline constexpr std::array<const char*, 4> STRING_SIGN_STATUS_TEXT{"签到", "V4再领一次", "补签", "已签"};
inline constexpr auto STRING_NOTICE_BUY_CARD = "购买尊享大月卡，即可无限补签";
inline constexpr auto STRING_NOTICE_BUY_VIP = "达到VIP4，每天可多领一次签到奖励";
inline constexpr auto STRING_LABEL_RECEIVE = "[{0}]领  取[-]";

}  // namespace jade::DailySignStrings
