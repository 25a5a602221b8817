#pragma once

#include "assets/data/db_helper.h"

/// The table of the effects that stand on maps.
namespace jade::MapEffectUtils {

const RowList& GetMapEffectDatasBy(int64_t mapID);
/// By the row's id, as a number or its text; null when there is none.
Ref<Row> GetMapEffectData(const Value& id);

}  // namespace jade::MapEffectUtils
