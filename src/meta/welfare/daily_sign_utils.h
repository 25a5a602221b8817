#pragma once

#include <string>
#include <vector>

#include "assets/data/db_helper.h"

namespace jade::DailySignUtils {

/// The reward of each day of a month, day 1 first; empty while the table has no rows.
const RowList& GetSignAward();
/// The items of cumulative award `index` + 1, each "id*count"; empty for an index outside 0 to 5.
std::vector<std::string> GetAwardInfo(int index);

}  // namespace jade::DailySignUtils
