/*
 * Reads achievement rows from the game database and checks fight power against their targets.
 * Lookups of a single row by number pass through cachedRow, while the two list queries run anew on
 * each call. UpdateFightPower takes the stages from AchieveLogic, compares each one in progress
 * with its table target and hands the type back to AchieveLogic when it is reached.
 */
#include "meta/achievements/achieve_utils.h"

#include <string>
#include <unordered_map>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "meta/achievements/achieve_info.h"
#include "meta/achievements/achieve_logic.h"

namespace jade::AchieveUtils {
namespace {

constexpr auto SQL_ACHIEVE = "select * from client_zr_base_achieve where id = ?";
constexpr auto SQL_SUM_ACHIEVE_BY_SORT = "select sum(achieve) as sum from client_zr_base_achieve where sort = ?";
constexpr auto SQL_ACHIEVE_ATTRIB = "select * from client_zr_base_achieveattrib where id = ?";
constexpr auto SQL_ACHIEVE_LISTNAME =
    "select distinct listname from client_zr_base_achieve where sort = ? order by list";
constexpr auto SQL_ACHIEVE_BY_SORT_AND_LIST = "select * from client_zr_base_achieve where sort = ? and list = ?";

constexpr int LEVELS_PER_TYPE = 100;

std::unordered_map<std::string, Ref<Row>> achieveData;
std::unordered_map<std::string, Ref<Row>> achieveAttribData;
std::unordered_map<std::string, Ref<Row>> sumAchieveData;

// The key holds the number alone, so each query needs a cache of its own; sharing one would mix up
// rows with equal numbers.
Ref<Row> cachedRow(std::unordered_map<std::string, Ref<Row>>& cache, const char* sql, int id) {
    const std::string key = toText(id);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    const RowList rows = GameDB::db->ExecuteQuery(sql, {id});
    if (rows.empty()) return nullptr;
    return cache[key] = rows.front();
}

void reportIfReached(int64_t fightPower, int type, int level) {
    if (fightPower >= MyJson::GetLong(GetAchieveData(type, level), "value"))
        AchieveLogic::instance->AchieveUpdateFightPower(type);
}

}  // namespace

Ref<Row> GetAchieveData(int id) {
    return cachedRow(achieveData, SQL_ACHIEVE, id);
}

Ref<Row> GetAchieveData(int type, int level) {
    return GetAchieveData(BuildAchieveID(type, level));
}

// Type 109 at level 2 gives 10902. Levels must stay below 100: level 100 of type 5 would be 600,
// which already belongs to type 6.
int BuildAchieveID(int type, int level) {
    return level + type * LEVELS_PER_TYPE;
}

Ref<Row> GetAchieveAttribData(int level) {
    return cachedRow(achieveAttribData, SQL_ACHIEVE_ATTRIB, level);
}

// The row with a null sum stays in the cache too, so asking again for an empty sort gives null
// without another query.
Ref<Row> GetSumAchieveData(int sort) {
    const Ref<Row> row = cachedRow(sumAchieveData, SQL_SUM_ACHIEVE_BY_SORT, sort);
    // A sum over no rows comes back as one row holding null.
    return row && MyJson::GetString(row, "sum").empty() ? nullptr : row;
}

std::vector<Ref<Row>> GetAchieveListNameData(int sort) {
    return GameDB::db->ExecuteQuery(SQL_ACHIEVE_LISTNAME, {sort});
}

std::vector<Ref<Row>> GetDataBySortAndList(int sort, int list) {
    return GameDB::db->ExecuteQuery(SQL_ACHIEVE_BY_SORT_AND_LIST, {sort, list});
}

void UpdateFightPower(int64_t fightPower, int achieveType) {
    if (!AchieveLogic::instance) return;
    const auto& achieves = AchieveLogic::instance->achieves;
    const auto stored = achieves.find(achieveType);
    // With no stored stages for the type, the first level is taken as the one in progress.
    if (stored == achieves.end()) return reportIfReached(fightPower, achieveType, 1);
    for (const auto& [level, info] : stored->second) {
        // Stages in other states are passed over, so a target already reached is not reported
        // again.
        if (info.state == AchieveInfo::STATE_PROGRESS) reportIfReached(fightPower, achieveType, level);
    }
}

void clearCaches() {
    achieveData.clear();
    achieveAttribData.clear();
    sumAchieveData.clear();
}

}  // namespace jade::AchieveUtils
