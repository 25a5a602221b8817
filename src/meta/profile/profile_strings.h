/*
 * Holds the display texts of the profile panel as compile-time tables, with index constants that
 * name slots in the first two. The order of entries is therefore part of the contract: moving a
 * text means moving its constant too. Placeholders such as {0} are filled in by the user of the
 * text, and [rrggbb]...[-] pairs colour the part between them.
 */
#pragma once

#include <array>
#include <string_view>

namespace jade::ProfileStrings {

inline constexpr std::array<std::string_view, 16> PROFILE_PANEL_STRINGS{
    "名称：{0}",
    "配偶：{0}",
    "仙盟：{0}",
    "PK值：{0}",
    "已满级",
    "{0}万/{1}万",
    "无",
    "时装",
    "神器",
    "坐骑",
    "神翼",
    "神将",
    "神甲",
    "阵营：无",
    "阵营：[c][fff22a]【仙】[-]",
    "阵营：[c][a524ff]【妖】[-]",
};
// Slots of PROFILE_PANEL_STRINGS. Slot 5, the "{0}万/{1}万" template, has no name here, so the
// numbers jump from 4 to 6.
inline constexpr size_t NAME_LINE = 0, SPOUSE_LINE = 1, GUILD_LINE = 2, PK_LINE = 3, FULL_LEVEL = 4, NOBODY = 6;
inline constexpr size_t FASHION_TITLE = 7, GOD_WEAPON_TITLE = 8, RIDE_TITLE = 9, WING_TITLE = 10, PET_TITLE = 11,
                        HALLOWS_TITLE = 12, NO_CAMP = 13, CAMP_ONE = 14, CAMP_TWO = 15;

inline constexpr std::array<std::string_view, 10> MESSAGE_TIP_STRINGS{
    "坐骑系统尚未开启！", "尚未拥有神翼！",     "玩家神将未出战，无法开启",
    "尚未开启神甲",       "尚未激活任何神器！", "神甲系统暂未开放！",
    "尚未开启",           "尚未开启",           "尚未开启",
    "尚未开启",
};
inline constexpr size_t NO_RIDE = 0, NO_WING = 1, NO_PET = 2, NO_HALLOWS = 3, NO_GOD_WEAPON = 4;
// These slots hold the same text today, yet each case keeps its own, so one can be reworded alone.
inline constexpr size_t OTHER_NO_WING = 6, OTHER_NO_HALLOWS = 8, OTHER_NO_GOD_WEAPON = 9;

inline constexpr std::string_view PK_DESCTIPE_STRINGS =
    "[bdd6ea]每次击杀白名玩家，增加[72f256]10[-]点pk值\n\n每在线[72f256]6分[-]钟减少1点pk值\n\n"
    "当达到[72f256]100[-]点pk值时，名字会变红，任何人都可无惩罚对其攻击\n\n"
    "红名会受降低属性的惩罚，pk值越高，惩罚惩罚越重\n\n活动地图、世界BOSS、天外天等地图击杀玩家不会增加pk值[-]";

inline constexpr std::array<std::string_view, 3> WORLD_LEVEL_STRINGS{
    "[bdd6ea]玩家等级达到[72f256]36[-]级时开启世界等级\n\n低于世界等级一定等级时，获得打怪经验加成[-]",
    "[bdd6ea]当前世界等级：[-][6bff1b]{0}级[-]",
    "[bdd6ea]当前经验加成：[-][6bff1b]{0}%[-]",
};

// Indexed from zero: entry 0 is 觉醒零重, entry 3 is 觉醒三重, and 14 is the last valid index.
inline constexpr std::array<std::string_view, 15> PET_AWAKE_LEVEL_STRINGS{
    "觉醒零重", "觉醒一重", "觉醒二重", "觉醒三重",   "觉醒四重",   "觉醒五重",   "觉醒六重",   "觉醒七重",
    "觉醒八重", "觉醒九重", "觉醒十重", "觉醒十一重", "觉醒十二重", "觉醒十三重", "觉醒十四重",
};

inline constexpr std::array<std::string_view, 6> COMMON_OVERVIEW_TIP_STRINGS{
    "[edc790]共激活{0}([6bff1b]{1}[-]/{2})[-]",
    "[bdd6ea]{0}[-]",
    "[6bff1b]已激活[-]",
    "[bdd6ea]{0}[-]",
    "[FF0000]未激活[-]",
    "总战力：{0}",
};

inline constexpr std::array<std::string_view, 3> FASHION_OVERVIEW_TIP_STRINGS{
    "总战力：{0}",
    "[bdd6ea]套装收集：[-][ffe9ac]{0}/{1}[-]",
    "[bdd6ea]当前外形：[-][ffe9ac]{0}[-]",
};

/// A special attribute's name, and its description under it.
inline constexpr std::string_view PROPERTY_NAME = "{0}：";
inline constexpr std::string_view PROPERTY_DESCRIPTION = "[edc790]{0}[-]\n[bdd6ea]{1}[-]";

}  // namespace jade::ProfileStrings
