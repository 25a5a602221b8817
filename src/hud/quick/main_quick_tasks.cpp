/*
 * Decides which tasks the tracker lists, in what order and with which lines marked, and runs the
 * second panel of other pastimes. UpdateTask gets its rows from tasksToShow, grows the pool of
 * lines to fit, fills them, renews the mark and the guide pointers, and then sets the scrolling.
 * The marked sort is kept in curSelectTaskSort_, so that a rebuild can put the mark back. The
 * second panel is driven by the PASTIMES table, whose index is also the button's index.
 */
#include <algorithm>

#include "hud/gate/distribute_logic.h"
#include "hud/quick/main_quick.h"
#include "quests/loop/loop_task_gang_logic.h"
#include "quests/loop/loop_task_root_logic.h"
#include "quests/tasks/auto_task.h"
#include "quests/tasks/task_logic.h"
#include "quests/tasks/task_utils.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/hit_area.h"
#include "world/walk/auto_running_logic.h"

namespace jade {
namespace {

constexpr float LINE_STEP = 93;
/// What the second panel needs beside its buttons.
constexpr int MENU_FRAME = 84;

LuaHook luaOpenSecondPanel{"MainQuickPanel.OpenSecondPanel"};

/// The groups below the main task, in the order in which they show.
enum Group { FINISHABLE, ADVENTURE, LOOP, OTHER, GROUP_COUNT };

// The state is tested before the sort, so a finishable adventure goes under FINISHABLE. A tracked
// task of SORT_GANGTASK falls to OTHER.
Group groupOf(const TaskInfo& task, uint32_t sort) {
    if (task.state == TaskInfo::STATE_FINISHABLE) return FINISHABLE;
    if (sort == TaskInfo::SORT_ADVENTURE_TASK) return ADVENTURE;
    return sort == TaskInfo::SORT_LOOP ? LOOP : OTHER;
}

bool canDo(const Ref<LoopTaskLogic>& loop) {
    return loop && loop->getCanActivity();
}

/// One button of the second panel.
struct Pastime {
    bool (*isOffered)();
    void (*begin)();
};

// The id is a template argument so that the lambdas capture nothing and can turn into plain
// function pointers.
template <int funID>
constexpr Pastime DIALOG{[] { return DistributeLogic::IsOpen(funID); }, [] { DialogUtils::OpenDialog(funID); }};
// The instance is read at each call, not when the table is built, so the table can be constexpr.
template <class Loop>
constexpr Pastime CHAIN{[] { return canDo(Ref<Loop>(Loop::instance)); }, [] { Loop::instance->OnClickTask(); }};

// The order must match the layout's buttons, as entry i shows and serves button i. The last entry
// is always offered, so the panel is never without a choice.
constexpr std::array PASTIMES{
    DIALOG<GameFunID::QUVAR_DEN_BASE>,
    DIALOG<GameFunID::DUPLICATE_SELF_TREASURE_CAVE_EXP>,
    CHAIN<LoopTaskRootLogic>,
    CHAIN<LoopTaskGangLogic>,
    DIALOG<GameFunID::WELFARE_HALL_PRAY>,
    Pastime{[] { return true; }, [] { AutoRunningLogic::instance->StartFindMonsterAndHook(); }},
};

}  // namespace

RowList MainQuick::tasksToShow() {
    const TaskLogic& tasks = *TaskLogic::instance;
    Ref<Row> mainTask;
    std::array<RowList, GROUP_COUNT> groups;
    // Keeps a single main task, the last one filed, so an acceptable main task replaces a tracked
    // one. Null rows are dropped.
    const auto file = [&](const Ref<Row>& row, Group group) {
        if (TaskUtils::isMain(row)) {
            mainTask = row;
        } else if (row) {
            groups[group].push_back(row);
        }
    };

    for (const auto& [id, task] : tasks.trackTasks) {
        const Ref<Row> row = TaskUtils::GetTaskData(id);
        file(row, groupOf(*task, TaskUtils::sortOf(row)));
    }
    for (const auto& [id, row] : tasks.acceptableTasks) {
        // Acceptable tasks are split only by whether they can be handed in; an adventure among
        // them goes to OTHER.
        file(row, tasks.trackedState(id) == TaskInfo::STATE_FINISHABLE ? FINISHABLE : OTHER);
    }
    if (canDo(Ref<LoopTaskGangLogic>(LoopTaskGangLogic::instance)))
        file(LoopTaskGangLogic::instance->gangTaskInfo(), LOOP);
    if (canDo(Ref<LoopTaskRootLogic>(LoopTaskRootLogic::instance)))
        file(LoopTaskRootLogic::instance->rootTaskInfo(), LOOP);

    RowList rows;
    if (mainTask) rows.push_back(mainTask);
    for (const RowList& group : groups) rows.insert(rows.end(), group.begin(), group.end());
    return rows;
}

void MainQuick::UpdateTask() {
    if (!isOpened) return;
    const RowList rows = tasksToShow();
    while (taskLines_.size() < rows.size()) {
        // Lines are added but never removed, only hidden. Each new one sits a step below the last:
        // from y = 0 the next are at -93 and -186. The list must already hold the layout's own
        // line, or back() has nothing to return.
        const Vec3 below = taskLines_.back()->node()->localPosition() - Vec3(0, LINE_STEP, 0);
        taskLines_.push_back(fields->taskLine->Clone());
        taskLines_.back()->node()->setLocalPosition(below);
    }
    for (size_t i = 0; i < taskLines_.size(); ++i) {
        taskLines_[i]->node()->setActive(i < rows.size());
        if (i < rows.size()) taskLines_[i]->SetData(rows[i]);
    }
    // The mark follows its task to whichever line that has now, and goes with it.
    mark(curSelectTaskSort_);
    pointLineGuides(rows);

    // Below a short list, taps belong to the map.
    const bool scrolls = std::ssize(rows) > MAX_COUNT_ONE_PAGE;
    // With four rows the view keeps its place and is only pulled back into bounds; with three or
    // fewer it returns to its start.
    scrolls ? fields->taskView->restrictWithinBounds(true) : fields->taskView->ResetPosition();
    fields->taskView->setEnabled(scrolls);
    fields->taskView->node()->at<HitArea>("")->setEnabled(scrolls);
}

void MainQuick::setSelectSort(uint32_t selectSort) {
    if (!isOpened) return;
    const bool isLoop = selectSort == TaskInfo::SORT_LOOP || selectSort == TaskInfo::SORT_GANGTASK;
    // The auto task matters only for clearing: a loop sort is marked even while it runs. Other
    // sorts change nothing here.
    if (isLoop || (selectSort == 0 && !TaskLogic::instance->getAutoTask()->isProcessing())) mark(selectSort);
}

void MainQuick::setAutoSelectMainTask() {
    if (isOpened) mark(TaskInfo::SORT_MAIN);
}

void MainQuick::mark(uint32_t sort) {
    // The sort comes in by value, so passing curSelectTaskSort_ itself survives this reset. If no
    // line matches, the sort is forgotten and later rebuilds do not mark it.
    curSelectTaskSort_ = 0;
    for (const Ref<MainQuickTaskLine>& line : taskLines_) {
        // Hidden lines still hold their old taskData. After a list shrinks from five rows to two,
        // the last three would match without the activeSelf test.
        const bool isMarked = sort != 0 && line->node()->activeSelf() && TaskUtils::sortOf(line->taskData) == sort;
        line->setSelected(isMarked);
        if (isMarked) curSelectTaskSort_ = sort;
    }
}

void MainQuick::SetMainTaskLineGuideStatus(bool isShow) {
    // The layout's own line is the first, which is where tasksToShow puts the main task when there
    // is one.
    if (fields) fields->taskLine->refreshTaskGuide(isShow);
}

void MainQuick::OpenSecondPanel() {
    // A script that defines this hook replaces the whole panel, and is called even when the
    // tracker is not open.
    if (luaOpenSecondPanel) return void(luaOpenSecondPanel());
    if (!isOpened) return;
    int offered = 0;
    for (size_t i = 0; i < PASTIMES.size(); ++i) {
        const bool isOffered = PASTIMES[i].isOffered();
        fields->objBtnGotoList.at(i)->setActive(isOffered);
        offered += isOffered;
    }
    fields->secondPanel->setActive(true);
    fields->myGrid->Reposition();
    // Three offers with a cell height of 60 give 84 + 3 * 60 = 264.
    fields->menuBg->setHeight(MENU_FRAME + offered * static_cast<int>(fields->myGrid->cellHeight));
}

void MainQuick::onClickGoto(size_t index) {
    PASTIMES.at(index).begin();
    fields->secondPanel->setActive(false);
}

}  // namespace jade
