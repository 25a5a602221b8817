/*
 * Answers lookups by id in the game database through cached tables, and reads lists of scripts
 * from a separate database that the caller passes in. The dialog and panel lists are also indexed
 * by "funid" as they are read, so GetLuaUIByFunID() finds only what those two calls have filed.
 * Queries that scripts write themselves go straight to the game database.
 */
#include "assets/data/db_utils.h"

#include "assets/data/game_db.h"
#include "assets/data/table_cache.h"

namespace jade::DBUtils {
namespace {

// The numbers are matched with the column "type" of client_luas.
enum class ScriptKind { Base = 1, Dialog = 2, Panel = 3 };

KeyedTable packageOpenDatas{"select * from client_zr_base_packageopen"};
// An id without a row is asked again at each lookup, unlike in the tables below, which remember a
// miss.
TableCache flowLightData{
    "select id, texture, blendmode, moveTextureSpeed as speed, masktexture from client_effectstreamer where id = ?",
    TableCache::Misses::AskAgain};
TableCache weaponDatas{"select * from client_weapontype where id = ?"};
TableCache otherAttribData{"select * from client_zr_base_otherattrib where id = ?"};
TableCache dailyActivitieData{"select * from client_dailyactivities where id = ?"};
// Not tied to the game database's generation: the rows stay until another with the same "funid"
// replaces them.
std::unordered_map<int, Ref<Row>> uiLuas;

RowList readLuaUI(DBHelper& luaDB, ScriptKind kind) {
    RowList rows = luaDB.ExecuteQuery("select uirid, luaname, funid from client_luas where type = ?", {kind});
    // A row without a "funid" reads as 0, so all such rows share one entry and the last one read
    // wins.
    for (const Ref<Row>& row : rows) uiLuas[MyJson::GetInt(row, "funid")] = row;
    return rows;
}

}  // namespace

Ref<Row> GetPackageOpen(const Value& id) {
    return packageOpenDatas.row(id);
}

Ref<Row> GetFlowLightData(int id) {
    return flowLightData.row(id);
}

Ref<Row> GetWeaponData(const Value& id) {
    // The text form catches both the number 0 and the text "0", and spares a query.
    return id.toString() == "0" ? nullptr : weaponDatas.row(id);
}

Ref<Row> GetOtherAttribData(int id) {
    return id == 0 ? nullptr : otherAttribData.row(id);
}

Ref<Row> GetDailyActivities(int id) {
    return id == 0 ? nullptr : dailyActivitieData.row(id);
}

RowList GetBaseLua(DBHelper& luaDB) {
    return luaDB.ExecuteQuery("select luaname from client_luas where type = ?", {ScriptKind::Base});
}

RowList GetDialogLua(DBHelper& luaDB) {
    return readLuaUI(luaDB, ScriptKind::Dialog);
}

RowList GetPanelLua(DBHelper& luaDB) {
    return readLuaUI(luaDB, ScriptKind::Panel);
}

Ref<Row> GetLuaUIByFunID(int funID) {
    const auto found = uiLuas.find(funID);
    return found == uiLuas.end() ? nullptr : found->second;
}

Ref<Row> GetDBDataLua(const std::string& sql) {
    const RowList rows = GetDBDataListLua(sql);
    return rows.empty() ? nullptr : rows.front();
}

// Nothing is cached here. No values are passed, so a "?" parameter in the SQL makes the query
// fail.
RowList GetDBDataListLua(const std::string& sql) {
    return GameDB::db->ExecuteQuery(sql);
}

bool HasUIRes(std::string_view name) {
    return MyJson::Contains(GameDB::ServerVersionData, std::string("ui/").append(name));
}

}  // namespace jade::DBUtils
