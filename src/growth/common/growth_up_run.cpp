/*
 * Sends growth steps one at a time from two buttons, with one flag for a step awaiting its answer
 * and one for an automatic run. The owner reports each shown answer through answered, which frees
 * the buttons or, during a run, sends the next step at once.
 */
#include "growth/common/growth_up_run.h"

#include "core/d.h"

namespace jade {

GrowthUpRun::GrowthUpRun(const Ref<Button>& raise, const Ref<Button>& autoRaise, const Ref<Label>& autoCaption,
                         const Ref<Toggle>& autoBuy, std::array<const char*, 2> captions, Callback<bool(bool)> step,
                         const char* busyNote)
    : raise_(raise),
      autoCaption_(autoCaption),
      autoBuy_(autoBuy),
      captions_(captions),
      step_(std::move(step)),
      busyNote_(busyNote) {
    autoRaise->onClick.connect(this, &GrowthUpRun::onAuto);
    showRunning(false);
}

void GrowthUpRun::onRaise() {
    if (upgrading_) return D::L(busyNote_);
    upgrading_ = true;
    // False means that no step is on its way, so no answer will come to clear the flag.
    if (!step_(autoBuy_->value())) upgrading_ = false;
}

void GrowthUpRun::onAuto() {
    if (upgrading_) return stop();
    if (running_) return;
    upgrading_ = running_ = true;
    if (!step_(autoBuy_->value())) stop();
    if (onAutoPressed) onAutoPressed();
}

void GrowthUpRun::stop() {
    upgrading_ = running_ = false;
    showRunning(false);
}

void GrowthUpRun::answered(bool ends) {
    upgrading_ = false;
    if (ends) {
        running_ = false;
        showRunning(false);
    } else if (running_) {
        upgrading_ = true;
        if (!step_(autoBuy_->value())) stop();
    }
}

void GrowthUpRun::resumed() {
    if (running_) showRunning(true);
}

void GrowthUpRun::showRunning(bool running) {
    autoCaption_->setText(captions_[running ? 1 : 0]);
    // Disconnecting first keeps the handler connected at most once, even when the idle state is
    // shown twice in a row.
    raise_->onClick.disconnect(this, &GrowthUpRun::onRaise);
    if (!running) raise_->onClick.connect(this, &GrowthUpRun::onRaise);
}

}  // namespace jade
