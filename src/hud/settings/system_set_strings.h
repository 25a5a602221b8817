/*
 * Chinese texts for entering an activation code: the prompt, the success notice and the errors.
 */
#pragma once

#include <array>

namespace jade::SystemSetStrings {

inline constexpr auto ACTIVATION_SUCCESS = "使用成功";
inline constexpr std::array ACTIVATION_STRING{
    /* 0 */ "在此输入激活码序列号",
    /* 1 */ "激活码格式错误",
    /* 2 */ "无效的激活码",
    /* 3 */ "背包剩余空间不够，无法领取激活码奖励",
};
// Taken by index, so reordering the table changes this text.
inline constexpr auto INVALID_CODE = ACTIVATION_STRING[2];
inline constexpr auto NO_ROOM_FOR_GIFT = ACTIVATION_STRING[3];

}  // namespace jade::SystemSetStrings
