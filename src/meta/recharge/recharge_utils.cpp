/*
 * Looks up goods and VIP rows in the client database and remembers them. Both GetGoodsData forms
 * and ReadAllGoodsDatas share one cache keyed by the id as text, which empties itself when the
 * database generation changes.
 */
#include "meta/recharge/recharge_utils.h"

#include <unordered_map>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "assets/data/table_cache.h"
#include "core/text/text.h"

namespace jade::RechargeUtils {
namespace {

constexpr auto SQL_GOODS = "select * from client_goods where id = ?";
constexpr auto SQL_ALL_GOODS = "select * from client_goods";

/// By the goods id as text; a null row stands for one that the table lacks.
struct GoodsCache {
    uint32_t generation = 0;
    std::unordered_map<std::string, Ref<Row>> goodsDates;

    std::unordered_map<std::string, Ref<Row>>& rows() {
        // The check runs on each access, so callers should fetch the map through rows() each time
        // and not keep the reference.
        if (generation != GameDB::generation()) {
            goodsDates.clear();
            generation = GameDB::generation();
        }
        return goodsDates;
    }
};

GoodsCache cache;
TableCache vipProgress{"select * from client_vipprize where id = ?", TableCache::Misses::AskAgain};

}  // namespace

Ref<Row> GetGoodsData(const std::string& id) {
    // Id 0 stands for no goods, so no query is spent on it.
    if (id == "0") return nullptr;
    auto& rows = cache.rows();
    if (const auto found = rows.find(id); found != rows.end()) return found->second;
    const RowList found = GameDB::db->ExecuteQuery(SQL_GOODS, {Value(id)});
    // A miss is stored as null too, so an unknown id is queried once per generation.
    return rows[id] = found.empty() ? nullptr : found.front();
}

Ref<Row> GetGoodsData(int id) {
    return GetGoodsData(toText(id));
}

void ReadAllGoodsDatas() {
    auto& rows = cache.rows();
    for (const Ref<Row>& row : GameDB::db->ExecuteQuery(SQL_ALL_GOODS)) rows[MyJson::GetString(row, "id")] = row;
}

Ref<Row> GetVipProgress(int level) {
    return vipProgress.row(level);
}

}  // namespace jade::RechargeUtils
