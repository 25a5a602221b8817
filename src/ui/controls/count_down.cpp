/*
 * Drives a label from a repeating one-second timer: `start` and each tick go through `show`, which
 * writes the number and, at 0, ends the count and runs the action.
 */
#include "ui/controls/count_down.h"

#include "core/text/text.h"
#include "core/time/date_time.h"
#include "widgets/label.h"

namespace jade {

void CountDown::start(const Ref<Label>& label, std::string pattern, int seconds, Action onEnd) {
    stop();
    label_ = label;
    pattern_ = std::move(pattern);
    secondsLeft_ = seconds;
    onEnd_ = std::move(onEnd);
    owner_ = make<Object>();
    timer_.setInterval({owner_, [this] { tick(); }}, MS_PER_SECOND);
    // With `seconds` at 0 or below, the action runs here, before `start` returns.
    show();
}

void CountDown::stop() {
    timer_.clear();
    owner_.reset();
    onEnd_.reset();
}

void CountDown::tick() {
    if (!onEnd_) return stop();
    --secondsLeft_;
    show();
}

void CountDown::show() {
    if (const Ref<Label> label = label_.lock()) label->setText(formatText(pattern_, secondsLeft_));
    if (secondsLeft_ > 0) return;
    // The action may end whatever holds this count, so nothing of it is touched after.
    const Action onEnd = std::move(onEnd_);
    stop();
    onEnd();
}

}  // namespace jade
