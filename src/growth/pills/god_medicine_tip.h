#pragma once

#include "growth/pills/medicine_tip_fields.h"

namespace jade {

/// The god pill of one growth system: pills used of those allowed, the flat gains, the limits by stage, and a use
/// button unless it only informs.
class GodMedicineTip final : public PanelOf<GodMedicineTipFields>, public SingleUI<GodMedicineTip> {
public:
    enum GodMedicineTipType : uint16_t { TYPE_RIDE_GOD = 1, TYPE_WING_GOD = 3, TYPE_HALLOWS_GOD = 5 };

    using CoreUI::Open;
    void Open(GodMedicineTipType type, bool isOnlyTip, bool isOtherPlayer);
    /// Refill the open tip from the system's present counts.
    void UpdateRideGodMedicineTip();
    void UpdateWingGodMedicineTip();
    void UpdateHallowsGodMedicineTip();
    void Close() override;

    int godType() const { return godType_; }
    const MedicineTipFill::Counts& counts() const { return counts_; }

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void show(const std::string& systemName);
    void onBtnItemUse();

    int godType_ = 0;
    bool isOnlyTip_ = false;
    MedicineTipFill::Counts counts_;
};

}  // namespace jade
