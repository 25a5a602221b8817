#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/object.h"

namespace jade {

class ByteArray;

namespace TaskConst {

/// The virtual item whose amount counts units of experience.
inline constexpr int EXP_PER = 17;

// The states of a loop task's extra reward
inline constexpr int LOOP_TASK_CAN_GAIN = 1;
inline constexpr int LOOP_TASK_HAS_GAIN = 2;
inline constexpr int LOOP_TASK_CAN_FINISH_ALL = 3;

inline constexpr uint64_t FIRST_DUPLICATE_TASK_ID = 4210;

}  // namespace TaskConst

/// One task that the hero holds. What it asks for is in its row: `TaskUtils::GetTaskData(id)`.
class TaskInfo final : public Object {
public:
    static constexpr uint32_t STATE_NONE = 0;
    static constexpr uint32_t STATE_ACCEPT = 1;
    static constexpr uint32_t STATE_FINISHABLE = 2;
    static constexpr uint32_t STATE_FINISHED = 3;
    /// Only the client's, for the marks over NPCs.
    static constexpr uint32_t STATE_ACCEPTABLE = 4;

    // The options of an answer to an NPC
    static constexpr uint32_t OP_ACCEPT = 1000;
    static constexpr uint32_t OP_FINISH = 1005;

    // A row's "sort"
    static constexpr uint32_t SORT_MAIN = 1;
    static constexpr uint32_t SORT_BRANCH = 2;
    static constexpr uint32_t SORT_LOOP = 3;
    static constexpr uint32_t SORT_TASKWANTED = 5;
    static constexpr uint32_t SORT_GANGTASK = 7;
    static constexpr uint32_t SORT_TARGET = 8;
    static constexpr uint32_t SORT_REINCARNATION_WANTED = 9;
    static constexpr uint32_t SORT_ENDLESS_DEMONS = 10;
    static constexpr uint32_t SORT_ADVENTURE_TASK = 11;

    // A row's "type"
    static constexpr uint32_t TYPE_TALK = 1;
    static constexpr uint32_t TYPE_ITEM = 2;
    static constexpr uint32_t TYPE_KILL = 3;
    static constexpr uint32_t TYPE_KILL_AND_COLL = 4;
    static constexpr uint32_t TYPE_COLL = 5;
    static constexpr uint32_t TYPE_GATHER = 6;
    static constexpr uint32_t TYPE_ESCORT = 7;
    static constexpr uint32_t TYPE_FOLLOW = 8;
    static constexpr uint32_t TYPE_USE_ITEM = 9;
    static constexpr uint32_t TYPE_MAKEOVER = 10;
    static constexpr uint32_t TYPE_CLIENT = 11;  ///< Kills in a simulated fight.
    static constexpr uint32_t TYPE_KILL_PLAYER = 12;
    static constexpr uint32_t TYPE_CHAPTER = 13;
    static constexpr uint32_t TYPE_KILL_OR_ASSIST_PLAYER = 14;
    static constexpr uint32_t TYPE_CAMP_CHOICE = 101;

    // Tasks that the rules name
    static constexpr uint64_t MAIN_TASK_TARGET = 4001;
    static constexpr uint64_t MAIN_TASK_SHOW_NEZHA = 4253;
    static constexpr uint64_t EQUPFORGE_ENCHANT_OPENTASKID = 4257;
    static constexpr uint64_t TASK_DREAMLAND_BOSS = 5104;
    static constexpr uint64_t MAIN_TASK_QUVARDENBANG = 5163;
    static constexpr uint64_t TASK_OPEN_PET = 7010;

    /// The counters are numbered from 1 up to this, like the columns "monster1" and "amount1".
    static constexpr int COUNTERS = 3;

    static Ref<TaskInfo> fromBytes(ByteArray& data);

    uint64_t id = 0;
    uint32_t state = STATE_NONE;
    /// How often it has been completed.
    int32_t times = 0;
    /// The seconds left; 0 for a task without a limit.
    int32_t remianTime = 0;

    // For scripts; the server sends none of them.
    int32_t quality = 1;
    bool tracked = false;
    bool unTracked = false;

    /// Accepted, and not handed in yet.
    bool isUnderWay() const { return state == STATE_ACCEPT || state == STATE_FINISHABLE; }

    /// Never more than the row's amount, and so 0 without a row.
    int32_t progress(int counter) const;
    void setProgress(int counter, int32_t value) { progress_.at(counter - 1) = value; }
    int32_t progress1() const { return progress(1); }
    int32_t progress2() const { return progress(2); }
    int32_t progress3() const { return progress(3); }

    /// Takes over a newer record of the same task. True when a counter or `times` has changed.
    bool update(const TaskInfo& newer);

private:
    std::array<int32_t, COUNTERS> progress_{};
};

/// Command 1018, in both directions.
struct TaskActionInfo {
    static constexpr uint8_t TASKACT_QUERYALLTASK = 1;
    static constexpr uint8_t TASKACT_UPDATETASK = 2;
    static constexpr uint8_t TASKACT_DROPTASK = 3;
    static constexpr uint8_t TASKACT_TASKNUM_LIMIT = 4;
    static constexpr uint8_t TASKACT_TASK_FAILED = 5;
    static constexpr uint8_t TASKACT_TASK_STATE = 6;
    static constexpr uint8_t TASKACT_REMOTE_FINISH = 7;
    static constexpr uint8_t TASKACT_DIRECT_FINISH = 8;
    static constexpr uint8_t TASKACT_ALLTASKSENDOK = 9;

    uint8_t id = 0;
    uint64_t data = 0;    ///< As a rule, a task.
    uint64_t target = 0;  ///< The NPC of a remote hand-in.
    uint8_t num = 0;      ///< How many records follow; in a request, a small parameter.
    std::vector<Ref<TaskInfo>> tasks;

    static TaskActionInfo fromBytes(ByteArray& data);
    /// Never writes the records.
    ByteArray& toBytes(ByteArray& bytes) const;
};

/// Command 1015: one step of a talk with an NPC.
struct TaskNPCActionInfo {
    static constexpr uint8_t DIALOG_ACTIVE = 1;
    static constexpr uint8_t DIALOG_TEXT = 2;
    static constexpr uint8_t DIALOG_LINK = 3;
    static constexpr uint8_t DIALOG_ANSWER = 10;
    static constexpr uint8_t DIALOG_OPENWINDOW = 20;

    uint32_t id = 0;
    uint64_t npc = 0;
    int32_t option = 0;
    uint64_t task = 0;
    std::string text;

    static TaskNPCActionInfo fromBytes(ByteArray& data);
};

/// Command 1025: how far the hero has come in a chapter.
struct ChapterInfo {
    uint64_t id = 0;
    uint32_t finishable = 0;
    uint32_t finished = 0;
    int32_t isFinish = 0;
    int32_t param1 = 0;  ///< The count of its present goal.
    int32_t param2 = 0;
    int32_t param3 = 0;
    int32_t param4 = 0;
    int32_t param5 = 0;

    static ChapterInfo fromBytes(ByteArray& data);
};

/// The progress of one target of an activity.
struct TaskItemInfo {
    int32_t referenceValue = 0;
    int32_t status = 0;
};

}  // namespace jade
