/*
 * Serves rows of one table from two caches, a dictionary keyed by the id as text and the full
 * list. Both getters first drop the caches when the database generation has changed. Loading the
 * full list also fills the dictionary, which spares later queries for single rows.
 */
#include "meta/map_travel/map_travel_utils.h"

#include <unordered_map>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "core/text/text.h"

namespace jade::MapTravelUtils {
namespace {

constexpr auto SQL_MAP_TRAVEL = "select * from client_zr_base_fairydemon where id = ?";
constexpr auto SQL_ALL_MAP_TRAVEL = "select * from client_zr_base_fairydemon";

std::unordered_map<std::string, Ref<Row>> _DictMapTravel;
std::optional<std::vector<Ref<Row>>> listMapTravel;
uint32_t readGeneration = 0;

/// A database connected anew reads its rows again.
void forgetStaleRows() {
    // exchange stores the current generation and returns the previous one, so the caches are
    // emptied once for a change and not at every call.
    if (std::exchange(readGeneration, GameDB::generation()) == GameDB::generation()) return;
    _DictMapTravel.clear();
    listMapTravel.reset();
}

}  // namespace

Ref<Row> GetMapTravelData(int64_t id) {
    forgetStaleRows();
    const std::string key = toText(id);
    if (const auto cached = _DictMapTravel.find(key); cached != _DictMapTravel.end()) return cached->second;
    const RowList rows = GameDB::db->ExecuteQuery(SQL_MAP_TRAVEL, {id});
    if (rows.empty()) return nullptr;
    return _DictMapTravel[key] = rows.front();
}

std::vector<Ref<Row>>& GetAllMapTravelData() {
    forgetStaleRows();
    if (listMapTravel) return *listMapTravel;
    listMapTravel = GameDB::db->ExecuteQuery(SQL_ALL_MAP_TRAVEL);
    // try_emplace leaves a row that GetMapTravelData cached earlier in place, so later lookups by
    // id still return that same object.
    for (const Ref<Row>& row : *listMapTravel) _DictMapTravel.try_emplace(MyJson::GetString(row, "id"), row);
    return *listMapTravel;
}

int32_t slotValue(const Ref<Row>& row, const char* column, int slot) {
    return MyJson::GetInt(row, column + std::to_string(slot));
}

}  // namespace jade::MapTravelUtils
