/*
 * Display texts of the seven-day targets, fixed at compile time: {0} marks the place a formatted
 * value takes, and the bracketed codes are colour markup that travels inside the string.
 */
#pragma once

namespace jade::SevenTargetStrings {

inline constexpr auto SEVEN_TARGET_ERROR = "未到活动日期，活动未开启";
inline constexpr auto PROGRESS_VALUE = "[6bff1b]进度值：{0}";
inline constexpr auto GAIN_TIPS_NOTCOMPLETE = "未达成目标，不可以领取";
inline constexpr auto GAIN_TIPS_GAINED = "已领取，不可重复领取";
inline constexpr auto GAIN_TIPS_PACKAGE_NOT_ENOUGH = "背包空余格子不足，无法领取";
inline constexpr auto ACTIVITY_WAITCLOSE = "后结束";
inline constexpr auto ACTIVITY_CLOSE = "已结束";
inline constexpr auto TARGTE_ITEM_MYVALUE_COLOR = "[c][6bff1b]{0}[-]";
inline constexpr auto TARGET_ITEM_MYVALUE_ROWCOLOR = "[c][bdd6ea]{0}[-]";

}  // namespace jade::SevenTargetStrings
