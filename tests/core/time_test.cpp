/*
 * Checks timers and the server clock on virtual time, then the texts made from durations and
 * dates. `startCore` sets up the managers and `FrameLoop::advance` moves time in fixed steps of 20
 * ms, so each run is repeatable. Handlers append to `trace`, whose order shows which task ran at
 * which step. A task is tied to an owner object and ends with it.
 */
#include <gtest/gtest.h>

#include "core/time/time_utils.h"
#include "engine/base/log.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "support/core.h"
#include "support/logs.h"

namespace jade {
namespace {

class Timers : public testing::Test {
protected:
    Timers() { test::startCore(); }

    TimerHandler note(const char* text) {
        return {owner, [this, text] { trace += text; }};
    }

    // A reference to the global `Ref`, not a copy: members are set up before the constructor's
    // body calls `startCore`, so a copy would hold whatever was there earlier.
    Ref<TimerMgr>& timers = GameMain::timerMgr;
    Ref<Object> owner = make<Object>();
    std::string trace;
};

TEST_F(Timers, RunAtTheFirstStepAfterTheirDelay) {
    const TimerId once =
        timers->setTimeout({owner, [&](TimerTask& task) { trace += task.param.at(0).asText(); }}, 30, {"T"});
    const TimerId repeating = timers->setInterval(note("i"), 50);
    timers->setInterval(note("."), 0, 3, {});
    // Six steps: the 30 ms task runs at 40 ms, the 50 ms one at 60 and 120, and the dot at every
    // step.
    FrameLoop::advance(120);
    EXPECT_EQ(trace, ".T.i...i.");
    EXPECT_FALSE(timers->HasTask(once));
    // The interval is rounded up to whole steps, from 50 to 60 ms.
    EXPECT_EQ(timers->getInterval(repeating), 60);

    // Clearing stops the task from running, but it is still listed until the next steps remove it.
    timers->clearTask(repeating);
    timers->clearTask(NO_TIMER);
    EXPECT_TRUE(timers->HasTask(repeating));
    FrameLoop::advance(60);
    EXPECT_EQ(trace, ".T.i...i....");
    EXPECT_EQ(timers->getInterval(repeating), 0);
}

TEST_F(Timers, AHandlerMayAddAndClearTasks) {
    TimerId victim = NO_TIMER;
    // `victim` is captured by reference because its id is set after this lambda is made.
    const auto rearrange = [&](TimerTask& task) {
        timers->clearTask(task.id);
        timers->clearTask(victim);
        // Adds many tasks while the manager is going through its list, enough to make a growing
        // container move its contents. They wait for the next step, so the trace is still empty
        // after the first.
        for (int i = 0; i < 100; ++i) timers->setTimeout(note(i == 0 ? "new" : ""), 0);
    };
    timers->setInterval({owner, rearrange}, 0);
    victim = timers->setTimeout(note("victim"), 0);
    FrameLoop::advance(20);
    EXPECT_EQ(trace, "");
    FrameLoop::advance(60);
    EXPECT_EQ(trace, "new");
    EXPECT_EQ(timers->taskCount(), 0u);
}

TEST_F(Timers, AFailingTaskIsDroppedAtItsFifthFailureAndStopsNoOther) {
    timers->setInterval({owner, [&] { trace += "x", throw Error("boom"); }}, 0);
    timers->setInterval(note("."), 0);
    // Seven steps: the failing task runs in the first five, and its neighbour in all seven.
    FrameLoop::advance(140);
    EXPECT_EQ(trace, "x.x.x.x.x...");
    EXPECT_TRUE(test::faulted("定时器执行错误：boom"));
}

TEST_F(Timers, ATaskEndsWithItsOwner) {
    // The task is due long after the 20 ms advanced below, so its removal comes from the lost
    // owner, not from running.
    timers->setInterval(note("x"), 100'000);
    owner.reset();
    FrameLoop::advance(20);
    EXPECT_EQ(timers->taskCount(), 0u);
}

TEST_F(Timers, ATimerHoldsOneTask) {
    Timer timer;
    timer.setInterval(note("replaced"), 20);
    // Replaces the interval set above. The timer no longer counts as pending when its handler
    // runs, so a handler may tell that its task is over.
    timer.setTimeout({owner, [&] { trace += timer.pending() ? "?" : "ran"; }}, 20);
    // The temporary timer ends with this statement and takes its task with it.
    Timer().setTimeout(note("dropped"), 20);
    EXPECT_TRUE(timer.pending());
    FrameLoop::advance(100);
    EXPECT_EQ(trace, "ran");
}

TEST_F(Timers, SettingTheDeviceClockBackDelaysNothing) {
    timers->setTimeout(note("ran"), 20);
    Clock::setVirtual(1000);
    FrameLoop::advance(20);
    EXPECT_EQ(trace, "ran");
}

TEST_F(Timers, TheServerClockRunsOnInTheServersZone) {
    timers->setServerZone(-5);
    timers->setServerTime(1'700'000'000'000);  // 2023-11-14 22:13:20 UTC
    FrameLoop::advance(2000);
    // The zone is part of the number: 1'700'000'000'000 less five hours (18'000'000) plus the 2000
    // ms advanced.
    EXPECT_EQ(timers->serverTime(), 1'699'982'002'000);
    EXPECT_EQ(timers->serverDateTime().format("yyyy-MM-dd HH:mm:ss"), "2023-11-14 17:13:22");
    EXPECT_EQ(timers->serverDateTime().dayOfWeek(), 2);
    EXPECT_EQ(timers->localTimeZone(), 28'800'000);
}

TEST_F(Timers, TheFrameRateIsAveragedSinceTheLastReading) {
    timers->StartCalcFPS();
    FrameLoop::advance(1000);
    EXPECT_EQ(timers->AFPS(), 50);
    // Eight frames of 1/16 s last 0.5 s, hence 16. Had the first second been counted again, 58
    // frames in 1.5 s would give about 39.
    for (int i = 0; i < 8; ++i) FrameLoop::step(0.0625);
    EXPECT_EQ(timers->AFPS(), 16);
}

using namespace TimeUtils;

TEST(TimeTexts, Durations) {
    // Units that are zero are left out of the first form: 86460 s is one day and one minute.
    // 90'610'000 ms is 25:10:10, of which the clock form drops the day. At 100 minutes
    // `FormatTimeSec` starts again from 00, while `FormatTimeSec2` goes on counting.
    const std::pair<std::string, const char*> cases[] = {
        {TimeSecToString(-5), "0秒"},
        {TimeSecToString(86460), "1天1分钟"},
        {TimeSecToString(90061), "1天1小时1分钟1秒"},
        {TimeMSToString(999), "00:00:00"},
        {TimeMSToString(90'610'000), "01:10:10"},
        {FormatTimeSec(125), "02:05"},
        {FormatTimeSec(6001), "00:01"},
        {FormatTimeSec2(5999), "99:59"},
        {FormatTimeSec2(6125), "102:05"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    // The result is the first time minus the second in whole days, cut towards zero: 25 hours give
    // -1 and 47 give 1.
    EXPECT_EQ(GetBetweenDays(0, 25 * 3'600'000), -1);
    EXPECT_EQ(GetBetweenDays(47 * 3'600'000, 0), 1);
    EXPECT_EQ(GetBetweenMS("10:00:00", "10:01:30"), -90'000);
}

TEST(TimeTexts, DatesKeepTheirLeadingZeros) {
    test::startCore();
    // A number has no leading zeros, so they are put back to fill the format: 105 reads as 0105
    // and 93005 as 093005. Hour 13 appears as 01 in the form that uses a twelve-hour clock. Zero
    // as a time of day means no time, and a time without a date takes the current day.
    const std::pair<std::string, const char*> cases[] = {
        {TimeToString(2512311830, FORMAT_YYMMDDHHmm), "2025年12月31日 18:30:00"},
        {TimeToString(25123113, FORMAT_YYMMDDHH), "2025年12月31日 01时"},
        {TimeToString(240229, FORMAT_YYMMDD), "2024年02月29日"},
        {TimeToString(20240229, FORMAT_YYYYMMDD), "2024年02月29日 00:00:00"},
        {TimeToString(105, FORMAT_MMDD), "01月05日"},
        {TimeToString(93005, FORMAT_HHmmSS), "09:30:05"},
        {TimeToString(5, FORMAT_HHmm), "00:05"},
        {TimeToString(0, FORMAT_HHmm), "--:--:--"},
        {TimeToDate(930, FORMAT_HHmm).format("yyyy/M/d H:mm"), "2025/6/2 9:30"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(TimeTexts, ParsingIsExactAndReadsTheServersOwnZoneOnAnyDevice) {
    test::startCore();
    TimerMgr& clock = *GameMain::timerMgr;
    clock.setServerZone(8);
    for (const double deviceZone : {0.0, 28'800'000.0, -18'000'000.0}) {
        clock.setLocalTimeZone(deviceZone);
        clock.setServerTime(1'767'196'800'000);  // 2025-12-31 16:00:00 UTC, midnight in the servers' zone
        const std::string now = clock.serverDateTime().format("yyyyMMddHHmmss");
        EXPECT_EQ(now, "20260101000000");
        // Parsing gives milliseconds on the same zone-shifted scale as `serverTime`, so the two
        // agree whatever zone the device is in.
        EXPECT_EQ(MillSecondByTimeString(now, FORMAT_YYYYMMDDHHmmSS), clock.serverTime()) << deviceZone;
        EXPECT_EQ(TimeToString(2512311830, FORMAT_YYMMDDHHmm), "2025年12月31日 18:30:00") << deviceZone;
    }
    EXPECT_EQ(MillSecondByTimeString("1970-01-02 00:00:00", FORMAT_SERVER_TIME), 86'400'000);
    // 2025 has no 29 February, 13 is no month, and the third text is a digit too long; none may
    // roll over into another date.
    for (const char* bad : {"", "250229", "251301", "2501011", "25-101", "25 101", "abcdef"}) {
        EXPECT_THROW(MillSecondByTimeString(bad, FORMAT_YYMMDD), Error) << bad;
    }
    // Far beyond the last date that can be shown, so it stops at the end of the year 9999.
    EXPECT_EQ(TimestampToStringLua(1e300, FORMAT_YYMMDD), "9999年12月31日");
    EXPECT_EQ(TimestampToString(-1000, FORMAT_SERVER_TIME), "1969年12月31日 23:59:59");
}

}  // namespace
}  // namespace jade
