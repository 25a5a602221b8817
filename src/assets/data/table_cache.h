#pragma once

#include "assets/data/db_helper.h"
#include "assets/data/my_json.h"

#include <span>
#include <unordered_map>

namespace jade {

/// One query on the game database that remembers its answers, for each set of values, for the life of the process.
///
///     TableCache ranks{"select * from client_rank where id = ?"};
///     Ref<Row> RankUtils::GetData(int id) { return ranks.row(id); }
///
///     TableCache skills{"select * from client_skill where type = ? and profession = ? order by id"};
///     for (const Ref<Row>& skill : skills.rows(type, profession)) ...
///
/// An id may be given as text: text that is no number finds no row in an integer column.
class TableCache {
public:
    enum class Misses { Remember, AskAgain };

    explicit TableCache(std::string sql, Misses misses = Misses::Remember) : sql_(std::move(sql)), misses_(misses) {}

    /// The first row, or null.
    template <class... Values>
    Ref<Row> row(const Values&... values) {
        const RowList& found = query({Value(values)...});
        return found.empty() ? nullptr : found.front();
    }

    /// All the rows, in the query's order.
    template <class... Values>
    const RowList& rows(const Values&... values) {
        return query({Value(values)...});
    }

    /// Answers a query on one id for each of `ids` at once, ahead of their use: `manySql` is the same query with
    /// "in ({0})" for "= ?", and its rows are filed by their column `idColumn`. Ids already answered are not asked.
    ///
    ///     items.prefetch("select * from client_item where id in ({0})", "id", ids);
    void prefetch(std::string_view manySql, const std::string& idColumn, std::span<const int64_t> ids);

private:
    const RowList& query(const ValueList& values);

    std::string sql_;
    Misses misses_;
    uint32_t generation_ = 0;
    std::unordered_map<std::string, RowList> answers_;
};

/// A table that is read whole at its first use and then looked up by one column. An empty table is read again.
///
///     KeyedTable professions{"select * from client_zr_base_profession"};
///     professions.row(id);
class KeyedTable {
public:
    explicit KeyedTable(std::string sql, std::string keyColumn = "id")
        : sql_(std::move(sql)), keyColumn_(std::move(keyColumn)) {}

    /// The first row whose key column reads as this number or text, or null.
    Ref<Row> row(const Value& key);
    /// Every row with that key.
    const RowList& rows(const Value& key);
    /// The whole table, in the query's order.
    const RowList& all();

private:
    std::string sql_;
    std::string keyColumn_;
    uint32_t generation_ = 0;
    RowList all_;
    std::unordered_map<std::string, RowList> byKey_;
};

}  // namespace jade
