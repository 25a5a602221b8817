#pragma once

#include "assets/data/db_helper.h"

/// The fight points of the maps on which auto fight goes from point to point.
namespace jade::HookUtils {

/// A point's id is its map's id times this, plus its number from 1.
inline constexpr int POINTS_PER_MAP = 100;

const RowList& GetAllHookData();
const RowList& GetHookDataOfMap(int64_t mapID);
/// Null when there is no such point.
Ref<Row> GetHookDataByID(int64_t id);

}  // namespace jade::HookUtils
