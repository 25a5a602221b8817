/*
 * Chooses the task that the hero works on by himself, and starts or stops the run that AutoTask
 * carries out. The end of a refresh, the end of a story scene and the idle timer lead to
 * AutoFindTaskToDo, and from there to StartAutoTask, which drops the former run before it notes
 * the new execTaskID. The choice is made from lists that the refresh fills, so a start has to
 * follow it. A separate wait, begun anew by each movement, takes a beginner into the first
 * dungeon.
 */
#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "combat/status/status_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/map/map_id_const.h"
#include "core/web_param.h"
#include "modes/dungeons/duplicate_const.h"
#include "modes/dungeons/duplicate_logic.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/guide_logic.h"
#include "quests/npc/npc_logic.h"
#include "quests/story/situation_logic.h"
#include "quests/story/situation_utils.h"
#include "quests/tasks/auto_task.h"
#include "quests/tasks/msg_task.h"
#include "quests/tasks/task_events.h"
#include "quests/tasks/task_logic.h"
#include "quests/tasks/task_utils.h"
#include "social/messages/message_logic.h"
#include "social/team/room_logic.h"
#include "startup/reconnect/error_logic.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

constexpr int AUTO_TASK_CHECK_TIME = 300;
/// How long a beginner may stand idle before the main task runs by itself.
constexpr int AUTO_TASK_LOW_LEVEL_DELAY = 15000;
// Longer than the 150 ms that a refresh waits: with both scheduled at 0 ms, the lists are rebuilt
// at 150 and the task starts at 200.
constexpr int BRANCH_START_DELAY_MS = 200;
/// How long a beginner may stand still before being taken into the first dungeon.
constexpr int DUPLICATE_HELP_DELAY_MS = 10000;

bool isHeroMoving() {
    return GameMain::player && GameMain::player->isMoving();
}

// True for an accepted escort when the hero has lost the escort status or the time is used up;
// either is enough, so remianTime at 0 counts even with the status on him. A null task gives
// false.
bool isBrokenEscort(const Ref<TaskInfo>& task, const Ref<Row>& row) {
    if (!task || task->state != TaskInfo::STATE_ACCEPT || TaskUtils::typeOf(row) != TaskInfo::TYPE_ESCORT) return false;
    return !StatusLogic::heroHas(StatusCellInfo::STATUS_ESCORT) || task->remianTime <= 0;
}

}  // namespace

void TaskLogic::initAutoTask() {
    autoTask_ = make<AutoTask>();
    evtMgr->listen(TaskEvents::TASK_PANEL_CLICK, &AutoTask::OnClickTaskPanelOpen);
    evtMgr->listen(TaskEvents::TASK_ACCEPT, this, &TaskLogic::onDuplicateTaskCheck);
    evtMgr->listen(SituationsEvent::SITUATIONS_END, this, [this](int id) {
        if (!SituationUtils::hasLine(SituationUtils::GetSituationById(id), SituationUtils::STORY)) return;
        // AutoFindTaskToDo returns at once for a run whose hero is moving, fighting or gathering,
        // so the run is stopped first.
        if (autoTask_->isProcessing()) StopAutoTask();
        AutoFindTaskToDo();
    });
}

bool TaskLogic::isInDuplicate() {
    return MapLogic::instance && MapLogic::instance->IsDuplicate();
}

bool TaskLogic::isInSituation() {
    return SituationLogic::IsInSituation;
}

bool TaskLogic::isOnCrossServer() {
    return WebParam::isRemoted();
}

void TaskLogic::AutoFindTaskToDo() {
    // A run is left alone while the hero fights, gathers or moves for it. With the hero at rest
    // the search goes on, and a main task that it finds replaces the run.
    if (autoTask_->isProcessing() && (AutoFightLogic::isAutoFighting() || isShowGather() || isHeroMoving())) return;
    if (isInDuplicate() || isOnCrossServer()) return;

    for (const auto& [taskID, task] : trackTasks) {
        // The list can be 150 ms behind the server's reports, so the state is asked again. A main
        // task under way comes before a new one.
        if (task->isUnderWay() && TaskUtils::isMain(TaskUtils::GetTaskData(taskID))) return StartAutoTask(taskID);
    }
    const int level = GameMain::playerInfo->level();
    for (const auto& [taskID, row] : acceptableTasks) {
        // Main tasks are listed before the hero has their level: at level 20, a row with minlev 22
        // is passed over here.
        const bool fitsLevel = MyJson::GetInt(row, "minlev") <= level && level <= MyJson::GetInt(row, "maxlev");
        if (fitsLevel && TaskUtils::isMain(row)) return StartAutoTask(taskID);
    }
}

void TaskLogic::StartAutoTask(uint64_t taskID, const std::string& byHand) {
    // Tested before StopAutoTask, so that a refusal on this map leaves a run in progress as it
    // was.
    if (MapLogic::instance->pMapID() == MapIDConst::RED_NAME_VALLEY_MAP) {
        return MessageLogic::ShowErrorMessage(SystemStrings::CAN_NOT_FIND_ROAD_TIPS);
    }
    StopAutoTask();
    const Ref<Row> row = TaskUtils::GetTaskData(taskID);
    // GetTaskInfo knows tracked tasks only, so one still to be accepted gives null and passes. A
    // broken escort is reported as failed instead of being run.
    if (isBrokenEscort(GetTaskInfo(taskID), row)) return MsgTask::NotifyTaskFailed(taskID);

    if (TaskUtils::isMain(row)) markMainTaskLine();
    // Set after StopAutoTask, because the id goes back to 0 when a run stops.
    execTaskID = taskID;
    autoTask_->autoTask(taskID, byHand);
}

void TaskLogic::StopAutoTask() {
    autoTask_->StopAutoTask();
}

void TaskLogic::yieldToPlayer() {
    if (autoTask_->isProcessing()) StopAutoTask();
    selectTrackerSort(0);
}

void TaskLogic::AutoTalk(uint64_t npcID) {
    autoTask_->AutoTalk(npcID);
}

void TaskLogic::AnswerNPC(uint64_t npcID, uint32_t option, uint64_t taskID, const std::string& byHand) {
    if (option == TaskInfo::OP_ACCEPT) execTaskID = taskID;
    taskID == 0 ? TalkToRoleNPC(npcID) : NPCLogic::instance->Answer(npcID, option, taskID, byHand);
}

void TaskLogic::TalkToRoleNPC(uint64_t npcID) {
    NPCLogic::instance->TalkTo(npcID);
}

void TaskLogic::checkAutoRun() {
    if (!isNeedDelayAutoTask_ || autoTask_->isProcessing() || isInSituation() || isInDuplicate()) return;
    if (!NPCLogic::instance->AutoTalkToCurrentNPC()) AutoFindTaskToDo();
}

/// Accepts one new branch task that needs no NPC; the refresh that follows brings the next pass.
void TaskLogic::refreshBranchTasksAndAutoAward() {
    for (const auto& [taskID, row] : acceptableTasks) {
        // Finished tasks with repeats left are acceptable too. They are still in myTasks, so this
        // pass does not take them again.
        if (TaskUtils::sortOf(row) != TaskInfo::SORT_BRANCH || myTasks.contains(taskID)) continue;
        if (MyJson::GetULong(row, "startnpc") != SystemConst::NPCID_FARAWAY) continue;
        return AnswerNPC(SystemConst::NPCID_FARAWAY, static_cast<uint32_t>(taskID), taskID);
    }
}

// The first request wins: a second task asked for while a start is pending is dropped.
void TaskLogic::delayAutoBranchTask(uint64_t taskID) {
    if (branchStartTimer_.pending()) return;
    branchStartTimer_.setTimeout({this,
                                  [this, taskID] {
                                      // After a slow frame the refresh falls due in the same step, behind this start:
                                      // it goes first, or the task would be run as one still to be accepted.
                                      if (refreshTimer_.pending()) onRefreshDue();
                                      // That refresh may have started a run of its own through
                                      // checkAutoRun; StartAutoTask stops it, and this task takes
                                      // over.
                                      StartAutoTask(taskID);
                                  }},
                                 BRANCH_START_DELAY_MS);
}

// An idle beginner

void TaskLogic::startIdleCheck() {
    idleStartTimer_.clear();
    idleCheckTimer_.setInterval({this, &TaskLogic::checkLowLevelAutoTask}, AUTO_TASK_CHECK_TIME);
    checkLowLevelAutoTask();
}

void TaskLogic::checkLowLevelAutoTask() {
    const bool isBeginner = GameMain::playerInfo->level() <= SystemConst::AUTO_TASK_LEVEL;
    if (!isBeginner) idleCheckTimer_.clear();
    // One look that finds something to do cancels the wait: a hero idle from 0 ms who walks at
    // 9000 is not sent off at 15000, but 15 s after a look finds him idle again.
    if (!isBeginner || !checkNothingTODO()) return idleStartTimer_.clear();
    // Without this test each look, 300 ms after the last, would begin the 15 s anew and the start
    // would not come.
    if (!idleStartTimer_.pending()) {
        idleStartTimer_.setTimeout({this, &TaskLogic::AutoFindTaskToDo}, AUTO_TASK_LOW_LEVEL_DELAY);
    }
}

bool TaskLogic::checkNothingTODO() const {
    if (autoTask_->isProcessing() || !GameMain::player || isHeroMoving() || AutoFightLogic::isAutoFighting())
        return false;
    if (GuideLogic::curGuide()) return false;
    // Waiting in a dungeon's room is something to do: its start cannot find the hero out on a task.
    if (RoomLogic::instance && RoomLogic::instance->hasRoom()) return false;
    const int64_t mapID = MapLogic::instance->pMapID();
    const bool isReconnecting = ErrorLogic::instance && ErrorLogic::instance->isReConnect;
    return mapID >= MapIDConst::FIRST_MAP && mapID <= MapIDConst::MAINCITY_MAPID && !isInDuplicate() &&
           !isOnCrossServer() && !isReconnecting;
}

// The way into the first dungeon

void TaskLogic::onDuplicateTaskCheck(const Ref<TaskInfo>& task) {
    if (task->id != TaskConst::FIRST_DUPLICATE_TASK_ID || hasDoneFirstDuplicate_) return;
    if (!std::exchange(isHelpingIntoDuplicate_, true)) {
        // Each step starts the wait again, so that it runs from the last one: a flight's camera, a dash and a walk
        // cut short stop the hero without a move end.
        evtMgr->listen(PlayerEvents::PLAYER_MOVING, this, &TaskLogic::armDuplicateHelp);
        evtMgr->listen(PlayerEvents::PLAYER_MOVE_END, this, &TaskLogic::armDuplicateHelp);
    }
    // A hero at rest sends no movement event, so his wait has to begin here; one who is moving
    // begins it with his next step or his stop.
    if (!isHeroMoving() && !duplicateHelpTimer_.pending()) armDuplicateHelp();
}

// Replaces a wait in progress: with the task accepted at 0 s and the last step at 4 s, the hero is
// taken in at 14 s.
void TaskLogic::armDuplicateHelp() {
    duplicateHelpTimer_.setTimeout({this, &TaskLogic::delayDuplicateAutoTask}, DUPLICATE_HELP_DELAY_MS);
}

void TaskLogic::delayDuplicateAutoTask() {
    // A hero killed in the wait lies where he fell: the hall would refuse him, and the help would end for good.
    if (StatusLogic::heroHas(StatusCellInfo::STATUS_DIE)) return armDuplicateHelp();
    // Ended before the hall is asked, so a refusal is not followed by another attempt from the
    // timer or the listeners.
    endDuplicateHelp();
    const Ref<DuplicateLogic> hall = DuplicateLogic::instance;
    if (!hall ||
        !hall->ToEnterFromDialog(DuplicateConst::XIANDAO_DUPLICATE_ID, DuplicateConst::DIFFICULTY_EASY, false)) {
        return;
    }
    // An open daily panel is closed; only without one is a guide of the daily dungeon type
    // finished. The hall's dialog is closed in either case.
    if (const Ref<CoreUI> daily = UIMgr::GetOpenedUI<CoreUI>(GameFunID::DUPLICATE_SELF_DAILY)) {
        DialogUtils::ClosePanel(daily);
        daily->Dispose();
    } else if (const Ref<Row> guide = GuideLogic::curGuide();
               MyJson::GetInt(guide, "type") == GuideConst::GUIDE_TYPE_DAILYDUPLICATE) {
        GuideLogic::Finished(guide, true, false);
    }
    if (const Ref<DialogBase> dungeonHall = UIMgr::GetOpenedDialog<DialogBase>(GameFunID::DUPLICATE_BASE)) {
        DialogUtils::CloseDialog(dungeonHall);
    }
}

void TaskLogic::endDuplicateHelp() {
    disarmDuplicateHelp();
    // The listeners exist only while the flag is up, so a call with no help under way just clears
    // the timer.
    if (!std::exchange(isHelpingIntoDuplicate_, false)) return;
    evtMgr->cancel(PlayerEvents::PLAYER_MOVING, this, &TaskLogic::armDuplicateHelp);
    evtMgr->cancel(PlayerEvents::PLAYER_MOVE_END, this, &TaskLogic::armDuplicateHelp);
}

}  // namespace jade
