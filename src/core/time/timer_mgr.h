#pragma once

#include <atomic>
#include <vector>

#include "core/time/date_time.h"
#include "core/time/server_time.h"
#include "core/value.h"
#include "engine/scene/component.h"

namespace jade {

class TimerTask;

/// Ids count from 1 and are never used twice.
using TimerId = int64_t;
inline constexpr TimerId NO_TIMER = -1;

/// `{this, &Foo::onTick}` or `{this, [this] { ... }}`; it may take the task or nothing.
using TimerHandler = Callback<void(TimerTask&)>;

/// One scheduled call. Its handler may read it; nobody keeps it.
class TimerTask final : public Object {
public:
    TimerId id = NO_TIMER;
    int delay = 0;
    /// The milliseconds that really passed between the run before (or the start) and the latest run.
    int interval = 0;
    ValueList param;

    static std::string EffectCount();

private:
    friend class TimerMgr;

    TimerHandler handler_;
    int64_t last_ = 0;
    int errorTimes_ = 0;
    bool once_ = false;
    bool isDeleted_ = false;
};

/// Runs delayed and repeating calls in the fixed step, oldest first, and keeps the server clock. A task ends by
/// itself when its handler's owner dies, and after its handler has thrown five times. Delays are milliseconds.
///
/// For a timer that is restarted or cancelled, a `Timer` member is handier than an id.
class TimerMgr final : public Component, public IServerTime {
public:
    static inline Handle<TimerMgr> intance;

    TimerId setTimeout(TimerHandler handler, int delay, ValueList param = {});
    /// The next run is measured from the step of the last one, so the period stretches by up to one step.
    TimerId setInterval(TimerHandler handler, int delay, ValueList param = {});
    /// Runs once when `times` is 1; any other value repeats until cleared.
    TimerId setInterval(TimerHandler handler, int delay, int times, ValueList param);

    /// The task runs no more. An id that names no task is ignored.
    void clearTask(TimerId id);
    /// Clears every task of this owner.
    void clearOwner(const Object* owner);
    /// A cleared task still counts until the next step.
    bool HasTask(TimerId id) const { return find(id) != nullptr; }
    /// Whether the task will run (again).
    bool isPending(TimerId id) const;
    /// The task's `interval`; 0 when there is no such task.
    int getInterval(TimerId id) const;
    size_t taskCount() const { return tasks_.size(); }

    void setServerTime(double utcMs) override;
    double serverTime() const override;
    DateTime serverDateTime() const;
    /// Also notes the device's zone.
    void setServerZone(int hours);
    /// How many milliseconds the server's zone, and the device's, are ahead of UTC.
    int serverZone() const { return serverZone_; }
    double localTimeZone() const { return localTimeZone_; }
    void setLocalTimeZone(double milliseconds) { localTimeZone_ = milliseconds; }

    /// The server time at which the hero last entered the world.
    double loginTime = 0;

    void StartCalcFPS();
    /// The average frame rate since StartCalcFPS() or the last call; 0 before counting has started.
    int AFPS();

private:
    void awake() override;
    void fixedUpdate() override;

    TimerTask* find(TimerId id) const;
    static void runIfDue(TimerTask& task, int64_t now);
    void removeDeleted();

    /// In the order of their ids.
    std::vector<Ref<TimerTask>> tasks_;
    TimerId lastId_ = 0;

    /// Server time minus device time: one value, so that the receive thread can set it without a lock.
    std::atomic<double> serverOffset_ = 0;
    std::atomic<int> serverZone_ = 0;
    double localTimeZone_ = 0;

    bool countingFrames_ = false;
    int64_t countStartTime_ = 0;
    int64_t countStartFrame_ = 0;
    /// The steady time of the last step, to see a game that stood still.
    int64_t lastStepMs_ = 0;
};

/// Holds at most one task: starting another clears the one before, and so does destroying the timer.
class Timer {
public:
    Timer() = default;
    /// A copy starts idle, so that a cloned component does not clear its template's task.
    Timer(const Timer&) {}
    Timer& operator=(const Timer&) = delete;
    ~Timer() { clear(); }

    void setTimeout(TimerHandler handler, int delay);
    void setInterval(TimerHandler handler, int delay);
    void clear();

    /// Whether the handler will run (again). Already false inside the handler of a timeout.
    bool pending() const;
    /// See TimerTask::interval.
    int interval() const;

private:
    TimerId id_ = NO_TIMER;
};

}  // namespace jade
