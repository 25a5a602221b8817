#pragma once

#include <vector>

#include "assets/data/db_helper.h"

namespace jade {

/// The readers of the god-travel steps (`client_godchallenge`, one row a step, nine a level). Rows once found are
/// kept for the life of the process; a lookup that finds none asks again.
namespace GodTravelUtils {

/// Every step, in the table's order.
RowList GetAllGodTraData();
Ref<Row> GetGodTraByID(int id);
/// The level's steps by ascending id; empty when the level has none.
const RowList& GetGodTraByLevel(int level);
Ref<Row> GetGodTraByDuplicate(int64_t configID);
/// The dungeon id of every step.
std::vector<int> GetGodTravelDuplicateIDs();
/// The privilege row that counts the challenges each VIP level may buy.
Ref<Row> GetGodTravelChallengeTimes();

}  // namespace GodTravelUtils
}  // namespace jade
