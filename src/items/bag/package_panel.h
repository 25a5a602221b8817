#pragma once

#include "items/bag/bag_controls.h"
#include "items/bag/paged_slots.h"
#include "ui/framework/core_ui.h"
#include "widgets/label.h"

namespace jade {

class Effect;

struct PackagePanelFields : Fields {
    FieldList<Toggle> tabs{this, {"tabAll", "tabEquip", "tabUseable", "tabItem"}};
    Field<PagedSlots> pages{this, "pages"};
    Field<Label> txtAmount{this, "pages/txtAmount"};
    Field<ArrangeButton> btnArrage{this, "btnArrage"};
    Field<Button> btnShop{this, "btnShop"};
    Field<Button> btnCloseShop{this, "btnCloseShop"};
    Field<Button> btnStorage{this, "btnStorage"};
    Field<Button> btnCloseStorage{this, "btnCloseStorage"};
    Field<Button> btnCuiqu{this, "btnCuiqu"};
};
JADE_FIELDS(PackagePanelFields, "PackagePanel");

/// The bag's grid. Beside it stands the worn equipment, the storage or the shop, which decides what a tap on an item
/// does.
class PackagePanel final : public PanelOf<PackagePanelFields> {
public:
    void onClickShop() { showBeside(SidePanel::Shop); }
    void onClickStorage() { showBeside(SidePanel::Storage); }
    void onCloseShop() { showBeside(SidePanel::Equipment); }
    void onCloseStorage() { showBeside(SidePanel::Equipment); }

    // For scripts

    /// Shows that slots of the shown page have opened, with an effect on the first after an unlock begun here.
    void openPackageCount();
    static void onOpenTrade();

private:
    enum class SidePanel { Equipment, Storage, Shop };

    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    void followBag();
    void onSelectTabPackage();
    std::vector<Ref<ItemInfo>> getSortedItemInfos() const;
    std::vector<RenderData> describeSlots(int first, int count) const;
    void showAmount();
    void UpdateRedPoint();
    void showBeside(SidePanel side);

    void OnAddItem(const Ref<ItemInfo>& item);
    void OnDropItem(const Ref<ItemInfo>& item);
    void OpenPackageCount();
    bool onClickItemRender(const Ref<ItemRender>& slot);
    void sell(const Ref<ItemInfo>& item);
    void playUnlockPackageEffect(const Ref<Node>& slot);

    Ref<Tabbar> tabPackage_;
    uint32_t currentItemSort_ = 0;
    Ref<Node> equipExtractionRedPoint_;
    Timer delayUpdatePackageCountTimer_;
    Handle<Effect> unlockEffect_;
    bool isStartUnlockPackage_ = true;
    /// Whether selling something precious still asks first.
    bool isShowConfirmBoxNext_ = true;
};

}  // namespace jade
