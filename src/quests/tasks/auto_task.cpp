#include "quests/tasks/auto_task.h"

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "combat/use/battle_logic.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/map/map_id_const.h"
#include "core/map/point2d_utils.h"
#include "core/text/text.h"
#include "hud/main/world_logic.h"
#include "hud/notices/transfer_progressbar_tips.h"
#include "items/logic/item_logic.h"
#include "quests/npc/npc_logic.h"
#include "quests/tasks/task_logic.h"
#include "quests/tasks/task_utils.h"
#include "social/messages/message_logic.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"
#include "world/walk/auto_transfer_info.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

using namespace ReportPlayerActionPointUtils;

constexpr int WALK_RETRY_MS = 500;
/// Lets the monster fall before the hero turns to the next.
constexpr int AFTER_KILL_MS = 600;

// The first tasks, whose steps are reported to the telemetry
constexpr uint64_t FIRST_TASK = 4001;
constexpr uint64_t SECOND_TASK = 4002;
constexpr uint64_t FIRST_BOSS_TASK = 4008;

bool isLeadingAnNPC(uint64_t taskID) {
    const uint32_t type = TaskUtils::typeOf(TaskUtils::GetTaskData(taskID));
    return (type == TaskInfo::TYPE_ESCORT || type == TaskInfo::TYPE_FOLLOW) &&
           TaskLogic::instance->trackedState(taskID) == TaskInfo::STATE_ACCEPT;
}

Ref<MapNode> inFrontOf(uint16_t nodeX, uint16_t nodeY, const Ref<Row>& npc) {
    return Point2DUtils::GetNodeInCircle(nodeX, nodeY, AutoTask::transferNodeDistance, MyJson::GetInt(npc, "dir"));
}

/// Within talking range of the NPC's place on this map.
bool isBeside(const Ref<Row>& npc) {
    const RolePlayer& hero = *GameMain::player;
    return MyJson::GetLong(npc, "mapid") == MapLogic::instance->pMapID() &&
           Point2DUtils::IsInRangeNode(hero.nodeX, hero.nodeY, MyJson::GetUShort(npc, "posx"),
                                       MyJson::GetUShort(npc, "posy"), NPCLogic::TALK_RANGE);
}

/// Offers the flight to a free node in front of the NPC, for as long as the hero is on the way to it.
void setTalkAutoTransferInfo(uint64_t npcID, uint64_t taskID) {
    const Ref<Row> npc = MonsterUtils::getNPCData(npcID);
    // Beside the NPC, or with nobody to go to (a hand-in from afar), the talk has gone out at once: there is no way
    // left to walk or fly, and nothing ends one.
    if (isBeside(npc) || npcID == SystemConst::NPCID_FARAWAY) return WorldLogic::SetAutoTransferInfoAndActive(false);
    const Ref<MapNode> target = AutoTask::NodeInFrontOf(npc);
    WorldLogic::SetAutoTransferInfoAndActive(true);
    WorldLogic::SetAutoTransferInfo(MyJson::GetLong(npc, "mapid"), target->column(), target->row(),
                                    AutoTransferInfo::TASK, taskID);
}

}  // namespace

Ref<MapNode> AutoTask::NodeInFrontOf(const Ref<Row>& npc) {
    const uint16_t x = MyJson::GetUShort(npc, "posx"), y = MyJson::GetUShort(npc, "posy");
    const Ref<MapNode> end = inFrontOf(x, y, npc);
    const auto isBlocked = [](uint16_t column, uint16_t row, uint16_t, uint16_t) {
        return MapLogic::instance->IsBlocked(column, row);
    };
    return Point2DUtils::GetDirectionUseableNode(x, y, end->column(), end->row(), isBlocked, 0);
}

void AutoTask::constructed() {
    GameMain::evtMgr->listen(CommonEvent::MAP_AUTORUN_END, this, &AutoTask::onAutoRunEnd);
}

uint64_t AutoTask::currentStepNPCID() const {
    return step_ && step_->type == AutoTaskStep::TYPE_RUN ? step_->NPCID : 0;
}

bool AutoTask::CheckIsNeedAutoTask(uint64_t taskID) {
    return MyJson::GetULong(TaskUtils::GetTaskData(taskID), "linknpc") != 0;
}

void AutoTask::clear() {
    step_.reset();
    steps_.clear();
    execTaskID_ = 0;
    byHand_.clear();
    isProcessing_ = autoFly_ = runsMap_ = false;
    for (Timer* timer : {&timerFinish_, &timerNext_, &delayProcessStepRun_}) timer->clear();
}

void AutoTask::StopAutoTask() {
    // Left to go on, the run would end across the maps at an NPC, with no task to start the talk; and a run that
    // waits for its flight would walk on from the landing.
    if (runsMap_ && MapLogic::instance->isAutoRuning()) {
        MapLogic::instance->StopAutoRun();
        GameMain::player->stopMoving(true, true);
    } else if (runsMap_) {
        MapLogic::instance->forgetFlightRun();
    }
    AutoFightLogic::ResetAutoRunningTime();
    clear();
    TaskLogic::instance->execTaskID = 0;
    WorldLogic::SetAutoTransferInfoAndActive(false);
}

void AutoTask::autoTask(uint64_t taskID, const std::string& byHand) {
    clear();
    byHand_ = byHand;
    const Ref<Row> task = TaskUtils::GetTaskData(taskID);
    if (!task) return logWarning("task {} has no row", taskID);
    if (TaskUtils::isMain(task) && GameMain::playerInfo->level() < MyJson::GetInt(task, "minlev")) return;

    execTaskID_ = taskID;
    createSteps(task, TaskLogic::instance->GetTaskInfo(taskID));
    if (taskID == FIRST_TASK || taskID == SECOND_TASK || taskID == FIRST_BOSS_TASK) {
        ReportPlayerActionPoint(PLAYER_ACTION_POINT__START_AUTO_TASK, TaskLogic::instance->describeForReport(taskID));
    }
    start();
}

void AutoTask::AutoTalk(uint64_t npcID) {
    clear();
    if (MapLogic::instance->pMapID() == MapIDConst::RED_NAME_VALLEY_MAP) {
        return MessageLogic::ShowErrorMessage(SystemStrings::CAN_NOT_FIND_ROAD_TIPS);
    }
    if (!addRunToNPC(npcID)) return;
    addTalk(npcID, 0);
    start();
}

void AutoTask::start() {
    isProcessing_ = true;
    processNextStep();
}

void AutoTask::processNextStep() {
    if (!isProcessing_) return;
    if (steps_.empty()) return StopAutoTask();
    step_ = steps_.front();
    steps_.pop_front();
    processAllType();
}

void AutoTask::processAllType() {
    // A copy, since running a step may end it.
    const AutoTaskStep step = step_.value();
    switch (step.type) {
        case AutoTaskStep::TYPE_RUN: return processStepRun(step);
        case AutoTaskStep::TYPE_TALK: return processStepTalk(step);
        case AutoTaskStep::TYPE_KILL_MONSTER: return processStepKill(step);
        case AutoTaskStep::TYPE_GATHER: return TaskLogic::instance->GatherByMonsterType(step.dataID);
        case AutoTaskStep::TYPE_USER_ITEM: return processStepUseItem(step);
    }
}

void AutoTask::processStepRun(const AutoTaskStep& step) {
    AutoFightLogic::Stop();
    delayProcessStepRun_.clear();
    const MapNodeInfo& place = step.mapNode;
    if (isRunNeedless(place)) return processNextStep();

    // A flight that may not start (the hero has just fought, say) walks, to a map of lines too: the step would
    // otherwise wait for an arrival that nothing brings, and the task would stand still for good.
    const bool mayFly = MyJson::GetInt(TaskUtils::GetTaskData(step.taskID), "autofly") != 0;
    if (mayFly && place.mapID != MapLogic::instance->pMapID()) {
        const bool hasLines = MyJson::GetInt(MapUtils::GetMapData(place.mapID), "linemap") != 0;
        if (autoFly(place, hasLines)) return;
    }
    if (WalkLogic::instance->ignoreWalking()) {
        return delayProcessStepRun_.setTimeout({this, &AutoTask::processAllType}, WALK_RETRY_MS);
    }

    const bool isBeforeKill = !steps_.empty() && steps_.front().type == AutoTaskStep::TYPE_KILL_MONSTER;
    const bool huntsBoss = isNeedABoss && isBeforeKill && MonsterUtils::isBoss(steps_.front().dataID);
    WorldLogic::SetAutoTransferInfo(place.mapID, place.nodeX, place.nodeY, AutoTransferInfo::TASK, step.taskID);
    runsMap_ = true;
    MapLogic::instance->AutoRunToMpos(place.mapID, place.nodeX, place.nodeY, true, 0, true, huntsBoss,
                                      huntsBoss ? steps_.front().dataID : 0);
}

/// A talk walks by itself within a map, and for the other steps the hero may be there already.
bool AutoTask::isRunNeedless(const MapNodeInfo& place) const {
    if (steps_.empty() || place.mapID != MapLogic::instance->pMapID()) return false;
    if (steps_.front().type == AutoTaskStep::TYPE_TALK) {
        // Not while the hero may not walk (stunned, say), which drops the talk's walk: the run waits for him then,
        // where the talk stood for good under 自动寻路中.
        return !WalkLogic::instance->ignoreWalking() || isBeside(MonsterUtils::getNPCData(steps_.front().NPCID));
    }
    const Handle<RolePlayer>& hero = GameMain::player;
    return steps_.front().type != AutoTaskStep::TYPE_RUN && hero->nodeX == place.nodeX && hero->nodeY == place.nodeY;
}

bool AutoTask::autoFly(const MapNodeInfo& place, bool needChangeLine) {
    Ref<MapNode> landing = MapNode::request(place.nodeX, place.nodeY);
    if (!steps_.empty() && steps_.front().type == AutoTaskStep::TYPE_TALK) {
        landing = inFrontOf(place.nodeX, place.nodeY, MonsterUtils::getNPCData(steps_.front().NPCID));
    }
    autoFly_ = MapLogic::instance->IsCanFly();
    if (!autoFly_) return false;
    TransferProgressbarTips::Instance()->Show(place.mapID, landing->column(), landing->row(), false, needChangeLine);
    return true;
}

void AutoTask::FlySuccess() {
    if (std::exchange(autoFly_, false)) onAutoRunEnd(WalkEndType::NORMAL);
}

void AutoTask::FlyRefused() {
    const bool waits = std::exchange(autoFly_, false) || (runsMap_ && !MapLogic::instance->isAutoRuning());
    if (isProcessing_ && waits) StopAutoTask();
}

void AutoTask::onAutoRunEnd(WalkEndType type) {
    if (type == WalkEndType::ERROR || !isProcessing_) return;
    runsMap_ = false;
    if (step_) {
        if (step_->type != AutoTaskStep::TYPE_RUN || step_->taskID != execTaskID_) return;
        if (isLeadingAnNPC(execTaskID_)) return;
        reportArrival();
    }
    processNextStep();
    WorldLogic::SetAutoTransferInfoAndActive(false);
}

void AutoTask::reportArrival() const {
    const std::string task = TaskLogic::instance->describeForReport(execTaskID_);
    if (execTaskID_ == FIRST_TASK || execTaskID_ == SECOND_TASK) {
        ReportPlayerActionPoint(PLAYER_ACTION_POINT__TASK_STEP_AUTO_RUN_END, task);
    } else if (execTaskID_ == TaskLogic::FIRST_GATHER_TASK_ID) {
        const uint32_t type = TaskUtils::monsterOf(TaskUtils::GetTaskData(execTaskID_), 1);
        const int found = MapLogic::instance->GetMapGatherItemByMonsterType(type) ? 1 : 0;
        ReportPlayerActionPoint(PLAYER_ACTION_POINT__GATHER_TASK_STATE_IN_GATHER_POINT,
                                formatText("{0}-hasGatherItem{1}", task, found));
    }
}

void AutoTask::processStepTalk(const AutoTaskStep& step) {
    TaskLogic::instance->AnswerNPC(step.NPCID, step.taskID, step.taskID, std::string(byHand_));
    StopAutoTask();
    setTalkAutoTransferInfo(step.NPCID, step.taskID);
}

void AutoTask::processStepUseItem(const AutoTaskStep& step) {
    const Ref<ItemInfo> item = ItemLogic::instance->GetItemByType(step.dataID);
    item ? TaskLogic::UseItem(item) : StopAutoTask();
}

void AutoTask::processStepKill(const AutoTaskStep& step) {
    if (isNeedABoss && TaskLogic::instance->trackedState(step.taskID) == TaskInfo::STATE_FINISHABLE) {
        return processNextStep();
    }
    BattleLogic::instance->ClearTargetEnemy();
    AutoFightLogic::StartFight(step.dataID);
}

void AutoTask::UpdateTask(const Ref<TaskInfo>& task) {
    const uint32_t type = TaskUtils::typeOf(TaskUtils::GetTaskData(task->id));
    const bool isKill = type == TaskInfo::TYPE_KILL || type == TaskInfo::TYPE_KILL_AND_COLL;
    const TimerHandler recheck{this, [this, task] { autoProcessNext(*task); }};
    switch (task->state) {
        case TaskInfo::STATE_ACCEPT:
            timerNext_.clear();
            return isKill ? timerNext_.setTimeout(recheck, AFTER_KILL_MS) : autoProcessNext(*task);
        case TaskInfo::STATE_FINISHABLE:
            AutoFightLogic::Stop();
            timerNext_.clear();
            timerFinish_.clear();
            return isKill ? timerFinish_.setTimeout(recheck, AFTER_KILL_MS) : processNextStep();
        case TaskInfo::STATE_FINISHED: return StopAutoTask();
    }
}

void AutoTask::autoProcessNext(const TaskInfo& task) {
    if (!step_) return;
    const bool isReached = step_->step != 0 && task.progress(step_->step) >= step_->amount;
    isReached ? processNextStep() : processAllType();
}

}  // namespace jade
