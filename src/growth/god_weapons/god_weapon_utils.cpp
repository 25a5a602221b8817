/*
 * Answers lookups in the god weapon tables from memory and asks the database for what the caches
 * do not hold yet. Weapons, conditions, awakenings, layouts and talents each have one static
 * OrderedCache with its own queries, while the stars are read whole into a plain map. Before a
 * cache answers, it compares its stored generation with GameDB::generation() and drops its rows
 * when they differ. The GetCached functions give what earlier calls have loaded and read nothing
 * themselves, so a caller who wants the whole table runs the matching ReadAll first. GameDB::db is
 * dereferenced without a check, so it must be set before any lookup.
 */
#include "growth/god_weapons/god_weapon_utils.h"

#include <unordered_map>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"

namespace jade {
namespace {

/// Rows by the text of their id, in the order stored; a stored null is a known miss.
class OrderedCache {
public:
    // The second query is optional. Without it the cache fills row by row, as each id is asked
    // for.
    OrderedCache(std::string one, std::string all = {}) : one_(std::move(one)), all_(std::move(all)) {}

    // With a whole-table query, the first lookup on an empty cache loads all rows, so later
    // lookups seldom reach the single-row query. An id still unknown is queried once and its
    // answer stored, null included, so asking again for a missing id costs no second query.
    Ref<Row> row(const std::string& key) {
        catchUp();
        if (key.empty() || key == "0") return nullptr;
        if (!all_.empty() && entries_.empty()) readAll();
        if (const auto known = index_.find(key); known != index_.end()) return entries_[known->second].second;
        const RowList found = GameDB::db->ExecuteQuery(one_, {Value(key)});
        Ref<Row> row = found.empty() ? nullptr : found.front();
        store(key, row);
        return row;
    }

    /// Rows cached earlier stay as they are.
    void readAll() {
        // When row() calls this, the generation is already up to date and the call does nothing.
        // It matters for a direct call, where rows of an older generation would otherwise block
        // the new ones through the index check below.
        catchUp();
        for (const Ref<Row>& row : GameDB::db->ExecuteQuery(all_)) {
            const std::string key = MyJson::GetString(row, "id");
            if (!index_.contains(key)) store(key, row);
        }
    }

    // The reference points into the cache. A lookup in the same cache may append to the vector or
    // clear it, so none may run while a caller walks the result.
    const std::vector<std::pair<std::string, Ref<Row>>>& entries() {
        catchUp();
        return entries_;
    }

private:
    void store(const std::string& key, const Ref<Row>& row) {
        // The size before the append is the position that the new entry takes: with three entries
        // stored, the fourth gets index 3. Callers check the index first, since a key stored twice
        // would leave a second entry that no lookup reaches.
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, row);
    }
    void catchUp() {
        if (generation_ == GameDB::generation()) return;
        generation_ = GameDB::generation();
        entries_.clear();
        index_.clear();
    }

    std::string one_, all_;
    uint32_t generation_ = GameDB::generation();
    std::vector<std::pair<std::string, Ref<Row>>> entries_;
    std::unordered_map<std::string, size_t> index_;
};

OrderedCache& weapons() {
    static OrderedCache cache{"select * from client_zr_base_godweapon where id = ?",
                              "select * from client_zr_base_godweapon"};
    return cache;
}
OrderedCache& conditions() {
    static OrderedCache cache{"select * from client_zr_base_godweaponact where id = ?"};
    return cache;
}
OrderedCache& awakenings() {
    static OrderedCache cache{"select * from client_zr_base_godweaponawaken where id = ?"};
    return cache;
}
OrderedCache& layouts() {
    static OrderedCache cache{"select * from client_godweaponawakenui where id = ?"};
    return cache;
}
OrderedCache& talents() {
    static OrderedCache cache{"select * from client_zr_base_godsharemagic where id = ?",
                              "select * from client_zr_base_godsharemagic"};
    return cache;
}

/// The star table is read whole at the first lookup; after that a missing key is simply not there.
struct Stars {
    // One less than the current value, so the first lookup finds a difference and reads the table.
    // At 0 the unsigned subtraction wraps to the largest value, which differs just as well.
    uint32_t generation = GameDB::generation() - 1;
    std::unordered_map<std::string, Ref<Row>> rows;

    Ref<Row> row(const std::string& key) {
        if (generation != GameDB::generation()) {
            generation = GameDB::generation();
            rows.clear();
            for (const Ref<Row>& row : GameDB::db->ExecuteQuery("select * from client_zr_base_godweapon_star")) {
                // When two rows have the same id, emplace keeps the first one read.
                rows.emplace(MyJson::GetString(row, "id"), row);
            }
        }
        const auto found = rows.find(key);
        return found == rows.end() ? nullptr : found->second;
    }
};

Stars& stars() {
    static Stars cache;
    return cache;
}

// The plain decimal form makes 7 and "7" share one cache entry. A string such as "07" would be a
// separate key.
std::string text(int64_t id) {
    return std::to_string(id);
}

}  // namespace

Ref<Row> GodWeaponUtils::GetGodWeaponData(int64_t godWeaponId) {
    return weapons().row(text(godWeaponId));
}
Ref<Row> GodWeaponUtils::GetGodWeaponData(const std::string& godWeaponId) {
    return weapons().row(godWeaponId);
}
void GodWeaponUtils::ReadAllGodWeaponDatas() {
    weapons().readAll();
}
std::vector<uint32_t> GodWeaponUtils::GetCachedGodWeaponIds() {
    std::vector<uint32_t> ids;
    for (const auto& [key, row] : weapons().entries()) ids.push_back(MyJson::GetUInt(row, "id"));
    return ids;
}
Ref<Row> GodWeaponUtils::GetGodWeaponStar(int64_t starId) {
    return stars().row(text(starId));
}
Ref<Row> GodWeaponUtils::GetGodWeaponStar(const std::string& starId) {
    return stars().row(starId);
}
Ref<Row> GodWeaponUtils::GetGodWeaponact(int64_t id) {
    return conditions().row(text(id));
}
Ref<Row> GodWeaponUtils::GetGodWeaponact(const std::string& id) {
    return conditions().row(id);
}
Ref<Row> GodWeaponUtils::GetGodWeaponAwaken(int64_t id) {
    return awakenings().row(text(id));
}
Ref<Row> GodWeaponUtils::GetGodWeaponAwaken(const std::string& id) {
    return awakenings().row(id);
}

// The returned reference is to a static list that is refilled in place after a change of
// generation, so a caller who needs a stable list copies it.
const std::vector<int32_t>& GodWeaponUtils::GetAllGodWeaponAwakenID() {
    static uint32_t generation = GameDB::generation() - 1;
    static std::vector<int32_t> ids;
    if (generation != GameDB::generation()) {
        generation = GameDB::generation();
        ids.clear();
        for (const Ref<Row>& row : GameDB::db->ExecuteQuery("select id from client_zr_base_godweaponawaken")) {
            if (MyJson::GetInt(row, "id") != 0) ids.push_back(MyJson::GetInt(row, "id"));
        }
    }
    return ids;
}

Ref<Row> GodWeaponUtils::GetGodWeaponTalent(int64_t id) {
    return talents().row(text(id));
}
Ref<Row> GodWeaponUtils::GetGodWeaponTalent(const std::string& id) {
    return talents().row(id);
}
void GodWeaponUtils::ReadAllGodWeaponTalentDatas() {
    talents().readAll();
}
RowList GodWeaponUtils::GetCachedGodWeaponTalents() {
    RowList rows;
    for (const auto& [key, row] : talents().entries()) {
        if (row) rows.push_back(row);
    }
    return rows;
}
Ref<Row> GodWeaponUtils::GetGodWeaponAwakenUi(int64_t id) {
    return layouts().row(text(id));
}
Ref<Row> GodWeaponUtils::GetGodWeaponAwakenUi(const std::string& id) {
    return layouts().row(id);
}
// Goes past the weapon cache and leaves it unchanged. The rows have no columns but id and name, so
// they cannot stand in for those of GetGodWeaponData.
RowList GodWeaponUtils::GetAllGodWeaponData() {
    return GameDB::db->ExecuteQuery("select id,name from client_zr_base_godweapon");
}

}  // namespace jade
