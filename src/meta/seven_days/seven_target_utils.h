#pragma once

#include <map>
#include <vector>

#include "assets/data/db_helper.h"

namespace jade {

/// Cached readers of the seven-day targets table. An activity T owns the ids T*100 (its header row: day, order,
/// name, opening) to T*100+99 (its targets in order). Every cache lives for the whole process.
namespace SevenTargetUtils {

inline constexpr int ROWS_PER_ACTIVITY = 100;
inline constexpr int DAY_COUNT = 7;

/// Reads the whole table once a process, grouped by activity.
void InitActivityInfos();
/// Rebuilds the days' activity lists and the largest counts; at each first login.
void InitActivityIdDict();

/// The activity's rows, header first; empty for 0 and for an activity without rows (asked again next time).
const RowList& GetActivityInfos(int activityType);
const RowList& GetActivityInfos(int day, int task);
/// Only the "activitytype" and "openvalue" columns.
const RowList& GetActivitySimpleInfos(int activityType);
/// The activity's rows less the header; 0 without rows.
int GetTargetItemCount(int activityType);
/// The activity at position `task` (from 1) of `day`; 1 for a day outside 1 to 7 or a task below 1.
int GetActivityType(int day, int task);
/// A copy of the day's activities; day 1's for a day outside 1 to 7.
std::vector<int> GetActivityTypes(int day);
int GetTaskCount(int day);
/// The first day that holds the activity; 1 when none does.
int GetDayByActivityType(int activityType);
/// The activity's position (from 1) in its day; 1 when not found.
int GetTaskByActivityType(int activityType);

/// Day 1 to 7 -> the day's activities in "sort" order.
const std::map<int, std::vector<int>>& ACTIVITY_ID_DICT();
/// Every activity, day 1's first, each day's in "sort" order.
const std::vector<int>& ACTIVITY_ID_LIST();
/// The most targets of one activity, and the most activities of one day. They only grow.
int TARGET_ITEM_MAX_COUNT();
int TASK_MAX_COUNT();

/// Forgets everything, for tests that load other tables.
void clearCaches();

}  // namespace SevenTargetUtils

}  // namespace jade
