/*
 * Reads wheels and their exchange tiers from the local database. Wheel rows are loaded once into a
 * shared list, and each lookup walks that list and parses the matching row into a fresh
 * TurnTableData. Tiers are not cached: every call runs its own query. Calling clear makes the next
 * lookup read the wheel table again.
 */
#include "meta/wheels/turn_table_data.h"

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "net/byte_array.h"

namespace jade {
namespace {

// Shared by all lookups. GetTurnTableData hands out a reference to it, so no caller may hold that
// reference or an iterator over a call to clear.
std::vector<std::pair<int, Ref<Row>>> wheelRows;

}  // namespace

TurnTableData TurnTableData::fromRow(const Ref<Row>& row) {
    TurnTableData data;
    data.id = MyJson::GetInt(row, "id");
    // Reads the columns "item1" to "item8". If the last two hold "0", the list ends up with six
    // prizes, so callers must check its size rather than count on ITEM_COUNT.
    for (int k = 1; k <= ITEM_COUNT; ++k) {
        std::string item = MyJson::GetString(row, formatText("item{0}", k));
        if (!item.empty() && item != "0") data.itemsArr.push_back(std::move(item));
    }
    data.cost = MyJson::GetInt(row, "cost");
    data.needItem = MyJson::GetInt(row, "needitem");
    data.actorType = MyJson::GetInt(row, "actortype");
    data.rid = MyJson::GetInt(row, "rid");
    data.scale = MyJson::GetFloat(row, "scaleui");
    data.height = MyJson::GetFloat(row, "heightui");
    data.rotation = MyJson::GetFloat(row, "rotation");
    data.openType = MyJson::GetInt(row, "opentype");
    data.time = MyJson::GetString(row, "time");
    data.exchangeType = MyJson::GetInt(row, "exchangetype");
    data.exchangeId = MyJson::GetInt(row, "exchangeid");
    data.msgActionId = MyJson::GetInt(row, "msgactionid");
    data.userLucky = MyJson::GetInt(row, "userlucky");
    data.allLucky = MyJson::GetInt(row, "alllucky");
    data.luckyValue = MyJson::GetInt(row, "luckyvalue");
    data.limitItem = MyJson::GetString(row, "limititem");
    data.limitNum = MyJson::GetInt(row, "limitnum");
    data.limitType = MyJson::GetInt(row, "limittype");
    data.limitValue = MyJson::GetInt(row, "limitvalue");
    return data;
}

// Gives none for an unknown id. The result is a copy, so changing it does not touch the cached
// row.
std::optional<TurnTableData> TurnTableData::GetTurnTableDataById(int funId) {
    for (const auto& [id, row] : TurnTableUtils::GetTurnTableData())
        if (id == funId) return fromRow(row);
    return std::nullopt;
}

void TurnTableLotteryInfo::from(ByteArray& data) {
    // The reads follow the order of the fields in the message; moving one would shift every value
    // after it.
    id = data.readInt64();
    name = data.readNameString();
    data1 = data.readInt64();
    data2 = data.readInt64();
    data3 = data.readInt64();
    data4 = data.readInt64();
}

namespace TurnTableUtils {

const std::vector<std::pair<int, Ref<Row>>>& GetTurnTableData() {
    // An empty list doubles as the sign that nothing is loaded, so a table without rows is queried
    // at each call.
    if (!wheelRows.empty()) return wheelRows;
    for (const Ref<Row>& row : GameDB::db->ExecuteQuery(SQL_BY_TURN_TABLE))
        wheelRows.emplace_back(MyJson::GetInt(row, "id"), row);
    return wheelRows;
}

bool IsTurnTableFunId(int id) {
    for (const auto& [rowId, row] : GetTurnTableData())
        if (rowId == id) return true;
    return false;
}

std::vector<TurnTableAwardRow> GetTurnTableAwardData(int firstId) {
    // The range includes both ends: a first id of 100 reads ids 100 to 120, which is at most 20
    // tiers once the naming row is dropped, if ids are unique. An empty result or a single row
    // gives no tiers.
    const RowList rows = GameDB::db->ExecuteQuery(formatText(SQL_BY_TURN_TABLE_AWARD, firstId, firstId + 20));
    std::vector<TurnTableAwardRow> tiers;
    // The range's first row names the range; the tiers follow it.
    for (size_t k = 1; k < rows.size(); ++k)
        tiers.push_back({.id = MyJson::GetInt(rows[k], "id"),
                         .needTimes = MyJson::GetInt(rows[k], "needtimes"),
                         .sec = MyJson::GetString(rows[k], "sec"),
                         .item1 = MyJson::GetString(rows[k], "item1"),
                         .item2 = MyJson::GetString(rows[k], "item2")});
    return tiers;
}

void clear() {
    wheelRows.clear();
}

}  // namespace TurnTableUtils

}  // namespace jade
