/*
 * Counts days since the opening date by rounding the elapsed time up: 36 hours is 1.5 days and
 * gives 2.
 */
#include "meta/activities/investment_utils.h"

#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "core/time/timer_mgr.h"

namespace jade {

int InvestmentUtils::GetOpenServerDay() {
    constexpr size_t DATE_DIGITS = 6;
    constexpr float MS_PER_DAY = 86400000;
    const std::string digits = toText(GameMain::OpenServerTime);
    // Just the first six digits, the date, are used; a shorter number counts as not known.
    if (digits.size() < DATE_DIGITS) return 0;
    const double opening = TimeUtils::MillSecondByTimeString(digits.substr(0, DATE_DIGITS), TimeUtils::FORMAT_YYMMDD);
    return static_cast<int>(std::ceil(static_cast<float>(GameMain::timerMgr->serverTime() - opening) / MS_PER_DAY));
}

}  // namespace jade
