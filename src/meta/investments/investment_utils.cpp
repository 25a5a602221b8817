#include "meta/investments/investment_utils.h"

#include <cmath>

#include "assets/data/table_cache.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "core/time/timer_mgr.h"

namespace jade::InvestmentUtils {
namespace {

constexpr int INVEST_FUND = 1, INVEST_FINANCING = 2;

TableCache& investRows() {
    // An empty answer is asked again, so a table that arrives later is still read.
    static TableCache rows{SQL_BY_INVEST, TableCache::Misses::AskAgain};
    return rows;
}

}  // namespace

int GetOpenServerDay() {
    constexpr size_t DATE_DIGITS = 6;
    constexpr float MS_PER_DAY = 86400000;
    const std::string digits = toText(GameMain::OpenServerTime);
    if (digits.size() < DATE_DIGITS) return 0;
    const double opening = TimeUtils::MillSecondByTimeString(digits.substr(0, DATE_DIGITS), TimeUtils::FORMAT_YYMMDD);
    // The ceiling: the opening midnight itself is still day 0.
    return static_cast<int>(std::ceil(static_cast<float>(GameMain::timerMgr->serverTime() - opening) / MS_PER_DAY));
}

const RowList* GetInvestInfos(int type) {
    if (type != INVEST_FUND && type != INVEST_FINANCING) return nullptr;
    const RowList& rows = investRows().rows(type);
    return rows.empty() ? nullptr : &rows;
}

int GetInvestOpenDay(int type) {
    const RowList* rows = GetInvestInfos(type);
    return rows ? MyJson::GetInt(rows->front(), "days") : 0;
}

bool CheckInvestIsOpen(int type) {
    return GetOpenServerDay() >= GetInvestOpenDay(type);
}

}  // namespace jade::InvestmentUtils
