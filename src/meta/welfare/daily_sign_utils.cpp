/*
 * Supplies the sign-in rewards: those of single days come from the client_dailysign table through
 * a cache, the cumulative ones from lists built into the code.
 */
#include "meta/welfare/daily_sign_utils.h"

#include <array>

#include "assets/data/table_cache.h"

namespace jade::DailySignUtils {
namespace {

TableCache dailySignAward{"select * from client_dailysign", TableCache::Misses::AskAgain};

// The cumulative awards are fixed in the client.
const std::vector<std::string> items1{"95000186*5", "95000005*5", "95000001*10"};
const std::vector<std::string> items4{"95000186*5", "95000005*5", "95000001*10", "95000004*10"};
const std::vector<std::string> items5{"95000186*10", "95000005*5", "95000001*10", "95000004*10", "95020013*1"};
const std::vector<std::string> items6{"95000186*10", "95000005*5", "95000001*10", "95000004*10", "95020014*1"};
// One entry per award tab. The first three awards share items1, so editing that list changes all
// three.
const std::array<const std::vector<std::string>*, 6> AWARDS{&items1, &items1, &items1, &items4, &items5, &items6};

}  // namespace

const RowList& GetSignAward() {
    return dailySignAward.rows();
}

std::vector<std::string> GetAwardInfo(int index) {
    if (index < 0 || index >= static_cast<int>(AWARDS.size())) return {};
    // Returns a copy, so callers cannot alter the shared lists.
    return *AWARDS[index];
}

}  // namespace jade::DailySignUtils
