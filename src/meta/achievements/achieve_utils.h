#pragma once

#include <cstdint>
#include <vector>

#include "core/value.h"

namespace jade::AchieveUtils {

/// Rows found are kept for the process's life; a miss is asked again.
Ref<Row> GetAchieveData(int id);
Ref<Row> GetAchieveData(int type, int level);
int BuildAchieveID(int type, int level);
Ref<Row> GetAchieveAttribData(int level);
Ref<Row> GetSumAchieveData(int sort);
/// The group's cell titles in cell order; empty when the group has none.
std::vector<Ref<Row>> GetAchieveListNameData(int sort);
/// The cell's stage rows in table order.
std::vector<Ref<Row>> GetDataBySortAndList(int sort, int list);
/// Reports a fight power that reached the target of the type's stage in progress.
void UpdateFightPower(int64_t fightPower, int achieveType);
/// Forgets the cached rows, for tests that load other tables.
void clearCaches();

}  // namespace jade::AchieveUtils
