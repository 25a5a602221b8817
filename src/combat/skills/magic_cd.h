#pragma once

#include <map>

#include "core/time/timer_mgr.h"

namespace jade {

/// The milliseconds that each skill type of one fighter has yet to cool. It counts down by itself.
class MagicCD final : public Object {
public:
    /// The key of the cooldown that all ordinary skills share, and its length.
    static constexpr int32_t TYPE_PUBLIC_CD = 0;
    static constexpr int32_t PUBLIC_CD = 500;

    MagicCD();

    void Put(int32_t key, int32_t milliseconds) { datas_[key] = milliseconds; }
    /// 0 when the key is not cooling.
    int32_t Get(int32_t key) const;
    bool InCD(int32_t key, bool needPublicCD) const;
    void ClearCD(int32_t key) { datas_.erase(key); }

private:
    void coolingDown(TimerTask& tick);

    std::map<int32_t, int32_t> datas_;
    Timer timerCD_;
};

}  // namespace jade
