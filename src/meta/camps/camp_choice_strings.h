#pragma once

#include <array>

namespace jade::CampChoiceStrings {

/// By camp 0, 1, 2.
inline constexpr std::array SYS_CAMP_STRING{"无", "仙", "妖"};
inline constexpr auto CAMP_CHOICE_STRING = "欢迎您加入{0}阵营";
/// Followed by the button's index: "zy_bg1" to "zy_bg3".
inline constexpr auto CAMP_CHOICE_BTN_BG = "zy_bg";
inline constexpr auto CAMP_CHOICE_TITLE_BG = "zy_wz_bg";
inline constexpr auto OPEN_CAMPCHOOSE = "c_zhenyingtubiao";

}  // namespace jade::CampChoiceStrings
