/*
 * Reads the dress and suit tables from the client database and keeps most results in variables
 * shared by all callers. Single rows come through table caches, the suit ids are kept once found,
 * and the ranked dresses and activity dresses are queried on each call.
 */
#include "meta/fashion/fashion_dress_utils.h"

#include "assets/data/game_db.h"
#include "assets/data/table_cache.h"

namespace jade::FashionDressUtils {
namespace {

constexpr auto SQL_QUERY = "select * from client_zr_base_fashiondress";
constexpr auto SQL_ALL_DRESS_ORDER_BY_RANK = "select * from client_zr_base_fashiondress order by rank";
constexpr auto SQL_ALL_SUIT_ID_QUERY = "select id from client_zr_base_fashionsuit";
constexpr auto SQL_QUERY_SUIT_BY_ID = "select * from client_zr_base_fashionsuit where id = ?";
constexpr auto SQL_ACTIVITY_DRESSES = "select id,name from client_zr_base_fashiondress where sort = 3";

KeyedTable datas{SQL_QUERY};
OrderedMap<std::string, Ref<Row>> allDressDataOrderByRank;
std::vector<Ref<Row>> allSuitDataID;
TableCache allSuitData{SQL_QUERY_SUIT_BY_ID, TableCache::Misses::AskAgain};

}  // namespace

Ref<Row> GetData(const Value& dressID) {
    // An empty id and "0" both mean no dress, so they give null without a look at the table.
    const std::string key = dressID.toString();
    return key.empty() || key == "0" ? nullptr : datas.row(dressID);
}

const OrderedMap<std::string, Ref<Row>>& ReadAllFashionDressDatasOrderByRank() {
    // Assigning by id replaces a known row where it stands. Callers hold a reference to the same
    // map, so they see the new rows too.
    for (const Ref<Row>& row : GameDB::db->ExecuteQuery(SQL_ALL_DRESS_ORDER_BY_RANK))
        allDressDataOrderByRank[MyJson::GetString(row, "id")] = row;
    return allDressDataOrderByRank;
}

const std::vector<Ref<Row>>& ReadAllFashionSuitID() {
    // An empty result is not kept as final: the next call runs the query again.
    if (allSuitDataID.empty()) allSuitDataID = GameDB::db->ExecuteQuery(SQL_ALL_SUIT_ID_QUERY);
    return allSuitDataID;
}

Ref<Row> GetSuitData(const std::string& suitID) {
    return suitID.empty() || suitID == "0" ? nullptr : allSuitData.row(suitID);
}

std::vector<Ref<Row>> GetAllActivityFashionData() {
    return GameDB::db->ExecuteQuery(SQL_ACTIVITY_DRESSES);
}

}  // namespace jade::FashionDressUtils
