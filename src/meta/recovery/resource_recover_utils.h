#pragma once

#include "assets/data/db_helper.h"

namespace jade::ResourceRecoverUtils {

inline constexpr const char* SQL_BY_RECOVER = "select * from client_findresources";

/// The table's rows, in its order.
const RowList& GetRecoverInfo();
/// The row of an activity, or null.
Ref<Row> GetRecoverRow(int32_t activityId);
/// The bracket of `level` among the row's ascending thresholds: the last one not above it; none below the first.
std::optional<size_t> bracketOf(const Ref<Row>& row, int32_t level);

}  // namespace jade::ResourceRecoverUtils
