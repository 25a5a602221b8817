#pragma once

#include <vector>

#include "core/value.h"

namespace jade {

/// The mount tables: types (also called skins), levels by total stars, and skin stars by type × 100 + star.
namespace RideUtils {
/// Every mount type row, in id order.
const std::vector<Ref<Row>>& GetRideTypeDatas();
/// Null for 0 and for a missing row.
Ref<Row> GetRideTypeData(int64_t rideTypeID);
/// By total stars.
Ref<Row> GetRideLevelAttrData(int32_t allStar);
Ref<Row> GetRideUnrealData(int32_t skinID);
/// The type ids of a skin kind (the column "array"), rising; empty for a kind without types.
const std::vector<int32_t>& GET_RIDE_ARRAY(int32_t array);
}  // namespace RideUtils

}  // namespace jade
