/*
 * Keeps the texts of the rank views. Each `Index` enumerator is its text's position in
 * `RANK_STRINGS`, so both lists must change together: `NO_DATA` is 3 and picks the fourth text.
 */
#pragma once

#include <array>

namespace jade::RankStrings {

inline constexpr std::array RANK_STRINGS{
    "[bdd6ea]未上榜[-]",
    "[fff22a]{0}名[-]",
    "虚位以待",
    "暂无数据",
    "我的战力: ",
    "通关关数: ",
    "战力: {0}",
    "通关关数: {0}",
    "仙盟战力: ",
    "装备有{0}条附魔属性 ([00FF00]{1}[-]/{2})",
    "装备有{0}条附魔属性 ([ff3838]{1}[-]/{2})",
    "[bdd6ea]{0}  +{1}",
    "[8F8F8F]{0}  +{1}",
};

enum Index : size_t {
    NOT_RANKED,
    RANK_NUMBER,
    EMPTY_NAME,
    NO_DATA,
    MY_FIGHT_POWER,
    MY_FLOORS,
    ROW_FIGHT_POWER,
    ROW_FLOORS,
    MY_GUILD_FIGHT_POWER,
    ENHANCE_HEAD_MET,
    ENHANCE_HEAD_SHORT,
    ENHANCE_LINE_ON,
    ENHANCE_LINE_OFF,
};

}  // namespace jade::RankStrings
