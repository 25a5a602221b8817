#pragma once

#include <cstdint>

#include "core/time/timer_mgr.h"

namespace jade {

class BaseAttribute;

/// A system's fight power for the achievements: reported once a burst of changes to its attribute node has settled,
/// and only when it differs from the last report.
class FightPowerWatch final : public Object {
public:
    static constexpr int SETTLE_MS = 500;

    explicit FightPowerWatch(int achieveType, int settleMs = SETTLE_MS);

    /// `node` changed; its fight power is read when the report is due.
    void changed(const Ref<BaseAttribute>& node);
    /// Forgets the last report and the one due, for another character.
    void reset();
    int64_t reported() const { return reported_; }

private:
    void report();

    int achieveType_;
    int settleMs_;
    Ref<BaseAttribute> node_;
    Timer timer_;
    int64_t reported_ = 0;
};

}  // namespace jade
