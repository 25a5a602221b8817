#pragma once

#include "assets/data/db_helper.h"

#include <unordered_map>

namespace jade {

/// How a file reaches the client: the version list's column "type2". Any other value means "when first asked for".
enum class Delivery { Packaged = 1, Replaced = 2, LowPriority = 3, Added = 4 };

/// The game database and the version tables. Main thread only.
class GameDB {
public:
    static constexpr auto GAME_DB_URL = "dbs/game_db.db";
    static constexpr auto LUA_DB_URL = "dbs/game_lua_db.db";

    /// Never null; until ConnectDB() its queries fail. Lookups go through `TableCache` rather than ask it again.
    static inline Ref<DBHelper> db = make<DBHelper>();

    static void ConnectDB(std::string_view connection, DBHelper::Access access = DBHelper::Access::ReadOnly);
    static void CloseDB();
    /// Makes every `TableCache` and `KeyedTable` read its rows again.
    static void dropCachedRows() { ++generation_; }
    static uint32_t generation() { return generation_; }

    /// The resource server's files: url -> row. Null until loadVersionTables().
    static inline Ref<Row> ServerVersionData;
    /// The files in the data folder: url -> the "datamd5" of the download that they came from.
    static inline std::unordered_map<std::string, std::string> ClientVersionData;
    /// The bundles in the app package: url -> row with their "name" there.
    static inline Ref<Row> ResNameData;

    /// Reads the three tables from the data folder. False when the server's list is unreadable or empty.
    static bool loadVersionTables();

    /// The version list's row of a url, or null.
    static Ref<Row> serverRow(std::string_view url);
    static int64_t GetServerVersionDataSize(std::string_view url);
    /// Whether the data folder holds the version of the file that the server lists.
    static bool isCurrent(const std::string& url);
    /// Whether the app package holds the version of the file that the server lists.
    static bool isPackaged(std::string_view url);

private:
    static inline uint32_t generation_ = 1;
};

}  // namespace jade
