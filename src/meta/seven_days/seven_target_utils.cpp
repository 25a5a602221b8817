/*
 * Reads the targets table by activity and answers which activities belong to which day, keeping
 * the results in one process-wide set of caches. InitActivityInfos loads the table in bulk, and
 * InitActivityIdDict then builds the day lists and the largest counts from the header rows. The
 * day and task lookups read those lists alone, so before InitActivityIdDict has run they give
 * their fallbacks. The row readers need no setup, because they query an activity on first demand.
 */
#include "meta/seven_days/seven_target_utils.h"

#include <algorithm>
#include <unordered_map>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"

namespace jade::SevenTargetUtils {
namespace {

// The targets must follow their header in id order, which the table's own order need not give.
constexpr auto SQL_SEVENTARGET = "select * from client_seventarget where id >= ? and id <= ? order by id";
constexpr auto SQL_SEVENTARGET_ALL = "select * from client_seventarget order by id";
constexpr auto SQL_SEVENTARGET_SIMPLE =
    "select activitytype, openvalue from client_seventarget where id between ? and ? order by id";
// Headers are the ids divisible by 100, so the number here has to agree with ROWS_PER_ACTIVITY.
constexpr auto SQL_SEVENTARGET_MAIN =
    "select id, main, sort from client_seventarget where id % 100 = 0 ORDER BY sort ASC";

// The readers return references, so the empty answer needs an object that outlives the call.
const RowList NO_ROWS;

struct Caches {
    std::unordered_map<int, RowList> activityInfos;
    std::unordered_map<int, RowList> activityInfosSimple;
    std::unordered_map<int, int> targetCount;
    bool isAllQueried = false;
    std::map<int, std::vector<int>> idDict;
    std::vector<int> idList;
    int targetItemMaxCount = 0;
    int taskMaxCount = 0;
};

Caches& caches() {
    static Caches instance;
    return instance;
}

const RowList& cachedRows(std::unordered_map<int, RowList>& cache, const char* sql, int activityType) {
    if (activityType == 0) return NO_ROWS;
    if (const auto found = cache.find(activityType); found != cache.end()) return found->second;
    // Activity 12 covers ids 1200 to 1299; both bounds are inclusive in the queries, hence the -1.
    const int first = activityType * ROWS_PER_ACTIVITY;
    RowList rows = GameDB::db->ExecuteQuery(sql, {first, first + ROWS_PER_ACTIVITY - 1});
    if (rows.empty()) return NO_ROWS;
    // A found activity is stored and returned by reference; adding other activities to the map
    // leaves that reference valid, clearCaches does not.
    return cache[activityType] = std::move(rows);
}

bool validDay(int day) {
    return day >= 1 && day <= DAY_COUNT;
}

}  // namespace

// Rows are appended to whatever the map holds, so this belongs before the first GetActivityInfos
// call, and so before InitActivityIdDict, which reads rows through GetTargetItemCount.
void InitActivityInfos() {
    Caches& c = caches();
    if (c.isAllQueried) return;
    c.isAllQueried = true;
    for (const Ref<Row>& row : GameDB::db->ExecuteQuery(SQL_SEVENTARGET_ALL)) {
        // Integer division groups the rows: 1200 and 1203 both go to activity 12, header first
        // because the query sorts by id.
        c.activityInfos[static_cast<int>(MyJson::GetLong(row, "id") / ROWS_PER_ACTIVITY)].push_back(row);
    }
}

void InitActivityIdDict() {
    Caches& c = caches();
    c.idDict.clear();
    c.idList.clear();
    const RowList headers = GameDB::db->ExecuteQuery(SQL_SEVENTARGET_MAIN);
    // The headers come sorted by "sort", so filtering them once per day keeps that order within
    // each day. A day without headers still gets an empty list.
    for (int day = 1; day <= DAY_COUNT; ++day) {
        std::vector<int> ids;
        for (const Ref<Row>& row : headers) {
            if (MyJson::GetLong(row, "main") != day) continue;
            const auto id = static_cast<int>(MyJson::GetLong(row, "id") / ROWS_PER_ACTIVITY);
            if (std::ranges::find(ids, id) != ids.end()) continue;
            ids.push_back(id);
            c.idList.push_back(id);
            c.targetItemMaxCount = std::max(c.targetItemMaxCount, GetTargetItemCount(id));
        }
        c.taskMaxCount = std::max(c.taskMaxCount, static_cast<int>(ids.size()));
        c.idDict[day] = std::move(ids);
    }
}

const RowList& GetActivityInfos(int activityType) {
    return cachedRows(caches().activityInfos, SQL_SEVENTARGET, activityType);
}

const RowList& GetActivityInfos(int day, int task) {
    return GetActivityInfos(GetActivityType(day, task));
}

const RowList& GetActivitySimpleInfos(int activityType) {
    return cachedRows(caches().activityInfosSimple, SQL_SEVENTARGET_SIMPLE, activityType);
}

int GetTargetItemCount(int activityType) {
    Caches& c = caches();
    if (const auto found = c.targetCount.find(activityType); found != c.targetCount.end()) return found->second;
    const RowList& rows = GetActivityInfos(activityType);
    if (rows.empty()) return 0;
    // The header is not a target: six rows make five targets. An activity without rows is not
    // remembered, so a later call looks again.
    return c.targetCount[activityType] = static_cast<int>(rows.size()) - 1;
}

int GetActivityType(int day, int task) {
    if (!validDay(day) || task < 1) return 1;
    const auto found = caches().idDict.find(day);
    // A task past the end of the day's list also gives 1: with day 2 holding {5, 8}, task 2 gives
    // 8 and task 3 gives 1.
    if (found == caches().idDict.end() || static_cast<size_t>(task) > found->second.size()) return 1;
    return found->second[static_cast<size_t>(task) - 1];
}

std::vector<int> GetActivityTypes(int day) {
    const auto found = caches().idDict.find(validDay(day) ? day : 1);
    return found == caches().idDict.end() ? std::vector<int>{} : found->second;
}

int GetTaskCount(int day) {
    const auto found = caches().idDict.find(day);
    return found == caches().idDict.end() ? 0 : static_cast<int>(found->second.size());
}

int GetDayByActivityType(int activityType) {
    if (activityType <= 0) return 1;
    for (int day = 1; day <= DAY_COUNT; ++day) {
        const auto found = caches().idDict.find(day);
        if (found != caches().idDict.end() && std::ranges::find(found->second, activityType) != found->second.end())
            return day;
    }
    return 1;
}

int GetTaskByActivityType(int activityType) {
    // An unknown activity is looked up in day 1, is not found there either, and ends as position
    // 1.
    const auto found = caches().idDict.find(GetDayByActivityType(activityType));
    if (found == caches().idDict.end()) return 1;
    const auto at = std::ranges::find(found->second, activityType);
    return at == found->second.end() ? 1 : static_cast<int>(at - found->second.begin()) + 1;
}

const std::map<int, std::vector<int>>& ACTIVITY_ID_DICT() {
    return caches().idDict;
}

const std::vector<int>& ACTIVITY_ID_LIST() {
    return caches().idList;
}

int TARGET_ITEM_MAX_COUNT() {
    return caches().targetItemMaxCount;
}

int TASK_MAX_COUNT() {
    return caches().taskMaxCount;
}

void clearCaches() {
    // This also resets the flag that stops a second bulk read, and ends the life of every row or
    // list reference handed out earlier.
    caches() = Caches{};
}

}  // namespace jade::SevenTargetUtils
