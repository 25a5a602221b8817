#pragma once

#include <array>

#include "core/lua/lua_hook.h"
#include "items/slot/item_render.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

class Effect;
class ProfileImageNumRender;
class RolePlayer;
class SpriteAnimation;
class Tabbar;

struct EquipGatherDialogField : Fields {
    Field<Node> dialogHeader{this, "header"};
    Field<ScrollView> tabScroll{this, "tabScroll"};
    Field<Grid> tabGrid{this, "tabScroll/grid"};
    Field<Node> tabTemplate{this, "tabScroll/grid/tabTemplate"};
    Field<Node> content{this, "content"};
    Field<Node> roleRoot{this, "content/RoleRoot"};
    Field<TextureWidget> imgTitle{this, "content/imgTitle"};
    Field<Node> imgAwardBg{this, "content/imgAwardBg"};
    Field<Node> txtSuitHint{this, "content/txtSuitHint"};
    Field<Button> btnActive{this, "content/btnActive"};
    Field<Label> txtActive{this, "content/btnActive/Label"};
    Field<Sprite> btnActiveFace{this, "content/btnActive"};
    Field<ProgressBar> progress{this, "content/progress"};
    Field<Label> txtProgress{this, "content/progress/txtProgress"};
    Field<Node> fightPower{this, "content/fightPower"};
    Field<Sprite> imgPowerTitle{this, "content/imgPowerTitle"};
    Field<Label> txtTips{this, "txtTips"};
    Field<Node> cellTemplate{this, "cells/cellTemplate"};
    Field<Node> column1{this, "cells/column1"};
    Field<Node> column2{this, "cells/column2"};
};
JADE_FIELDS(EquipGatherDialogField, "equipGatherDialog");

struct EquipGatherItemRenderFields : Fields {
    Field<Label> txtLevelName{this, "txtLevelName"};
    Field<Label> txtEquipName{this, "txtEquipName"};
    Field<Node> iconCollected{this, "iconCollected"};
    Field<Node> imgEffect{this, "imgEffect"};
    Field<Node> ClickForGet{this, "ClickForGet"};
    Field<Node> item{this, "item"};
    Field<Button> button{this, "button"};
};

/// One of a type's twelve slots: the piece that reaches it and where to get it, or its award to take.
class EquipGatherItemRender final : public Object {
public:
    void SetDisplayObject(const Ref<Node>& cell);
    /// Takes an item cell from the pool.
    void InitItemRender();
    void SetData(const std::string& way, const std::string& itemName, int itemID, bool reached, bool claimed);
    void ReleaseItemRender();
    /// The frame's light stands over all windows: it hides while a piece that covers the models is open.
    void ShowFrameEffect(bool shown);
    bool ShowsFrameEffect() const;
    const Ref<Node>& node() const { return node_; }
    EquipGatherItemRenderFields& fields() const { return *fields_; }

private:
    void showFrameEffect(bool shown);

    Ref<Node> node_;
    Ref<EquipGatherItemRenderFields> fields_;
    ItemSlots item_;
    Handle<Effect> effect_;
};

/// The equipment collection: a tab for each type, its twelve slots with their states, its progress, the hero in the
/// type's dress, and the type's award with its button. It draws the collection logic and sends its requests.
class EquipGatherDialog final : public DialogOf<EquipGatherDialogField> {
public:
    static constexpr float MODEL_SCALE_FACTOR = 0.85f;
    static constexpr auto ENABLE_BUTTON_SPRITE = "btn_01";
    static constexpr auto DISABLE_BUTTON_SPRITE = "btn_gray";
    static constexpr int TAB_SHOW_MAX_COUNT = 8;

    static Ref<EquipGatherDialog> opened();

    int selectedTab() const { return selected_; }

    void RefreshAll();
    void RefreshTabOpenStatus();
    void UpdateTabNotice();
    /// While a tip covers the cells.
    void HideCellEffects(bool hidden);
    const Ref<EquipGatherItemRender>& cell(size_t index) const { return itemRenderList_.at(index); }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    void onTabChange(const Ref<Toggle>& toggle);
    void refreshButton(int finished, bool titled);
    void prefetchItems(int type, int awardItemID);
    void refreshCells();
    void refreshAward(int titleID, int awardItemID);
    void ChangeModel(int dressID);
    void releaseModel();
    void onClickItem(int cell);
    void onClickActiveSuit();
    void onScrollEnd();

    std::vector<Ref<Toggle>> toggles_;
    Ref<Tabbar> tabLeft_;
    std::array<Ref<EquipGatherItemRender>, 12> itemRenderList_;
    Ref<RolePlayer> playerModel_;
    ItemSlots dressIconRender_;
    Ref<SpriteAnimation> gainButtonEffect_;
    Ref<ProfileImageNumRender> mFightPower_;
    Vec3 scrollViewInitLocalPos_{0};
    int curTabCount_ = 0;
    int selected_ = 0;
    LuaHook luaCheckEquipGatherIsOpen_{"worldLogic.CheckEquipGatherIsOpen"};
};

struct EquipGatherItemGuideTipsFields : Fields {
    Field<Node> lockScene{this, "lockScene"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Label> txtItemName{this, "txtItemName"};
    Field<ScrollView> scrollView{this, "scrollView"};
    Field<Grid> grid{this, "scrollView/grid"};
    Field<Node> wayTemplate{this, "scrollView/grid/way"};
};
JADE_FIELDS(EquipGatherItemGuideTipsFields, "equipGatherItemGuideTips");

/// One way to get a piece, with the button that goes there.
class EquipGatherItemGuideRender final : public Object {
public:
    void InitFields(const Ref<Node>& root, Action onGone);
    void SetData(const std::string& way, const std::string& funID);
    const Ref<Node>& node() const { return root_; }

private:
    void onClickGo();

    Ref<Node> root_;
    Ref<Label> txtName_;
    std::string way_, funID_;
    Action onGone_;
};

/// Where a piece of a collection slot can be got: up to three ways.
class EquipGatherItemGuideTips final : public PanelOf<EquipGatherItemGuideTipsFields>,
                                       public SingleUI<EquipGatherItemGuideTips> {
public:
    static constexpr int WAY_COUNT = 3;

    void Show(const Ref<Row>& row);
    static void TryClose();

private:
    void init() override { coversModels = true; }
    std::string getUIResource() override;
    void onUIReady() override;
    void onOpened() override;
    void buildContent();

    Ref<Row> itemData;
    std::vector<Ref<EquipGatherItemGuideRender>> ways_;
    Vec3 scrollHome_{0};
};

}  // namespace jade
