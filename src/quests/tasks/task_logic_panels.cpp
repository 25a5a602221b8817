/*
 * Opens, feeds and closes the tracker, and shows the notices that go with tasks. The mainQuick
 * handle ties the tracker's methods together: checkOpenMainQuick sets it, closeTracker drops it,
 * and the methods between do nothing without it. Each refresh comes in through
 * openOrUpdateTracker, while map clicks, the joystick and completed tasks arrive as events
 * registered in initPanels.
 */
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/map/map_id_const.h"
#include "growth/pets/pet_info.h"
#include "hud/notices/notify_logic.h"
#include "hud/quick/main_quick.h"
#include "modes/god_travel/god_travel_logic.h"
#include "modes/god_travel/god_travel_remind_tips.h"
#include "quests/story/chapter_task_start_dialog.h"
#include "quests/tasks/task_events.h"
#include "quests/tasks/task_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

/// The story's last fight ends in a scene of its own.
constexpr uint64_t UNCELEBRATED_TASK_ID = 4008;

}  // namespace

void TaskLogic::initPanels() {
    DialogUtils::RegisterPanel<MainQuick>(GameFunID::MAIN_QUICK);
    DialogUtils::Register<ChapterTaskStartDialog>(GameFunID::CHAPTER_TASK_START_SHOW);
    evtMgr->listen(TaskEvents::TASK_COMPLETE, &TaskLogic::hasCompleteTask);
    evtMgr->listen(CommonEvent::ON_MAP_CLICK, this, &TaskLogic::onGuideOfMainTask);
    evtMgr->listen(CommonEvent::ON_JOYSTICK_CTRL, this, &TaskLogic::onGuideOfMainTask);
}

void TaskLogic::checkOpenMainQuick() {
    const int64_t mapID = MapLogic::instance->pMapID();
    const bool isBossMap = mapID >= MapIDConst::BOSSMAP_STARTID && mapID <= MapIDConst::BOSSMAP_ENDID;
    // A handle that is already set ends the call here, even if the panel itself is not showing;
    // bringing that one back is left to openOrUpdateTracker.
    if (mainQuick || isBossMap || isInDuplicate()) return;
    DialogUtils::OpenPanel(GameFunID::MAIN_QUICK, GameMain::GameFixedUI);
    mainQuick = UIMgr::GetPanelByType<MainQuick>(GameFunID::MAIN_QUICK);
}

void TaskLogic::openOrUpdateTracker(bool mayOpen) {
    if (!mainQuick) return;
    // Brings back a tracker that was opened before but is not showing now, provided the script
    // hook agrees. In every other case the lines are rebuilt instead.
    if (mayOpen && luaCheckToOpenMainQuick_.ask(true) && !UIMgr::GetOpenedUI(GameFunID::MAIN_QUICK)) {
        return DialogUtils::OpenPanel(GameFunID::MAIN_QUICK, GameMain::GameFixedUI);
    }
    updateTracker();
}

void TaskLogic::closeTracker() {
    DialogUtils::ClosePanel(GameFunID::MAIN_QUICK);
    // The handle must go too, or checkOpenMainQuick would take the tracker for present and not
    // open it again.
    mainQuick.reset();
}

void TaskLogic::updateTracker() const {
    if (mainQuick) mainQuick->UpdateTask();
}

void TaskLogic::selectTrackerSort(uint32_t sort) const {
    if (mainQuick) mainQuick->setSelectSort(sort);
}

void TaskLogic::suggestOtherTasks() const {
    if (mainQuick && mainQuick->isOpened) mainQuick->OpenSecondPanel();
}

void TaskLogic::markMainTaskLine() const {
    if (mainQuick) mainQuick->setAutoSelectMainTask();
}

/// A player who wanders off is shown the way back to the main task.
void TaskLogic::onGuideOfMainTask() const {
    // The id is 0 until a main task has been reported, and a finished one needs no way back.
    if (currentMainTaskID_ == 0 || IsTaskFinished(currentMainTaskID_)) return;
    if (mainQuick && mainQuick->isOpened) mainQuick->SetMainTaskLineGuideStatus(true);
}

void TaskLogic::hasCompleteTask(const Ref<TaskInfo>& task) {
    if (task->id == UNCELEBRATED_TASK_ID) return;
    DialogUtils::OpenPanel(GameFunID::MAIN_TOP_CENTER_PANEL, GameMain::GameFixedUI);
}

void TaskLogic::ShowStageActorPanel() const {
    if (!NotifyLogic::IsShowGodTravelRemindTips || isInDuplicate() || isOnCrossServer()) return;
    // The reminder belongs to a span of the game: it starts when this task is finished and ends
    // when the god travel level is passed or the pet is owned, whichever comes first.
    if (!IsTaskFinished(TaskInfo::MAIN_TASK_SHOW_NEZHA)) return;
    const Ref<GodTravelLogic> travel = GodTravelLogic::Instance;
    if (!travel || travel->IsFinished(GodTravelLogic::NEZHA_OPEN_LEVEL)) return;
    if (GameMain::playerInfo && GameMain::playerInfo->GetPetInfoByType(GodTravelLogic::TYPE_NEZHA)) return;
    if (GodTravelRemindTips::opened()) return;
    GodTravelRemindTips::instance()->Open(Value(GodTravelLogic::TYPE_NEZHA));
}

void TaskLogic::RemoveStageActorPanel() {
    if (const Ref<GodTravelRemindTips> tip = GodTravelRemindTips::opened()) tip->Close();
}

}  // namespace jade
