#pragma once

#include <map>

#include "assets/data/db_helper.h"
#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"
#include "quests/tasks/task_info.h"

namespace jade {

class AutoTask;
class ItemInfo;
class MainQuick;
class MapGatherItem;

/// The client's copy of the hero's tasks, what follows from it, and when the auto task runs which of them.
///
///   task_logic.cpp          the server's reports
///   task_logic_refresh.cpp  the derived lists and the time limits
///   task_logic_auto.cpp     starting and resuming the auto task
///   task_logic_world.cpp    marks over NPCs, gathering and using items
///   task_logic_panels.cpp   the tracker and the reminders
class TaskLogic final : public LogicBase {
public:
    /// By task id.
    using Tasks = std::map<uint64_t, Ref<TaskInfo>>;

    /// Finishing it ends the newbie phase.
    static constexpr uint64_t NEWBIE_TASK_ID = 4208;
    /// The steps of this task's gathering are reported to the telemetry.
    static constexpr uint64_t FIRST_GATHER_TASK_ID = 4051;
    static constexpr int noviceLevel = 35;

    static inline Handle<TaskLogic> instance;
    /// The largest id of a main task that was ever acceptable; for scripts.
    static inline uint64_t maxMainTaskID = 0;

    TaskLogic();
    ~TaskLogic() override;

    // Only this logic writes these. The derived ones follow a report of the server by 150 ms.

    /// All that the server has reported and not dropped, the finished ones too.
    Tasks myTasks;
    /// Those under way whose level range holds the hero's level.
    Tasks trackTasks;
    /// Rows by task id. A main task is here even while the hero's level is too low for it.
    std::map<uint64_t, Ref<Row>> acceptableTasks;
    /// The row of the main task that is tracked or else acceptable; null when there is neither.
    Ref<Row> currentMainTask;
    /// By an NPC's table id: the state of a task that its mark stands for.
    std::map<int32_t, int32_t> npcState;
    /// By chapter id.
    std::map<uint64_t, ChapterInfo> chapterInfos;
    /// The tracker, once it has been opened.
    Handle<MainQuick> mainQuick;

    /// The task that the auto task was started on; 0 once that has stopped.
    uint64_t execTaskID = 0;

    /// Null unless it is tracked; unless it is held; unless it can be accepted.
    Ref<TaskInfo> GetTaskInfo(uint64_t taskID) const;
    Ref<TaskInfo> GetTaskInfoFromAll(uint64_t taskID) const;
    Ref<Row> GetAvailableTask(uint64_t taskID) const;
    /// Of a tracked task; STATE_NONE for any other.
    uint32_t trackedState(uint64_t taskID) const;
    bool IsTaskFinished(uint64_t taskID) const;
    /// For the feature gate, to which TASK_OPEN_PET is finished as soon as it can be handed in.
    bool IsTaskFinishedSpecial(uint64_t taskID) const;
    bool isFinishedNewbie() const { return isFinishNewbie_; }
    /// "taskid4001-state1", for the telemetry.
    std::string describeForReport(uint64_t taskID) const;

    /// These two go without an NPC.
    static void AcceptTargetTask(uint64_t taskID);
    static void FinishTargetTask(uint64_t taskID);
    static void SetTaskFinishable(uint64_t taskID);

    /// A monster of a simulated fight has died.
    void UpdateTaskBySimulator(uint32_t monsterType);

    // The auto task

    /// Never null.
    const Ref<AutoTask>& getAutoTask() const { return autoTask_; }
    /// Whether the next refresh will look for a task to run.
    bool IsDelayAutoTask() const { return isNeedDelayAutoTask_; }
    /// Runs the main task, unless the hero is at it already or is somewhere else altogether.
    void AutoFindTaskToDo();
    /// `byHand` goes to the server with an answer that needs no NPC: "1" after a tap, else empty.
    void StartAutoTask(uint64_t taskID, const std::string& byHand = {});
    void StopAutoTask();
    /// The player steers the hero: stops a run, and takes the mark off the tracker.
    void yieldToPlayer();
    /// Runs to an NPC on any map, and talks to it.
    void AutoTalk(uint64_t npcID);
    /// With the task 0, only opens a talk.
    void AnswerNPC(uint64_t npcID, uint32_t option, uint64_t taskID, const std::string& byHand = {});
    /// Talks to an NPC of this map.
    static void TalkToRoleNPC(uint64_t npcID);

    // The world

    /// Works the marks out again, and puts them on the NPCs of this map.
    void setNPCState();
    /// The state of a task that the NPC of this table id shows over its head; 0 for none.
    int32_t markOf(uint32_t npcID) const;
    /// The row of the task for which the hero gathers objects of this type, or null.
    Ref<Row> GetGatherTaskDataByMonsterType(uint32_t monsterType) const;
    void GatherByMonsterType(uint32_t monsterType);
    /// Walks there, and fills the circle; `GatherItem` follows when that is full.
    void Gather(const Ref<MapGatherItem>& object);
    void GatherItem(const Ref<MapGatherItem>& object) const;
    /// Fills the circle; `UseingItem` follows when that is full.
    static void UseItem(const Ref<ItemInfo>& item);
    static void UseingItem(const Ref<ItemInfo>& item);
    /// Whether that circle shows.
    static bool isShowGather();

    // Panels

    /// Opens the tracker, unless there is one or the map has none.
    void checkOpenMainQuick();
    /// Has the tracker, if it is open, rebuild its lines.
    void updateTracker() const;
    /// Has the tracker, if there is one, mark the lines of a sort; 0 marks none.
    void selectTrackerSort(uint32_t sort) const;
    /// Has the tracker, if it is open, show what else there is to do.
    void suggestOtherTasks() const;
    /// The reminder of the pet that the god travel gives.
    void ShowStageActorPanel() const;
    static void RemoveStageActorPanel();

private:
    struct UpdateOutcome;

    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void LoginOK() override;
    void onRelogin() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    void onTaskAction(const TaskActionInfo& action);
    void onAllTasks(const std::vector<Ref<TaskInfo>>& tasks);
    void onTasksUpdated(const std::vector<Ref<TaskInfo>>& tasks);
    void onTaskLost(uint64_t taskID, const char* message);
    void onTaskAccept(const Ref<TaskInfo>& task, const Ref<Row>& row);
    void updateTask(const Ref<TaskInfo>& held, const Ref<TaskInfo>& newer, const Ref<Row>& row);
    void continueAutoTask(const UpdateOutcome& outcome);
    void onChapterInfo(const ChapterInfo& chapter);
    static void onChapterTaskAccept(const Ref<TaskInfo>& task);
    void onLevelChanged();

    void delayRefreshTasks();
    /// The refresh that `delayRefreshTasks` schedules.
    void onRefreshDue();
    void refreshTasks();
    void refreshAvailTasks();
    bool canAccept(const Ref<Row>& task, bool isRepeatOfFinished) const;
    void refreshTrackTasks();
    void onTimeLimitedTask();

    void initAutoTask();
    static bool isInDuplicate();
    static bool isInSituation();
    static bool isOnCrossServer();
    void checkAutoRun();
    void refreshBranchTasksAndAutoAward();
    void delayAutoBranchTask(uint64_t taskID);
    void startIdleCheck();
    void checkLowLevelAutoTask();
    bool checkNothingTODO() const;
    void onDuplicateTaskCheck(const Ref<TaskInfo>& task);
    void armDuplicateHelp();
    void disarmDuplicateHelp() { duplicateHelpTimer_.clear(); }
    void delayDuplicateAutoTask();
    void endDuplicateHelp();

    void initWorld();
    void bindGatherObjects() const;
    void gatherNow(const Ref<MapGatherItem>& object) const;
    void reportGathering(const char* actionPoint) const;
    static void closeGatherPanel();
    static void closeGatherPanelOf(const Ref<Row>& task);

    void initPanels();
    void openOrUpdateTracker(bool mayOpen);
    void closeTracker();
    void markMainTaskLine() const;
    void onGuideOfMainTask() const;
    static void hasCompleteTask(const Ref<TaskInfo>& task);

    Ref<AutoTask> autoTask_;
    /// The tracked ones that are still to be gathered for; the accepted ones with a time limit.
    Tasks gatherTasks_;
    Tasks timerTasks_;

    /// The last main task that the server reported.
    uint64_t currentMainTaskID_ = 0;
    /// As of the last refresh.
    bool trackMainTask_ = false;
    bool isFinishNewbie_ = false;
    bool mainTaskStatusChangeInDuplicate_ = false;
    bool isNeedDelayAutoTask_ = false;
    /// The task of the first dungeon is waiting for the hero to stand still; it has been completed.
    bool isHelpingIntoDuplicate_ = false;
    bool hasDoneFirstDuplicate_ = false;

    Timer refreshTimer_;
    Timer branchPassTimer_;
    Timer countdownTimer_;
    Timer idleCheckTimer_;
    Timer idleStartTimer_;
    Timer branchStartTimer_;
    Timer duplicateHelpTimer_;
    LuaHook luaCheckToOpenMainQuick_{"taskLogicCheckToOpenMainQuick"};
};

}  // namespace jade
