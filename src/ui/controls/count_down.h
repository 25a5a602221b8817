#pragma once

#include "core/time/timer_mgr.h"

namespace jade {

class Label;

/// Whole seconds counted down in a label, with an action at the end: "5s", "4s" ... "0s", and the tip closes.
///
///     countDown_.start(fields->txtTime, "{0}s", 5, whileOpen(&Tip::onClickClose));
///
/// The label shows the pattern with the seconds left at once and then once a second; on the tick that shows 0,
/// `seconds` after the start, the count ends and the action runs. Starting again, `stop`, a dead action or the end of
/// its holder ends a count that runs. The action may destroy the holder.
class CountDown {
public:
    CountDown() = default;
    CountDown(const CountDown&) = delete;
    CountDown& operator=(const CountDown&) = delete;

    void start(const Ref<Label>& label, std::string pattern, int seconds, Action onEnd);
    void stop();

    bool running() const { return timer_.pending(); }

private:
    void tick();
    void show();

    Timer timer_;
    Handle<Label> label_;
    std::string pattern_;
    int secondsLeft_ = 0;
    Action onEnd_;
    /// Owns the timer's callback, so that none outlives the count.
    Ref<Object> owner_;
};

}  // namespace jade
