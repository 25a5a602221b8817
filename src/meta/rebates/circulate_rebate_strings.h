#pragma once

#include <array>

/// The texts of the circulating rebate's cells, which the open-server rebate cells share.
namespace jade::CirculateRebateStrings {

/// The threshold inside a target's description.
inline constexpr auto AWARD_ITEM_NEED_FORMAT = "[c][BDD6EAFF][c][d5c557]{0}[-][-]";
/// The amount still missing inside a target's progress line.
inline constexpr auto AWARD_ITEM_NOW_NEED_FORMAT = "[c][BDD6EAFF][c][72f256]{0}[-][-]";
/// The measure's label {0} and the hero's value {1}.
inline constexpr auto MY_VALUE_FORMAT = "[bdd6ea]{0}[-][c][fff22a]{1}[-]";
/// Not yet reached, and claimable (two blanks between the characters).
inline constexpr std::array AWARD_ITEM_STATUS{"[ffffff]未达成[-]", "[ffffff]领  取[-]"};

}  // namespace jade::CirculateRebateStrings
