#pragma once

#include "core/time/timer_mgr.h"
#include "hud/previews/preview_model.h"
#include "meta/rebates/rebate_award_cell.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/texture_widget.h"

namespace jade {

struct RebateAndDragonPanelFields : Fields {
    Field<Label> txtRecharge{this, "txtRecharge"};
    Field<Label> txtTime{this, "txtTime"};
    Field<Label> txtRule{this, "txtRule"};
    Field<Node> modelPostion{this, "modelPostion"};
    Field<TextureWidget> headBg{this, "headBg"};
    Field<Button> btnRecharge{this, "btnRecharge"};
    Field<MyGrid> myGrid{this, "Panel/underPanel/scrollview/myGrid"};
    Field<ScrollView> scrollView{this, "Panel/underPanel/scrollview"};
    Field<TextureWidget> titleIcon{this, "bgPanel/titlePart/icon"};
    Field<Button> btnClose{this, "bgPanel/titlePart/btnClose"};
};

/// One tier of the recharge rebate (kind 1) or of the dragon's phase (kind 2): the amount it asks, its rewards and its
/// claim button. Kind 0 draws nothing.
class RebateAndDragonRender final : public RebateAwardCell {
public:
    static constexpr int KIND_NONE = 0;

    RebateAndDragonRender(const Ref<Node>& cell, int tier);

    int index() const { return index_; }
    int Type() const { return type_; }
    void setType(int kind) { type_ = kind; }
    void UpdateRenderStatus();

private:
    void updateReceiveStatus(int status);
    void onClickReceive() override;

    int index_;
    int type_ = KIND_NONE;
};

/// The dragon's dialog: the phase under way (the dragon come, then the dragon wing) with its picture and model, the
/// amount counted, the rule, the time left, and a cell for each tier. It can draw the recharge rebate too.
class RebateAndDragonPanel final : public DialogOf<RebateAndDragonPanelFields> {
public:
    static constexpr auto BG_1 = "cjfl_bg";
    static constexpr auto BG_2 = "sljl_bg";
    static constexpr auto BG_3 = "sljl_bg2";
    /// Under the loose textures' folder.
    static constexpr auto TEXTURE_ROOT_PATH = "openServerActivity/{0}";
    static constexpr auto TITLE_DRAGON_COME = "activities/dragon/sljl";
    static constexpr auto TITLE_DRAGON_WING = "activities/dragon/slzy";
    /// In the units of this client's model view.
    static constexpr float mountSacle = 0.8f, wingScale = 1.1f;
    static constexpr unsigned mountDragonID = 103, wingOfDragonID = 10700;
    static constexpr auto mountDragonRid3D = "zuoqi_shenlong";
    static constexpr auto wingOfDragonRid3D = "shenlongzhiyi";

    static Ref<RebateAndDragonPanel> opened();

    /// -1 while closed.
    int activityType = -1;
    int rechargeType = 0;

    void UpdateModel(int phase);
    void releaseModel();
    /// Kind 1 the recharge rebate, 2 the dragon's phase.
    void UpdateAllStatus(int kind);
    const std::vector<Ref<RebateAndDragonRender>>& cells() const { return renderList; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;
    void onDisposed() override;

    void setModelPosition();
    void onTimer();
    void removeTimer();
    void onClickRecharge();
    void onBtnCloseClick();

    std::vector<Ref<RebateAndDragonRender>> renderList;
    Timer timerTask;
    PreviewModel model_;
};

}  // namespace jade
