/*
 * Reads god-travel steps and one privilege row through GameDB, keeping what the keyed lookups find
 * in process-wide containers. The two single-row lookups share one helper and differ in their map
 * and query, while the level lookup keeps whole lists. The full list and the dungeon ids are
 * queried afresh at each call. GameDB::db must be set before the first lookup.
 */
#include "modes/god_travel/god_travel_utils.h"

#include <unordered_map>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"

namespace jade::GodTravelUtils {
namespace {

constexpr auto SQL_ALL = "select * from client_godchallenge";
constexpr auto SQL_BY_ID = "select * from client_godchallenge where id = ?";
constexpr auto SQL_BY_LEVEL = "select * from client_godchallenge where type = ? order by id asc";
constexpr auto SQL_BY_DUPLICATE = "select * from client_godchallenge where duplicate = ?";
// An inner join: a step whose duplicate matches no b.id adds nothing to the result.
constexpr auto SQL_DUPLICATE_IDS =
    "select duplicateid from client_godchallenge as a,client_zr_base_duplicate as b where a.duplicate = b.id ";
constexpr auto SQL_PRIVILEGE = "select * from client_privilege where id = ?";
constexpr int godTravelTimesType = 7;

std::unordered_map<int64_t, Ref<Row>> byID, byDuplicate;
std::unordered_map<int, RowList> byLevel;
Ref<Row> challengeTimes;

// Each query needs a map of its own, since an id and a duplicate may be the same number and would
// then return each other's row.
Ref<Row> first(std::unordered_map<int64_t, Ref<Row>>& cache, const char* sql, int64_t key) {
    if (const auto known = cache.find(key); known != cache.end()) return known->second;
    const RowList rows = GameDB::db->ExecuteQuery(sql, {key});
    if (rows.empty()) return nullptr;
    return cache[key] = rows.front();
}

}  // namespace

RowList GetAllGodTraData() {
    return GameDB::db->ExecuteQuery(SQL_ALL);
}

Ref<Row> GetGodTraByID(int id) {
    return first(byID, SQL_BY_ID, id);
}

const RowList& GetGodTraByLevel(int level) {
    if (const auto known = byLevel.find(level); known != byLevel.end()) return known->second;
    // The function returns a reference, so the empty result needs a list that outlives the call.
    static const RowList none;
    RowList rows = GameDB::db->ExecuteQuery(SQL_BY_LEVEL, {level});
    if (rows.empty()) return none;
    // Growing an unordered_map does not move its elements, so lists handed out earlier stay valid
    // when another level is added.
    return byLevel[level] = std::move(rows);
}

Ref<Row> GetGodTraByDuplicate(int64_t configID) {
    return first(byDuplicate, SQL_BY_DUPLICATE, configID);
}

std::vector<int> GetGodTravelDuplicateIDs() {
    std::vector<int> ids;
    for (const Ref<Row>& row : GameDB::db->ExecuteQuery(SQL_DUPLICATE_IDS)) {
        ids.push_back(MyJson::GetInt(row, "duplicateid"));
    }
    return ids;
}

Ref<Row> GetGodTravelChallengeTimes() {
    if (challengeTimes) return challengeTimes;
    const RowList rows = GameDB::db->ExecuteQuery(SQL_PRIVILEGE, {godTravelTimesType});
    if (!rows.empty()) challengeTimes = rows.front();
    return challengeTimes;
}

}  // namespace jade::GodTravelUtils
