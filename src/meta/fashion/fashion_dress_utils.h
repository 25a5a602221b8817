#pragma once

#include <vector>

#include "core/ordered_map.h"
#include "core/value.h"

namespace jade::FashionDressUtils {

/// The dress table is read whole at the first look-up. The id is a number or its text, which may be empty.
Ref<Row> GetData(const Value& dressID);
/// Every dress row, in the order of the table's "rank". The first reading fixes the order; later readings refresh the
/// rows in place and append new ids.
const OrderedMap<std::string, Ref<Row>>& ReadAllFashionDressDatasOrderByRank();
/// The rows of the suit ids, in the table's order; empty while the table has none, and then asked again.
const std::vector<Ref<Row>>& ReadAllFashionSuitID();
/// A miss is asked again.
Ref<Row> GetSuitData(const std::string& suitID);
/// The id and name of the activity dresses, read anew on every call.
std::vector<Ref<Row>> GetAllActivityFashionData();

}  // namespace jade::FashionDressUtils
