/*
 * Holds the connection to the game database and compares the resource server's file list with what
 * the data folder and the app package have. loadVersionTables() fills the tables that the url
 * lookups read; before it runs, those lookups find nothing. Connecting raises a generation number,
 * by which the table caches notice that their rows are out of date.
 */
#include "assets/data/game_db.h"

#include "assets/data/my_json.h"
#include "core/game_config.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/loop/clock.h"

namespace jade {
namespace {

/// The rows by id of a table in a database of the data folder; null when either is missing.
Ref<Row> readLocalTable(const std::string& url, std::string_view table, std::string_view sql) {
    // Both tests come before the query because an absent file or table is an ordinary answer here,
    // while opening or querying it would log an error or report a fault.
    if (!files::exists(GameConfig::LocalURL + url)) return nullptr;
    DBHelper database(GameConfig::LocalDBConnectionURL + url);
    return database.hasTable(table) ? database.ExecuteQuery2(sql, "id") : nullptr;
}

Ref<Row> readVersions(const std::string& url) {
    return readLocalTable(url, GameConfig::CLIENT_VERSION_TABLE, "select * from t_res_version");
}

}  // namespace

// The new helper replaces the old one even when it could not open the file; queries then fail
// until the next connect.
void GameDB::ConnectDB(std::string_view connection, DBHelper::Access access) {
    const int64_t start = Clock::steadyMs();
    db = make<DBHelper>(connection, access);
    dropCachedRows();
    logInfo("System:连接数据库:{}", Clock::steadyMs() - start);
}

// The helper itself stays, so `db` is never null. The generation does not change, so rows already
// cached are still served.
void GameDB::CloseDB() {
    const int64_t start = Clock::steadyMs();
    db->close();
    logInfo("System:断开数据库{}", Clock::steadyMs() - start);
}

bool GameDB::loadVersionTables() {
    ResNameData = readLocalTable(GameConfig::CLIENT_RES_NAME_DB, "t_res_name", "select id, name from t_res_name");
    ServerVersionData = readVersions(GameConfig::SERVER_VERSION_DB);
    // Cleared first, so that without a readable local list no file counts as current.
    ClientVersionData.clear();
    if (const Ref<Row> rows = readVersions(std::string("dbs/") + GameConfig::CLIENT_VERSION_DB)) {
        for (const auto& [url, row] : *rows) ClientVersionData[url] = MyJson::GetString(row.as<Ref<Row>>(), "datamd5");
    }
    // Only the server's list decides the result; the other two may be absent.
    return ServerVersionData && !ServerVersionData->empty();
}

Ref<Row> GameDB::serverRow(std::string_view url) {
    return MyJson::Get(ServerVersionData, url);
}

int64_t GameDB::GetServerVersionDataSize(std::string_view url) {
    return MyJson::GetLong(serverRow(url), "size");
}

// A file that the server does not list is never current, whatever the data folder holds.
bool GameDB::isCurrent(const std::string& url) {
    const Ref<Row> row = serverRow(url);
    const auto local = ClientVersionData.find(url);
    return row && local != ClientVersionData.end() && local->second == MyJson::GetString(row, "datamd5");
}

// An unlisted url reads "type2" as 0, which is not Packaged. With an app version of 120, a file
// listed at 118 is in the package, but one listed at 121 is newer than the package.
bool GameDB::isPackaged(std::string_view url) {
    const Ref<Row> row = serverRow(url);
    return Delivery{MyJson::GetInt(row, "type2")} == Delivery::Packaged &&
           Version::VERSION >= MyJson::GetInt(row, "version");
}

}  // namespace jade
