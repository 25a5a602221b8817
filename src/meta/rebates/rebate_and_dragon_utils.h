#pragma once

#include <array>

#include "assets/data/db_helper.h"

/// The tiers of the recharge rebate, the dragon come and the dragon wing.
namespace jade::RebateAndDragonUtils {

/// The first row of cycle day 1 to 7: the day's activity id times 100.
inline constexpr std::array BATTLE_TYPE_PRIORITY{2300, 2400, 2500, 2600, 2700, 2800, 2900};
inline constexpr auto SQL_BY_REBATE = "select * from client_zr_base_circulateact where id between {0} and {1}";
inline constexpr auto SQL_BY_DRAGON = "select * from client_zr_base_dragoncome where id = {0}";
inline constexpr auto SQL_BY_DRAGON_WING = "select * from client_zr_base_openactivity where id between {0} and {1} ";
/// The rows after the head row that a day of the recharge rebate may have.
inline constexpr int REBATE_ROWS_A_DAY = 9;
inline constexpr int DRAGONCOME_OPENSERVER = 8000101;
inline constexpr int DRAGON_WING_FIRST_ROW = 4600, DRAGON_WING_ROWS = 20;

/// The head row (its "desc" the rule) and the tiers of a cycle day, 1 to 7; empty for any other day. Read afresh.
const RowList& GetRebateInfos(int day);
/// The dragon-come row, or nothing.
const RowList& GetDragonInfos();
/// The dragon wing's head row and its tiers, in ascending id.
const RowList& GetDragonWingDatas();

}  // namespace jade::RebateAndDragonUtils
