/*
 * Turns a day or a fixed id into an id range and serves the matching config rows through cached
 * queries. Only the rebate's reader takes an argument, so it alone has something to check.
 */
#include "meta/rebates/rebate_and_dragon_utils.h"

#include "assets/data/table_cache.h"

namespace jade::RebateAndDragonUtils {
namespace {

// The bounds go in as bound values; the texts above say which rows each reader takes.
TableCache rebateRows{"select * from client_zr_base_circulateact where id between ? and ? order by id",
                      TableCache::Misses::AskAgain};
TableCache dragonRows{"select * from client_zr_base_dragoncome where id = ?", TableCache::Misses::AskAgain};
TableCache wingRows{"select * from client_zr_base_openactivity where id between ? and ? order by id",
                    TableCache::Misses::AskAgain};
const RowList NONE;

}  // namespace

const RowList& GetRebateInfos(int day) {
    // Day 0, which stands for an opening date not yet known, ends here too. NONE outlives the
    // call, so the reference stays valid.
    if (day < 1 || day > static_cast<int>(BATTLE_TYPE_PRIORITY.size())) return NONE;
    const int first = BATTLE_TYPE_PRIORITY[static_cast<size_t>(day) - 1];
    // Both ends count: day 3 takes 2500 to 2509, the head row and up to nine tiers.
    return rebateRows.rows(first, first + REBATE_ROWS_A_DAY);
}

const RowList& GetDragonInfos() {
    return dragonRows.rows(DRAGONCOME_OPENSERVER);
}

const RowList& GetDragonWingDatas() {
    return wingRows.rows(DRAGON_WING_FIRST_ROW, DRAGON_WING_FIRST_ROW + DRAGON_WING_ROWS);
}

}  // namespace jade::RebateAndDragonUtils
