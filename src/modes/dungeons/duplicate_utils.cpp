/*
 * Answers dungeon lookups from four in-memory caches, each tying one query to one numeric key and
 * asking the database only on a miss. The two bulk loaders put their rows into the same `steps`
 * cache that `GetDuplicateByType` reads, so calling them first spares single queries later.
 * Existence checks take that path too and leave the found row cached. The caches have no lock, so
 * concurrent calls need outside synchronisation.
 */
#include "modes/dungeons/duplicate_utils.h"

#include <unordered_map>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"

namespace jade::DuplicateUtils {
namespace {

constexpr auto SQL_DUPLICATE_BY_TYPE = "select * from client_zr_base_duplicate where id = ?";
constexpr auto SQL_DUPLICATE_BY_LINK_MONSTER = "select * from client_zr_base_duplicate where linkmonster = ?";
constexpr auto SQL_DUPLICATE_SHALL = "select * from client_duplicateshall where id = ?";
constexpr auto SQL_ALL_DUPLICATE_SHALL = "select * from client_duplicateshall order by ordertype";
constexpr auto SQL_QUERY_DUPLICATE_BY_FUNID = "select * from client_duplicateshall where funid = ?";
constexpr auto SQL_QUERY_GODTRAVAL_DUPLICATE =
    "select t0.id,t0.name,t0.duplicateid,t0.difficulty,t0.step,t0.totalsecs,t0.star3secs,t0.star2secs,t0.times from "
    "client_zr_base_duplicate as t0 inner join client_godchallenge as t1 on t0.id=t1.duplicate";
// Integer division strips difficulty and step: 2802001 / 100000 is 28, which joins hall row 28,
// and its last digit 1 passes the filter.
constexpr auto SQL_QUERY_Daily =
    "select t0.* from client_zr_base_duplicate as t0 inner join client_duplicateshall as t1 on t0.id / 100000 = "
    "t1.id and t0.id % 10 = 1";

/// Rows by the key of their query. Only rows that were found are kept.
class RowCache {
public:
    // Keeps the pointer, not a copy, so the text must outlive the cache, as the literals above do.
    explicit RowCache(const char* sql) : sql_(sql) {}

    Ref<Row> row(int64_t key) {
        if (const auto known = rows_.find(key); known != rows_.end()) return known->second;
        const RowList found = GameDB::db->ExecuteQuery(sql_, {key});
        if (found.empty()) return nullptr;
        // If several rows match, the first one returned is kept for good; the queries set no
        // order.
        return rows_[key] = found.front();
    }
    // A row already cached under the key stays, so a bulk load never replaces it.
    void keep(int64_t key, const Ref<Row>& row) { rows_.try_emplace(key, row); }

private:
    const char* sql_;
    std::unordered_map<int64_t, Ref<Row>> rows_;
};

RowCache steps{SQL_DUPLICATE_BY_TYPE};
RowCache stepsByMonster{SQL_DUPLICATE_BY_LINK_MONSTER};
RowCache halls{SQL_DUPLICATE_SHALL};
RowCache hallsByFunID{SQL_QUERY_DUPLICATE_BY_FUNID};
bool dailyLoaded = false;
bool godTravelLoaded = false;

// The key comes from the row itself, so the query must select `id`.
void keepSteps(const char* sql) {
    for (const Ref<Row>& row : GameDB::db->ExecuteQuery(sql)) steps.keep(MyJson::GetLong(row, "id"), row);
}

}  // namespace

Ref<Row> GetDuplicateByType(int64_t configID) {
    return steps.row(configID);
}

bool CheckIsDuplicate(int64_t configID) {
    return GetDuplicateByType(configID) != nullptr;
}

bool CheckIsDuplicate(int duplicateID, int difficulty, int step) {
    return CheckIsDuplicate(GetConfigID(duplicateID, difficulty, step));
}

Ref<Row> GetDuplicateByLinkMonster(int linkMonster) {
    return stepsByMonster.row(linkMonster);
}

Ref<Row> GetDuplicateShallData(int id) {
    return halls.row(id);
}

Ref<Row> GetDuplicateShallDataByFunID(int funID) {
    return hallsByFunID.row(funID);
}

// These rows do not enter `halls`; a later lookup by id still runs its own query.
RowList GetAllDuplicateShallDatas() {
    return GameDB::db->ExecuteQuery(SQL_ALL_DUPLICATE_SHALL);
}

void GetDailyDuplicate() {
    // The flag is set before the query runs, so a load that finds nothing is not repeated.
    if (std::exchange(dailyLoaded, true)) return;
    keepSteps(SQL_QUERY_Daily);
}

// Call order matters: a step first cached here keeps its reduced columns in later lookups, while
// one already cached in full stays full.
void GetGodTravlDuplicate() {
    if (std::exchange(godTravelLoaded, true)) return;
    keepSteps(SQL_QUERY_GODTRAVAL_DUPLICATE);
}

}  // namespace jade::DuplicateUtils
