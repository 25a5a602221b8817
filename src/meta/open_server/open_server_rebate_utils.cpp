/*
 * Reads the race tables and derives the list of running activities, their target counts and the
 * numerals for display. An activity number and its row ids convert by a factor of 100, and race
 * rows go through one shared cache. InitActivityIdDict has to run before CheckIsLegal or the
 * maximum count mean anything.
 */
#include "meta/open_server/open_server_rebate_utils.h"

#include <algorithm>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "assets/data/table_cache.h"
#include "meta/open_server/open_server_rebate_strings.h"

namespace jade::OpenServerRebateUtils {
namespace {

constexpr int ROWS_AN_ACTIVITY = 100;
constexpr int TEN = 10, HUNDRED = 100;

TableCache activityRows{SQL_OPEN_ACTIVITY, TableCache::Misses::AskAgain};

}  // namespace

void InitActivityIdDict() {
    const RowList heads = GameDB::db->ExecuteQuery(SQL_OPEN_ACTIVITY_INIT);
    // An empty result leaves the previous list in place instead of wiping it.
    if (heads.empty()) return;
    std::vector<int> list;
    for (const Ref<Row>& head : heads) {
        // Id 300 becomes activity 3.
        const int type = MyJson::GetInt(head, "id") / ROWS_AN_ACTIVITY;
        if (std::ranges::find(list, type) != list.end()) continue;
        list.push_back(type);
        // Counting the targets also loads this activity's rows through the cache.
        TARGET_ITEM_MAX_COUNT = std::max(TARGET_ITEM_MAX_COUNT, GetTargetItemCount(type));
    }
    ACTIVITY_ID_LIST = std::move(list);
}

const RowList& GetActivityInfos(int type) {
    // Both ends are included: type 3 asks for ids 300 to 399.
    return activityRows.rows(type * ROWS_AN_ACTIVITY, type * ROWS_AN_ACTIVITY + ROWS_AN_ACTIVITY - 1);
}

int GetTargetItemCount(int type) {
    const RowList& rows = GetActivityInfos(type);
    // The head is not a target, so 6 rows mean 5 targets; no rows give 0, not -1.
    return rows.empty() ? 0 : static_cast<int>(rows.size()) - 1;
}

bool CheckIsLegal(int type) {
    return std::ranges::find(ACTIVITY_ID_LIST, type) != ACTIVITY_ID_LIST.end();
}

int GetActivityCount() {
    return static_cast<int>(ACTIVITY_ID_LIST.size());
}

Ref<Row> GetSpeicalActivityInfos(int type, int index) {
    // Target 0 of type 3 has rewardid 301. This query bypasses the cache and runs on each call.
    const RowList rows = GameDB::db->ExecuteQuery(SQL_SPECIAL_OPENACT_2, {type * ROWS_AN_ACTIVITY + index + 1});
    return rows.empty() ? nullptr : rows.front();
}

std::string GetCharacterByNumber(int number) {
    using OpenServerRebateStrings::NUMBER_TO_CHARACTER;
    if (number < 1 || number >= HUNDRED) return {};
    if (number <= TEN) return NUMBER_TO_CHARACTER[static_cast<size_t>(number)];
    const auto digit = [](int n) { return std::string(NUMBER_TO_CHARACTER[static_cast<size_t>(n)]); };
    // From 11 to 19 the leading one is left out: 15 is 十五, whereas 21 is 二十一 and 20 ends after 十.
    if (number < 2 * TEN) return digit(TEN) + digit(number % TEN);
    return digit(number / TEN) + digit(TEN) + (number % TEN != 0 ? digit(number % TEN) : std::string{});
}

}  // namespace jade::OpenServerRebateUtils
