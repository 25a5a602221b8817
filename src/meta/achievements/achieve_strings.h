/*
 * Display texts picked by index, so entries must keep their places: stage rows use ACHIEVE_STRING
 * 4 and 5 for finished and unfinished.
 */
#pragma once

#include <array>

namespace jade::AchieveStrings {

inline constexpr std::array ACHIEVE_STRING{
    "成就点数不够", "当前无可领取成就", "背包格子不够，无法领取", "Lv.", "[1/1]",
    "[0/1]",        "{0}秒后自动关闭",  "可领取{0}点成就",
};
inline constexpr std::array ACHIEVE_NAME_STRING{"成长", "日常副本", "日常活动", "综合"};
inline constexpr std::array ACHIEVE_ATTRIB{"[bdd6ea]攻击:     [-]", "[bdd6ea]防御:     [-]", "[bdd6ea]生命:     [-]"};

inline constexpr auto ERROR_NO_GROUP_BUTTON = "Error:UI未到成就栏按钮";

}  // namespace jade::AchieveStrings
