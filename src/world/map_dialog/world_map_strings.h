#pragma once

#include <array>

namespace jade::WorldMapStrings {

/// The small map's two lists: on a boss map, then on any other.
inline constexpr std::array SMALL_MAP_STRINGS{"小  怪", "BOSS", "怪  物", "NPC"};
inline constexpr auto PER_HOUR = "{0}/小时";

}  // namespace jade::WorldMapStrings

namespace jade::OutOfSkyStrings {

/// {0} is a colour.
inline constexpr auto STRING_LEVEL = "[{0}]等级：[-]";
inline constexpr std::array STRING_MAP_NAME{"一层   太皇天", "二层   太明天", "三层   清明天", "四层   玄胎天",
                                            "五层   元明天", "六层   七曜天", "七层   虚无天", "八层   太极天"};

}  // namespace jade::OutOfSkyStrings
