/*
 * Builds the targets window and keeps it in step with the targets logic. onUIReady makes the tabs,
 * boxes and rows once; onOpened connects the handlers, fills the boxes and picks a day. From there
 * a choice runs downwards: the day handler picks a task, and the task handler sets the activity,
 * queries it and redraws the list. The chosen day, task and activity are kept as members, and the
 * public refresh calls compare against them. onClosed undoes what onOpened set up, and onDisposed
 * lets go of the rest.
 */
#include "meta/seven_days/seven_target_dialog.h"

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/notices/award_items_tip.h"
#include "meta/recharge/award_cells.h"
#include "meta/seven_days/seven_target_logic.h"
#include "meta/seven_days/seven_target_strings.h"
#include "meta/seven_days/seven_target_utils.h"
#include "social/messages/message_logic.h"
#include "ui/controls/sorted_arrangers.h"
#include "ui/controls/tabbar.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"

namespace jade {

JADE_FIELDS(SevenTargetDialogField, "sevenTargetDialog");

namespace {

constexpr auto NEW_LAYOUT = "sevenTargetDialog_new", OLD_LAYOUT = "sevenTargetDialog";
constexpr auto DAY_OPEN_BG = "qr_shangbg1", DAY_CLOSED_BG = "qr_shangbg_wkq";
// The placeholder takes the day number: day 3 uses qr_h3 when chosen and qr_l3 otherwise.
constexpr auto DAY_SELECTED = "qr_h{0}", DAY_UNSELECTED = "qr_l{0}";
constexpr auto BOX_NAME = "box{0}";
// Item, amount and a closing bar: box 1 becomes "95000155*30|".
constexpr auto BOX_AWARD_TEXT = "{0}*{1}|";
constexpr float BOX_ITEM_X = -31, BOX_ITEM_DY = 31, BOX_ITEM_SCALE = 0.7f;
constexpr float SPRING_STRENGTH = 10;
const Color TASK_ON{1, 1, 1, 1};
const Color TASK_OFF{0.7411765f, 0.8392157f, 0.91764706f, 1};

// Needs a live instance. The returned reference does not keep the logic alive, so something else
// must own it while the caller uses it.
SevenTargetLogic& logic() {
    return *SevenTargetLogic::instance.lock();
}

// Gives the position counted from 0, or -1 for a toggle that is not in the list; the tab handlers
// ignore the latter.
int positionOf(const std::vector<Ref<Toggle>>& toggles, const Ref<Toggle>& toggle) {
    const auto found = std::ranges::find(toggles, toggle);
    return found == toggles.end() ? -1 : static_cast<int>(found - toggles.begin());
}

}  // namespace

void SevenTargetDialog::init() {
    DialogBase::init();
    isNeedAtlas = true;
}

std::string SevenTargetDialog::getUIResource() {
    return DBUtils::HasUIRes(NEW_LAYOUT) ? NEW_LAYOUT : OLD_LAYOUT;
}

void SevenTargetDialog::onUIReady() {
    SevenTargetDialogField& f = *fields;
    // The order of the children decides the day numbers. A toggle without a sprite still adds an
    // entry, so both lists keep the same positions; onOpened tests for the null.
    for (const Ref<Toggle>& toggle : f.dayToggleContainer->getAllInChildren<Toggle>()) {
        dayToggles_.push_back(toggle);
        dayToggleBGs_.push_back(toggle->node()->get<Sprite>());
    }
    // Makes as many tabs as the longest day needs. refreshTaskTabbar hides those that the chosen
    // day does not use.
    for (int t = 0; t < SevenTargetUtils::TASK_MAX_COUNT(); ++t) {
        const Ref<Node> copy = f.taskToggle->clone(f.taskTypeToggleContainer);
        copy->setName("task" + toText(t + 1));
        copy->setActive(true);
        AddUISprites(copy);
        const Ref<Toggle> toggle = copy->get<Toggle>();
        // This event only recolours the labels; the choice of a task goes through the tabbar's
        // selectHandler.
        toggle->onChange.connect(this, [this](const Ref<Toggle>&) { onSelectChanged(); });
        taskToggles_.push_back(toggle);
    }
    f.taskToggle->setActive(false);
    if (const Ref<Grid> grid = f.taskTypeToggleContainer->get<Grid>()) grid->Reposition();
    dayTabbar_ = make<Tabbar>(dayToggles_);
    taskTabbar_ = make<Tabbar>(taskToggles_);

    for (int i = 0; i < SevenTargetConst::BOX_COUNT; ++i) {
        sevenTargetAwardRenders_[static_cast<size_t>(i)] = make<SevenTargetAwardRender>();
        sevenTargetAwardRenders_[static_cast<size_t>(i)]->InitFields(
            f.BoxAwardProgress->at(formatText(BOX_NAME, i + 1)));
    }
    for (size_t d = 0; d < dayToggles_.size(); ++d)
        dayRenders_.push_back(make<SevenTargetDayRender>(dayToggles_[d]->node(), static_cast<int>(d) + 1));
    for (size_t t = 0; t < taskToggles_.size(); ++t)
        taskRenders_.push_back(make<SevenTargetTaskRender>(taskToggles_[t]->node(), static_cast<int>(t) + 1));

    // The rows need some activity to start with, so they get that of day 1, task 1.
    // refreshTargetItem points them at the chosen one later.
    const int firstActivity = SevenTargetUtils::GetActivityType(1, 1);
    for (int k = 0; k < SevenTargetUtils::TARGET_ITEM_MAX_COUNT(); ++k) {
        const Ref<Node> copy = f.targetItem->clone(f.grid->node());
        copy->setName("target" + toText(k + 1));
        copy->setActive(true);
        // Numbers the rows from 1 in list order, for the Custom sorting set below.
        copy->getOrAdd<MyGridSortFields>()->id = k + 1;
        AddUISprites(copy);
        targetItemList_.push_back(make<SevenTargetItemRender>(copy, firstActivity, k));
    }
    f.targetItem->setActive(false);
    f.grid->sorting = Arranger::Sorting::Custom;
    f.grid->Reposition();

    // Taken before anything scrolls, because both resting positions of the list are measured from
    // this point.
    scrollViewStartPos_ = f.scrollView->node()->localPosition();
    itemHeight_ = f.grid->cellHeight;
    f.scrollView->momentum = false;
}

void SevenTargetDialog::onOpened() {
    SevenTargetDialogField& f = *fields;
    SevenTargetLogic& targets = logic();
    const int openDay = SevenTargetLogic::GetOpenServerDay();
    for (size_t i = 0; i < dayToggles_.size(); ++i) {
        const int day = static_cast<int>(i) + 1;
        if (dayToggleBGs_[i]) dayToggleBGs_[i]->setSpriteName(day <= openDay ? DAY_OPEN_BG : DAY_CLOSED_BG);
        dayRenders_[i]->SetNoticeStatus(targets.GetDayNoticeStatus(day));
    }

    // Connected on each opening and removed in onClosed, so reopening does not stack handlers.
    f.btnClose->onClick.connect(this, &SevenTargetDialog::onClickClose);
    f.scrollView->onDragFinished.connect(this, &SevenTargetDialog::onScrollEnd);
    f.scrollView->onStoppedMoving.connect(this, &SevenTargetDialog::onScrollEnd);
    // Both handlers must be in place before a day is selected at the end, since the tabs and rows
    // are filled through them.
    dayTabbar_->selectHandler = {this, &SevenTargetDialog::onDayTabbarChanged};
    taskTabbar_->selectHandler = {this, &SevenTargetDialog::onTaskTabbarChanged};

    for (size_t i = 0; i < sevenTargetAwardRenders_.size(); ++i) {
        const Ref<SevenTargetAwardRender>& box = sevenTargetAwardRenders_[i];
        const Ref<ItemRender> cell = box->SetItemRender();
        cell->SetPosition(BOX_ITEM_X, box->displayObject()->localPosition().y + BOX_ITEM_DY);
        cell->SetScale(BOX_ITEM_SCALE);
        itemRenders_.push_back(cell);
        box->SetData(SevenTargetConst::PROGRESS_GRADE[i], static_cast<int>(i) + 1,
                     {this, &SevenTargetDialog::onClickProgressAwardItem});
        // Each box starts as not claimable; UpdateBoxAwardRenders below replaces this with the
        // state that the logic already knows.
        box->UpdateState(SevenTargetAwardRender::STATE_CANT_GET);
    }
    targets.toQueryPointInfo();
    for (size_t k = 0; k < itemRenders_.size(); ++k) {
        // Entry 0 holds nothing, so cell k takes entry k + 1. This relies on onClosed having
        // emptied `itemRenders_`: leftover cells would push the index past 7 and make at() throw.
        const SevenTargetConst::BoxAward& award = SevenTargetConst::BOX_AWARD_DICT.at(k + 1);
        itemRenders_[k]->setData(ItemRender::awardOf(static_cast<int>(award.item), static_cast<int>(award.amount)));
    }
    UpdateBoxAwardRenders();

    // The first day with something to receive, but none past today or the seventh.
    const int day = std::max(1, std::min({targets.GetCanAwardDay(), openDay, SevenTargetUtils::DAY_COUNT}));
    // With an award on day 5 but only day 3 open, the result is 3 and toggle 2 is chosen. A value
    // below 1 is raised to day 1. The size test covers a layout with fewer day tabs.
    if (static_cast<size_t>(day) <= dayToggles_.size()) {
        const Ref<Toggle>& toggle = dayToggles_[static_cast<size_t>(day) - 1];
        if (dayTabbar_->selectedItem != toggle || !toggle->value()) {
            dayTabbar_->selectedIndex = day - 1;
            dayTabbar_->SetSelectedItem(toggle);
        } else {
            // The tab is already chosen and on, so there is nothing to switch; calling the handler
            // directly still fills the content.
            onDayTabbarChanged(toggle);
        }
    }
}

void SevenTargetDialog::onDayTabbarChanged(const Ref<Toggle>& toggle) {
    const int position = positionOf(dayToggles_, toggle);
    if (position < 0) return;
    SevenTargetLogic& targets = logic();
    const int openDay = SevenTargetLogic::GetOpenServerDay();
    // Position 3 is day 4 and needs an open day of at least 4. `curShowDay_` changes only inside
    // this branch, so a refused click leaves the shown day as it was.
    if (openDay >= position + 1) {
        curShowDay_ = position + 1;
        setDaySelected(curShowDay_);
        // The first task with something to receive wins; without one, task 1 is shown.
        int task = 1;
        for (int t = 1; t <= SevenTargetUtils::GetTaskCount(curShowDay_); ++t) {
            if (targets.GetTaskNoticeStatus(SevenTargetUtils::GetActivityType(curShowDay_, t)) ==
                SevenTargetLogic::NOTICE_RECEIVE) {
                task = t;
                break;
            }
        }
        if (static_cast<size_t>(task) > taskToggles_.size()) return;
        // Runs before the selection, so that the tabs already match the new day when one of them
        // is chosen.
        refreshTaskTabbar();
        const Ref<Toggle>& taskToggle = taskToggles_[static_cast<size_t>(task) - 1];
        if (taskTabbar_->selectedItem != taskToggle || !taskToggle->value()) {
            taskTabbar_->selectedIndex = task - 1;
            taskTabbar_->SetSelectedItem(taskToggle);
            onSelectChanged();
        } else {
            // The same tab position means another activity on another day, so the content must be
            // loaded even though the tab does not change.
            onTaskTabbarChanged(taskToggle);
        }
        return;
    }
    MessageLogic::ShowErrorMessage(SevenTargetStrings::SEVEN_TARGET_ERROR);
    // Returns to the day still on show: with day 2 shown and day 3 open, a click on day 5 gives
    // index 1, which is day 2. If the shown day is itself past the open day, the first tab is
    // used.
    const int back = curShowDay_ > openDay ? 0 : curShowDay_ - 1;
    if (back < 0 || static_cast<size_t>(back) >= dayToggles_.size()) return;
    dayTabbar_->selectedIndex = back;
    dayTabbar_->SetSelectedItem(dayToggles_[static_cast<size_t>(back)]);
}

// Repaints all the tabs, which also turns off the one chosen before.
void SevenTargetDialog::setDaySelected(int day) {
    for (const Ref<SevenTargetDayRender>& render : dayRenders_) {
        const bool selected = render->day() == day;
        const Ref<Node>& tab = render->displayObject();
        tab->at<Sprite>("day")->setSpriteName(formatText(selected ? DAY_SELECTED : DAY_UNSELECTED, render->day()));
        tab->at("headImg")->setActive(selected);
    }
}

void SevenTargetDialog::onTaskTabbarChanged(const Ref<Toggle>& toggle) {
    const int position = positionOf(taskToggles_, toggle);
    if (position < 0) return;
    curShowTask_ = position + 1;
    // Set before the query goes out, so that a later RefreshTargetItemAt for this activity passes
    // its comparison. The list is drawn at once from what the logic has now.
    curShowActivity_ = SevenTargetUtils::GetActivityType(curShowDay_, curShowTask_);
    logic().toQueryInfo(curShowActivity_);
    refreshTargetItem();
}

void SevenTargetDialog::onSelectChanged() {
    for (const Ref<Toggle>& toggle : taskToggles_) {
        const Color& color = toggle->value() ? TASK_ON : TASK_OFF;
        toggle->node()->at<Label>("txtName")->setColor(color);
        toggle->node()->at<Label>("txtRemainTime")->setColor(color);
    }
}

void SevenTargetDialog::refreshTaskTabbar() {
    SevenTargetLogic& targets = logic();
    const int count = SevenTargetUtils::GetTaskCount(curShowDay_);
    for (size_t t = 0; t < taskRenders_.size(); ++t) {
        const Ref<SevenTargetTaskRender>& render = taskRenders_[t];
        const int task = static_cast<int>(t) + 1;
        render->displayObject()->setActive(task <= count);
        // A hidden tab has no task on this day, so there is no type to look up for it.
        if (task > count) continue;
        // Must come first, since the lines below read the activity type back from the render.
        render->SetType(curShowDay_, task);
        const RowList& rows = SevenTargetUtils::GetActivityInfos(render->activityType());
        // The limit stands in the header row. Without rows -1 takes its place, so SetStatus
        // receives only 0 or 1.
        const int64_t limit = rows.empty() ? -1 : MyJson::GetLong(rows.front(), "timelimit");
        if (limit == 1 || limit == 0) render->SetStatus(static_cast<int>(limit));
        render->SetNoticeStatus(targets.GetTaskNoticeStatus(render->activityType()));
    }
    if (const Ref<Grid> grid = fields->taskTypeToggleContainer->get<Grid>()) grid->Reposition();
}

void SevenTargetDialog::refreshTargetItem() {
    SevenTargetDialogField& f = *fields;
    const int n = SevenTargetUtils::GetTargetItemCount(curShowActivity_);
    // Kept for onScrollEnd, which uses it to tell whether the list scrolls at all.
    curTargetItemCount_ = n;
    const Ref<Panel> panel = f.scrollView->panel();
    // A missing panel or clip region counts as height 0.
    const float viewHeight = panel && panel->clipRegion() ? panel->clipRegion()->size().y : 0;
    // The bottom position is the start raised by the height that does not fit: six rows of 100 in
    // a view of 400 give start + 200.
    scrollViewBottomPos_ = {scrollViewStartPos_.x,
                            scrollViewStartPos_.y + itemHeight_ * static_cast<float>(n) - viewHeight, 0};
    for (size_t k = 0; k < targetItemList_.size(); ++k) {
        const Ref<SevenTargetItemRender>& row = targetItemList_[k];
        // Only rows below n are updated, as the rest have no target in this activity; they are
        // just hidden.
        if (static_cast<int>(k) < n) row->UpdateRenderStatus(curShowActivity_, static_cast<int>(k));
        row->displayObject()->setActive(static_cast<int>(k) < n);
        row->displayObject()->setParent(f.grid->node());
    }
    f.grid->Reposition();
    springTo(scrollViewStartPos_);
}

// Leaves a long list alone while it is between its two ends, and springs it to the nearer end when
// dragged past one. Lists of up to four rows return to the start.
void SevenTargetDialog::onScrollEnd() {
    const float y = fields->scrollView->node()->localPosition().y;
    const bool scrolls = curTargetItemCount_ > TARGET_ITEM_SHOW_MAX_COUNT;
    if (scrolls && y >= scrollViewStartPos_.y && y <= scrollViewBottomPos_.y) return;
    springTo(scrolls && y > scrollViewBottomPos_.y ? scrollViewBottomPos_ : scrollViewStartPos_);
}

void SevenTargetDialog::ScrollToBottom() {
    // Uses the position from the last refreshTargetItem, so it fits the activity drawn then.
    springTo(scrollViewBottomPos_);
}

void SevenTargetDialog::springTo(Vec3 position) {
    SpringPanel::Begin(fields->scrollView->node(), position, SPRING_STRENGTH);
}

void SevenTargetDialog::UpdateBoxAwardRenders() {
    if (!fields) return;
    SevenTargetLogic& targets = logic();
    activeValue_ = targets.progressValue;
    for (size_t i = 0; i < sevenTargetAwardRenders_.size(); ++i) {
        // GetAwardStatus takes the box's position from 0, while toGainPointPrize takes its number
        // from 1.
        if (sevenTargetAwardRenders_[i])
            sevenTargetAwardRenders_[i]->UpdateState(targets.GetAwardStatus(static_cast<int>(i)));
    }
    // The casts avoid integer division, which would give 0 for anything below 80; 40 points fill
    // half the bar.
    fields->BoxAwardSlider->setValue(static_cast<float>(activeValue_) /
                                     static_cast<float>(SevenTargetConst::MAX_SLIDER_VALUE));
    fields->txtProgressValue->setText(formatText(SevenTargetStrings::PROGRESS_VALUE, activeValue_));
}

void SevenTargetDialog::RefreshDayTabbarAt(int day) {
    if (!fields || day < 1 || static_cast<size_t>(day) > dayRenders_.size()) return;
    dayRenders_[static_cast<size_t>(day) - 1]->SetNoticeStatus(logic().GetDayNoticeStatus(day));
}

void SevenTargetDialog::RefreshTaskTabbarAt(int day) {
    // The task tabs are shared by all days, so a change to another day needs no drawing now:
    // choosing that day refreshes them.
    if (fields && day == curShowDay_) refreshTaskTabbar();
}

void SevenTargetDialog::RefreshTargetItemAt(int activityType) {
    if (fields && activityType == curShowActivity_) refreshTargetItem();
}

void SevenTargetDialog::onClickProgressAwardItem(int box) {
    // The popup shows what the box holds only when the claim went out.
    if (!logic().toGainPointPrize(box)) return;
    // `box` is the number from 1 that onOpened passed to SetData, so it indexes the table without
    // a shift.
    const SevenTargetConst::BoxAward& award = SevenTargetConst::BOX_AWARD_DICT.at(static_cast<size_t>(box));
    AwardItemsTip::Instance()->Open(formatText(BOX_AWARD_TEXT, award.item, award.amount), 0, {},
                                    AwardItemsTip::TITLE_TYPE_AWARD);
}

void SevenTargetDialog::onClickClose() {
    closeAll();
}

// Runs from both onClosed and onDisposed; a second run finds nothing left to remove. The task
// toggles' onChange stays connected, because onUIReady connects it once and reopening does not.
void SevenTargetDialog::cancleListener() {
    if (!fields) return;
    fields->btnClose->onClick.disconnectAll(this);
    fields->scrollView->onDragFinished.disconnectAll(this);
    fields->scrollView->onStoppedMoving.disconnectAll(this);
    if (dayTabbar_) dayTabbar_->selectHandler.reset();
    if (taskTabbar_) taskTabbar_->selectHandler.reset();
}

void SevenTargetDialog::onClosed() {
    for (const Ref<SevenTargetAwardRender>& box : sevenTargetAwardRenders_) {
        if (box) box->ResetLightBGTexture();
    }
    // These cells were fetched in onOpened and go back at each close; the list is cleared so that
    // the next opening starts from position 0.
    for (const Ref<ItemRender>& cell : itemRenders_) ItemRender::Release(cell);
    itemRenders_.clear();
    cancleListener();
}

void SevenTargetDialog::onDisposed() {
    // Rows and tabs come from onUIReady and outlive a close, so they are let go only here.
    for (const Ref<SevenTargetItemRender>& row : targetItemList_) row->ReleaseItemRender();
    for (const Ref<SevenTargetTaskRender>& tab : taskRenders_) tab->Dispose();
    cancleListener();
    if (dayTabbar_) dayTabbar_->Dispose();
    if (taskTabbar_) taskTabbar_->Dispose();
}

}  // namespace jade
