#pragma once

#include "core/value.h"

struct sqlite3;

namespace jade {

using RowList = std::vector<Ref<Row>>;

/// One SQLite connection, for one thread at a time.
///
/// Values never go into the SQL text: write "?" for each and pass them beside it. Rows keep the statement's column
/// order and leave out nulls, empty texts and zero integers, so read them through `MyJson`. No call throws: a failed
/// query reports a fault and gives the rows read until then.
class DBHelper final : public Object {
public:
    enum class Access { ReadOnly, ReadWrite };

    static constexpr std::string_view CONNECTION_PREFIX = "URI=file:";

    /// Not open: every query fails.
    DBHelper() = default;
    /// `connection` is CONNECTION_PREFIX and a path. Only `ReadWrite` creates a missing file.
    explicit DBHelper(std::string_view connection, Access access = Access::ReadOnly);
    DBHelper(const DBHelper&) = delete;
    DBHelper& operator=(const DBHelper&) = delete;
    ~DBHelper() override { close(); }

    bool isOpen() const { return conn_ != nullptr; }
    void close();

    RowList ExecuteQuery(std::string_view sql, const ValueList& values = {});
    /// The rows under the text of their column `priKey`; null when there is none. A missing or repeated key fails.
    Ref<Row> ExecuteQuery2(std::string_view sql, std::string_view priKey, const ValueList& values = {});
    bool Exist(std::string_view sql, const ValueList& values = {});
    /// Runs any one statement, and says whether it succeeded.
    bool Execute(std::string_view sql, const ValueList& values = {});

    /// Whether the file is a sound database that has this table. Unlike a query, "no" is not a fault.
    bool hasTable(std::string_view name);
    /// Whether the file is a database with tables that reads back whole: false for one cut short or overwritten.
    bool isIntact();

private:
    sqlite3* conn_ = nullptr;
};

}  // namespace jade
