#include "assets/data/table_cache.h"

#include "assets/data/game_db.h"

namespace jade {
namespace {

const RowList NO_ROWS;

/// True once after each change of the database.
bool catchUp(uint32_t& generation) {
    return std::exchange(generation, GameDB::generation()) != GameDB::generation();
}

/// A row leaves an integer 0 out, so the key 0 is filed with the missing ones.
std::string keyText(const Value& key) {
    std::string text = key.toString();
    return text == "0" ? std::string() : text;
}

}  // namespace

const RowList& TableCache::query(const ValueList& values) {
    if (catchUp(generation_)) answers_.clear();
    std::string key;
    for (const Value& value : values) key.append(value.toString()).push_back('\0');
    if (const auto known = answers_.find(key); known != answers_.end()) return known->second;

    RowList found = GameDB::db->ExecuteQuery(sql_, values);
    if (found.empty() && misses_ == Misses::AskAgain) return NO_ROWS;
    return answers_[std::move(key)] = std::move(found);
}

Ref<Row> KeyedTable::row(const Value& key) {
    const RowList& found = rows(key);
    return found.empty() ? nullptr : found.front();
}

const RowList& KeyedTable::rows(const Value& key) {
    all();
    const auto found = byKey_.find(keyText(key));
    return found == byKey_.end() ? NO_ROWS : found->second;
}

const RowList& KeyedTable::all() {
    if (catchUp(generation_) || all_.empty()) {
        all_ = GameDB::db->ExecuteQuery(sql_);
        byKey_.clear();
        for (const Ref<Row>& row : all_) byKey_[keyText(MyJson::GetString(row, keyColumn_))].push_back(row);
    }
    return all_;
}

}  // namespace jade
