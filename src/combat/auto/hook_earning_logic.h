#pragma once

#include "core/logic/logic_base.h"

namespace jade {

/// What one spell of auto fight has brought.
struct HookEarnings {
    double hookTime = 0;  ///< In milliseconds.
    uint64_t hookExp = 0;
    int64_t hookMoney = 0;
    int32_t propsCount = 0;
    int32_t equipCount = 0;  ///< Purple pieces only.
};

/// Adds up the hero's earnings while auto fight runs on a grinding map, and presents them after five minutes. Stopping,
/// dying and leaving start the sums over. The static calls do nothing unless it is counting.
class HookEarningLogic final : public LogicBase, public HookEarnings {
public:
    static constexpr int SHOW_NEED_TIME = 300'000;

    static inline Handle<HookEarningLogic> instance;

    static void AddMoney(int64_t value);
    static void AddEquipCount();
    static void AddPropsCount(int32_t count);
    /// Counting goes on from zero while auto fight still runs.
    static void Clear();

    bool isHookMap() const;
    /// The main screen's hint, which opens the tip.
    void RegisterHint();
    void UnregisterHint();

private:
    void init() override;
    void onRelogin() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    static bool isCounting() { return instance && instance->timer_.pending(); }
    void onStartHook();
    void onHook();
    void onEndHook();
    void onPlayerDie();

    int64_t curMapId_ = 0;
    /// Runs while it counts.
    Timer timer_;
    /// The server time, and the experience since level 1, at the last tick.
    double startHookTime_ = 0;
    uint64_t startHookExp_ = 0;
    /// The tip has opened by itself, which it does once in a spell.
    bool hasShownTip_ = false;
};

}  // namespace jade
