#pragma once

#include "ui/framework/dialog_base.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"

namespace jade {

class HallowsPanel;
class RidePanel;
class SigleUIAnimation;
class TabAnimation;
class Tabbar;
class WingDialog;

struct RideDialogFields : Fields {
    Field<Node> objHeaderPart{this, "header"};
    Field<Label> txtTitle{this, "header/txtTitle"};
    Field<Node> traFrontPanel{this, "traFrontPanel"};
    Field<Toggle> togRide{this, "togRide"};
    Field<Toggle> togWing{this, "togWing"};
    Field<Toggle> togGodArms{this, "togGodArms"};
    Field<Node> imgRideSelect{this, "togRide/imgSelect"};
    Field<Node> imgWingSelect{this, "togWing/imgSelect"};
    Field<Node> imgGodArmsSelect{this, "togGodArms/imgSelect"};
    Field<Node> goRideRedPoint{this, "togRide/redPoint"};
    Field<Node> goWingRedPoint{this, "togWing/redPoint"};
    Field<Node> goHallowRedPoint{this, "togGodArms/redPoint"};
    Field<Node> btnTryClose{this, "header/btnClose"};
    Field<Node> btnTryBack{this, "header/btnBack"};
    Field<Node> goCheckWingOpen{this, "goCheckWingOpen"};
    Field<Node> goCheckHallowOpen{this, "goCheckHallowOpen"};
};
JADE_FIELDS(RideDialogFields, "ridedialog");

/// The growth dialog: the mount, the wings and the hallows as tabs on its left, each a panel of its own that opens in
/// the front anchor. The function id it is opened with chooses the tab.
class RideDialog final : public DialogOf<RideDialogFields> {
public:
    /// Null unless it is open.
    static Ref<RideDialog> opened();
    /// The page now shown, by its function id: a window opened over this one comes back to it when it closes.
    static void ShowsPage(int pageFunID);

    /// The red point of one tab, by its function id; the mount's tab also redraws its own.
    void SetTabNotify(int tabFunID, bool isNotify);
    bool isClosePanel() const { return true; }
    /// For a tab bar of the scripts: 3 when leaving the hallows (`lastIndex` 3) waits for the bless tip, else 0.
    int luaCheckClearWishTip(int lastIndex, int tabIndex, const Ref<Function>& luaCloseHandler,
                             const Ref<Function>& continuerHandler);

    const Ref<RidePanel>& ridePanel() const { return ridePanel_; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void Close() override;

    void onSlectTabLeftBefore(const Ref<Toggle>& toggle);
    void onSelectTabLeft(const Ref<Toggle>& toggle);
    /// Whether the move to `toggle` waits for the bless tip: leaving the hallows may let their bless fall.
    bool checkClearWishTip(const Ref<Toggle>& toggle);
    /// The open hallows tab, when leaving it now would let a bless fall; its automatic up-star is stopped.
    Ref<HallowsPanel> hallowsAtStake();
    void onBlessTipCloseHandler();
    void onBlessTipContinueHandler();
    void writeTabNames(const Ref<Toggle>& selected);
    void onBtnTryClose();
    void onBtnTryBack();
    void onRedPointsChecked();
    void uncover(const Ref<Node>& cover, const Ref<Toggle>& tab);

    Ref<Tabbar> mLeftTabbar_;
    Ref<TabAnimation> tabAnimation_;
    Ref<SigleUIAnimation> dialogHeaderAnim_;
    Ref<RidePanel> ridePanel_;
    Handle<WingDialog> wingDialog_;
    Handle<HallowsPanel> hallowsPanel_;
    Handle<Toggle> _selectToggle;
    Handle<Toggle> _beforeToggle;
};

}  // namespace jade
