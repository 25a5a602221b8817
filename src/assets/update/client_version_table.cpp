/*
 * Writes one row per url into an SQLite file, with the MD5 text that the caller gives. record()
 * opens the database when there is no open connection, and open() first discards a file whose
 * table lacks the needed columns. One mutex covers both, so threads take turns.
 */
#include "assets/update/client_version_table.h"

#include "assets/data/db_helper.h"
#include "assets/data/my_json.h"
#include "core/game_config.h"
#include "engine/base/log.h"
#include "engine/data/files.h"

#include <algorithm>

namespace jade {
namespace {

/// A table of another shape would take no record, and every start would fetch every file again.
bool holdsTheTable(const std::string& connection) {
    // A connection of its own, which is gone when the function returns and thus before open() may
    // remove the file.
    DBHelper db(connection);
    if (!db.hasTable(GameConfig::CLIENT_VERSION_TABLE)) return false;
    const RowList columns = db.ExecuteQuery("pragma table_info(t_res_version)");
    const auto named = [&](std::string_view name) {
        return std::ranges::any_of(columns,
                                   [&](const Ref<Row>& column) { return MyJson::GetString(column, "name") == name; });
    };
    return named("id") && named("datamd5");
}

}  // namespace

ClientVersionTable::ClientVersionTable(const std::string& dataFolder) : folder_(dataFolder + "dbs/") {}

void ClientVersionTable::record(const std::string& url, const std::string& datamd5) {
    // Taken before the test for an open connection, so two threads cannot both open the file.
    const std::scoped_lock lock(mutex_);
    guarded("recording " + url, [&] {
        if (!dbClient_ || !dbClient_->isOpen()) open();
        // The id is the primary key, so recording a url again replaces its row instead of adding a
        // second.
        dbClient_->Execute("insert or replace into t_res_version (id, datamd5) values (?, ?)", {url, datamd5});
    });
}

void ClientVersionTable::open() {
    const std::string path = folder_ + GameConfig::CLIENT_VERSION_DB;
    const std::string connection = std::string(DBHelper::CONNECTION_PREFIX) + path;
    files::createFolders(folder_);
    // Has to happen before the lasting connection is made. CREATE TABLE IF NOT EXISTS would leave
    // a table with other columns as it is.
    if (files::exists(path) && !holdsTheTable(connection)) files::remove(path);

    dbClient_ = make<DBHelper>(connection, DBHelper::Access::ReadWrite);
    // A record then costs no disk flush, and a crash can lose only the last ones.
    dbClient_->Execute("PRAGMA journal_mode = WAL");
    dbClient_->Execute("PRAGMA synchronous = NORMAL");
    dbClient_->Execute(
        "CREATE TABLE IF NOT EXISTS [t_res_version] ([id] varchar(255) NOT NULL DEFAULT '', "
        "[datamd5] varchar(128) NOT NULL DEFAULT '', PRIMARY KEY(id));");
}

}  // namespace jade
