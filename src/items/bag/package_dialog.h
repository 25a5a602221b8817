#pragma once

#include "ui/framework/dialog_base.h"
#include "widgets/controls/toggle.h"

namespace jade {

class ItemInfo;
class RolePlayer;
class TabAnimation;
class Tabbar;

struct PackageDialogFields : Fields {
    Field<Node> dialogHeader{this, "header"};
    FieldList<Toggle> tabs{this, {"tabPackage", "tabFashionDress", "tabTitle", "tabAchieve", "tabProfile"}};
    Field<Node> frontPanel{this, "frontPanel"};
    /// The model stands on its origin.
    Field<Node> dragModelBg{this, "dragModelBg"};
    Field<Node> packageRedPoint{this, "tabPackage/redPoint"};
    Field<Node> achieveRedPoint{this, "tabAchieve/redPoint"};
};
JADE_FIELDS(PackageDialogFields, "packagedialog");

/// The character dialog: the bag, fashion, titles, achievements and attributes, beside the hero's model. The function
/// id chooses the tab; the parameter goes to the fashion page.
class PackageDialog final : public DialogOf<PackageDialogFields> {
public:
    /// Null unless it is open.
    static Ref<PackageDialog> opened();

    /// Null on the tabs that show none.
    const Ref<RolePlayer>& playerModel() const { return playerModel_; }
    /// Builds the model anew, in this suit and dress.
    void ChangeModel(const std::string& clothID, const std::string& dressID);
    void HideRole(bool hide);

    /// The red point of the page `PACAKGE_PANEL` or `ACHIEVE`; the others have none.
    void SetTabNotify(int page, bool shown);
    void UpdateRedPoint();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void reopen() override { onOpenPackageDialog(); }
    void delaySetPosition() override { setModelPosition(); }
    void onClosed() override;

    void showOpenTabs();
    void onOpenPackageDialog();
    void onSelectTabLeft();
    void OnEquip(const Ref<ItemInfo>& item);
    void OnUnEquip(const Ref<ItemInfo>& item);

    void showHero();
    void redressHero();
    void releaseModel();
    void setModelPosition();
    void updatePlayerWeapon();
    void updatePlayerWing();
    void onDragModel(Vec2 delta);

    Ref<Tabbar> tabLeft_;
    Ref<TabAnimation> tabAnimation_;
    Ref<RolePlayer> playerModel_;
    /// Whether the title tab has been told where the model shows its name.
    bool titlePlaced_ = false;
};

}  // namespace jade
