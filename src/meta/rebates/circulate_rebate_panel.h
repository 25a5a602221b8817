#pragma once

#include "core/time/timer_mgr.h"
#include "meta/rebates/rebate_award_cell.h"
#include "meta/seven_days/activity_count_down.h"
#include "ui/framework/core_ui.h"
#include "widgets/texture_widget.h"

namespace jade {

struct CirculateRebatePanelField : Fields {
    Field<Label> txtRecharge{this, "txtRecharge"};
    Field<Label> txtTime{this, "txtTime"};
    Field<Label> txtRule{this, "txtRule"};
    Field<TextureWidget> headBg{this, "headBg"};
    Field<Button> btnRecharge{this, "btnRecharge"};
    Field<Label> txtBtnName{this, "btnRecharge/txtBtnName"};
    Field<MyGrid> myGrid{this, "myGrid"};
};

/// One target of a circulating rebate: its threshold, what is missing, its rewards and its claim button.
class CirculateRebateRender final : public RebateTargetCell {
public:
    CirculateRebateRender(const Ref<Node>& cell, int activityId, int index);

    int Type() const { return type_; }
    void setType(int activityId) { type_ = activityId; }
    void UpdateRenderStatus(int activityId);

private:
    void onClickReceive() override;

    int type_;
};

/// A circulating rebate in the rebate hall: its banner, the hero's value, the rule, the time left today, a button to
/// where the value grows, and its targets.
class CirculateRebatePanel final : public PanelOf<CirculateRebatePanelField> {
public:
    static constexpr auto TITLE_BG = "fl_banner";
    /// Under the loose textures' folder.
    static constexpr auto TEXTURE_ROOT_PATH = "circulateRebate/{0}";
    static constexpr int HOUR_SECOND = 3600;

    static Ref<CirculateRebatePanel> opened();

    int activityType = 0;
    int64_t leftTime() const { return countDown_->left(); }

    void UpdateType(int activityId);
    void SetType(int activityId) { activityType = activityId; }
    void UpdateAllStatus();
    void RefreshRender();
    const std::vector<Ref<CirculateRebateRender>>& cells() const { return renderList; }

private:
    void init() override { isNeedAtlas = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onClosed() override;
    void onDisposed() override;

    void initRender();
    /// The hero's value under the head row's measure, and the rule.
    void refreshTopInfo();
    void refreshCountDown();
    void onClickStrengthen();

    std::vector<Ref<CirculateRebateRender>> renderList;
    Ref<ActivityCountDown> countDown_ = make<ActivityCountDown>();
};

}  // namespace jade
