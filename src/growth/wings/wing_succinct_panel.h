#pragma once

#include <map>
#include <vector>

#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class AttributeCell;
class ItemRender;
class ProfileImageNumRender;
class SkinLists;
class WingDialog;
class WingSkinInfo;

struct WingSuccinctPanelFields : Fields {
    Field<Node> objLeftPart{this, "leftSuccinctPanel"};
    Field<Node> objRightPart{this, "succinctPanel"};
    Field<TextureWidget> imgName{this, "imgNameBg/imgName"};
    FieldList<Toggle> togUnreal{this, {"bottomUnrealPanel/toggleNormalUnreal", "bottomUnrealPanel/toggleSpecUnreal"}};
    FieldList<Node> scLists{this, {"scrollPanel/normalScrollView", "scrollPanel/specScrollView"}};
    FieldList<Node> goRedPoints{this, {"toggleNormalUnreal/redPoint", "toggleSpecUnreal/redPoint"}};
    Field<Node> fightPower{this, "succinctPanel/fightPower"};
    Field<Node> lifeAttr{this, "unrealAttrBg/lifeAttr"};
    Field<Node> objNextProp{this, "succinctPanel/imgNext"};
    Field<Node> goTxtDesc{this, "succinctPanel/txtDesc"};
    Field<Node> goImgLine{this, "succinctPanel/line"};
    Field<Node> goCostDesc{this, "succinctPanel/txtCost"};
    Field<Button> btnUpLevel{this, "succinctPanel/btnUpLevel"};
    Field<Node> goFullLevelPart{this, "succinctPanel/fullLevelPart"};
};
JADE_FIELDS(WingSuccinctPanelFields, "WingSuccinctPanel");

/// Refining of the owned wing skins: each refine spends a stone for new values under the caps of the skin's star
/// row. The list shows owned skins only; a skin won later reveals its cell.
class WingSuccinctPanel final : public PanelOf<WingSuccinctPanelFields> {
public:
    static Ref<WingSuccinctPanel> opened();

    void UpdateSuccinctPanel();
    void AddScrollItem(int32_t typeID);
    /// The refined values as the server drew them; the logic has confirmed them already.
    void OnSuccinct(const Ref<WingSkinInfo>& info, int succinctType);
    void OnWingSuccinctConfirm(int succinctType);
    void refreshToggleRedPoint();
    int selectedType() const { return mSelectTypeId_; }

private:
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onClosed() override;

    void buildList(int array);
    /// Gives every owned skin of the table its cell: skins may have come while the panel was away.
    void matchOwnedSkins();
    int firstOwned(int array) const;
    int selectedArray() const;
    void onSelectTab(const Ref<Toggle>& toggle);
    void showModelPart();
    void refreshList(int array);
    void onCellClick(int32_t typeID);
    void showRight();
    void showValues(const WingSkinInfo& skin);
    void showRefineState(const Ref<WingSkinInfo>& skin);
    void showCost();
    void onBtnUpLevel();
    bool hasStone() const;

    Ref<WingDialog> host() const;

    Ref<SkinLists> lists_;
    /// The children of each list, in list order; those of skins not had are hidden.
    std::array<std::vector<Ref<Node>>, 2> listChildren_;
    std::vector<Ref<AttributeCell>> attrs_;
    Ref<ProfileImageNumRender> mFightPower_;
    Ref<ItemRender> mCostItemRender_;
    Ref<WingSkinInfo> wingSkinInfoOld;
    Ref<WingSkinInfo> wingSuccinctInfo;
    bool isInitScrollItem = false;
    int32_t mSelectTypeId_ = 0;
    int32_t mNeedItemTypeID_ = 0;
    int64_t mItemHas_ = 0;
    int64_t mItemNeed_ = 0;
};

}  // namespace jade
