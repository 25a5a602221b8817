#pragma once

#include <cstdint>

#include "core/time/timer_mgr.h"

namespace jade {

class Label;

/// The time left of a ranked activity in a label, as "<time left>活动结束" counting down each second, in the warning
/// colour within the last hour, and the closed text once it runs out. The panel shows it again at each refresh.
class ActivityCountDown final : public Object {
public:
    static constexpr int64_t LAST_HOUR_SECONDS = 3600;

    enum class Status { RUNNING, ENDED, NOT_STARTED };
    /// The open states that the ranked activities' logics give; any other is running.
    static constexpr int STATE_NOT_STARTED = 1, STATE_ENDED = 3;

    /// An activity not running says so; a running one starts counting from `leftSeconds`, or goes on counting from
    /// there when it counts already.
    void show(Label* label, Status status, int64_t leftSeconds);
    /// The same for a logic's open state.
    void showState(Label* label, int state, double leftSeconds);
    void stop() { timer_.clear(); }
    int64_t left() const { return left_; }

private:
    void tick();

    Ref<Label> label_;
    Timer timer_;
    int64_t left_ = 0;
};

}  // namespace jade
