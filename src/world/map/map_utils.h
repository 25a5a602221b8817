#pragma once

#include "assets/data/db_helper.h"

/// The tables that describe the maps. A map id is a table id, as a number or its text.
namespace jade::MapUtils {

/// Null for 0, and when there is no such row.
Ref<Row> GetMapData(const Value& mapID);
/// The rows of the open world's maps, which are read in one query.
const RowList& ReadAllMapDatas();

/// The transports that lead from a map to others, in the table's order.
const RowList& GetMapTransPoint(const Value& mapID);
/// The jumps within a map.
const RowList& GetMapJump(const Value& mapID);
/// What to load before entering a map.
const RowList& GetMapPreloadAssets(const Value& mapID);

}  // namespace jade::MapUtils
