#pragma once

#include <string_view>

#include "core/events/system_event.h"
#include "core/game_main.h"
#include "core/time/time_utils.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"

namespace jade::test {

/// Sets the server's clock to a time of its own zone, as "yyMMddHHmm".
inline void setClock(std::string_view yyMMddHHmm) {
    GameMain::timerMgr->setServerTime(TimeUtils::MillSecondByTimeString(yyMMddHHmm, TimeUtils::FORMAT_YYMMDDHHmm) -
                                      GameMain::timerMgr->serverZone());
}

/// The server's day turns, and the frame after it runs.
inline void midnight() {
    GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
    FrameLoop::advance(Clock::FIXED_STEP_MS);
}

}  // namespace jade::test
