#pragma once

#include <optional>

#include "meta/profile/other_records.h"

#include <vector>

#include "ui/framework/core_ui.h"
#include "widgets/label.h"

namespace jade {

class ProfileImageNumRender;
class PropertyRender;

struct GodWeaponAllFightPowerTipsField : Fields {
    Field<Node> btnClose{this, "btnClose"};
    Field<Node> propertyList{this, "propertyList"};
    Field<Label> txtActiveGodWeaponCount{this, "txtActiveGodWeaponCount"};
    Field<Node> godWeaponSateList{this, "godWeaponSateList"};
    Field<Node> lockScene{this, "lockScene"};
    Field<Node> objFightPower{this, "objFightPower/fpNumber"};
};
JADE_FIELDS(GodWeaponAllFightPowerTipsField, "godWeaponAllFightPowerTips");

struct GodWeaponWakeAllFightPowerTipsField : Fields {
    Field<Node> btnClose{this, "btnClose"};
    Field<Node> propertyList{this, "propertyList"};
    Field<Label> txtUsedDanCount{this, "txtUsedDanCount"};
    Field<Node> danPropertyList{this, "danPropertyList"};
    Field<Node> skillList{this, "skillList"};
    Field<Node> alignContent{this, "alignContent"};
    OptionalField<Node> closeHandler{this, "closeHandler"};
    OptionalField<Node> lockScene{this, "lockScene"};
    Field<Node> objFightPower{this, "objFightPower/fpNumber"};
};
JADE_FIELDS(GodWeaponWakeAllFightPowerTipsField, "godWeaponWakeAllFightPowerTips");

/// The power of all the hero's god weapons, with the weapons activated and not.
class GodWeaponAllFightPowerTips final : public PanelOf<GodWeaponAllFightPowerTipsField>,
                                         public SingleUI<GodWeaponAllFightPowerTips> {
private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void delaySetPosition() override;
    void onOpened() override;

    Ref<ProfileImageNumRender> mFightPowerRender_;
    std::vector<Ref<Node>> stateRenders_;
};

/// The power of the hero's awakening, with its pills and talents.
class GodWeaponWakeAllFightPowerTips final : public PanelOf<GodWeaponWakeAllFightPowerTipsField>,
                                             public SingleUI<GodWeaponWakeAllFightPowerTips> {
private:
    void onUIReady() override;
    void delaySetPosition() override;
    void onOpened() override;

    Ref<ProfileImageNumRender> mFightPowerRender_;
};

struct GodWeaponWakeTotalTipsField : GodWeaponWakeAllFightPowerTipsField {};
JADE_FIELDS(GodWeaponWakeTotalTipsField, "GodWeaponWakeTotalTips");

/// The awakening's power of the hero or of another player, for the rank list and the profiles.
class GodWeaponWakeTotalTips final : public PanelOf<GodWeaponWakeTotalTipsField>,
                                     public SingleUI<GodWeaponWakeTotalTips> {
public:
    bool isOtherPlayer = true;

    /// Another player's awakening comes from their god weapon record; without one the tip keeps what it showed.
    void Open(bool isOther, std::optional<OtherGodWeapons> other = std::nullopt);

private:
    using CoreUI::Open;
    void onUIReady() override;
    void delaySetPosition() override { setPosition(80, -60); }
    void onOpened() override;
    void refreshSelfData();
    void refreshData(const OtherGodWeapons& other);

    std::optional<OtherGodWeapons> other_;

    Ref<ProfileImageNumRender> mFightPowerRender_;
};

}  // namespace jade
