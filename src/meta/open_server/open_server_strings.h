#pragma once

#include <array>

namespace jade::RebateAndDragonStrings {

inline constexpr auto STRING_CRAZY_LEVEL_UP_AWARD = "[bdd6ea]等级达到[-][6bff1b]{0}级[-][bdd6ea]领取[-]";
/// Level too low, claim, unlimited count.
inline constexpr std::array STRING_CRAZY_LEVEL_UP_BTN_LABEL{"未达成", "领  取", "无限"};
inline constexpr auto STRINGS_OVER_NOTICE = "活动已结束";

}  // namespace jade::RebateAndDragonStrings
