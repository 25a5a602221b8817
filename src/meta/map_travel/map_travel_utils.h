#pragma once

#include <string>
#include <vector>

#include "core/value.h"

namespace jade::MapTravelUtils {

/// The collection's row, or null. A miss is not remembered.
Ref<Row> GetMapTravelData(int64_t id);
/// Every row, loaded once. The list is shared: the panel sorts it by need level in place.
std::vector<Ref<Row>>& GetAllMapTravelData();

/// The per-slot column of slot `slot` (1 to 5): "needitem" and 3 read "needitem3".
int32_t slotValue(const Ref<Row>& row, const char* column, int slot);

}  // namespace jade::MapTravelUtils
