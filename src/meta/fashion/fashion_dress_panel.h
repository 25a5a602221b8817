/*
 * Binds the widgets of the "FashionDressPanel" layout and declares the panel that ties them to the
 * dress lists. A tap in a FashionDressListRender has its way in through onBtnDressClick, which
 * takes the kind and the dress record. The handlers share the chosen record, the dresses of each
 * kind and the list render of each kind.
 */
#pragma once

#include <map>

#include "core/lua/lua_hook.h"
#include "items/slot/item_render.h"
#include "meta/fashion/fashion_dress_renders.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"

namespace jade {

class FashionDressInfo;
class PackageDialog;
class ProfileImageNumRender;

struct FashionDressPanelField : Fields {
    Field<ScrollView> scrollView{this, "scrollView"};
    Field<Node> dresses{this, "dresses"};
    Field<Label> txtDressName{this, "txtDressName"};
    Field<Node> objFightPower{this, "objFightPower"};
    Field<Label> txtBaseAttrDesc{this, "txtBaseAttrDesc"};
    Field<Label> txtSuitAttrDesc{this, "txtSuitAttrDesc"};
    Field<Label> txtDressSkillDesc{this, "txtDressSkillDesc"};
    Field<Label> txtGetDressDesc{this, "txtGetDressDesc"};
    Field<Label> labelSkill{this, "labelSkill"};
    // Stands for four labels, txtItemsDesc1 to txtItemsDesc4: the braces take the numbers from 1
    // to 4, so the nodes in the layout must count from 1 as well.
    FieldList<Label> txtItemsDesc{this, "txtItemsDesc{}", 1, 4};
    Field<Node> line{this, "line"};
    Field<Node> labelEquiping{this, "labelEquiping"};
    FieldList<Node> itemRenders{this, "itemRenders{}", 1, 4};
    Field<Button> btnWear{this, "btnWear"};
    Field<Button> btnSuitAttribute{this, "btnSuitAttribute"};
    Field<Button> btnDressCombine{this, "btnDressCombine"};
};
JADE_FIELDS(FashionDressPanelField, "FashionDressPanel");

/// The bag's fashion tab: the dresses by kind in folding lists, and the chosen one on the bag's model with its parts,
/// bonuses, skill and where to get it.
class FashionDressPanel final : public PanelOf<FashionDressPanelField> {
public:
    static constexpr int ITEM_HEIGHT = 158;

    /// After a reply of the server; a burst makes one refresh.
    void RefreshFashionDressPanel();
    void UpdateFashionDressPanel();
    // Gives a table row, while selected() gives the record, which is what knows the active parts.
    Ref<Row> SelectedFashionDressInfo() const;
    Ref<FashionDressInfo> selected() const { return selectedFashionDressInfo; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void updateFashionDressInfo();
    void initFashionDressList();
    void initGroupRenderState();
    void ScrollTo();
    void onBtnSortClick(int sort, bool open);
    // Has the shape of FashionDressListRender::DressHandler. The list repaints its own cells
    // before it calls the handler.
    void onBtnDressClick(int sort, Ref<FashionDressInfo> dress);
    void refreshRightPanel();
    void refreshDressSelect();
    void refreshDressAttrDesc();
    void refreshLeftPanel();
    void showParts(const Ref<Row>& row);
    void showWhereToGet(const Ref<Row>& row);
    void delayRefresh();
    void onClickGetDressDesc(int linkType, int timeType, const std::string& time);
    void onClickEquip();
    void onClickSuitAttribue();
    void onClickDressCombine();
    // Raw pointers keep nothing alive, so the result must not outlive the Refs to the list
    // renders.
    std::map<int, FoldListRender*> lists() const;

    int sortCount = 0;
    int sort = 0;
    bool isActiveList = false;
    // May be a record of an earlier list from the server, so look it up in a newer list by id, not
    // by pointer.
    Ref<FashionDressInfo> selectedFashionDressInfo;
    // When the number of dresses of a kind changes, its list render has to be made anew, since
    // FashionDressListRender::Update refuses another length.
    std::map<int, std::vector<Ref<FashionDressInfo>>> allDressDatas;
    std::map<int, Ref<FashionDressListRender>> _DictListRenders;
    std::vector<Ref<FashionDressGroupRender>> _ListGroupRenders;
    ItemSlots itemRenders;
    float _scrollViewInitStartPosY = 0;
    int rank = 0;
    Timer _selectTimer;
    Timer setpostionTimer;
    Ref<ProfileImageNumRender> mFightPowerRender;
    LuaHook luaSetFashionBtn{"luaui20100.setBtnAndItemid"};
    LuaHook luaCloseItemBtnJiHuo{"luaui20100.closeItemJiHuo"};
};

}  // namespace jade
