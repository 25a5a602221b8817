#pragma once

namespace jade::PillStrings {

inline constexpr auto STR_NAME_IN_COLOR = "[{0}]{1}";
inline constexpr auto STR_FLAT_GAIN = "+{0}";
inline constexpr auto STR_PERCENT_GAIN = "+{0}%";
/// When the pills of the stage are all used.
inline constexpr auto STR_NO_MORE_PILLS = "当前等阶无法再喂食丹药";

}  // namespace jade::PillStrings
