#pragma once

#include "ui/controls/property_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/table.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

class ItemInfo;
class ItemRender;

struct EquipTransferPanelFields : Fields {
    Field<Node> bodyItem{this, "bodyItem"};
    Field<Node> packageItem{this, "packageItem"};
    Field<Node> labelPutBodyEquipTip{this, "labelPutBodyEquipTip"};
    Field<Node> labelPutPackageEquipTip{this, "labelPutPackageEquipTip"};
    Field<Node> btnPutPackageEquip{this, "btnPutPackageEquip"};
    Field<Node> iconLock{this, "iconLock"};
    Field<Node> yellowAdd{this, "yellowAdd"};
    Field<Label> txtBodyItemPower{this, "txtBodyItemPower"};
    Field<Table> bodyItemPropertyList{this, "bodyItemPropertyList"};
    Field<Label> txtPackageItemPower{this, "txtPackageItemPower"};
    Field<Table> packageItemPropertyList{this, "packageItemPropertyList"};
    Field<Label> txtCostNum{this, "costPanel/txtCostNum"};
    Field<Node> btnTransfer{this, "btnTransfer"};
    Field<Node> btnDisabledTransfer{this, "btnDisabledTransfer"};
    Field<Node> btnOpenEquipListPanel{this, "btnOpenEquipListPanel"};
    Field<Node> rightEquipListPanel{this, "rightEquipListPanel"};
    Field<Node> rightEquipListPanelLockScene{this, "rightEquipListPanel/rightEquipListPanelLockScene"};
    Field<Node> rightEquipListPanelTween{this, "rightEquipListPanel/rightEquipListPanelTween"};
    Field<Node> btnCloseEquipListPanel{this, "rightEquipListPanel/rightEquipListPanelTween/btnCloseEquipListPanel"};
    Field<Node> tableEquipList{this, "rightEquipListPanel/rightEquipListPanelTween/scroll/tableEquipList"};
    Field<Sprite> successEffect{this, "successEffect"};
    Field<Label> txtChangeValue{this, "txtChangeValue"};
    Field<Node> imgValueUp{this, "imgValueUp"};
    Field<Node> imgValueDown{this, "imgValueDown"};
};
JADE_FIELDS(EquipTransferPanelFields, "equipTransferPanel");

/// One row of the transfer page's list of bag equipment: the piece, its properties, and a lock when it is of
/// another slot than the worn piece.
class EquipTransferItemInfoRender final : public Object {
public:
    explicit EquipTransferItemInfoRender(const Ref<Node>& root);

    Ref<Node> root;
    Ref<ItemRender> itemRender;

    void SetEquipInfo(const Ref<ItemInfo>& item, bool isLocked);
    void releaseCell();
};

/// The forge's transfer page: swaps the first three enchant properties of a worn piece and a bag piece of the same
/// slot, for copper, and binds both.
class EquipTransferPanel final : public PanelOf<EquipTransferPanelFields> {
public:
    static constexpr int TRANSFER_EQUIP_HEIGHT = 150;
    static constexpr int LIST_CLOSE_MS = 700;

    void SetSelectEquipPosition(uint32_t slot);
    void OnTransferReceive();
    void OnPlaySuccessEffect();
    void OpenDiscriptionTips();
    /// The bag's pieces of a kind of template sort; -1 for all.
    static std::vector<Ref<ItemInfo>> getEquipList(int kind);

    /// Null when none is chosen, or it left the bag or the body.
    Ref<ItemInfo> bodyEquipItemInfo() const;
    Ref<ItemInfo> packageEquipItemInfo() const;

private:
    void init() override;
    std::string getUIResource() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void requestItemRenders();
    void showDefaultUI();
    void updateCostMoney();
    void onOpenEquipListPanel();
    void onCloseEquipListPanel();
    void onChooseRow(const Ref<ItemInfo>& item);
    void setEquipInfo(const Ref<ItemInfo>& item, bool isBody);
    void onTansfer();
    void confirmTansfer();

    Ref<ItemRender> bodyItemRender_, packageItemRender_;
    uint32_t currentPlacePosition_ = 0;
    // By id, since the bag may drop either piece meanwhile
    uint64_t bodyEquipID_ = 0, packageEquipID_ = 0;
    std::vector<Ref<EquipTransferItemInfoRender>> transferItemRenders_;
    Timer listCloseTimer_;
};

}  // namespace jade
