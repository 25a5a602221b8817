/*
 * Fills a full-screen dialog with a task list and, once a task is chosen there, a detail panel in
 * the same container. Both panels are registered when the UI is ready, before the list is opened
 * by its function id. The list reports a choice to `onSelectTask`, and `updateTask` later
 * refreshes whichever of the two is still open.
 */
#include "quests/loop/task_dialog.h"

#include "hud/gate/distribute_logic.h"
#include "quests/loop/daily_task_list_panel.h"
#include "quests/loop/daily_task_panel.h"
#include "quests/loop/loop_task_gang_logic.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"

namespace jade {

using GameFunID::TASK_DAILY_SEAL_MONSTER;
using GameFunID::TASK_DAILY_XIANMENG;

void TaskDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    originalFunID = GameFunID::TASK_BASE;
    isNeedAtlas = true;
    disposesOnClose = true;
}

void TaskDialog::onUIReady() {
    useHeader(fields->dialogHeaderViewData);
    DialogUtils::RegisterPanel<DailyTaskListPanel>(GameFunID::TASK_DAILY_LIST);
    DialogUtils::RegisterPanel<DailyTaskPanel>(GameFunID::TASK_DAILY);
    tabLeft_ = make<Tabbar>(std::vector<Ref<Toggle>>{fields->tabDailyTask}, 0);
}

void TaskDialog::onOpened() {
    const bool startsWithGuild = funID == TASK_DAILY_XIANMENG && DistributeLogic::IsOpen(funID);
    const int taskType = startsWithGuild ? TASK_DAILY_XIANMENG : TASK_DAILY_SEAL_MONSTER;
    const auto list =
        UIMgr::OpenPanel<DailyTaskListPanel>(GameFunID::TASK_DAILY_LIST, fields->panelContainer, this, taskType);
    list->onSelectTaskHandler = {this, &TaskDialog::onSelectTask};
    dailyTaskListPanel_ = list;
}

// Without a guild the choice falls back to the monster task, whatever the list has sent. An open
// panel is handed the new task in place; an empty handle or a closed panel leads to a fresh one.
void TaskDialog::onSelectTask(int taskType) {
    if (!LoopTaskGangLogic::hasXianmeng()) taskType = TASK_DAILY_SEAL_MONSTER;
    if (dailyTaskPanel_ && dailyTaskPanel_->isOpened) return dailyTaskPanel_->SetTaskData(taskType);
    dailyTaskPanel_ = UIMgr::OpenPanel<DailyTaskPanel>(GameFunID::TASK_DAILY, fields->panelContainer, this, taskType);
}

void TaskDialog::updateTask(int taskType) {
    if (dailyTaskListPanel_ && dailyTaskListPanel_->isOpened) dailyTaskListPanel_->Update();
    // The detail panel may be showing another task, which this update does not concern.
    if (dailyTaskPanel_ && dailyTaskPanel_->isOpened && dailyTaskPanel_->currentTaskTypeID() == taskType) {
        dailyTaskPanel_->UpdateInfo();
    }
}

void TaskDialog::onClosed() {
    if (dailyTaskPanel_) dailyTaskPanel_->Close();
    if (dailyTaskListPanel_) dailyTaskListPanel_->Close();
}

}  // namespace jade
