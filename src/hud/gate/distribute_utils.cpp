/*
 * Answers lookups on the rows of client_distribute from one table object that the whole file
 * shares. GetDistributeData and ReadDistributeDatas hand out rows, and the functions that take a
 * row parse its text columns.
 */
#include "hud/gate/distribute_utils.h"

#include "assets/data/table_cache.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"

namespace jade::DistributeUtils {
namespace {

KeyedTable gateRows{"select * from client_distribute order by id"};

}  // namespace

Ref<Row> GetDistributeData(const Value& id) {
    return gateRows.row(id);
}

const RowList& ReadDistributeDatas() {
    return gateRows.all();
}

bool CheckOpenTagByFunID(int funID, bool needTips) {
    return !GetDistributeData(funID) || DistributeLogic::IsOpen(funID, needTips);
}

bool ownsIcon(const Ref<Row>& row) {
    const std::string link = MyJson::GetString(row, "link");
    return link.empty() || link == "0";
}

std::optional<IconPlace> iconPlace(const Ref<Row>& row) {
    const auto parts = split(MyJson::GetString(row, "sort"), '|');
    // A "sort" of "2|5" gives row 2 and column 5; an unreadable part becomes 0.
    if (parts.size() < 2) return std::nullopt;
    return IconPlace{tryParseNumber(parts[0]).value_or(0), tryParseNumber(parts[1]).value_or(0)};
}

bool isOpenOnServer(const Ref<Row>& row, int serverID) {
    for (const std::string& range : split(MyJson::GetString(row, "openlist"), ',')) {
        const auto ends = split(range, '-');
        // In "1-5,8" servers 1 to 5 match, both ends included, while the bare 8 is skipped for
        // want of a second end.
        if (ends.size() < 2) continue;
        const auto first = tryParseNumber(ends[0]);
        const auto last = tryParseNumber(ends[1]);
        if (first && last && *first <= serverID && serverID <= *last) return true;
    }
    return false;
}

}  // namespace jade::DistributeUtils
