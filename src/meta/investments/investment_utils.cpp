#include "meta/investments/investment_utils.h"

#include <cmath>

#include "assets/data/table_cache.h"
#include "core/game_main.h"
#include "core/time/timer_mgr.h"
#include "meta/seven_days/seven_target_logic.h"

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
    constexpr float MS_PER_DAY = 86400000;
    if (GameMain::OpenServerTime == 0) return 0;
    const double opening = SevenTargetLogic::OpeningMidnight(GameMain::OpenServerTime);
    if (opening == 0) return 0;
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
