/*
 * Keeps the skill texts in one array and names those that the client uses. A name is just a fixed
 * position, so a text inserted in the middle would shift the later ones for client and scripts
 * alike; new texts belong at the end.
 */
#pragma once

#include <array>

namespace jade::SkillStrings {

inline constexpr std::array SKILL_LIST_ITEM_STRING{
    "单体",
    "范围",
    "近",
    "中",
    "远",
    "增加{0}",
    "减少{0}",
    "{0}秒",
    "[fd472f]未学习",
    "[bdd6ea]等级:  [-][6bff1b]{0}[-][bdd6ea]/{1}[-]",
    "[bdd6ea]等级:  [-][6bff1b]{0}/{1}[-]",
    "[{0}]{1}",
    "角色等级不足",
    "角色铜币不够",
    "请选择你要升级的技能",
    "{0}级",
    "技能等级已满，无法继续升级",
};

// Scripts go by position; the client by these names.
inline constexpr auto KIND_SINGLE = SKILL_LIST_ITEM_STRING[0];
inline constexpr auto KIND_AREA = SKILL_LIST_ITEM_STRING[1];
inline constexpr auto NEAR = SKILL_LIST_ITEM_STRING[2];
inline constexpr auto MIDDLE = SKILL_LIST_ITEM_STRING[3];
inline constexpr auto FAR = SKILL_LIST_ITEM_STRING[4];
// Positions 5 and 6, the texts for an increase and a decrease, have no name here, hence the jump
// from 4 to 7.
inline constexpr auto SECONDS = SKILL_LIST_ITEM_STRING[7];
inline constexpr auto NOT_LEARNED = SKILL_LIST_ITEM_STRING[8];
inline constexpr auto LEVEL_OF = SKILL_LIST_ITEM_STRING[9];
// Differs from LEVEL_OF in its tags: here both numbers share one pair, there the second has its
// own.
inline constexpr auto CELL_LEVEL_OF = SKILL_LIST_ITEM_STRING[10];
inline constexpr auto COLORED = SKILL_LIST_ITEM_STRING[11];
inline constexpr auto LEVEL_TOO_LOW = SKILL_LIST_ITEM_STRING[12];
inline constexpr auto NO_COPPER = SKILL_LIST_ITEM_STRING[13];
inline constexpr auto NOTHING_SELECTED = SKILL_LIST_ITEM_STRING[14];
inline constexpr auto LEVEL_NUMBER = SKILL_LIST_ITEM_STRING[15];
inline constexpr auto AT_LAST_LEVEL = SKILL_LIST_ITEM_STRING[16];

}  // namespace jade::SkillStrings
