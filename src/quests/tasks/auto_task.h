#pragma once

#include <deque>
#include <optional>

#include "core/map/map_node.h"
#include "core/time/timer_mgr.h"

namespace jade {

class TaskInfo;
enum class WalkEndType;

/// One thing that the auto task does.
struct AutoTaskStep {
    enum Type : uint32_t { TYPE_RUN = 1, TYPE_TALK = 2, TYPE_KILL_MONSTER = 3, TYPE_GATHER = 5, TYPE_USER_ITEM = 6 };

    Type type = TYPE_RUN;
    uint64_t taskID = 0;
    /// The NPC to talk to, or to run to.
    uint64_t NPCID = 0;
    /// The type of the monster, of the object to gather, or of the item to use.
    uint64_t dataID = 0;
    /// Of a kill: which of the task's counters has to reach which amount.
    int step = 0;
    int amount = 0;
    /// Where a run leads.
    MapNodeInfo mapNode;
};

/// Takes the hero through one task, by the walks, fights and answers that the player could give by hand. It ends with
/// the answer to an NPC; the task logic starts it anew for what follows, and after an interruption.
///
///   auto_task.cpp        running the steps
///   auto_task_steps.cpp  what the steps of a task are
class AutoTask final : public Object {
public:
    /// How far from an NPC a flight to it lands.
    static constexpr int transferNodeDistance = 5;
    /// A run to a boss fights it as soon as it comes into reach.
    static inline bool isNeedABoss = true;

    bool isProcessing() const { return isProcessing_; }
    /// 0 when idle, and on the way to a plain talk.
    uint64_t execTaskID() const { return execTaskID_; }
    /// The NPC that the hero is running to, or 0.
    uint64_t currentStepNPCID() const;
    const std::optional<AutoTaskStep>& currentStep() const { return step_; }
    const std::deque<AutoTaskStep>& pendingSteps() const { return steps_; }

    /// Use the task logic's `StartAutoTask`, `AutoTalk` and `StopAutoTask` instead.
    void autoTask(uint64_t taskID, const std::string& byHand = {});
    void AutoTalk(uint64_t npcID);
    void StopAutoTask();

    /// The running task has changed: goes on to the next step, or repeats this one.
    void UpdateTask(const Ref<TaskInfo>& task);
    /// A flight has landed.
    void FlySuccess();
    /// A flight was refused: a run that waited for its landing ends where the hero stands.
    void FlyRefused();
    /// A line of the tracker was tapped: opens what helps with a main task that cannot be run.
    static void OnClickTaskPanelOpen(const Ref<Row>& task);
    /// Whether the task leads through a link NPC.
    static bool CheckIsNeedAutoTask(uint64_t taskID);
    /// The free node in front of an NPC of this map, where a flight to him lands.
    static Ref<MapNode> NodeInFrontOf(const Ref<Row>& npc);

private:
    void constructed() override;
    void clear();
    void start();

    void createSteps(const Ref<Row>& task, const Ref<TaskInfo>& info);
    void createWorkSteps(const Ref<Row>& task, const TaskInfo& info);
    void createKillSteps(const Ref<Row>& task, const TaskInfo& info);
    void createGatherSteps(const Ref<Row>& task);
    void addRun(MapNodeInfo place, uint64_t npcID = 0);
    bool addRunToNPC(uint64_t npcID);
    void addTalk(uint64_t npcID, uint64_t taskID);
    void addVisit(uint64_t npcID);

    void processNextStep();
    void processAllType();
    void processStepRun(const AutoTaskStep& step);
    void processStepTalk(const AutoTaskStep& step);
    void processStepUseItem(const AutoTaskStep& step);
    void processStepKill(const AutoTaskStep& step);
    bool isRunNeedless(const MapNodeInfo& place) const;
    bool autoFly(const MapNodeInfo& place, bool needChangeLine);
    void onAutoRunEnd(WalkEndType type);
    void reportArrival() const;
    void autoProcessNext(const TaskInfo& task);

    std::optional<AutoTaskStep> step_;
    std::deque<AutoTaskStep> steps_;
    uint64_t execTaskID_ = 0;
    std::string byHand_;
    bool isProcessing_ = false;
    /// The current run step has started a flight.
    bool autoFly_ = false;
    /// The current run step has the map's auto-run under way, which ends with the task.
    bool runsMap_ = false;

    Timer timerFinish_;
    Timer timerNext_;
    Timer delayProcessStepRun_;
};

}  // namespace jade
