#pragma once

#include "growth/pills/medicine_tip_fields.h"

namespace jade {

/// The demon pill of one growth system: a percent of seven attributes a pill, up to a limit by stage.
class DemonMedicineTip final : public PanelOf<DemonMedicineTipFields>, public SingleUI<DemonMedicineTip> {
public:
    enum DemonMedicineTipType : uint16_t { TYPE_RIDE_DEMON = 2, TYPE_WING_DEMON = 4, TYPE_GODWEAPON_WAKE_DEMON = 6 };

    /// `useItemHandler`, when set, takes the place of using a pill from the bag.
    using CoreUI::Open;
    void Open(DemonMedicineTipType type, Action useItemHandler, bool isOnlyTip, bool isOtherPlayer);
    void UpdateRideDemonMedicineTip();
    void UpdateWingDemonMedicineTip();
    /// The awakening pill of the god weapons: 1 % of the awakening steps a pill, up to the limit of the step.
    void UpdateGodWeaponWakeDemonMedicineTip();
    void Close() override;

    const MedicineTipFill::Counts& counts() const { return counts_; }

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onBtnItemUse();

    Action useItemHandler_;
    bool isOnlyTip_ = false;
    MedicineTipFill::Counts counts_;
};

}  // namespace jade
