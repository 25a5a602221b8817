/*
 * Rewrites a label each second from one repeating timer until the time runs out, when tick() stops
 * the timer itself. show() may be called again at any refresh: it takes over the new label and
 * time, and starts a timer only when none is pending, so refreshes never stack timers.
 */
#include "meta/seven_days/activity_count_down.h"

#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "meta/seven_days/seven_day_activity_strings.h"
#include "widgets/label.h"

namespace jade {
namespace {

using SevenDayActivityStrings::ACTIVITY_CLOSE;

constexpr int TICK_MS = 1000;

}  // namespace

void ActivityCountDown::show(Label* label, Status status, int64_t leftSeconds) {
    label_ = label;
    left_ = leftSeconds;
    if (left_ <= 0) stop();
    if (status == Status::ENDED) return label_->setText(ACTIVITY_CLOSE);
    if (status == Status::NOT_STARTED) return label_->setText(SevenDayActivityStrings::ACTIVITY_NOTSTART);
    // While the timer already runs, the text is left to the next tick, at most about a second
    // later.
    if (left_ >= 1 && !timer_.pending()) {
        timer_.setInterval({this, [this](TimerTask&) { tick(); }}, TICK_MS);
        label_->setText(TimeUtils::TimeSecToString(left_) + ACTIVITY_CLOSE);
    }
}

void ActivityCountDown::showState(Label* label, int state, double leftSeconds) {
    show(label,
         state == STATE_ENDED         ? Status::ENDED
         : state == STATE_NOT_STARTED ? Status::NOT_STARTED
                                      : Status::RUNNING,
         static_cast<int64_t>(leftSeconds));
}

void ActivityCountDown::tick() {
    if (--left_ <= 0) {
        stop();
        label_->setText(ACTIVITY_CLOSE);
        return;
    }
    const std::string text = TimeUtils::TimeSecToString(left_) + ACTIVITY_CLOSE;
    // At 3601 seconds left the text is still plain; at 3600 it takes the warning colour.
    label_->setText(left_ <= LAST_HOUR_SECONDS ? formatText(SevenDayActivityStrings::COUNT_DOWN_WARNING_COLOR, text)
                                               : text);
}

}  // namespace jade
