#pragma once

#include "ui/framework/core_ui.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"

namespace jade {

class GodWeaponTrainPanel;
class GodWeaponWakePanel;
class Tabbar;
struct GodWeaponTrainPanelField;

struct GodWeaponDialogField : Fields {
    Field<Toggle> tabGodWeapon{this, "tabGodWeapon"};
    Field<Node> goGodWeaponRedPoint{this, "tabGodWeapon/redPoint"};
    Field<Node> imgSelected_godWeapon{this, "tabGodWeapon/imgSelected"};
    Field<Label> txtGodWeapon{this, "tabGodWeapon/TxtName"};
    Field<Toggle> tabGodMan{this, "tabGodMan"};
    Field<Node> goPetRedPoint{this, "tabGodMan/redPoint"};
    Field<Node> imgSelected_godMan{this, "tabGodMan/imgSelected"};
    Field<Label> txtGodMan{this, "tabGodMan/TxtName"};
    Field<Node> panelContainer{this, "panelContainer"};
    Field<Node> dialogHeaderViewData{this, "header"};
};
JADE_FIELDS(GodWeaponDialogField, "GodWeaponDialog");

struct GodWeaponPanelField : Fields {
    Field<Toggle> tabGodWeaponTrain{this, "tabGodWeaponTrain"};
    Field<Node> godWeaponTrainRedPoint{this, "tabGodWeaponTrain/redPoint"};
    Field<Toggle> tabGodWeaponWake{this, "tabGodWeaponWake"};
    Field<Node> godWeaponWakeRedPoint{this, "tabGodWeaponWake/redPoint"};
    Field<Node> godWeaponTrainPanelViewData{this, "godWeaponTrainPanel"};
};
JADE_FIELDS(GodWeaponPanelField, "GodWeaponPanel");

/// The god weapon tab of the dialog: the training part with the weapon list, or the awakening part.
class GodWeaponPanel final : public PanelOf<GodWeaponPanelField> {
public:
    /// Null unless it is open.
    static Ref<GodWeaponPanel> opened();

    int selectTargetID = 0;

    const Ref<GodWeaponTrainPanel>& trainPanel() const { return godWeaponTrainPanel_; }
    /// Null unless it is open.
    Ref<GodWeaponWakePanel> wakePanel() const;

    void UpdateTabRedPoint();
    void ResetData();
    void Close() override;

private:
    // Its own atlas holds the attack types' icons.
    void init() override { isNeedAtlas = true; }
    void beforeUIReady() override { isNeedDelayOpen = false; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;

    void onSelectTab(const Ref<Toggle>& toggle);
    void connectViews();

    Ref<Tabbar> tabbar_;
    Ref<GodWeaponTrainPanel> godWeaponTrainPanel_;
    Handle<GodWeaponWakePanel> godWeaponWakePanel_;
};

/// The god weapons' full-screen window: the god weapon tab, and the tab that the pets fill.
class GodWeaponDialog final : public DialogOf<GodWeaponDialogField> {
public:
    /// Null unless it is open.
    static Ref<GodWeaponDialog> opened();

    int selectTargetID = 0;

    /// The red point of the tab of `GOD_WEAPON` or of `PET_PANEL`.
    void SetTabNotify(int tabFunID, bool isNotify);
    const Handle<GodWeaponPanel>& godWeaponPanel() const { return godWeaponPanel_; }
    void ResetData();
    void Close() override;

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;

    void onSelectTabLeft(const Ref<Toggle>& toggle);
    void setSelectTogImg(const Ref<Toggle>& toggle);
    void closeGodWeaponTab();
    void closePetTab();

    Ref<Tabbar> tabLeft_;
    Handle<GodWeaponPanel> godWeaponPanel_;
};

}  // namespace jade
