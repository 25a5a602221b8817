#include "meta/seven_days/seven_target_logic.h"

#include <exception>
#include <string>

#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "core/time/timer_mgr.h"
#include "engine/base/log.h"

namespace jade {

namespace {
constexpr size_t OPEN_DATE_DIGITS = 6;  // "yyMMdd" at the head of the server's opening time
}

void SevenTargetLogic::init() {
    instance = this;
    openServerTime = 0;
    openServerDays = 0;
    evtMgr->listen(CommonEvent::SERVER_INFO, this, &SevenTargetLogic::onServerTime);
}

void SevenTargetLogic::MidNight() {
    // The day turns over here, long before the server's information comes again.
    calculateOpenServerDay();
}

void SevenTargetLogic::onServerTime(int64_t openTime, int64_t /*mergeTime*/) {
    const std::string digits = toText(openTime);
    if (digits.size() < OPEN_DATE_DIGITS) {
        logWarning("The open-server time {} holds no date", openTime);
        return;
    }
    try {
        openServerTime =
            TimeUtils::MillSecondByTimeString(digits.substr(0, OPEN_DATE_DIGITS), TimeUtils::FORMAT_YYMMDD);
    } catch (const std::exception& error) {
        logWarning("The open-server time {} is no date: {}", openTime, error.what());
        return;
    }
    calculateOpenServerDay();
}

void SevenTargetLogic::calculateOpenServerDay() {
    if (openServerTime == 0) {
        openServerDays = 0;
        return;
    }
    const double elapsed = GameMain::timerMgr->serverTime() - openServerTime;
    openServerDays = static_cast<int>(static_cast<int64_t>(elapsed) / DAY_TIME_MS) + 1;
}

}  // namespace jade
