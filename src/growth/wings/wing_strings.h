#pragma once

#include <array>

namespace jade {

/// The wing system's texts. 神翼 is its name.
namespace WingStrings {
inline constexpr auto SYSTEM_NAME = "神翼";
inline constexpr std::array<const char*, 3> TOGGLE_TOP_NAME{"进阶", "幻化", "洗练"};
inline constexpr std::array<const char*, 2> TOGGLE_UNREAL_NAME{"常规幻化", "特殊幻化"};
inline constexpr std::array<const char*, 16> PANEL_STRINGS{
    "战斗力：{0}",
    "自动进阶",
    "取消",
    "幻化中",
    "获得条件：",
    "神翼{0}阶，可获得",
    "幻化已升至满星",
    "幻化未激活",
    "满星增加神翼全属性{0}%",
    "总战斗力：{0}",
    "祝福值降低30%：24小时后",
    "祝福值降低30%：{0}",
    "本阶不降低祝福值",
    "[f53914]祝福值降低: {0}[-]",
    "神翼4阶才可使用神翼神化丹！",
    "神翼6阶才可使用神翼入魔丹",
};
/// By order 1..12; entry 0 is empty.
inline constexpr std::array<const char*, 13> WING_LEVEL_NAME{"",     "一阶", "二阶", "三阶", "四阶",   "五阶",  "六阶",
                                                             "七阶", "八阶", "九阶", "十阶", "十一阶", "十二阶"};
inline constexpr std::array<const char*, 13> WING_LEVEL_NAME_SPACE{
    "",       "一\n阶", "二\n阶", "三\n阶", "四\n阶",     "五\n阶",    "六\n阶",
    "七\n阶", "八\n阶", "九\n阶", "十\n阶", "十\n一\n阶", "十\n二\n阶"};
/// The wish gained by a try: ordinary, from 10, from 20, and above the level row's "max".
inline constexpr std::array<const char*, 4> WING_UPLEVEV_STRING{
    "[ffff66]祝福值[-][00ff00]+{0}[-]",
    "[ffff66]好运降临，本次神翼祝福值[-][0AE9FF]+{0}[-]",
    "[ffff66]洪福齐天，神翼升阶竟获得了[-][C019FF]+{0}点祝福值[-]",
    "[ff3838]昊天祝福！本次升阶获得额外祝福，祝福值[-][ff8916]+{0}[-]",
};
}  // namespace WingStrings

}  // namespace jade
