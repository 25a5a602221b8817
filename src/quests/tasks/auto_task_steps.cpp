/*
 * Turns a task's row and progress into the queue of steps that the auto task then runs from the
 * front. The state decides first: a task not yet taken leads to its start NPC, a finishable one to
 * its finish NPC, and otherwise the task's type chooses the work. The helpers append to steps_ and
 * stamp the runs with execTaskID_, which therefore has to be set beforehand. The queue may stay
 * empty, as when a dialog is opened instead, and the auto task then stops as soon as it starts.
 */
#include <algorithm>

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/system_const.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "quests/tasks/auto_task.h"
#include "quests/tasks/task_logic.h"
#include "quests/tasks/task_utils.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/monster_utils.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/map_dialog/out_of_sky_utils.h"
#include "world/path/path_utils.h"

namespace jade {
namespace {

/// Where an adventure task is handed in; scripts supply it.
constexpr int ADVENTURE_DIALOG = 6800000;
/// A hunt begins this many nodes from the monsters' home, in one of eight directions.
constexpr int HUNT_DISTANCE = 3;
constexpr double DEGREES_PER_DIRECTION = 45;

// Rows of tasks, NPCs and gathered objects name their place by the same three columns, so one
// reader serves them all.
MapNodeInfo placeOf(const Ref<Row>& row) {
    return {MyJson::GetLong(row, "mapid"), MyJson::GetUShort(row, "posx"), MyJson::GetUShort(row, "posy")};
}

MapNodeInfo huntingGround(const Ref<Row>& monster) {
    const Ref<MapNode> home = MonsterUtils::GetMonsterPos(monster);
    const int64_t mapID = MyJson::GetLong(monster, "mapid");
    // Only the walk mask of the current map is known.
    if (mapID != MapLogic::instance->pMapID()) return {mapID, home->column(), home->row()};
    // The divisor is a double so that the fraction survives for the rounding: 80 degrees give 1.78
    // and so direction 2, where whole-number division would give 1.
    const int direction = roundTo(MyJson::GetInt(monster, "dir") / DEGREES_PER_DIRECTION);
    const Ref<MapNode> near = PathUtils::getNearFollowPoint(home->column(), home->row(), direction, HUNT_DISTANCE);
    return {mapID, near->column(), near->row()};
}

// For these two sorts the queue ends with the work itself, with no way back to an NPC.
bool isNeedFinishNpc(const Ref<Row>& task) {
    const uint32_t sort = TaskUtils::sortOf(task);
    return sort != TaskInfo::SORT_TASKWANTED && sort != TaskInfo::SORT_ENDLESS_DEMONS;
}

/// Opens the dialog in which the goal of a chapter task is reached.
void openChapterDialog(uint64_t taskID, bool withParameter) {
    const std::vector<std::string> fields =
        split(MyJson::GetString(TaskUtils::GetChapterOpenData(taskID), "accept"), '|');
    // A field that is absent or not a number counts as nothing, and the defaults below step in.
    const auto number = [&](size_t index) {
        return index < fields.size() ? tryParseNumber(fields[index]) : std::nullopt;
    };
    // The first field is not read here. From "a|12|3" come dialog 12 and parameter 3; from "a|12"
    // the parameter falls back to -1, which is passed on as an empty Value. Dialog 0 opens
    // nothing.
    const int funID = number(1).value_or(0);
    const int parameter = withParameter ? number(2).value_or(-1) : -1;
    if (funID != 0) DialogUtils::OpenDialog(funID, parameter == -1 ? Value() : Value(parameter), true);
}

}  // namespace

void AutoTask::createSteps(const Ref<Row>& task, const Ref<TaskInfo>& info) {
    // No info means that the task has not been taken yet.
    if (!info) return addVisit(MyJson::GetULong(task, "startnpc"));
    if (info->state != TaskInfo::STATE_FINISHABLE) return createWorkSteps(task, *info);
    if (TaskUtils::sortOf(task) == TaskInfo::SORT_ADVENTURE_TASK) {
        return DialogUtils::OpenDialog(ADVENTURE_DIALOG, false, true);
    }
    const uint64_t finishNPC = MyJson::GetULong(task, "finishnpc");
    // Checked ahead of addVisit, which would queue the talk even when the run to the NPC fails.
    if (!MonsterUtils::getNPCData(finishNPC)) return logWarning("NPC {} has no row", finishNPC);
    addVisit(finishNPC);
}

void AutoTask::createWorkSteps(const Ref<Row>& task, const TaskInfo& info) {
    const uint64_t finishNPC = MyJson::GetULong(task, "finishnpc");
    switch (TaskUtils::typeOf(task)) {
        case TaskInfo::TYPE_KILL:
        case TaskInfo::TYPE_KILL_AND_COLL:
        case TaskInfo::TYPE_CLIENT: return createKillSteps(task, info);
        case TaskInfo::TYPE_GATHER: return createGatherSteps(task);
        case TaskInfo::TYPE_ESCORT:
        // The talk stays in the queue while the hero leads the NPC: onAutoRunEnd does not go on as
        // long as the task is merely accepted, and UpdateTask takes the next step once it is
        // finishable.
        case TaskInfo::TYPE_FOLLOW: return addVisit(finishNPC);
        case TaskInfo::TYPE_USE_ITEM:
            addRun(placeOf(task));
            steps_.push_back({.type = AutoTaskStep::TYPE_USER_ITEM,
                              .taskID = execTaskID_,
                              .dataID = MyJson::GetULong(task, "item1")});
            if (isNeedFinishNpc(task)) addVisit(finishNPC);
            return;
        case TaskInfo::TYPE_CHAPTER:
            // A main chapter task queues nothing and opens nothing here; its dialog comes from a
            // tap on the tracker, in OnClickTaskPanelOpen.
            if (!TaskUtils::isMain(task)) openChapterDialog(execTaskID_, true);
            return;
    }
}

void AutoTask::createKillSteps(const Ref<Row>& task, const TaskInfo& info) {
    const bool isAccepted = info.state == TaskInfo::STATE_ACCEPT;
    // A link NPC takes the place of the hunt. Before the task is accepted the hero goes to him for
    // a plain talk, with task 0; afterwards no step is added.
    if (const uint64_t linkNPC = MyJson::GetULong(task, "linknpc")) {
        if (!isAccepted && addRunToNPC(linkNPC)) addTalk(linkNPC, 0);
        return;
    }
    for (int counter = 1; counter <= TaskInfo::COUNTERS; ++counter) {
        const int amount = TaskUtils::amountOf(task, counter);
        const uint32_t monsterType = TaskUtils::monsterOf(task, counter);
        // An unused counter has amount 0 and drops out here as well. With amounts 10 and 0 and a
        // progress of 4, only the first counter gets its run and kill.
        if (info.progress(counter) >= amount) continue;
        const Ref<Row> monster = MonsterUtils::getMonsterData(monsterType);
        // Gives up the remaining counters and the hand-in; pairs queued for earlier counters stay.
        if (!monster) return logWarning("monster {} has no row", monsterType);
        addRun(huntingGround(monster));
        // The counter and its amount let autoProcessNext tell whether the kill is done or has to
        // be repeated.
        steps_.push_back({.type = AutoTaskStep::TYPE_KILL_MONSTER,
                          .taskID = execTaskID_,
                          .dataID = monsterType,
                          .step = counter,
                          .amount = amount});
    }
    // The server does not count the kills of a simulated fight.
    if (isAccepted && TaskUtils::amountOf(task, 2) == 0 && info.progress1() >= TaskUtils::amountOf(task, 1)) {
        // Applies only when the second counter is unused: with amounts 10 and 0 and a progress of
        // 10, the client raises the state itself.
        TaskLogic::SetTaskFinishable(execTaskID_);
    }
    if (!isNeedFinishNpc(task)) return;
    const uint64_t finishNPC = MyJson::GetULong(task, "finishnpc");
    addRunToNPC(finishNPC);
    // A branch task only brings the hero to the NPC and leaves the talk to the player.
    if (TaskUtils::sortOf(task) != TaskInfo::SORT_BRANCH) addTalk(finishNPC, execTaskID_);
}

void AutoTask::createGatherSteps(const Ref<Row>& task) {
    const uint32_t objectType = TaskUtils::monsterOf(task, 1);
    const MapNodeInfo place = placeOf(task);
    // The task's own place counts only if both coordinates are set. With (0, 120) the whole place,
    // map included, is taken from the object's row.
    addRun(place.nodeX != 0 && place.nodeY != 0 ? place : placeOf(MonsterUtils::getMonsterData(objectType)));
    steps_.push_back({.type = AutoTaskStep::TYPE_GATHER, .taskID = execTaskID_, .dataID = objectType});
    addVisit(MyJson::GetULong(task, "finishnpc"));
}

void AutoTask::addRun(MapNodeInfo place, uint64_t npcID) {
    // onAutoRunEnd compares this task id with the running one and ignores an arrival that does not
    // match.
    steps_.push_back({.type = AutoTaskStep::TYPE_RUN, .taskID = execTaskID_, .NPCID = npcID, .mapNode = place});
}

/// False for an NPC that stands on no map.
bool AutoTask::addRunToNPC(uint64_t npcID) {
    if (npcID == SystemConst::NPCID_FARAWAY) return false;
    const Ref<Row> npc = MonsterUtils::getNPCData(npcID);
    npc ? addRun(placeOf(npc), npcID) : logWarning("NPC {} has no row", npcID);
    // An id without a row gives false too, after the warning, and no run is queued.
    return npc != nullptr;
}

void AutoTask::addTalk(uint64_t npcID, uint64_t taskID) {
    steps_.push_back({.type = AutoTaskStep::TYPE_TALK, .taskID = taskID, .NPCID = npcID});
}

void AutoTask::addVisit(uint64_t npcID) {
    // The result is ignored on purpose of the talk: an NPC who stands on no map is answered from
    // wherever the hero is.
    addRunToNPC(npcID);
    addTalk(npcID, execTaskID_);
}

void AutoTask::OnClickTaskPanelOpen(const Ref<Row>& task) {
    if (!TaskUtils::isMain(task)) return;
    // Below the task's level there is nothing to open, so other tasks are suggested instead.
    if (GameMain::playerInfo->level() < MyJson::GetInt(task, "minlev")) return TaskLogic::instance->suggestOtherTasks();

    const uint32_t type = TaskUtils::typeOf(task);
    if (type != TaskInfo::TYPE_CAMP_CHOICE && type != TaskInfo::TYPE_CHAPTER) return;
    const auto& heavens = OutOfSkyUtils::OUTOFSKY_MAP_ID;
    const bool isInHeavens = std::find(heavens.begin(), heavens.end(), MapLogic::instance->pMapID()) != heavens.end();
    // On one of these maps the goal of this task is reached by fighting, so no dialog opens; from
    // elsewhere the same task falls through to its dialog.
    if (TaskUtils::idOf(task) == OutOfSkyUtils::OUTOFSKY_TASK_ID && isInHeavens) {
        AutoFightLogic::StartFight();
        return;
    }
    // Without the parameter, the dialog gets an empty Value even when the row holds a third field.
    openChapterDialog(TaskUtils::idOf(task), false);
}

}  // namespace jade
