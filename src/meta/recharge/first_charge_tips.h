#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

class FirstChargeWeapon;
class RollNumberPanel;

struct FirstChargeTipsField : Fields {
    Field<Node> bg{this, "bg"};
    Field<Sprite> imgTitle1{this, "imgTitle1"};
    Field<Sprite> imgTitle2{this, "imgTitle2"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Button> btnRecharge{this, "btnRecharge"};
    Field<Label> txtBtnRecharge{this, "txtBtnRecharge"};
    Field<Node> modelPoint{this, "modelPoint"};
    Field<Node> goRollNums{this, "rollNums"};
};
JADE_FIELDS(FirstChargeTipsField, "firstChargeTips");

/// The bubble beside the main screen's first-recharge icon: the weapon of the gift with its fight power, inviting to
/// recharge (kind 1) or to claim the gift (kind 2). A tap on it opens the first-recharge dialog. Offered at most once
/// a login.
class FirstChargeTips final : public PanelOf<FirstChargeTipsField>, public SingleUI<FirstChargeTips> {
public:
    static constexpr int KIND_RECHARGE = 1, KIND_CLAIM = 2;
    static constexpr float FIRSTCHARGE_WEAPON_SCALE = 1.0f;
    static constexpr int WEAPON_FIGHTPOWER = 9870;

    int curShowType = KIND_RECHARGE;

    void Show(int kind);
    static void TryClose();
    /// Next to the first-recharge icon, wherever the main screen has put it.
    void setPosition();
    void refreshWeaponPos();
    void Close() override;

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void reopen() override { refresh(); }
    void refresh();
    void openFirstCharge();

    Ref<RollNumberPanel> mRollNumPanel;
    Ref<FirstChargeWeapon> weapon_;
};

}  // namespace jade
