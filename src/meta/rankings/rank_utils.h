#pragma once

#include "assets/data/db_helper.h"

namespace jade::RankUtils {

/// The `client_rank` row of a rank id, or null. A miss is asked again at the next call.
Ref<Row> GetRankData(int id);
/// Its "group" column; 0 without a row.
int GetRankGroup(int id);

}  // namespace jade::RankUtils
