#pragma once

#include <span>

#include "core/time/timer_mgr.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/toggle.h"
#include "widgets/fields.h"

namespace jade {

/// Merges the stacks of a grid, a pair at a time, and then cools down: the theme's component "arrange-button". Both
/// go on while its panel is closed.
class ArrangeButton final : public Fields {
public:
    /// ItemLogic's number of the grid.
    int grid = 0;
    /// Nothing is left to merge.
    Signal<> onArranged;

private:
    void onBound() override;
    void onClickArrange();
    void coolDown();
    void mergeNextPair();

    Field<Button> btnArrage{this, ""};
    Field<ProgressBar> arrageMask{this, "arrageMask"};

    /// In milliseconds.
    int arrangeCountDown_ = 0;
    Timer coolDownTimer_;
    Timer mergeTimer_;
};

/// Writes the label "txtName" of each tab, that of the chosen one in a brighter colour.
void showTabCaptions(const std::vector<Ref<Toggle>>& tabs, std::span<const char* const> captions, size_t chosen);

}  // namespace jade
