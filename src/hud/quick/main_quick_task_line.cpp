/*
 * Fills one tracker line from a task row and turns a tap on it into work on that task. SetData
 * stores the row and redraws the line; for a task that is not a loop, updateTaskEffect is handed
 * to the text builder as a callback and decides on the effect and the tap mark. A tap announces
 * itself, passes its sort to the open panel, and then branches: loop tasks go to their own logic,
 * while others first settle the running guide and then start the auto task. The panel is looked up
 * at each use rather than held.
 */
#include "hud/quick/main_quick_task_line.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_const.h"
#include "core/d.h"
#include "core/text/text.h"
#include "hud/quick/main_quick.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "quests/loop/loop_task_gang_logic.h"
#include "quests/loop/loop_task_root_logic.h"
#include "quests/tasks/auto_task.h"
#include "quests/tasks/task_events.h"
#include "quests/tasks/task_logic.h"
#include "quests/tasks/task_utils.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

/// Running this task takes the mark off the loop tasks' lines.
constexpr uint64_t UNMARKING_TASK = 5225;
/// Taps on the tasks up to this level are reported.
constexpr int LAST_REPORTED_LEVEL = 9;

LuaHook luaOnMainQuickTaskLineClick{"taskLogic_OnMainQuickTaskLineClick"};

// May come back null, so every caller tests it before use.
Ref<MainQuick> tracker() {
    return UIMgr::GetOpenedUI<MainQuick>(GameFunID::MAIN_QUICK);
}

// Rows of these two sorts bring their own icon, title and message, so updateShow reads the text
// straight from them.
bool isLoop(uint32_t sort) {
    return sort == TaskInfo::SORT_LOOP || sort == TaskInfo::SORT_GANGTASK;
}

// Both levels must be low enough: a task with minlev 9 still counts, one with 10 does not. For
// task 12 in state 1 the text is "taskid12-state1".
void reportClick(const Ref<Row>& task) {
    if (MyJson::GetInt(task, "minlev") > LAST_REPORTED_LEVEL) return;
    if (GameMain::playerInfo->level() > SystemConst::reportChangeMapActionLevel) return;
    const uint64_t taskID = TaskUtils::idOf(task);
    ReportPlayerActionPointUtils::ReportPlayerActionPoint(
        ReportPlayerActionPointUtils::PLAYER_ACTION_POINT__CLICK_TASK_LINE,
        formatText("taskid{0}-state{1}", taskID, TaskLogic::instance->trackedState(taskID)));
}

/// A guide through the module menu ends on a tap on any line once the menu is closed: after the story the lines are
/// loop tasks only.
bool reportTapToMenuGuide() {
    const MenuGuideSteps* menuGuide = GuideLogic::runningMenuGuide();
    if (!menuGuide) return false;
    if (HotspotMgr::Instance().IsHotspotCompleted(menuGuide->closeMenu)) {
        // Taken before FinishStep, so that Finished still gets this guide should the end of the
        // step change the current one.
        const Ref<Row> guide = GuideLogic::curGuide();
        GuideLogic::FinishStep(menuGuide->goOnTask, true, false);
        GuideLogic::Finished(guide, true, true);
    }
    // True as soon as a menu guide runs, even with its menu still open, so reportTapToGuide then
    // leaves the other guides alone.
    return true;
}

void reportTapToGuide() {
    using namespace GuideConst;
    const Ref<Row> guide = GuideLogic::curGuide();
    const HotspotMgr& steps = HotspotMgr::Instance();
    if (reportTapToMenuGuide()) return;
    if (GuideLogic::isRunning(GUIDE_TYPE_TASK_MAIN_QUICK_ACCEPT)) {
        GuideLogic::Finished(guide, true, true);
    } else if (GuideLogic::isRunning(GUIDE_TYPE_DAILYDUPLICATE)) {
        GuideLogic::FinishStep(QUVARDEN_MAIN_ICON, true, true);
    } else if (GuideLogic::isRunning(GUIDE_TYPE_BRANCH_TASK_FAIRY_ISLAND) &&
               !steps.IsHotspotCompleted(BRANCH_TASK_FAIRY_ISLAND_BUTTON)) {
        // Once this hotspot counts as completed, further taps no longer touch the guide.
        GuideLogic::FinishStep(BRANCH_TASK_FAIRY_ISLAND_BUTTON, true, true);
    }
}

}  // namespace

void MainQuickTaskLine::onBound() {
    objEffect_->setActive(false);
    setSelected(false);
    if (goTaskGuide_) goTaskGuide_->setActive(false);
    onTap(node(), {this, &MainQuickTaskLine::onTaskLineClick});
}

// Only the node is copied, under the same parent. The new object starts with a null taskData and
// its guide flag off, so it needs a SetData before it can show or run a task.
Ref<MainQuickTaskLine> MainQuickTaskLine::Clone() const {
    return bindFields<MainQuickTaskLine>(node()->clone(node()->parent()));
}

void MainQuickTaskLine::setSelected(bool isSelected) {
    if (imgSelect_) imgSelect_->setActive(isSelected);
}

void MainQuickTaskLine::SetData(const Ref<Row>& row) {
    taskData = row;
    // Only a main task within the hero's reach brings these back.
    objEffect_->setActive(false);
    refreshTaskGuide(false);
    // Has to come last: the callback it passes on may switch the effect and the mark back on, and
    // clearing them afterwards would undo that.
    updateShow();
}

void MainQuickTaskLine::updateShow() {
    TaskLines lines;
    std::string title;
    if (isLoop(TaskUtils::sortOf(taskData))) {
        lines = {.icon = MyJson::GetString(taskData, "icon"), .content = MyJson::GetString(taskData, "message")};
        title = MyJson::GetString(taskData, "title");
    } else {
        lines = TaskUtils::GetTaskString({this, &MainQuickTaskLine::updateTaskEffect}, taskData,
                                         TaskLogic::instance->GetTaskInfo(TaskUtils::idOf(taskData)));
        // The colour tags enclose the name alone; the state text follows after a space.
        title = formatText("[fff22a]{0}[-] ", MyJson::GetString(taskData, "name")) + lines.state;
    }
    imgTaskBg_->setSpriteName(lines.icon == "zhu" ? "lt_bg2" : "lt_bg");
    taskIcon_->setSpriteName(lines.icon);
    txtTaskFirst_->setText(title);
    txtTaskSecond_->setText(lines.content);
}

void MainQuickTaskLine::updateTaskEffect(uint32_t state) {
    const bool isGuiding = checkShowTaskGuide(state);
    const int level = GameMain::playerInfo->level();
    refreshTaskGuide(isGuiding);
    // The effect follows the wish for the mark, not the mark itself: refreshTaskGuide may refuse
    // while a guide runs, and the effect still shows. At level 1 a task in STATE_NONE never gets
    // the mark, yet the last case lights the effect.
    objEffect_->setActive(isGuiding || (state == TaskInfo::STATE_FINISHABLE && level >= TaskLogic::noviceLevel) ||
                          (state == TaskInfo::STATE_NONE && level == 1));
}

/// The main task is under way, and nobody is seeing to it.
bool MainQuickTaskLine::checkShowTaskGuide(uint32_t state) const {
    if (!TaskUtils::isMain(taskData) || state == TaskInfo::STATE_NONE) return false;
    // An open NPC dialog or a moving hero counts as the task being seen to. With no player object,
    // only the dialog can rule the mark out here.
    if (UIMgr::GetOpenedDialog(GameFunID::NPC_DIALOG) || (GameMain::player && GameMain::player->isMoving()))
        return false;
    return !TaskLogic::instance->IsDelayAutoTask() && !TaskLogic::instance->getAutoTask()->isProcessing();
}

void MainQuickTaskLine::refreshTaskGuide(bool isShow) {
    const Ref<MainQuick> panel = tracker();
    // Without an open panel or a mark in the layout the flag stays as it was, and an unchanged
    // wish does nothing.
    if (isShow == isShowTaskGuide_ || !goTaskGuide_ || !panel) return;
    // Only showing is blocked by a running guide; hiding always passes this test.
    if (isShow && GuideLogic::curGuide()) return;
    isShowTaskGuide_ = isShow;
    onMainQuickColl(panel->isHideInMain());
}

void MainQuickTaskLine::onMainQuickColl(bool isColl) {
    // The wish and the collapsed state are kept apart, so unfolding the panel brings the mark back
    // with no new request.
    if (goTaskGuide_) goTaskGuide_->setActive(isShowTaskGuide_ && !isColl);
}

void MainQuickTaskLine::onTaskLineClick() {
    const uint32_t sort = TaskUtils::sortOf(taskData);
    GameMain::evtMgr->dispatch(TaskEvents::TASK_PANEL_CLICK, taskData);
    // The panel ignores sorts that are neither a loop nor 0, so a tap on a main task's line leaves
    // the present mark alone.
    if (const Ref<MainQuick> panel = tracker()) panel->setSelectSort(sort);

    if (sort == TaskInfo::SORT_LOOP) {
        LoopTaskRootLogic::instance->OnClickTask();
        if (GuideLogic::isRunning(GuideConst::GUIDE_TYPE_LOOP_TASK_ROOT)) {
            GuideLogic::Finished(GuideLogic::curGuide(), true, false);
        }
        reportTapToMenuGuide();
    } else if (sort == TaskInfo::SORT_GANGTASK) {
        LoopTaskGangLogic::instance->OnClickTask();
        reportTapToMenuGuide();
    } else {
        // The guide's step first: its stop is for what the hero was doing. The run that the tap starts is where the
        // guide leads, and a stop after it would leave the hero walking to the NPC with no talk at the end.
        reportTapToGuide();
        startTask();
    }
}

void MainQuickTaskLine::startTask() {
    const double began = GameMain::timerMgr->serverTime();
    const uint64_t taskID = TaskUtils::idOf(taskData);
    refreshTaskGuide(false);
    // Comes before StartAutoTask, since setSelectSort(0) does nothing while the auto task is
    // processing and the run started below could block it.
    if (const Ref<MainQuick> panel = tracker(); panel && taskID == UNMARKING_TASK) panel->setSelectSort(0);
    reportClick(taskData);

    // The script has the first say. Only a result that reads "true", in upper or lower case, keeps
    // the built-in auto task from starting.
    const bool isHandled = toLower(luaOnMainQuickTaskLineClick(taskID).toString()) == "true";
    if (!isHandled) TaskLogic::instance->StartAutoTask(taskID, "1");
    D::L("点击做任务时间:", GameMain::timerMgr->serverTime() - began);
}

}  // namespace jade
