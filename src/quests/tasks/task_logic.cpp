/*
 * Keeps the hero's tasks in step with the server and drives what follows from a change. Login and
 * reconnect ask for the full list; onTaskAction then sorts the reports into full lists, updates
 * and losses. An update is merged into `myTasks` first, raising the accept, complete and data
 * events on the way; then a refresh is requested, and continueAutoTask decides whether the auto
 * task goes on. Since `trackTasks` and `acceptableTasks` are lists of their own, the lookups
 * differ in what they find. init must come first: it registers MsgTask, the listeners and the auto
 * task.
 */
#include "quests/tasks/task_logic.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_const.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "meta/recharge/recharge_logic.h"
#include "net/messages/msg_action.h"
#include "quests/tasks/auto_task.h"
#include "quests/tasks/msg_task.h"
#include "quests/tasks/task_events.h"
#include "quests/tasks/task_strings.h"
#include "quests/tasks/task_utils.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

/// Up to this level, every new level comes with a task's update anyway.
constexpr int TASK_UPDATE_MIN_LEVEL = 32;
/// The story opens the earlier ones itself.
constexpr int FIRST_ANNOUNCED_CHAPTER = 3;

template <class Map>
typename Map::mapped_type findIn(const Map& tasks, uint64_t taskID) {
    // find() instead of operator[], which would insert an empty entry for an unknown id and
    // doesn't work on a const map.
    const auto found = tasks.find(taskID);
    return found == tasks.end() ? nullptr : found->second;
}

Ref<Row> rowOfReported(const TaskInfo& task) {
    const Ref<Row> row = TaskUtils::GetTaskData(task.id);
    if (!row) logWarning("task {} has no row", task.id);
    return row;
}

bool needsNoWalk(const Ref<Row>& task) {
    // One end at NPCID_FARAWAY is enough, be it the start or the finish.
    return MyJson::GetULong(task, "startnpc") == SystemConst::NPCID_FARAWAY ||
           MyJson::GetULong(task, "finishnpc") == SystemConst::NPCID_FARAWAY;
}

/// Opens the dialog whose function id begins that column.
void followLink(const Ref<Row>& task, std::string_view column) {
    // Takes the part before the first '|': "12|3" gives 12. An empty or non-numeric column gives
    // 0, which opens nothing.
    const int funID = tryParseNumber(split(MyJson::GetString(task, column), '|').front()).value_or(0);
    if (funID == 0) return;
    // Once the gift is claimed there is nothing to lead to.
    if (funID == GameFunID::FIRST_CHARGE && RechargeLogic::instance && RechargeLogic::instance->FirstChargeType() > 1)
        return;
    DialogUtils::OpenDialog(funID);
}

}  // namespace

/// What one report of the server means to the auto task.
struct TaskLogic::UpdateOutcome {
    bool isMainTouched = false;
    bool isMainFinished = false;
    bool hasStateChanged = false;
    /// The exec task, when it was among the records.
    uint64_t candidate = 0;
    /// The record of the task that is being run, when it was among them.
    Ref<TaskInfo> running;
};

TaskLogic::TaskLogic() = default;
TaskLogic::~TaskLogic() = default;

void TaskLogic::init() {
    instance = this;
    GameMain::commander->regisiter<MsgTask>();
    MsgAction::routeChapterInfo(unowned(
        [](ByteArray& data) { evtMgr->dispatch(ChapterEvent::MSG_CHAPTER_INFO, ChapterInfo::fromBytes(data)); }));

    evtMgr->listen(TaskEvents::TASK_ACTION, this, &TaskLogic::onTaskAction);
    evtMgr->listen(TaskEvents::TASK_ACCEPT, &TaskLogic::onChapterTaskAccept);
    evtMgr->listen(ChapterEvent::MSG_CHAPTER_INFO, this, &TaskLogic::onChapterInfo);
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, &TaskLogic::onLevelChanged);

    // DistributeLogic gets the special check, so a function tied to TASK_OPEN_PET counts its task
    // as done once it is finishable.
    DistributeLogic::progress.isTaskFinished = {this, &TaskLogic::IsTaskFinishedSpecial};
    evtMgr->listen(TaskEvents::TASK_COMPLETE, this, [](const Ref<TaskInfo>& task) {
        // Looked up at each event, because the instance may not exist when the listener is
        // registered.
        if (DistributeLogic::instance) DistributeLogic::instance->onTaskComplete(task->id);
    });

    initAutoTask();
    initWorld();
    initPanels();
}

void TaskLogic::initLogin() {
    MsgTask::QueryAllTask();
    MsgAction::QueryChapter();
}

void TaskLogic::initReConnect() {
    // Chapters are not asked for again, unlike at login; `chapterInfos` keeps what it holds until
    // onRelogin clears it.
    MsgTask::QueryAllTask();
}

void TaskLogic::LoginOK() {
    refreshTasks();
    startIdleCheck();
}

void TaskLogic::onRelogin() {
    // Running work and the timers of this object are stopped before the lists they may use are
    // emptied.
    StopAutoTask();
    endDuplicateHelp();
    timerMgr->clearOwner(this);
    closeTracker();

    for (Tasks* tasks : {&myTasks, &trackTasks, &gatherTasks_, &timerTasks_}) tasks->clear();
    acceptableTasks.clear();
    currentMainTask.reset();
    npcState.clear();
    chapterInfos.clear();
    currentMainTaskID_ = 0;
    trackMainTask_ = isFinishNewbie_ = hasDoneFirstDuplicate_ = false;
    isNeedDelayAutoTask_ = mainTaskStatusChangeInDuplicate_ = false;
}

void TaskLogic::onMapChanged(int64_t, int64_t, int64_t lastMapID) {
    isInDuplicate() || isOnCrossServer() ? RemoveStageActorPanel() : ShowStageActorPanel();
    if (isInDuplicate()) endDuplicateHelp();
    // Makes up for a main task that moved on inside a duplicate, where continueAutoTask sets the
    // flag instead of acting. It needs the map just left to be a duplicate; a lastMapID of 0
    // doesn't qualify.
    if (mainTaskStatusChangeInDuplicate_ && lastMapID != 0 && MapLogic::instance->IsDuplicate(lastMapID)) {
        AutoFindTaskToDo();
        mainTaskStatusChangeInDuplicate_ = isNeedDelayAutoTask_ = false;
    }
    checkOpenMainQuick();
}

Ref<TaskInfo> TaskLogic::GetTaskInfo(uint64_t taskID) const {
    // Searches the tracked tasks alone, so a task that is held but not tracked gives null. Use
    // GetTaskInfoFromAll to learn whether the hero has it at all.
    return findIn(trackTasks, taskID);
}

Ref<TaskInfo> TaskLogic::GetTaskInfoFromAll(uint64_t taskID) const {
    return findIn(myTasks, taskID);
}

Ref<Row> TaskLogic::GetAvailableTask(uint64_t taskID) const {
    return findIn(acceptableTasks, taskID);
}

uint32_t TaskLogic::trackedState(uint64_t taskID) const {
    const Ref<TaskInfo> task = GetTaskInfo(taskID);
    // STATE_NONE therefore also stands for a task that is held but not tracked.
    return task ? task->state : TaskInfo::STATE_NONE;
}

bool TaskLogic::IsTaskFinished(uint64_t taskID) const {
    const Ref<TaskInfo> task = GetTaskInfoFromAll(taskID);
    return task && task->state == TaskInfo::STATE_FINISHED;
}

bool TaskLogic::IsTaskFinishedSpecial(uint64_t taskID) const {
    const Ref<TaskInfo> task = GetTaskInfoFromAll(taskID);
    const bool opensEarly = taskID == TaskInfo::TASK_OPEN_PET && task && task->state == TaskInfo::STATE_FINISHABLE;
    return opensEarly || IsTaskFinished(taskID);
}

std::string TaskLogic::describeForReport(uint64_t taskID) const {
    return formatText("taskid{0}-state{1}", taskID, trackedState(taskID));
}

void TaskLogic::AcceptTargetTask(uint64_t taskID) {
    // Accepting is sent as an answer in a talk with NPCID_FARAWAY, an id that MsgTask leaves the
    // same on all lines.
    MsgTask::TalkToNPC(SystemConst::NPCID_FARAWAY, TaskNPCActionInfo::DIALOG_ANSWER, TaskInfo::OP_ACCEPT, taskID);
}

void TaskLogic::FinishTargetTask(uint64_t taskID) {
    MsgTask::TalkToNPC(SystemConst::NPCID_FARAWAY, TaskNPCActionInfo::DIALOG_ANSWER, TaskInfo::OP_FINISH, taskID);
}

void TaskLogic::SetTaskFinishable(uint64_t taskID) {
    MsgTask::UpdateTask(taskID, TaskInfo::STATE_FINISHABLE);
}

void TaskLogic::onTaskAction(const TaskActionInfo& action) {
    // Ids without a case, such as TASKACT_ALLTASKSENDOK, are ignored.
    switch (action.id) {
        case TaskActionInfo::TASKACT_QUERYALLTASK: return onAllTasks(action.tasks);
        case TaskActionInfo::TASKACT_UPDATETASK: return onTasksUpdated(action.tasks);
        case TaskActionInfo::TASKACT_DROPTASK: return onTaskLost(action.data, TaskStrings::STRING_TASK_DROP);
        case TaskActionInfo::TASKACT_TASK_FAILED: return onTaskLost(action.data, TaskStrings::STRING_TASK_FAILED);
    }
}

void TaskLogic::onAllTasks(const std::vector<Ref<TaskInfo>>& tasks) {
    // Records are merged by id and replace the objects held before. No accept or complete events
    // are raised here, so listeners don't take tasks from an earlier session for new ones.
    for (const Ref<TaskInfo>& task : tasks) {
        const Ref<Row> row = rowOfReported(*task);
        if (!row) continue;
        if (TaskUtils::isMain(row)) currentMainTaskID_ = task->id;
        myTasks[task->id] = task;
    }
    delayRefreshTasks();
    ShowStageActorPanel();
}

void TaskLogic::onTasksUpdated(const std::vector<Ref<TaskInfo>>& tasks) {
    UpdateOutcome outcome;
    for (const Ref<TaskInfo>& task : tasks) {
        const Ref<Row> row = rowOfReported(*task);
        if (!row) continue;

        const bool isMain = TaskUtils::isMain(row);
        outcome.isMainTouched |= isMain;
        outcome.isMainFinished |= isMain && task->state == TaskInfo::STATE_FINISHED;
        // With no exec task set, a lone finishable main task that needs no walk is adopted. The
        // candidate stays 0 for this report; it is set when a later report brings the same task,
        // for instance as finished.
        if (execTaskID == 0 && task->state == TaskInfo::STATE_FINISHABLE) {
            if (isMain && tasks.size() == 1 && needsNoWalk(row)) execTaskID = task->id;
        } else if (task->id == execTaskID) {
            // A branch task gives up its place as soon as it is reported, which leaves the
            // candidate at 0.
            if (TaskUtils::sortOf(row) == TaskInfo::SORT_BRANCH) execTaskID = 0;
            outcome.candidate = execTaskID;
        }
        if (task->id == autoTask_->execTaskID()) outcome.running = task;

        const Ref<TaskInfo> held = GetTaskInfoFromAll(task->id);
        // Must come before updateTask, which overwrites the held state and would make both sides
        // equal.
        outcome.hasStateChanged |= !held || held->state != task->state;
        held ? updateTask(held, task, row) : onTaskAccept(task, row);
    }
    delayRefreshTasks();
    continueAutoTask(outcome);
    if (outcome.isMainFinished) ShowStageActorPanel();
}

void TaskLogic::continueAutoTask(const UpdateOutcome& outcome) {
    const bool followsMain = outcome.isMainTouched && !isInSituation();
    // The order of the cases matters. Inside a duplicate nothing is started and a main task's
    // change is just remembered for onMapChanged. Outside, a main task's update with a candidate
    // and a changed state restarts the auto task at once. Failing that, an idle auto task leaves a
    // delayed start behind, and a busy one receives the new record of its task.
    if (isInDuplicate()) {
        mainTaskStatusChangeInDuplicate_ |= followsMain;
    } else if (followsMain && outcome.candidate != 0 && outcome.hasStateChanged) {
        isNeedDelayAutoTask_ = false;
        autoTask_->autoTask(outcome.candidate);
    } else if (!autoTask_->isProcessing()) {
        isNeedDelayAutoTask_ |= followsMain;
    } else if (outcome.running && outcome.running->id == autoTask_->execTaskID()) {
        autoTask_->UpdateTask(outcome.running);
    }
}

void TaskLogic::onTaskAccept(const Ref<TaskInfo>& task, const Ref<Row>& row) {
    if (TaskUtils::isMain(row)) currentMainTaskID_ = task->id;
    // Stored before the event, so that listeners already find the task in `myTasks`. A task first
    // reported as finished is stored too, but raises nothing.
    myTasks[task->id] = task;
    if (!task->isUnderWay()) return;

    evtMgr->dispatch(TaskEvents::TASK_ACCEPT, task);
    if (TaskUtils::isMain(row)) followLink(row, "acceptlink");
    if (TaskUtils::sortOf(row) == TaskInfo::SORT_BRANCH) delayAutoBranchTask(task->id);
}

void TaskLogic::updateTask(const Ref<TaskInfo>& held, const Ref<TaskInfo>& newer, const Ref<Row>& row) {
    // Both states are read before held->update(), which makes them the same. The held object is
    // updated in place, so those who share it see the new values, while the events carry the newer
    // record.
    const bool wasFinished = held->state == TaskInfo::STATE_FINISHED;
    const bool isFinished = newer->state == TaskInfo::STATE_FINISHED;
    if (held->state != newer->state) closeGatherPanelOf(row);
    const bool hasChanged = held->update(*newer);
    if (isFinished) {
        held->remianTime = 0;
        timerTasks_.erase(held->id);
    }

    // A repeatable task that starts again counts as accepted anew. This also fires for other
    // states than finished, so listeners that need a task under way check it themselves, as
    // onChapterTaskAccept does.
    if (wasFinished && !isFinished) evtMgr->dispatch(TaskEvents::TASK_ACCEPT, newer);
    if (isFinished && !wasFinished) {
        evtMgr->dispatch(TaskEvents::TASK_COMPLETE, newer);
        if (TaskUtils::isMain(row)) {
            hasDoneFirstDuplicate_ |= newer->id == TaskConst::FIRST_DUPLICATE_TASK_ID;
            followLink(row, "finishlink");
        }
    }
    // Follows counters and completions; a change of state alone doesn't raise it.
    if (hasChanged) evtMgr->dispatch(TaskEvents::TASK_DATA_CHANGE, newer);
}

void TaskLogic::onTaskLost(uint64_t taskID, const char* message) {
    const Ref<Row> row = TaskUtils::GetTaskData(taskID);
    const Ref<TaskInfo> held = GetTaskInfoFromAll(taskID);
    // A repeatable task keeps its count of completions.
    if (held && held->times != 0 && MyJson::GetInt(row, "times") > 1) {
        held->state = TaskInfo::STATE_FINISHED;
    } else {
        myTasks.erase(taskID);
    }
    MessageLogic::ShowErrorMessage(message);
    closeGatherPanelOf(row);
    delayRefreshTasks();
    setNPCState();
    openOrUpdateTracker(true);
}

void TaskLogic::UpdateTaskBySimulator(uint32_t monsterType) {
    if (TaskUtils::typeOf(currentMainTask) != TaskInfo::TYPE_CLIENT) return;
    const Ref<TaskInfo> task = GetTaskInfo(TaskUtils::idOf(currentMainTask));
    if (!task || TaskUtils::monsterOf(currentMainTask, 1) != monsterType) return;

    // Adds to the capped count. With an amount of 3, the kill from 1 to 2 refreshes the lists, and
    // the one from 2 to 3 asks the server to make the task finishable. A further kill stores 4,
    // still reads as 3 and asks again.
    task->setProgress(1, task->progress1() + 1);
    if (task->progress1() < TaskUtils::amountOf(currentMainTask, 1)) {
        isNeedDelayAutoTask_ = false;
        delayRefreshTasks();
    } else {
        SetTaskFinishable(task->id);
    }
    evtMgr->dispatch(TaskEvents::TASK_DATA_CHANGE, task);
}

void TaskLogic::onChapterInfo(const ChapterInfo& chapter) {
    chapterInfos[chapter.id] = chapter;
    // The first held task of this chapter decides: the tracker is updated unless that task is of
    // SORT_TARGET, and the search ends either way.
    for (const auto& [taskID, task] : myTasks) {
        if (TaskUtils::getChapterType(taskID) != chapter.id) continue;
        if (TaskUtils::sortOf(TaskUtils::GetTaskData(taskID)) != TaskInfo::SORT_TARGET) updateTracker();
        return;
    }
}

void TaskLogic::onChapterTaskAccept(const Ref<TaskInfo>& task) {
    const int chapter = MyJson::GetInt(TaskUtils::GetTaskData(task->id), "chapter");
    if (chapter >= FIRST_ANNOUNCED_CHAPTER && task->isUnderWay()) {
        DialogUtils::OpenDialog(GameFunID::CHAPTER_TASK_START_SHOW, chapter);
    }
}

void TaskLogic::onLevelChanged() {
    // Level 32 still returns here; 33 is the first level that leads to a refresh.
    if (GameMain::playerInfo->level() <= TASK_UPDATE_MIN_LEVEL) return;
    if (autoTask_->isProcessing() || isInSituation() || isInDuplicate()) return;
    isNeedDelayAutoTask_ = false;
    delayRefreshTasks();
}

}  // namespace jade
