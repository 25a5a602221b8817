/*
 * Keeps the results of game database queries in memory, either per set of values or as a whole
 * table indexed by one column. Each cache stores the generation it last saw and compares it with
 * GameDB's on use, dropping its rows when they differ. The lists are returned by reference into
 * the cache, so a caller should not hold one across a change of the database.
 */
#include "assets/data/table_cache.h"

#include "assets/data/game_db.h"
#include "core/text/text.h"

#include <unordered_set>

namespace jade {
namespace {

// Lets a miss return a reference without adding an entry to a map.
const RowList NO_ROWS;

/// True once after each change of the database.
bool catchUp(uint32_t& generation) {
    // Caches start at 0 and GameDB at 1, so the first call is true as well.
    return std::exchange(generation, GameDB::generation()) != GameDB::generation();
}

/// A row leaves an integer 0 out, so the key 0 is filed with the missing ones.
std::string keyText(const Value& key) {
    std::string text = key.toString();
    return text == "0" ? std::string() : text;
}

std::string answerKey(const ValueList& values) {
    std::string key;
    // The separator keeps the values ("1", "23") apart from ("12", "3"). The number 5 and the text
    // "5" share one answer.
    for (const Value& value : values) key.append(value.toString()).push_back('\0');
    return key;
}

}  // namespace

const RowList& TableCache::query(const ValueList& values) {
    if (catchUp(generation_)) answers_.clear();
    std::string key = answerKey(values);
    if (const auto known = answers_.find(key); known != answers_.end()) return known->second;

    RowList found = GameDB::db->ExecuteQuery(sql_, values);
    if (found.empty() && misses_ == Misses::AskAgain) return NO_ROWS;
    return answers_[std::move(key)] = std::move(found);
}

void TableCache::prefetch(std::string_view manySql, const std::string& idColumn, std::span<const int64_t> ids) {
    if (catchUp(generation_)) answers_.clear();
    ValueList asked;
    std::unordered_set<int64_t> seen;
    std::string marks;
    for (const int64_t id : ids) {
        // Each new id gets one mark and one value, because a statement with unequal counts is
        // refused: ids 5, 7, 5 give "?, ?" with 5 and 7.
        if (!seen.insert(id).second || answers_.contains(answerKey({Value(id)}))) continue;
        asked.emplace_back(id);
        marks.append(marks.empty() ? "?" : ", ?");
    }
    if (asked.empty()) return;

    std::unordered_map<std::string, RowList> byID;
    // The query must select idColumn, since the rows are matched to the ids by its text.
    for (Ref<Row>& row : GameDB::db->ExecuteQuery(formatText(manySql, marks), asked))
        byID[MyJson::GetString(row, idColumn)].push_back(std::move(row));
    for (const Value& id : asked) {
        const auto found = byID.find(id.toString());
        if (found == byID.end() && misses_ == Misses::AskAgain) continue;
        // Filed under the key that query() builds for a single value, so a later row(id) finds it.
        // An id without rows gets an empty list, which spares asking for it again.
        answers_[answerKey({id})] = found == byID.end() ? RowList{} : std::move(found->second);
    }
}

Ref<Row> KeyedTable::row(const Value& key) {
    const RowList& found = rows(key);
    return found.empty() ? nullptr : found.front();
}

const RowList& KeyedTable::rows(const Value& key) {
    // Must come first: it reads or refreshes the table that byKey_ indexes.
    all();
    const auto found = byKey_.find(keyText(key));
    return found == byKey_.end() ? NO_ROWS : found->second;
}

const RowList& KeyedTable::all() {
    if (catchUp(generation_) || all_.empty()) {
        all_ = GameDB::db->ExecuteQuery(sql_);
        // Rows of the earlier read would otherwise stay in the index beside the new ones.
        byKey_.clear();
        for (const Ref<Row>& row : all_) byKey_[keyText(MyJson::GetString(row, keyColumn_))].push_back(row);
    }
    return all_;
}

}  // namespace jade
