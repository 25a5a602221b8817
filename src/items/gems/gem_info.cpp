/*
 * Reads gem rows from the game database and builds GemInfo objects from them. The look-ups by id
 * share one helper but keep a cache for each table, so a row found once is not queried again.
 * GemInfo::From copies the row's fields into a new object, and FromBytes decodes a server record
 * and ends in From.
 */
#include "items/gems/gem_info.h"

#include <unordered_map>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "net/byte_array.h"

namespace jade {
namespace {

using Cache = std::unordered_map<std::string, Ref<Row>>;

// An id without a row is not cached: each request for it queries again and returns null. The key
// is the id alone, not the query, so a cache must serve a single table.
Ref<Row> cachedRow(Cache& cache, const char* sql, int id) {
    const std::string key = toText(id);
    if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;
    const RowList rows = GameDB::db->ExecuteQuery(sql, {id});
    if (rows.empty()) return nullptr;
    return cache[key] = rows.front();
}

Cache gemRows, inlayRows, suitRows;

}  // namespace

// Position 12 stops at slot 1; position 13 belongs to no slot and gives 0.
int GemConst::EQUIP_TO_GEM_EQUIP_PART(int equipPosition) {
    for (int slot = 1; slot <= GEM_EQUIP_PART_COUNT; ++slot) {
        if (GEM_EQUIP_PART_TO_EQUIP[slot] == equipPosition) return slot;
    }
    return 0;
}

const char* GemStrings::PROPERTY_NAME_STRINGS(int kind) {
    switch (kind) {
        case 0: return "无";
        case GEM_TYPE::ATK: return "攻击";
        case GEM_TYPE::DEF: return "防御";
        case GEM_TYPE::LIFE: return "生命";
        case GEM_TYPE::HIT: return "命中";
        case GEM_TYPE::DODGE: return "闪避";
        case GEM_TYPE::CRIT: return "暴击";
        case GEM_TYPE::CRITENATITY: return "抗暴";
        default: return "";
    }
}

Ref<Row> GemUtils::GetGemData(int id) {
    return cachedRow(gemRows, SQL_GEM, id);
}

Ref<Row> GemUtils::GetGemInlayData(int slot) {
    return cachedRow(inlayRows, SQL_GEM_INLAY, slot);
}

Ref<Row> GemUtils::GetGemSuitData(int step) {
    return cachedRow(suitRows, SQL_GEM_SUIT, step);
}

int GemUtils::GetGemSuitDataLength() {
    return static_cast<int>(GameDB::db->ExecuteQuery(SQL_GEM_ALL_SUIT).size());
}

std::string GemUtils::GetGemIconName(int id) {
    const Ref<Row> row = GetGemData(id);
    return row ? toText(MyJson::GetInt(row, "rid")) : MISSING_ICON;
}

Ref<GemInfo> GemInfo::From(int id, int amount, int equipPosition) {
    Ref<GemInfo> gem = make<GemInfo>();
    gem->id = id;
    gem->amount = amount;
    gem->equipPosition = equipPosition;
    if (const Ref<Row> row = GemUtils::GetGemData(id)) {
        gem->gemData = row;
        gem->sort = MyJson::GetInt(row, "type");
        gem->quality = MyJson::GetInt(row, "quality");
        gem->level = MyJson::GetInt(row, "level");
        // Columns property1 to property4 pair with value1 to value4, and type 0 marks an unused
        // pair. Two pairs of type 11 worth 100 and 50 give properties[11] = 150.
        for (int n = 1; n <= MAX_PROPERTY_COUNT; ++n) {
            const int type = MyJson::GetInt(row, "property" + toText(n));
            if (type != 0) gem->properties[type] += MyJson::GetLong(row, "value" + toText(n));
        }
    }
    return gem;
}

int64_t GemInfo::getPropertyByType(int type) const {
    const auto found = properties.find(type);
    return found == properties.end() ? 0 : found->second;
}

Ref<GemInfo> GemInfo::FromBytes(ByteArray& data) {
    // Separate statements fix the reading order; as arguments of one call the reads could run in
    // any order.
    const auto id = static_cast<int32_t>(data.readInt64());
    const auto amount = static_cast<int32_t>(data.readInt64());
    const auto key = static_cast<int32_t>(data.readInt64());
    return From(id, amount, key);
}

}  // namespace jade
