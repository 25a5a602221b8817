/*
 * Turns task progress, or a situation id given directly, into a beat of the story. A task event is
 * folded into an id, and the row under that id decides whether a narration, a talk bubble or an
 * NPC's action follows. Whether or not there is a narration, the beat ends through StoryEnd, which
 * records the id and announces the end. IsInSituation is raised for a narration and lowered at its
 * end, and other features read it to hold themselves back. The recorded ids last for one login;
 * beyond them, the state of the task tells what is past.
 */
#include "quests/story/situation_logic.h"

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/map/map_id_const.h"
#include "hud/gate/distribute_logic.h"
#include "net/messages/util_records.h"
#include "net/system_client_control_logic.h"
#include "quests/story/camera_scene.h"
#include "quests/story/situation_aside_dialog.h"
#include "quests/story/situation_dialog.h"
#include "quests/story/situation_utils.h"
#include "quests/tasks/task_events.h"
#include "quests/tasks/task_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/role_npc.h"
#include "world/actors/role_player.h"
#include "world/hero/player_events.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

using namespace SituationsConst;

// What a task's id and its step count for in the id of a situation
constexpr int PER_TASK = 1000;
constexpr int PER_STEP = 100;

// A finished task satisfies any of its rows. Otherwise a step or status below 1 in the row means
// "not asked", and what is asked must match exactly: step 0 with status 3 holds just while the
// state is 3. A row that asks for neither waits for the task to finish.
bool hasTaskReached(const Ref<Row>& situation) {
    if (!situation || !TaskLogic::instance) return false;
    const Ref<TaskInfo> task = TaskLogic::instance->GetTaskInfoFromAll(MyJson::GetULong(situation, "taskid"));
    if (!task) return false;
    if (task->state == TaskInfo::STATE_FINISHED) return true;
    const int step = MyJson::GetInt(situation, "step"), status = MyJson::GetInt(situation, "status");
    if (step < 1 && status < 1) return false;
    return (step < 1 || task->progress1() == step) && (status < 1 || static_cast<int>(task->state) == status);
}

void playNPCAction(const Ref<Row>& situation) {
    const uint64_t npcID = MyJson::GetULong(situation, "npcid");
    const std::string action = MyJson::GetString(situation, "npcaction");
    // An NPC id of 0, or an action that is empty or "0", marks a row without an action.
    if (npcID == 0 || action.empty() || action == "0") return;
    if (const Ref<RoleNPC> npc = MapLogic::instance->getActor<RoleNPC>(npcID)) npc->SwitchAction(action);
}

}  // namespace

SituationLogic::SituationLogic() = default;
SituationLogic::~SituationLogic() = default;

void SituationLogic::init() {
    instance = this;
    DialogUtils::Register<SituationAsideDialog>(GameFunID::SITUATION_PLOT_TALK);
    DialogUtils::RegisterPanel<SituationDialog>(GameFunID::SITUATION_TALK);
    for (const auto& event : {TaskEvents::TASK_ACCEPT, TaskEvents::TASK_COMPLETE, TaskEvents::TASK_FINISHABLE,
                              TaskEvents::TASK_DATA_CHANGE}) {
        // One handler serves all four events, because the id comes from the task's present step
        // and state and not from the kind of event.
        evtMgr->listen(event, this, &SituationLogic::splitTaskInfo);
    }
    evtMgr->listen(PlayerEvents::PLAYER_MOVING, this, &SituationLogic::onPlayerMoving);

    DistributeLogic::progress.isInSituation = {this, [] { return IsInSituation; }};
    // What DistributeLogic held back during a narration gets its next chance when a situation
    // ends.
    evtMgr->listen(SituationsEvent::SITUATIONS_END, this, [] {
        if (DistributeLogic::instance) DistributeLogic::instance->checkWaittingList();
    });
}

void SituationLogic::initLogin() {
    SituationUtils::InitSituation();
}

void SituationLogic::LoginOK() {
    // The answer comes in through OnSceneAnimCompleteData; until then hasPlayedRecord_ stays false
    // and no record is saved.
    SystemClientControlLogic::Query(ClientControlAction::TYPE_COMPLETE_SCENE_ANIM_TASDKIDS);
}

// A record asked for as the line broke comes no more. A reconnect after a completed login confirms no login
// again, so this cannot wait for that.
void SituationLogic::initReConnect() {
    if (!hasPlayedRecord_) LoginOK();
}

void SituationLogic::onRelogin() {
    // Stop comes before the set is cleared, since ending a narration can still record its id,
    // which would then count as past for the next login.
    Stop();
    Clear3DCamera();
    timerMgr->clearOwner(this);
    IsSpecialExpression = hasPlayedRecord_ = false;
    situationsHasEnd_.clear();
    playedSceneAnimTaskIDs_.clear();
}

// Playing

void SituationLogic::splitTaskInfo(const Ref<TaskInfo>& task) {
    const int id = static_cast<int>(task->id), state = static_cast<int>(task->state);
    // A hand-in is reported both as a completion and as a change of the count of completions.
    if (task->state == TaskInfo::STATE_FINISHED && std::exchange(lastHandIn_, task) == task) return;
    // The id 0 asks StartSituation to work the id out from the task, its step and its state.
    StartSituation(id, task->progress1(), state, 0);
}

void SituationLogic::StartSituation(int taskID, int step, int taskState, int id) {
    if (!std::exchange(hasOpenedTracker_, true)) DialogUtils::OpenPanel(GameFunID::MAIN_QUICK, GameMain::GameFixedUI);
    // Task 4008 at step 0 in state 3 gives 4008 * 1000 + 0 * 100 + 3 = 4008003.
    if (id == 0) id = taskID * PER_TASK + step * PER_STEP + taskState;
    // A large step spills into the next task's range: step 10 of task 4008 in state 1 gives
    // 4009001, which belongs to 4009, so it is dropped here.
    if (taskID != 0 && id / PER_TASK != taskID) return;
    const Ref<Row> situation = SituationUtils::GetSituationById(id);
    // Just an id asked for without a task is worth a warning; most steps of tasks have no row.
    if (!situation && taskID == 0) logWarning("situation {} has no row", id);
    if (!situation) return;

    // The former windows close before the new start is announced, so the end of an old narration
    // is not taken for the end of this one.
    Stop();
    evtMgr->dispatch(SituationsEvent::SITUATIONS_STAR, id);
    // Without a narration the situation ends at once, so SITUATIONS_END goes out before the talk
    // bubble opens.
    SituationUtils::hasLine(situation, SituationUtils::STORY) ? narrate(id) : StoryEnd(id);
    if (SituationUtils::hasLine(situation, SituationUtils::TALK)) {
        DialogUtils::OpenPanel(GameFunID::SITUATION_TALK, GameMain::GameFixedUI, nullptr, id);
    }
    playNPCAction(situation);
}

void SituationLogic::narrate(int id) {
    // The flag goes up before the dialog opens, and IgnoreWalking and IgnoreSkill hold the hero
    // until StoryEnd lowers it.
    IsInSituation = true;
    AutoFightLogic::StopIfFighting();
    if (GameMain::player) GameMain::player->stopMoving(false, true);
    DialogUtils::OpenDialog(GameFunID::SITUATION_PLOT_TALK, id);
}

void SituationLogic::StoryEnd(int id) {
    // An id without a row changes nothing, not even the flag.
    if (!SituationUtils::GetSituationById(id)) return;
    IsInSituation = false;
    situationsHasEnd_.insert(id);
    // The event comes last, so that listeners who ask IsInSituation or checkSituationIsComplete
    // already find this situation over.
    evtMgr->dispatch(SituationsEvent::SITUATIONS_END, id);
}

void SituationLogic::Stop() {
    SituationDialog::CloseSituationDialog();
    if (const Ref<DialogBase> narration = UIMgr::GetDialog(GameFunID::SITUATION_PLOT_TALK)) narration->Close();
}

// What is past

bool SituationLogic::checkSituationIsComplete(int id) {
    if (id == 0 || !instance) return false;
    // The set answers for situations ended in this login, the task for those of earlier ones.
    return instance->situationsHasEnd_.contains(id) || hasTaskReached(SituationUtils::GetSituationById(id));
}

bool SituationLogic::isGone(const Ref<Row>& row) {
    return checkSituationIsComplete(MyJson::GetInt(row, "hidebysituation"));
}

bool SituationLogic::isYetToCome(const Ref<Row>& row) {
    const int id = MyJson::GetInt(row, "showbysituation");
    // The test for a positive id is needed because id 0 never counts as complete; without it, a
    // row with no condition would stay hidden for good.
    return id > 0 && !checkSituationIsComplete(id);
}

bool SituationLogic::allowsTransport(int64_t mapID, int64_t targetMapID) {
    // Leaving this map needs situation 4153003. The way back to it from LONGGONG_MAP is open just
    // between 4121003 and 4153003, and leaving the first map needs 4008003. Other ways are free.
    if (mapID == MapIDConst::LONGZHOU_MAP) return checkSituationIsComplete(SITUATION_OUT_YUELIANGHE);
    if (mapID == MapIDConst::LONGGONG_MAP && targetMapID == MapIDConst::LONGZHOU_MAP) {
        return checkSituationIsComplete(SITUATION_ENTER_YUELIANGHE) &&
               !checkSituationIsComplete(SITUATION_OUT_YUELIANGHE);
    }
    if (mapID != MapIDConst::FIRST_MAP || checkSituationIsComplete(SITUATION_KILL_XIANYAOHETI)) return true;
    logError("传送到散修村，仙妖合体任务还未完成，游戏黑屏");
    return false;
}

bool SituationLogic::IsOverLapping(uint16_t nodeX, uint16_t nodeY) {
    return MapLogic::IsOverLapping(nodeX, nodeY);
}

}  // namespace jade
