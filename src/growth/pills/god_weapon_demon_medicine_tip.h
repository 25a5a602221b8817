#pragma once

#include "growth/pills/medicine_tip_fields.h"

namespace jade {

/// The pill of one god weapon or one pet: a percent of seven attributes a pill. Its use button goes once the limit is
/// reached.
class GodWeaponDemonMedicineTip final : public PanelOf<GodWeaponDemonMedicineTipFields>,
                                        public SingleUI<GodWeaponDemonMedicineTip> {
public:
    static constexpr int GOD_WEAPON_MEDICINE_TIP = 1;
    static constexpr int PET_MEDICINE_TIP = 2;
    /// The gain of a pill of either kind, in percent.
    static constexpr int PERCENT_A_PILL = 5;

    /// `id` is the god weapon or the pet type.
    using CoreUI::Open;
    void Open(Action useItemHandler, bool isOnlyTip, int id, bool isOtherPlayer, int tipType = GOD_WEAPON_MEDICINE_TIP);
    /// The pills that the god weapon `id` has taken, and the most that it takes.
    void UpdateGodWeaponDemonMedicineTip();
    /// The pills that the hero's pet of type `id` has eaten, and the most that it eats.
    void UpdatePetMedicineTip();
    /// Fills the tip for a kind's counts, which its owner works out.
    void showCounts(const MedicineTipFill::Counts& counts);
    void Close() override;

    int id() const { return id_; }
    int tipType() const { return tipType_; }
    bool isOtherPlayer() const { return counts_.isOtherPlayer; }

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void onBtnItemUse();

    Action useItemHandler_;
    bool isOnlyTip_ = false;
    int id_ = 0;
    int tipType_ = GOD_WEAPON_MEDICINE_TIP;
    MedicineTipFill::Counts counts_;
};

}  // namespace jade
