#pragma once

#include <array>

#include "engine/base/callback.h"
#include "widgets/controls/button.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"

namespace jade {

/// The raise and the auto-raise buttons of a growth panel. A press of the raise button sends one step; the auto
/// button sends another after each answer until the panel ends the run, the cost runs out or it is pressed again.
/// While it runs the raise button does nothing and the auto button's caption says how to stop.
class GrowthUpRun final : public Object {
public:
    /// `step(autoBuy)` sends one step and says whether it is on its way; `captions` are the auto button's, idle and
    /// running; `busyNote` is logged when the raise button is pressed while a step is on its way.
    GrowthUpRun(const Ref<Button>& raise, const Ref<Button>& autoRaise, const Ref<Label>& autoCaption,
                const Ref<Toggle>& autoBuy, std::array<const char*, 2> captions, Callback<bool(bool)> step,
                const char* busyNote);

    bool upgrading() const { return upgrading_; }
    bool running() const { return running_; }

    /// Stops the run; no step is on its way any more.
    void stop();
    /// The answer to the step has been shown; a running run ends with `ends`, or sends the next step.
    void answered(bool ends);
    /// The step is on its way again after a purchase: the buttons show a running run.
    void resumed();

    /// The auto button's press, for a panel that does more on it.
    Callback<void()> onAutoPressed;

private:
    void onRaise();
    void onAuto();
    void showRunning(bool running);

    Ref<Button> raise_;
    Ref<Label> autoCaption_;
    Ref<Toggle> autoBuy_;
    std::array<const char*, 2> captions_;
    Callback<bool(bool)> step_;
    const char* busyNote_;
    bool upgrading_ = false;
    bool running_ = false;
};

}  // namespace jade
