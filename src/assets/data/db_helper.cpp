/*
 * Runs SQL on one SQLite connection and turns the result into rows. A public call builds a
 * short-lived Statement, which prepares the SQL and binds the values, then steps it and copies out
 * what it needs before the Statement is finalized. The queries and Execute go through run(), which
 * turns an exception into a reported fault, while hasTable() and isIntact() use a Statement
 * directly and answer false instead. The connection is null until a successful open and after
 * close(), and the Statement constructor refuses it then.
 */
#include "assets/data/db_helper.h"

#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "engine/base/log.h"

#include <sqlite3.h>

namespace jade {
namespace {

/// How long to wait for another client that shares the data folder.
constexpr int BUSY_TIMEOUT_MS = 2000;

/// A prepared statement with its values bound. Every failure throws.
class Statement {
public:
    // The prepared statement goes into statement_ before the later checks, so that a throw from
    // one of them still finalizes it.
    Statement(sqlite3* connection, std::string_view sql, const ValueList& values) : connection_(connection) {
        if (!connection) throw Error("the database is not open");
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
        statement_.reset(prepared);
        // SQLite reports success but gives no statement for SQL that is blank or only a comment.
        if (!prepared) throw Error("the statement is empty");
        // SQLite would read an unbound parameter as null, so a missing value is refused here
        // rather than quietly matching nothing.
        if (const int wanted = sqlite3_bind_parameter_count(prepared); wanted != std::ssize(values)) {
            throw Error("{} values for {} parameters", values.size(), wanted);
        }
        // SQLite numbers parameters from 1, hence the increment before each bind.
        int index = 0;
        for (const Value& value : values) check(bind(++index, value));
    }

    /// False after the last row.
    bool step() {
        const int result = sqlite3_step(statement_.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) check(result);
        return result == SQLITE_ROW;
    }

    // Copies the current row, so it is meant to follow a step() that gave true. Two columns of one
    // name that both hold a value make Add throw, so a join needs "as" to tell them apart.
    Ref<Row> row() const {
        const auto row = make<Row>();
        for (int column = 0; column < sqlite3_column_count(statement_.get()); ++column) {
            if (Value value = cell(column); !value.isNull()) {
                MyJson::Add(row, sqlite3_column_name(statement_.get(), column), std::move(value));
            }
        }
        return row;
    }

private:
    void check(int result) const {
        if (result != SQLITE_OK) throw Error("{}", sqlite3_errmsg(connection_));
    }

    int bind(int index, const Value& value) {
        sqlite3_stmt* statement = statement_.get();
        if (value.isNull()) return sqlite3_bind_null(statement, index);
        if (value.kind() == Value::Kind::Bool) return sqlite3_bind_int(statement, index, value.asBool());
        if (value.isInteger()) return sqlite3_bind_int64(statement, index, value.asInteger());
        if (value.isNumber()) return sqlite3_bind_double(statement, index, value.asReal());
        const std::string& text = value.asText();
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the values need not outlive the
        // constructor.
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }

    /// Null for what a row leaves out.
    Value cell(int column) const {
        sqlite3_stmt* statement = statement_.get();
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_NULL: return {};
            case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
            case SQLITE_INTEGER: {
                const int64_t number = sqlite3_column_int64(statement, column);
                // An integer 0 becomes null and row() leaves it out; a real 0.0 is kept.
                return number != 0 ? Value(number) : Value();
            }
            default: {
                // The data is fetched before its length, the order SQLite advises. An empty value
                // may come with a null pointer, so the length is tested before a string is built
                // from it.
                const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
                const size_t length = sqlite3_column_bytes(statement, column);
                return length != 0 ? Value(std::string(data, length)) : Value();
            }
        }
    }

    struct Finalize {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };

    // Borrowed from the DBHelper, for error texts; only the statement is owned.
    sqlite3* connection_;
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

// The Statement ends inside the try block, so it is finalized before a fault is reported. Whatever
// `read` stored in its caller's variables before an exception stays there.
template <class Reader>
bool run(sqlite3* connection, std::string_view sql, const ValueList& values, Reader read) {
    try {
        Statement statement(connection, sql, values);
        read(statement);
        return true;
    } catch (const std::exception& error) {
        reportFault(fmt::format("SQL执行失败：{} ({})", sql, error.what()));
        return false;
    }
}

}  // namespace

// The prefix is optional: "URI=file:/data/a.db" and "/data/a.db" open the same file.
DBHelper::DBHelper(std::string_view connection, Access access) {
    const std::string path(connection.substr(connection.starts_with(CONNECTION_PREFIX) ? CONNECTION_PREFIX.size() : 0));
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // SQLite usually hands out a connection even when opening fails. The error text is read from
    // it first, and then it must still be closed.
    if (sqlite3_open_v2(path.c_str(), &conn_, flags, nullptr) != SQLITE_OK) {
        logError("DataBase Open Error. {} {}", sqlite3_errmsg(conn_), connection);
        close();
        return;
    }
    sqlite3_busy_timeout(conn_, BUSY_TIMEOUT_MS);
    // Scripts run SQL of their own, and must not reach other files through it.
    sqlite3_limit(conn_, SQLITE_LIMIT_ATTACHED, 0);
}

// The member is cleared as the connection is handed over, and SQLite ignores a null one, so
// closing twice or after a failed open does nothing.
void DBHelper::close() {
    sqlite3_close(std::exchange(conn_, nullptr));
}

// An empty list can mean no match or a failure; only the reported fault tells them apart.
RowList DBHelper::ExecuteQuery(std::string_view sql, const ValueList& values) {
    RowList rows;
    run(conn_, sql, values, [&](Statement& statement) {
        while (statement.step()) rows.push_back(statement.row());
    });
    return rows;
}

// A row whose key column holds 7 is filed under "7". An error at the third row leaves the first
// two in the result.
Ref<Row> DBHelper::ExecuteQuery2(std::string_view sql, std::string_view priKey, const ValueList& values) {
    Ref<Row> rows;
    run(conn_, sql, values, [&](Statement& statement) {
        while (statement.step()) {
            if (!rows) rows = make<Row>();
            const Ref<Row> row = statement.row();
            // Since cell() drops zeros and empty texts, a key of 0 or "" counts as missing and
            // ends the query here.
            if (!row->contains(priKey)) throw Error("a row has no \"{}\"", priKey);
            MyJson::Add(rows, toText(row->get(priKey)), row);
        }
    });
    return rows;
}

// One step is enough, so further rows are not read. A failed query also gives false.
bool DBHelper::Exist(std::string_view sql, const ValueList& values) {
    bool found = false;
    run(conn_, sql, values, [&](Statement& statement) { found = statement.step(); });
    return found;
}

// Steps to the end because a statement that returns rows is complete only after its last one; the
// rows are dropped.
bool DBHelper::Execute(std::string_view sql, const ValueList& values) {
    return run(conn_, sql, values, [](Statement& statement) {
        while (statement.step()) {
        }
    });
}

// Preparing the query makes SQLite read the schema, so a file that is no database throws here and
// gives false.
bool DBHelper::hasTable(std::string_view name) {
    try {
        return Statement(conn_, "select 1 from sqlite_master where type = 'table' and name = ?", {name}).step();
    } catch (const Error&) {
        return false;
    }
}

// The check gives the single row "ok" for a sound file, and otherwise descriptions of what is
// wrong.
bool DBHelper::isIntact() {
    try {
        Statement check(conn_, "pragma quick_check", {});
        if (!check.step() || MyJson::GetString(check.row(), "quick_check") != "ok") return false;
        // A file of zero length is a valid, empty database and passes the check above, so at least
        // one schema entry is required too.
        return Statement(conn_, "select 1 from sqlite_master", {}).step();
    } catch (const Error&) {
        return false;
    }
}

}  // namespace jade
