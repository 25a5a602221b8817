/*
 * Builds one cell and one tab for each loop task, hides those that are not open to the hero, and
 * reports the selected task type through onSelectTaskHandler. onUIReady makes the cells, onOpened
 * selects the type that the panel was opened with, and Update repeats the visibility test and
 * moves the selection off a cell that has gone.
 */
#include "quests/loop/daily_task_list_panel.h"

#include "assets/data/db_utils.h"
#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "quests/loop/loop_task_gang_logic.h"
#include "quests/tasks/task_strings.h"
#include "ui/controls/tabbar.h"

namespace jade {
namespace {

// The order matters: a type, its cell and its tab share one index, by which selectHandler gets
// from the tab back to the type.
constexpr std::array TASK_TYPES{GameFunID::TASK_DAILY_XIANMENG, GameFunID::TASK_DAILY_SEAL_MONSTER};
constexpr Vec2 POSITION{180, -15};

bool isListed(int taskType) {
    return DistributeLogic::IsOpen(taskType) &&
           (taskType != GameFunID::TASK_DAILY_XIANMENG || LoopTaskGangLogic::hasXianmeng());
}

}  // namespace

void DailyTaskIconRender::setData(int taskType) {
    id = taskType;
    txtName->setText(TaskStrings::taskTypeNames.at(taskType));
    showTexture(*texIcon, formatText("task/{0}", taskType));
}

std::string DailyTaskListPanel::getUIResource() {
    return DBUtils::HasUIRes("dailyTaskListPanel_new") ? "dailyTaskListPanel_new" : "dailyTaskListPanel";
}

void DailyTaskListPanel::onUIReady() {
    taskListTabbar_ = make<Tabbar>();
    for (const int taskType : TASK_TYPES) {
        const auto cell = bindFields<DailyTaskIconRender>(cellNode(taskRenderList_.size()));
        cell->setData(taskType);
        taskRenderList_.push_back(cell);
        taskListTabbar_->AddTab(cell->toggle);
    }
    taskListTabbar_->selectHandler = {this,
                                      [this] { onSelectTaskHandler(TASK_TYPES.at(taskListTabbar_->selectedIndex)); }};
    fields->scrollview->disableDragIfFits = true;
}

Ref<Node> DailyTaskListPanel::cellNode(size_t index) {
    const Ref<Node> list = fields->taskList->node();
    // Children already in the layout are used first. With a single child, index 0 returns it and
    // index 1 a clone of it, so the list must hold at least one.
    if (index < list->children().size()) return list->children()[index];
    const Ref<Node> copy = list->children().front()->clone(list);
    AddUISprites(copy);
    return copy;
}

void DailyTaskListPanel::onOpened() {
    for (const Ref<DailyTaskIconRender>& cell : taskRenderList_) {
        cell->node()->setActive(isListed(cell->id));
        // A requested type that is not listed gets no selection here.
        if (isListed(cell->id) && cell->id == data.as<int>()) taskListTabbar_->SetSelectedItem(cell->toggle);
    }
    fields->taskList->Reposition();
}

void DailyTaskListPanel::Update() {
    Ref<DailyTaskIconRender> first;
    bool isSelectionGone = false;
    for (const Ref<DailyTaskIconRender>& cell : taskRenderList_) {
        cell->node()->setActive(isListed(cell->id));
        if (isListed(cell->id) && !first) first = cell;
        if (!isListed(cell->id) && cell->toggle == taskListTabbar_->selectedItem) isSelectionGone = true;
    }
    fields->taskList->Reposition();
    // If the selected task is no longer listed and the other one is, the other is selected and
    // reported. With none listed, first stays null and the selection is left alone.
    if (isSelectionGone && first) {
        taskListTabbar_->SetSelectedItem(first->toggle);
        onSelectTaskHandler(first->id);
    }
}

void DailyTaskListPanel::delaySetPosition() {
    setPosition(POSITION.x, POSITION.y);
}

}  // namespace jade
