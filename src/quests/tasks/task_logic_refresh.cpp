/*
 * Rebuilds the lists derived from myTasks and the task table, and counts down the time limits.
 * Reports call delayRefreshTasks, which merges them into one onRefreshDue; that refreshes the
 * lists, then the marks over NPCs, and last lets the auto task choose from the result. The
 * acceptable tasks are worked out before the tracked ones, so that a tracked main task has the
 * last word on currentMainTask.
 */
#include "assets/data/my_json.h"
#include "quests/tasks/msg_task.h"
#include "quests/tasks/task_logic.h"
#include "quests/tasks/task_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

/// One report of the server often follows another, and a refresh walks all tasks.
constexpr int REFRESH_DELAY_MS = 150;
constexpr int BRANCH_PASS_DELAY_MS = 1000;
constexpr int COUNTDOWN_MS = 1000;

int heroLevel() {
    return GameMain::playerInfo->level();
}

}  // namespace

void TaskLogic::delayRefreshTasks() {
    // Later reports join the refresh already scheduled and do not put it off: reports at 0, 60 and
    // 120 ms share the one at 150.
    if (refreshTimer_.pending()) return;
    refreshTimer_.setTimeout({this, &TaskLogic::onRefreshDue}, REFRESH_DELAY_MS);
}

void TaskLogic::onRefreshDue() {
    // delayAutoBranchTask may call this ahead of the timer, which would otherwise run the same
    // refresh a second time.
    refreshTimer_.clear();
    refreshTasks();
    if (!branchPassTimer_.pending()) {
        branchPassTimer_.setTimeout({this, &TaskLogic::refreshBranchTasksAndAutoAward}, BRANCH_PASS_DELAY_MS);
    }
    setNPCState();
    checkAutoRun();
}

void TaskLogic::refreshTasks() {
    currentMainTask.reset();
    refreshAvailTasks();
    refreshTrackTasks();
    bindGatherObjects();
    // Once true, this stays true, whatever later reports do to the task.
    isFinishNewbie_ |= IsTaskFinished(NEWBIE_TASK_ID);
    openOrUpdateTracker((!currentMainTask || isFinishNewbie_) && !isInDuplicate());
}

void TaskLogic::refreshAvailTasks() {
    acceptableTasks.clear();
    const RowList& rows = TaskUtils::GetAllTaskDatas(heroLevel());
    for (const Ref<Row>& row : rows) {
        const bool isMain = TaskUtils::isMain(row);
        const bool isBranch = TaskUtils::sortOf(row) == TaskInfo::SORT_BRANCH;
        if (!isMain && !(isBranch && MyJson::GetInt(row, "minlev") <= heroLevel())) continue;
        if (!canAccept(row, true)) continue;
        acceptableTasks[TaskUtils::idOf(row)] = row;
        if (!isMain) continue;
        maxMainTaskID = std::max(maxMainTaskID, TaskUtils::idOf(row));
        currentMainTask = row;
    }
    // trackMainTask_ still holds the finding of the previous refresh here, because
    // refreshTrackTasks runs afterwards.
    if (trackMainTask_ || currentMainTask) return;

    // With no main task to follow, one that repeats is offered even while it is held.
    for (const Ref<Row>& row : rows) {
        if (TaskUtils::isMain(row) && canAccept(row, false)) acceptableTasks[TaskUtils::idOf(row)] = row;
    }
}

/// A task that the hero holds counts only if it has repeats left, and is finished or not as `isRepeatOfFinished` says.
bool TaskLogic::canAccept(const Ref<Row>& task, bool isRepeatOfFinished) const {
    // The lower level limit is left to the callers, since main tasks are listed ahead of their
    // level.
    if (MyJson::GetInt(task, "maxlev") < heroLevel()) return false;
    if (const Ref<TaskInfo> held = GetTaskInfoFromAll(TaskUtils::idOf(task))) {
        const int times = MyJson::GetInt(task, "times");
        // With times 3, a finished task held at 2 can be taken once more, and at 3 no longer. One
        // with times 1 is out as soon as it is held.
        if (times == 1 || held->times >= times || IsTaskFinished(held->id) != isRepeatOfFinished) return false;
    }
    const uint64_t pretask = MyJson::GetULong(task, "pretask");
    return pretask == 0 || IsTaskFinished(pretask);
}

void TaskLogic::refreshTrackTasks() {
    for (Tasks* tasks : {&trackTasks, &gatherTasks_, &timerTasks_}) tasks->clear();
    trackMainTask_ = false;
    for (const auto& [taskID, task] : myTasks) {
        if (!task->isUnderWay()) continue;
        const Ref<Row> row = TaskUtils::GetTaskData(taskID);
        // Outside its level range a task stays in myTasks, but it is not tracked, gathered for or
        // timed.
        if (heroLevel() < MyJson::GetInt(row, "minlev") || heroLevel() > MyJson::GetInt(row, "maxlev")) continue;

        trackTasks[taskID] = task;
        if (TaskUtils::isMain(row)) {
            currentMainTask = row;
            trackMainTask_ = true;
        }
        if (task->state != TaskInfo::STATE_ACCEPT) continue;
        if (TaskUtils::typeOf(row) == TaskInfo::TYPE_GATHER) gatherTasks_[taskID] = task;
        if (task->remianTime > 0) timerTasks_[taskID] = task;
    }
    // A running countdown is kept, or frequent refreshes would keep pushing its next tick back.
    if (!timerTasks_.empty() && !countdownTimer_.pending()) {
        countdownTimer_.setInterval({this, &TaskLogic::onTimeLimitedTask}, COUNTDOWN_MS);
    }
}

/// At most one task fails a tick.
void TaskLogic::onTimeLimitedTask() {
    if (timerTasks_.empty()) return countdownTimer_.clear();
    for (auto timed = timerTasks_.begin(); timed != timerTasks_.end(); ++timed) {
        if (--timed->second->remianTime > 0) continue;
        MsgTask::NotifyTaskFailed(timed->first);
        // The erased iterator cannot be advanced, so the loop ends here. With 1 and 5 left, this
        // tick fails the first task and the second goes from 5 to 4 on the next.
        timerTasks_.erase(timed);
        return;
    }
}

}  // namespace jade
