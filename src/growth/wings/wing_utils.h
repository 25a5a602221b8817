#pragma once

#include <vector>

#include "core/value.h"

namespace jade {

/// The wing tables: levels 1..39, and skins by type × 100 + star.
namespace WingUtils {
/// Null for a missing row.
Ref<Row> GetWingData(int64_t level);
/// Null for 0 and for a missing row.
Ref<Row> GetWingUnrealData(int64_t skinID);
/// The skin types of a list ("array"), in row order; empty for a list without rows.
const std::vector<int32_t>& GET_WING_ARRAY(int32_t array);
/// The special skins' rows (id above 10000), id and name only.
std::vector<Ref<Row>> GetAllWingUnrealData();

int OrderOf(int level);
int StarOf(int level);
}  // namespace WingUtils

}  // namespace jade
