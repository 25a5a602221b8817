#pragma once

#include <map>

#include "core/logic/logic_base.h"
#include "core/time/timer_mgr.h"

namespace jade {

/// Ties god travel into the step-dungeon service: every step shows the god-travel trace and ends here. A step passed
/// raises its record, and the result panel offers the next step or the way out.
class GodTravelDuplicateLogic final : public LogicBase {
public:
    static constexpr int DELAY_EXIT = 800;

    static inline Handle<GodTravelDuplicateLogic> Instance;

    int configID = 0;
    int star = 0;
    int64_t usedTime = 0;

    void initGodTravelData();
    /// The step-finished handler: [config id, all finished, draw times, used time, rewards].
    void onFinished(const ValueList& arguments);
    /// The result's go-on: the next step, or out when there is none the hero may fight.
    void onGoOnClick();
    /// The result's confirm: out at once.
    void onToExitTimer();
    void toDelayExit();
    /// 1 to 3 by the seconds that a pass took; 1 without a dungeon row.
    static int getPassStar(const Ref<Row>& dungeon, int64_t seconds);
    bool isExitPending() const { return _delayExit.pending(); }

private:
    void init() override { Instance = this; }
    void onRelogin() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;
    void updateGodTravelInfo(int64_t seconds);
    void onDelayExit();

    bool _hasInitData = false;
    Timer _delayExit;
};

}  // namespace jade
