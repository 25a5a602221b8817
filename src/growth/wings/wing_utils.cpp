/*
 * Looks up wing rows through cached queries and converts a flat level number into an order and a
 * star. The single-row lookups turn away numbers that mean "none" before asking the table. The
 * list of skin types is derived from the rows and kept between calls.
 */
#include "growth/wings/wing_utils.h"
#include "assets/data/my_json.h"

#include <algorithm>
#include <unordered_map>

#include "assets/data/table_cache.h"
#include "growth/wings/wing_const.h"

namespace jade {
namespace {

TableCache levels{"select * from client_zr_base_wing where id = ?", TableCache::Misses::AskAgain};
TableCache skins{"select * from client_zr_base_wingunreal where id = ?", TableCache::Misses::AskAgain};
TableCache byArray{"select id from client_zr_base_wingunreal where array = ? order by id",
                   TableCache::Misses::AskAgain};
constexpr int SPECIAL_ROWS_ABOVE = 10000;
constexpr int FIRST_MULTI_STAR_LEVEL = 10;

}  // namespace

Ref<Row> WingUtils::GetWingData(int64_t level) {
    return level <= 0 ? nullptr : levels.row(level);
}

// Refuses only 0, whereas GetWingData refuses negative numbers too.
Ref<Row> WingUtils::GetWingUnrealData(int64_t skinID) {
    return skinID == 0 ? nullptr : skins.row(skinID);
}

const std::vector<int32_t>& WingUtils::GET_WING_ARRAY(int32_t array) {
    static std::unordered_map<int32_t, std::pair<size_t, std::vector<int32_t>>> lists;
    const RowList& rows = byArray.rows(array);
    // The kept list is rebuilt when the number of rows differs from last time. Ids 301, 302 and
    // 401 give the types 3 and 4, each once.
    auto& [rowCount, types] = lists[array];
    if (rowCount != rows.size() || (types.empty() && !rows.empty())) {
        types.clear();
        for (const Ref<Row>& row : rows) {
            const int32_t type = MyJson::GetInt(row, "id") / WingConst::WING_TYPE_BASE;
            if (std::ranges::find(types, type) == types.end()) types.push_back(type);
        }
        rowCount = rows.size();
    }
    return types;
}

std::vector<Ref<Row>> WingUtils::GetAllWingUnrealData() {
    static TableCache specials{"select id,name from client_zr_base_wingunreal where id > ?"};
    return specials.rows(SPECIAL_ROWS_ABOVE);
}

// Below 10 each level is an order of its own; from there ten levels share one. Level 25 gives 25 /
// 10 + 9 = 11.
int WingUtils::OrderOf(int level) {
    return level < FIRST_MULTI_STAR_LEVEL ? level : level / 10 + 9;
}

// Level 25 gives 25 % 10 + 1 = 6, and level 30 starts again at star 1.
int WingUtils::StarOf(int level) {
    return level < FIRST_MULTI_STAR_LEVEL ? 1 : level % 10 + 1;
}

}  // namespace jade
