/*
 * Looks up pray yields, daily limits and caps by row id through three table caches, which ask
 * again for a row they did not find.
 */
#include "meta/welfare/pray_utils.h"

#include "assets/data/table_cache.h"
#include "core/text/text.h"

namespace jade::PrayUtils {
namespace {

constexpr auto ASK_AGAIN = TableCache::Misses::AskAgain;
// Both limits are rows of the same privilege table; the VIP level picks the column, so level 3
// reads "V3".
constexpr int MONEY_PRAYS_ROW = 1, EXP_PRAYS_ROW = 2;

TableCache resourceByLevel{"select * from client_zr_base_unitvalue where id = ?", ASK_AGAIN};
TableCache privileges{"select * from client_privilege where id = ?", ASK_AGAIN};
TableCache levelExp{"select * from client_zr_base_levupexp where id = ?", ASK_AGAIN};

}  // namespace

Ref<Row> GetResByLevel(int level) {
    return resourceByLevel.row(level);
}

Ref<Row> GetMoneyPrayNumber() {
    return privileges.row(MONEY_PRAYS_ROW);
}

Ref<Row> GetExpPrayNumber() {
    return privileges.row(EXP_PRAYS_ROW);
}

Ref<Row> GetMaxMoney() {
    return privileges.row(MAX_MONEY);
}

uint64_t GetMaxExp() {
    // Without the row the result is 0, which callers must not take for a real cap.
    const Ref<Row> row = levelExp.row(MAX_LEVEL);
    return row ? MyJson::GetULong(row, "exp") : 0;
}

std::string vipColumn(uint32_t vipLevel) {
    return "V" + toText(vipLevel);
}

}  // namespace jade::PrayUtils
