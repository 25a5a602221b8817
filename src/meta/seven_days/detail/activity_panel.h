/*
 * Gives access to the living logic, which has to exist at the call, and to a table row by
 * position, with null for a type without rows or a position past the end.
 */
#pragma once

// What the seven-day page and its rows share.

#include "assets/data/db_helper.h"
#include "meta/seven_days/seven_day_activity_logic.h"
#include "meta/seven_days/seven_day_activity_utils.h"

namespace jade::seven_day_panel {

inline SevenDayActivityLogic& logic() {
    return *SevenDayActivityLogic::instance.lock();
}

inline Ref<Row> rowOf(int activityType, size_t position) {
    const RowList* rows = SevenDayActivityUtils::GetActivityInfos(activityType);
    return rows && position < rows->size() ? (*rows)[position] : nullptr;
}

}  // namespace jade::seven_day_panel
