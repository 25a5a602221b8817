#include "core/events/common_event.h"
#include "core/events/system_event.h"
#include "core/time/time_utils.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "meta/seven_days/seven_target_logic.h"
#include "support/core.h"
#include "support/ui.h"

namespace jade::test {
namespace {

void setClock(std::string_view yyMMddHHmm) {
    GameMain::timerMgr->setServerTime(TimeUtils::MillSecondByTimeString(yyMMddHHmm, TimeUtils::FORMAT_YYMMDDHHmm) -
                                      GameMain::timerMgr->serverZone());
}

/// The day's turn, with the hooks' short delay behind it.
void midnight() {
    GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
    FrameLoop::advance(Clock::FIXED_STEP_MS);
}

class SevenDays : public UITest {
protected:
    SevenDays() {
        targets = addLogic<SevenTargetLogic>();
        setClock("2506022100");
        runLoginHooks();
    }

    Ref<SevenTargetLogic> targets;
};

}  // namespace

TEST_F(SevenDays, TheOpenServerDayStartsAtOneOnTheOpeningMidnight) {
    GameMain::evtMgr->dispatch(CommonEvent::SERVER_INFO, int64_t{2505310930}, int64_t{0});
    for (const auto& [now, day] : std::vector<std::pair<std::string_view, int>>{
             {"2505310000", 1}, {"2505312359", 1}, {"2506010000", 2}, {"2506022100", 3}, {"2507010000", 32}}) {
        setClock(now);
        midnight();
        EXPECT_EQ(SevenTargetLogic::GetOpenServerDay(), day) << now;
    }
}

TEST_F(SevenDays, TheDayIsKeptFromTheServersInformationUntilMidnight) {
    setClock("2506010000");
    GameMain::evtMgr->dispatch(CommonEvent::SERVER_INFO, int64_t{2506010930}, int64_t{0});
    EXPECT_EQ(SevenTargetLogic::GetOpenServerDay(), 1);
    EXPECT_EQ(SevenTargetLogic::GetOpenServerTime(),
              TimeUtils::MillSecondByTimeString("250601", TimeUtils::FORMAT_YYMMDD));
    setClock("2506020001");
    EXPECT_EQ(SevenTargetLogic::GetOpenServerDay(), 1);
    midnight();
    EXPECT_EQ(SevenTargetLogic::GetOpenServerDay(), 2);
    // A value without a date leaves the known day alone.
    GameMain::evtMgr->dispatch(CommonEvent::SERVER_INFO, int64_t{2506}, int64_t{0});
    EXPECT_EQ(SevenTargetLogic::GetOpenServerDay(), 2);
}

}  // namespace jade::test
