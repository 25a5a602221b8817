#pragma once

#include <array>

/// The texts of the dragon's and the recharge rebate's tier cells, which the open-server panels share.
namespace jade::RebateAndDragonStrings {

/// The notice, and the threshold ({0} the amount).
inline constexpr std::array STRINGS_EMONEY_NOTICE{"累计充值", "{0}元宝"};
/// Below the threshold, and claimable (two blanks between the characters).
inline constexpr std::array STRINGS_RECEIVE_STATUS{"[ffffff]未达成[-]", "[ffffff]领  取[-]"};
inline constexpr auto STRINGS_OVER_NOTICE = "活动已结束";
/// The dragon come, then the dragon wing.
inline constexpr std::array STRINGS_ACTIVITY_TAB_TYPE{"神龙降临", "神龙之翼"};

inline constexpr auto STRING_CRAZY_LEVEL_UP_AWARD = "[bdd6ea]等级达到[-][6bff1b]{0}级[-][bdd6ea]领取[-]";
/// Level too low, claim, unlimited count.
inline constexpr std::array STRING_CRAZY_LEVEL_UP_BTN_LABEL{"未达成", "领  取", "无限"};

}  // namespace jade::RebateAndDragonStrings
