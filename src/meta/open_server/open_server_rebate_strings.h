/*
 * Holds the captions, notices and sprite or text patterns of the rebate screens, with {0} marking
 * where a value is put in.
 */
#pragma once

#include <array>

namespace jade::OpenServerRebateStrings {

/// The claim button's caption for a target that is unreached, claimable, claimed.
inline constexpr std::array STRINGS_RECEIVE_STATUS{"领取奖励", "领取奖励", "已领取"};
inline constexpr auto CANNOT_GET = "未达到要求，不可领取";
inline constexpr auto ALREADY_GET = "已领取，不可重复领取";
inline constexpr auto BAG_NO_PLACE = "背包空余格子不足，无法领取奖励";
inline constexpr auto ACTIVITY_IS_OVER = "\n活动：{0}已结束\t";
inline constexpr auto ACTIVITY_IS_GOING = "\n活动：{0}进行中\t";
inline constexpr auto ACTIVITY_NOT_START_YET = "\n活动：{0}未开始\t";
// The position equals the number, from 0 to 10. GetCharacterByNumber indexes it directly, so the
// order and all eleven entries must stay.
inline constexpr std::array NUMBER_TO_CHARACTER{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
inline constexpr auto ENABLE_BUTTON_SPRITE = "sc_bt2";
inline constexpr auto DISABLE_BUTTON_SPRITE = "sc_bt3";
inline constexpr auto NUMBER_SPRITE_FORMAT = "jj_{0}";
inline constexpr auto TYPE_SPRITE_FORMAT = "jj_id_{0}";
inline constexpr auto MODEL_RANK_FORMAT = "{0}阶";

}  // namespace jade::OpenServerRebateStrings
