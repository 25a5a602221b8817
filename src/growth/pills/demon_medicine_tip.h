#pragma once

#include "growth/pills/medicine_tip_fields.h"

namespace jade {

/// The demon pill of one growth system: a percent of seven attributes a pill, up to a limit by stage.
class DemonMedicineTip final : public PanelOf<DemonMedicineTipFields>, public SingleUI<DemonMedicineTip> {
public:
    enum DemonMedicineTipType : uint16_t { TYPE_RIDE_DEMON = 2, TYPE_WING_DEMON = 4, TYPE_GODWEAPON_WAKE_DEMON = 6 };

    /// `useItemHandler`, when set, takes the place of using a pill from the bag.
    void Open(DemonMedicineTipType type, Action useItemHandler, bool isOnlyTip, bool isOtherPlayer);
    void UpdateRideDemonMedicineTip();
    void UpdateWingDemonMedicineTip();
    // TODO(god_weapons): UpdateGodWeaponWakeDemonMedicineTip: pill 95000690, used = GodWeaponLogic's pellet, allowed =
    // "pellet" of the awakening row of GenAwakenId(0, 0); 1 % a pill, as the awakening pill node adds; limit rows 6 to
    // 13 with "{0}{1}为{2}" and "觉醒等级": 30: 10, 40: 20, 50: 30, 60: 40, 70: 50, 80: 60, 90: 80, 100: 100.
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
