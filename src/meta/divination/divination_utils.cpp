/*
 * Reads divination rows from the game database on first use and keeps them for the life of the
 * process, one cache by id and one flat list. Nothing here empties either, so a row once read is
 * not read again.
 */
#include "meta/divination/divination_utils.h"

#include <unordered_map>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "core/text/text.h"

namespace jade::DivinationUtils {
namespace {

constexpr auto SQL_RANK = "select * from client_divination where id = ?";
constexpr auto SQL_GOODITEM = "select * from client_divinationeffect";

std::unordered_map<std::string, Ref<Row>> divinationDatas;
std::vector<int32_t> goodItems;

}  // namespace

Ref<Row> GetDivinationDatas(int32_t id) {
    const std::string key = toText(id);
    if (const auto cached = divinationDatas.find(key); cached != divinationDatas.end()) return cached->second;
    const RowList rows = GameDB::db->ExecuteQuery(SQL_RANK, {id});
    if (rows.empty()) return nullptr;
    // Reached only with a row in hand, so a miss leaves no null entry in the cache.
    return divinationDatas[key] = rows.front();
}

const std::vector<int32_t>& GetDivinationGoodItem() {
    // Emptiness stands for "not read yet", so a table without rows is queried on every call.
    if (!goodItems.empty()) return goodItems;
    for (const Ref<Row>& row : GameDB::db->ExecuteQuery(SQL_GOODITEM)) goodItems.push_back(MyJson::GetInt(row, "item"));
    return goodItems;
}

}  // namespace jade::DivinationUtils
