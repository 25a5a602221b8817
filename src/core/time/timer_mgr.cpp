/*
 * Runs delayed and repeated handlers from one step function and keeps the server clock and the
 * frame rate. Tasks come from a shared pool and sit in `tasks_` in order of their ids. Clearing
 * only marks a task; fixedUpdate() runs what is due and afterwards takes the marked ones out.
 * Timer is a small handle that holds one task id and reaches the manager through `intance`, so
 * awake() must run before a Timer is set.
 */
#include "core/time/timer_mgr.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/pool/object_pool.h"
#include "engine/base/log.h"
#include "engine/loop/clock.h"

namespace jade {
namespace {

constexpr int POOL_SIZE = 2000;
constexpr int MAX_FAILED_RUNS = 5;
/// Longer than this between two steps, the game was not running (the process stopped, the machine asleep).
constexpr int64_t STALL_MS = 5000;

ObjectPool<TimerTask> pools(POOL_SIZE);

}  // namespace

std::string TimerTask::EffectCount() {
    return pools.EffectCount();
}

void TimerMgr::awake() {
    intance = this;
}

TimerId TimerMgr::setTimeout(TimerHandler handler, int delay, ValueList param) {
    return setInterval(std::move(handler), delay, 1, std::move(param));
}

TimerId TimerMgr::setInterval(TimerHandler handler, int delay, ValueList param) {
    // The count of 0 makes a task that repeats until it is cleared or has failed too often.
    return setInterval(std::move(handler), delay, 0, std::move(param));
}

TimerId TimerMgr::setInterval(TimerHandler handler, int delay, int times, ValueList param) {
    TimerTask& task = *tasks_.emplace_back(pools.request());
    // Ids only grow and new tasks go to the end, so the list stays sorted, which the binary search
    // in find() needs.
    task.id = ++lastId_;
    task.delay = delay;
    task.param = std::move(param);
    task.handler_ = std::move(handler);
    // The steady clock, so that setting the device's clock back does not stop every timer.
    task.last_ = Clock::steadyMs();
    task.once_ = times == 1;
    return task.id;
}

TimerTask* TimerMgr::find(TimerId id) const {
    const auto found = std::ranges::lower_bound(tasks_, id, {}, [](const Ref<TimerTask>& task) { return task->id; });
    return found != tasks_.end() && (*found)->id == id ? found->get() : nullptr;
}

void TimerMgr::clearTask(TimerId id) {
    // Only marks the task, because a handler may call this while fixedUpdate() walks the list by
    // index. A task cleared earlier in a step no longer runs in that step.
    if (TimerTask* task = find(id)) task->isDeleted_ = true;
}

void TimerMgr::clearOwner(const Object* owner) {
    for (const Ref<TimerTask>& task : tasks_) {
        if (task->handler_.ownedBy(owner)) task->isDeleted_ = true;
    }
}

bool TimerMgr::isPending(TimerId id) const {
    const TimerTask* task = find(id);
    // A marked task stays findable until the step ends, hence the test. One that runs once is
    // marked before its handler starts, so it is not pending inside that handler.
    return task && !task->isDeleted_ && task->handler_;
}

int TimerMgr::getInterval(TimerId id) const {
    const TimerTask* task = find(id);
    return task ? task->interval : 0;
}

void TimerMgr::fixedUpdate() {
    const int64_t now = Clock::steadyMs();
    // A game that stood still drew no frames, and ran no slower: the frame rate leaves that time out.
    if (lastStepMs_ > 0 && now - lastStepMs_ > STALL_MS) {
        // Moves the start by the stall only as far as counting had begun: with the last step at
        // 10,000, the start at 12,000 and now 20,000, it adds 8,000.
        countStartTime_ += now - std::max(lastStepMs_, countStartTime_);
    }
    lastStepMs_ = now;
    // Tasks that the handlers add lie behind `count`, and wait for the next step.
    for (size_t i = 0, count = tasks_.size(); i < count; ++i) runIfDue(*tasks_[i], now);
    // Comes after the loop, since removing tasks earlier would shift the indexes.
    removeDeleted();
}

void TimerMgr::runIfDue(TimerTask& task, int64_t now) {
    if (!task.handler_) task.isDeleted_ = true;
    if (task.isDeleted_ || now - task.last_ < task.delay) return;

    task.interval = static_cast<int>(now - task.last_);
    // Counts from now, so missed runs are not made up for: with a delay of 100, a last run at 1000
    // and a step at 1350, the handler runs once with an interval of 350 and is next due at 1450.
    task.last_ = now;
    // Set before the handler runs. Afterwards it would undo the mark of a repeating task that
    // cleared itself.
    task.isDeleted_ = task.once_;
    try {
        task.handler_(task);
    } catch (const std::exception& error) {
        reportFault(fmt::format("定时器执行错误：{}", error.what()));
        // Counts failures over the task's whole life; a good run in between does not reset the
        // number.
        if (++task.errorTimes_ >= MAX_FAILED_RUNS) task.isDeleted_ = true;
    }
}

void TimerMgr::removeDeleted() {
    // Dropping a handler can destroy what it captured, whose destructors may set and clear tasks: so the list is
    // made whole first.
    std::vector<Ref<TimerTask>> finished;
    std::erase_if(tasks_, [&](const Ref<TimerTask>& task) {
        // This second reference keeps the task and its handler alive until the list is complete
        // again.
        if (task->isDeleted_) finished.push_back(task);
        return task->isDeleted_;
    });
    // The fresh TimerTask drops handler, parameters and error count, so nothing of the old task
    // goes back into the pool.
    for (const Ref<TimerTask>& task : finished) {
        *task = TimerTask();
        pools.Push(task);
    }
}

void TimerMgr::setServerTime(double utcMs) {
    // Keeps the difference, so server time runs on with the device's clock between two messages:
    // 1,005,000 from the server at 1,000,000 here gives 5,000.
    serverOffset_ = utcMs - static_cast<double>(Clock::nowMs());
}

double TimerMgr::serverTime() const {
    return static_cast<double>(Clock::nowMs()) + serverOffset_ + serverZone_;
}

DateTime TimerMgr::serverDateTime() const {
    return DateTime::fromMilliseconds(roundTo<int64_t>(serverTime()));
}

void TimerMgr::setServerZone(int hours) {
    // 8 hours become 28,800,000 ms, which serverTime() adds to the UTC time.
    serverZone_ = static_cast<int>(hours * MS_PER_HOUR);
    // Read at this moment only; a later change to daylight saving time shows after the next call.
    localTimeZone_ = static_cast<double>(DateTime::localOffset());
}

void TimerMgr::StartCalcFPS() {
    countingFrames_ = true;
    countStartTime_ = Clock::steadyMs();
    countStartFrame_ = Clock::frameCount();
}

int TimerMgr::AFPS() {
    if (!countingFrames_) return 0;
    const int64_t frames = Clock::frameCount() - countStartFrame_;
    const int64_t elapsed = Clock::steadyMs() - countStartTime_;
    // Starts a new span once both differences are taken, so each call averages over the time since
    // the previous one.
    StartCalcFPS();
    // 150 frames in 2500 ms give 60. Two calls within the same millisecond give 0 instead of
    // dividing by zero.
    return elapsed > 0 ? static_cast<int>(frames * MS_PER_SECOND / elapsed) : 0;
}

void Timer::setTimeout(TimerHandler handler, int delay) {
    // Drops the earlier task first, so a Timer has at most one that can still run.
    clear();
    id_ = TimerMgr::intance->setTimeout(std::move(handler), delay);
}

void Timer::setInterval(TimerHandler handler, int delay) {
    clear();
    id_ = TimerMgr::intance->setInterval(std::move(handler), delay);
}

void Timer::clear() {
    // The manager may be absent here, in which case there is only the id to forget.
    if (id_ != NO_TIMER && TimerMgr::intance) TimerMgr::intance->clearTask(id_);
    id_ = NO_TIMER;
}

bool Timer::pending() const {
    // After a single run the id is still held, but its task is gone and ids are not reused, so
    // this gives false.
    return TimerMgr::intance && TimerMgr::intance->isPending(id_);
}

int Timer::interval() const {
    return TimerMgr::intance ? TimerMgr::intance->getInterval(id_) : 0;
}

}  // namespace jade
