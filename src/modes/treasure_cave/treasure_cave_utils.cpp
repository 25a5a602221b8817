/*
 * Reads the cave's floors from the game database and turns them into floor numbers, per-floor
 * rewards, filled reward slots and textures. Lookups by id and by kind fill two separate maps on
 * demand, so a row found one way is still queried for the other. Lookups by kind and floor, and of
 * dungeon ids, run their query on each call.
 */
#include "modes/treasure_cave/treasure_cave_utils.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/text/string_utils.h"
#include "items/slot/item_render.h"
#include "items/slot/item_render_fields.h"
#include "modes/dungeons/duplicate_cells.h"
#include "modes/treasure_cave/treasure_cave_const.h"

namespace jade::TreasureCaveUtils {
namespace {

constexpr auto SQL_BY_ID = "select * from client_zr_base_treasurecave where id = ?";
constexpr auto SQL_BY_TYPE = "select * from client_zr_base_treasurecave where dtype = ?";
constexpr auto SQL_BY_TYPE_AND_FLOOR = "select * from client_zr_base_treasurecave where dtype = ? and dfloor = ?";
// The join drops a floor whose id has no row in client_zr_base_duplicate, so the result can be
// shorter than the kind's list of floors.
constexpr auto SQL_DUPLICATE_IDS =
    "select duplicateid from client_zr_base_treasurecave as a,client_zr_base_duplicate as b where a.id = b.id and "
    "a.dtype = ?";

constexpr uint32_t HUNDRED_MILLION = 100000000;

std::unordered_map<int64_t, Ref<Row>> _DictTreasureCave;
std::unordered_map<int, RowList> _DictTreasureCaveByType;

}  // namespace

Ref<Row> GetTreasureCaveData(int64_t configID) {
    if (const auto known = _DictTreasureCave.find(configID); known != _DictTreasureCave.end()) return known->second;
    const RowList rows = GameDB::db->ExecuteQuery(SQL_BY_ID, {configID});
    // Leaves before `operator[]`, which would otherwise insert an entry that later calls take for
    // a known row.
    if (rows.empty()) return nullptr;
    return _DictTreasureCave[configID] = rows.front();
}

const RowList& GetTreasureCaveDataByType(int kind) {
    if (const auto known = _DictTreasureCaveByType.find(kind); known != _DictTreasureCaveByType.end()) {
        return known->second;
    }
    // The function returns a reference, so the empty answer has to outlive the call. Entries of
    // the map stay in place when it grows.
    static const RowList none;
    RowList rows = GameDB::db->ExecuteQuery(SQL_BY_TYPE, {kind});
    if (rows.empty()) return none;
    return _DictTreasureCaveByType[kind] = std::move(rows);
}

Ref<Row> GetTreasureCaveDataByTypeAndFloor(int kind, int64_t floor) {
    const RowList rows = GameDB::db->ExecuteQuery(SQL_BY_TYPE_AND_FLOOR, {kind, floor});
    return rows.empty() ? nullptr : rows.front();
}

std::vector<int> GetTreasureDuplicateIDs(int kind) {
    std::vector<int> ids;
    for (const Ref<Row>& row : GameDB::db->ExecuteQuery(SQL_DUPLICATE_IDS, {kind})) {
        ids.push_back(MyJson::GetInt(row, "duplicateid"));
    }
    return ids;
}

int FloorOf(int64_t configID) {
    if (configID == 0) return 0;
    return MyJson::GetInt(GetTreasureCaveData(configID), "dfloor");
}

// Takes the difference of two running totals: with `sweep` 500 on floor 3 and 300 on floor 2,
// floor 3 gives 200. `below` is null when no floor lies beneath.
int64_t FloorReward(const Ref<Row>& row) {
    if (!row) return 0;
    const Ref<Row> below =
        GetTreasureCaveDataByTypeAndFloor(MyJson::GetInt(row, "dtype"), MyJson::GetLong(row, "dfloor") - 1);
    return MyJson::GetLong(row, "sweep") - MyJson::GetLong(below, "sweep");
}

void SetTreasureCaveTexture(const Ref<TextureWidget>& uiTexture, const std::string& resID) {
    // The shared texture manager keeps what was loaded once; the widget holds its one user. Plain textures are
    // looked up under "uitexture/", which the cave's folder already names.
    constexpr std::string_view UI_TEXTURES = "uitexture/";
    // TEXTURE_PATH must begin with the prefix: the next line cuts ten characters by length and
    // compares nothing.
    const std::string path = TreasureCaveConst::TEXTURE_PATH + resID;
    if (uiTexture) showTexture(*uiTexture, path.substr(UI_TEXTURES.size()));
}

void ShowReward(const Ref<ItemRender>& slot, int id, int64_t amount) {
    constexpr int64_t widest = std::numeric_limits<int32_t>::max();
    // An amount of -5 becomes 0 and 3000000000 becomes 2147483647, so the cast to int cannot
    // overflow.
    slot->setData(ItemRender::awardOf(id, static_cast<int>(std::clamp<int64_t>(amount, 0, widest))));
    slot->Update();
    // The slot counts in 32 bits; a larger reward writes its own amount.
    if (amount > widest) {
        slot->fields()->txtAmount->setText(
            StringsCommonUtils::DigitToReferedMeasurement(static_cast<double>(amount), HUNDRED_MILLION, 1));
    }
}

}  // namespace jade::TreasureCaveUtils
