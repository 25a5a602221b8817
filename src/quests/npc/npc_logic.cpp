/*
 * Carries the hero's talk with an NPC from the walk there to the window that shows the offer.
 * `TalkTo` and `Answer` go through `approach`, which runs the request once the hero is in range.
 * What the NPC says comes back as an event, or is made up locally by `offerTask`, and both routes
 * end in `onText` and then `onLink`. These fill the public fields that `NPCDialog` reads on
 * opening, so the text has to come before the link.
 */
#include "quests/npc/npc_logic.h"

#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "core/constants/system_const.h"
#include "core/map/point2d_utils.h"
#include "core/text/text.h"
#include "quests/npc/npc_dialog.h"
#include "quests/tasks/msg_task.h"
#include "quests/tasks/task_events.h"
#include "quests/tasks/task_logic.h"
#include "quests/tasks/task_strings.h"
#include "quests/tasks/task_utils.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_npc.h"
#include "world/actors/role_player.h"
#include "world/hero/player_events.h"
#include "world/map/map_logic.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

/// By its table id or by its actor's, which differ on a line above 1.
Ref<RoleNPC> findNPC(uint64_t npcID) {
    for (const auto& [actorID, npc] : MapLogic::instance->roleNPCs) {
        if (actorID == npcID || npc->typeID == npcID) return npc;
    }
    return nullptr;
}

void face(const Ref<RoleNPC>& npc) {
    // An NPC whose row fixes its angle, or who is not on this map, gets no turn towards him: the
    // hero just stops.
    const bool turns = npc && MyJson::GetInt(MonsterUtils::getNPCData(npc->typeID), "fixedangle") == 0;
    turns ? GameMain::player->TalkTo(npc) : GameMain::player->stopMoving(true, true);
}

/// Runs `then` as soon as the hero is within talking range of the node.
void approach(uint16_t nodeX, uint16_t nodeY, bool isAnswering, const RangeTrigger::Handler& then) {
    RolePlayer& hero = *GameMain::player;
    // A hero who is near enough acts at once, without a trigger or a walk.
    if (Point2DUtils::IsInRangeNode(hero.nodeX, hero.nodeY, nodeX, nodeY, NPCLogic::TALK_RANGE)) return then({});
    // The trigger is set before the walk begins, so that no step into range is missed.
    hero.rangeTrigger(then, NPCLogic::TALK_RANGE, nodeX, nodeY);
    WalkLogic::instance->runPlayerTo(nodeX, nodeY, true, true, isAnswering);
}

void talkToNow(uint64_t npcID) {
    if (const Ref<RoleNPC> npc = findNPC(npcID)) face(npc);
    MsgTask::TalkToNPC(npcID);
}

/// The option that a task calls for now, or else the given one.
uint32_t dueOption(uint64_t taskID, uint32_t option) {
    // Handing in comes before accepting. A task that is neither finishable nor available keeps the
    // option that the caller gave.
    if (TaskLogic::instance->trackedState(taskID) == TaskInfo::STATE_FINISHABLE) return TaskInfo::OP_FINISH;
    return TaskLogic::instance->GetAvailableTask(taskID) ? TaskInfo::OP_ACCEPT : option;
}

bool isMainTaskOf(uint64_t npcID, const Ref<Row>& task, std::string_view column) {
    return TaskUtils::isMain(task) && MyJson::GetULong(task, column) == npcID;
}

}  // namespace

void NPCLogic::init() {
    instance = this;
    DialogUtils::Register<NPCDialog>(GameFunID::NPC_DIALOG);
    evtMgr->listen(TaskEvents::TASK_NPC, this, &NPCLogic::onNPCAction);
    // A hero who falls breaks off the talk: the countdown would hand in or take up the task for him, dead.
    evtMgr->listen(PlayerEvents::PLAYER_DIE, this, &NPCLogic::closeDialog);
}

void NPCLogic::onRelogin() {
    CurrentNPCID = 0;
    AutoTalk = false;
    TextInfo.clear();
    // Forgetting who has greeted lets each greeting play again after the new login.
    npcPlaySoundList_.clear();
}

void NPCLogic::onMapChanged(int64_t, int64_t, int64_t) {
    closeDialog();
}

void NPCLogic::closeDialog() {
    if (const auto dialog = UIMgr::GetOpenedDialog<NPCDialog>(GameFunID::NPC_DIALOG)) dialog->CloseNPCDialog();
}

void NPCLogic::TalkTo(uint64_t npcID) {
    const Ref<RoleNPC> npc = findNPC(npcID);
    // With no actor on this map there is no position to walk to, so the server is asked straight
    // away.
    if (!npc) return talkToNow(npcID);
    // Only the id is kept for the way; `talkToNow` looks the actor up again, as it may have left
    // in the meantime.
    approach(npc->nodeX, npc->nodeY, false, {this, [npcID] { talkToNow(npcID); }});
}

void NPCLogic::Answer(uint64_t npcID, uint32_t option, uint64_t taskID, const std::string& byHand) {
    const Ref<Row> npc = MonsterUtils::getNPCData(npcID);
    if (!npc) return logWarning("NPC {} has no row", npcID);
    // This id stands for a talk at a distance, so there is no walk.
    if (npcID == SystemConst::NPCID_FARAWAY) return AnswerNPC(npcID, option, taskID, byHand);
    // The position comes from the table, not from an actor, so the walk can start while the NPC is
    // not yet on the map.
    approach(MyJson::GetUShort(npc, "posx"), MyJson::GetUShort(npc, "posy"), true,
             {this, [=, this] { AnswerNPC(npcID, option, taskID, byHand); }});
}

void NPCLogic::AnswerNPC(uint64_t npcID, uint32_t option, uint64_t taskID, const std::string& byHand) {
    if (npcID == SystemConst::NPCID_FARAWAY) {
        // The distant talk opens no window: the option that is due goes directly to the server,
        // and this is the one request that passes `byHand` on.
        return MsgTask::TalkToNPC(npcID, TaskNPCActionInfo::DIALOG_ANSWER, dueOption(taskID, option), taskID, byHand);
    }
    if (option == 0) return;
    face(findNPC(npcID));
    // When the task can be neither accepted nor handed in, no window opens and the option is sent
    // to the server like any other.
    if (option == taskID && offerTask(npcID, taskID)) return;
    MsgTask::TalkToNPC(npcID, TaskNPCActionInfo::DIALOG_ANSWER, option, taskID);
}

/// Opens the window from the task's row; false when the task can be neither accepted nor handed in.
bool NPCLogic::offerTask(uint64_t npcID, uint64_t taskID) {
    const bool isAcceptable = TaskLogic::instance->GetAvailableTask(taskID) != nullptr;
    if (!isAcceptable && TaskLogic::instance->trackedState(taskID) != TaskInfo::STATE_FINISHABLE) return false;

    // `onText` makes this NPC the current one; without that `onLink` would drop the link as coming
    // from somebody else.
    onText(npcID, MyJson::GetString(TaskUtils::GetTaskData(taskID), isAcceptable ? "accepttext" : "finishtext"));
    onLink({.id = TaskNPCActionInfo::DIALOG_LINK,
            .npc = npcID,
            .option = static_cast<int32_t>(isAcceptable ? TaskInfo::OP_ACCEPT : TaskInfo::OP_FINISH),
            .task = taskID,
            .text = isAcceptable ? TaskStrings::DIALOG_NPC_BUTTON_ACCEPT_TASK
                                 : TaskStrings::DIALOG_NPC_BUTTON_FINISH_TASK});
    return true;
}

void NPCLogic::onNPCAction(const TaskNPCActionInfo& action) {
    switch (action.id) {
        case TaskNPCActionInfo::DIALOG_TEXT: return onText(action.npc, action.text);
        case TaskNPCActionInfo::DIALOG_LINK: return onLink(action);
        case TaskNPCActionInfo::DIALOG_OPENWINDOW:
            return evtMgr->dispatch(TaskEvents::TASK_NPC_DIALOG_OPENWINDOW, action);
    }
}

void NPCLogic::onText(uint64_t npcID, const std::string& text) {
    CurrentNPCID = npcID;
    if (MonsterUtils::getNPCData(npcID)) TextInfo = text;
}

void NPCLogic::onLink(const TaskNPCActionInfo& link) {
    if (link.npc == SystemConst::NPCID_FARAWAY || link.npc != CurrentNPCID) return;
    if (contains(TaskStrings::NPC_TEXT_NOT_SHOW, link.text)) return;
    // Stored before the checks below, so it holds the latest link even when no window opens. The
    // window reads it while opening, hence `OpenDialog` comes last.
    ActionInfo = link;

    const TaskLogic& tasks = *TaskLogic::instance;
    // A late link must not offer a task that is already under way, nor, below, the reward of one
    // that is finished.
    if (link.option == TaskInfo::OP_ACCEPT && tasks.trackedState(link.task) == TaskInfo::STATE_ACCEPT) return;
    if (link.option == TaskInfo::OP_FINISH && tasks.IsTaskFinished(link.task)) return;
    DialogUtils::OpenDialog(GameFunID::NPC_DIALOG);
}

bool NPCLogic::AutoTalkToCurrentNPC() {
    if (!AutoTalk) return false;
    TaskLogic& tasks = *TaskLogic::instance;
    // The comma yields true after the start. The callers return with it at once, so neither loop
    // goes on over its table after a task has been started.
    const auto run = [&](uint64_t taskID) { return tasks.StartAutoTask(taskID), true; };
    // Tasks to hand in are tried before new ones: if the NPC takes back one main task and gives
    // another, the first is run.
    for (const auto& [taskID, task] : tasks.trackTasks) {
        if (task->state != TaskInfo::STATE_FINISHABLE) continue;
        if (isMainTaskOf(CurrentNPCID, TaskUtils::GetTaskData(taskID), "finishnpc")) return run(taskID);
    }
    for (const auto& [taskID, row] : tasks.acceptableTasks) {
        if (isMainTaskOf(CurrentNPCID, row, "startnpc")) return run(taskID);
    }
    return false;
}

void NPCLogic::greet(uint64_t npcID) {
    const std::string sound = MyJson::GetString(MonsterUtils::getNPCData(npcID), "sound");
    // The insertion comes last in the condition, so it happens just for an NPC with a sound, and
    // succeeds the first time.
    if (!sound.empty() && sound != "0" && npcPlaySoundList_.insert(npcID).second) SoundMgr::instance->Play(sound);
}

}  // namespace jade
