/*
 * Declares the targets window: the widgets it binds by path, the calls that others may make to
 * redraw parts of it, and its state. The framework drives it through the private overrides, while
 * tab and scroll events arrive at the private handlers. The public refreshes redraw from the
 * logic's current data and pass no data in.
 */
#pragma once

#include <array>
#include <vector>

#include "items/slot/item_render.h"
#include "meta/seven_days/seven_target_const.h"
#include "meta/seven_days/seven_target_renders.h"
#include "ui/controls/sorted_arrangers.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"

namespace jade {

// Only references to these two are held here, so a declaration is enough; the source file includes
// the full types.
class Sprite;
class Tabbar;

// A slash in a path steps down to a child. `taskToggle` and `targetItem` are templates: they are
// cloned for the tabs and rows, then hidden.
struct SevenTargetDialogField : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Label> txtProgressValue{this, "txtProgressValue"};
    Field<Node> BoxAwardProgress{this, "BoxAwardProgress"};
    Field<ProgressBar> BoxAwardSlider{this, "BoxAwardProgress/BoxAwardSlider"};
    Field<Node> dayToggleContainer{this, "dayToggleContainer"};
    Field<Node> taskTypeToggleContainer{this, "taskTypeToggleContainer"};
    Field<Node> taskToggle{this, "taskToggle"};
    Field<ScrollView> scrollView{this, "scrollView"};
    Field<MyGrid> grid{this, "scrollView/grid"};
    Field<Node> targetItem{this, "scrollView/targetItem"};
};

/// The seven-day targets: the points bar with its seven boxes, seven day tabs, the chosen day's task tabs and the
/// chosen task's targets. It draws the targets logic and sends its requests.
class SevenTargetDialog final : public DialogOf<SevenTargetDialogField> {
public:
    /// Rows that fit without scrolling.
    static constexpr int TARGET_ITEM_SHOW_MAX_COUNT = 4;

    void UpdateBoxAwardRenders();
    // Days count from 1; a number without a tab is ignored.
    void RefreshDayTabbarAt(int day);
    void RefreshTaskTabbarAt(int day);
    void RefreshTargetItemAt(int activityType);
    /// Springs the list to its last row.
    void ScrollToBottom();

    int curShowDay() const { return curShowDay_; }
    int curShowTask() const { return curShowTask_; }
    // Stays 0 until the first task has been chosen.
    int curShowActivity() const { return curShowActivity_; }

private:
    void init() override;
    std::string getUIResource() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void onDisposed() override;

    void onClickClose();
    void onDayTabbarChanged(const Ref<Toggle>& toggle);
    void onTaskTabbarChanged(const Ref<Toggle>& toggle);
    void onSelectChanged();
    void onScrollEnd();
    void onClickProgressAwardItem(int box);
    void setDaySelected(int day);
    void refreshTaskTabbar();
    void refreshTargetItem();
    void cancleListener();
    void springTo(Vec3 position);

    // The day lists run in parallel: position i belongs to day i + 1 in the toggles, backgrounds
    // and renders.
    std::vector<Ref<Toggle>> dayToggles_;
    std::vector<Ref<Sprite>> dayToggleBGs_;
    Ref<Tabbar> dayTabbar_;
    std::vector<Ref<SevenTargetDayRender>> dayRenders_;
    std::vector<Ref<Toggle>> taskToggles_;
    Ref<Tabbar> taskTabbar_;
    std::vector<Ref<SevenTargetTaskRender>> taskRenders_;
    // Position i is box i + 1, and `itemRenders_` follows the same order while the window is open.
    std::array<Ref<SevenTargetAwardRender>, SevenTargetConst::BOX_COUNT> sevenTargetAwardRenders_;
    std::vector<Ref<SevenTargetItemRender>> targetItemList_;
    // Filled in onOpened and emptied in onClosed, unlike the tabs and rows, which are kept between
    // openings.
    std::vector<Ref<ItemRender>> itemRenders_;
    int curShowDay_ = 1;
    int curShowTask_ = 1;
    int curShowActivity_ = 0;
    // The logic's points as of the last UpdateBoxAwardRenders, used for both the bar and its text.
    int activeValue_ = 0;
    int curTargetItemCount_ = 0;
    float itemHeight_ = 0;
    // The start is fixed once in onUIReady; the bottom is worked out again for each activity, as
    // it depends on the number of rows.
    Vec3 scrollViewStartPos_{0};
    Vec3 scrollViewBottomPos_{0};
};

}  // namespace jade
