#pragma once

#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

struct ResourceRecoverFields : Fields {
    Field<TextureWidget> imgTitle{this, "imgTitle"};
    Field<TextureWidget> imgAllClear{this, "imgAllClear"};
    Field<Button> btnFreeAll{this, "btnFreeAll"};
    Field<Button> btnMoneyAll{this, "btnMoneyAll"};
    Field<Label> txtCost{this, "txtCost"};
    Field<Node> renderModel{this, "scrollView/renderModel"};
    Field<ScrollView> scrollView{this, "scrollView"};
    Field<Grid> grid{this, "scrollView/grid"};
};

/// One missed activity: its paid rewards, its missed runs and its two recoveries.
class ResourceRecoverRender final : public Object {
public:
    static constexpr int AWARD_CELLS = 5;
    static constexpr float CELL_STEP = 126, CELL_SCALE = 0.8f;

    ResourceRecoverRender(const Ref<Node>& row, int32_t activityId);

    int32_t activityId() const { return activityId_; }
    const Ref<Node>& node() const { return node_; }
    void UpdateRenderStatus();
    void Dispose();

private:
    void onClickBtnRecover(bool paid);

    Ref<Node> node_;
    int32_t activityId_;
    Ref<Label> txtName_, txtTimes_;
    Ref<Button> btnFree_, btnMoney_;
    Ref<Node> imgGained_, awardParent_;
    ItemSlots awards_;
};

/// The welfare hall's tab that takes back yesterday's missed activities, one at a time or all at once.
class ResourceRecoverPanel final : public PanelOf<ResourceRecoverFields> {
public:
    static constexpr const char* DIALOG_BG_NAME = "zyzh_tp";
    static constexpr const char* AllCLEAR_BG = "cjtf_bg";

    /// After a recovery and after yesterday's level: the cost and every row's state.
    void UpdateMoney();
    const std::vector<Ref<ResourceRecoverRender>>& rows() const { return renderList; }

private:
    void init() override { isNeedAtlas = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onDisposed() override;

    /// The activities that have a row, in the table's order.
    std::vector<int32_t> listedIds();
    void buildRows();
    void removeRows();
    void onClickBtnRecover(bool paid);

    std::vector<Ref<ResourceRecoverRender>> renderList;
    /// -1 before any recovery of all, 0 free, 1 paid.
    int recoverType = -1;
    /// Asked again each time the window is made.
    bool isNeedShowMsgBoxFree = true;
};

}  // namespace jade
