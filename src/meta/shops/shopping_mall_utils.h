#pragma once

#include <string_view>

#include "core/value.h"

/// The mall's goods by their row or by the item they sell; null where there is none. Rows found are kept, misses are
/// asked for again.
namespace jade::ShoppingMallUtils {

inline constexpr int COST_INGOTS = 1, COST_BOUND_INGOTS = 2;

/// The row that sells an item for ingots (cost type 1) or bound ingots (2).
Ref<Row> GetShoppingMallDataByItemType(int itemTypeId, int costType);
Ref<Row> GetShoppingMallDataByItemType(std::string_view itemTypeId, std::string_view costType);
Ref<Row> GetShoppingMallData(int id);
Ref<Row> GetShoppingMallData(std::string_view id);

}  // namespace jade::ShoppingMallUtils
