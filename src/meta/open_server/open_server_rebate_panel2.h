#pragma once

#include "core/time/timer_mgr.h"
#include "items/slot/item_render.h"
#include "meta/rebates/rebate_award_cell.h"
#include "meta/seven_days/activity_count_down.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/grid.h"
#include "widgets/texture_widget.h"

namespace jade {

struct OpenServerRebatePanel2Field : Fields {
    Field<Label> txtRecharge{this, "txtRecharge"};
    Field<Label> txtTime{this, "txtTime"};
    Field<Label> txtRule{this, "txtRule"};
    Field<TextureWidget> headBg{this, "headBg"};
    Field<Button> btnRecharge{this, "btnRecharge"};
    Field<Label> txtBtnName{this, "btnRecharge/txtBtnName"};
    Field<Grid> myGrid{this, "myGrid"};
};

/// One target of a race in the list: what it asks, what is still missing, its rewards and its claim button.
class OpenServerRebateRender2 final : public RebateTargetCell {
public:
    OpenServerRebateRender2(const Ref<Node>& cell, int type, int index);

    int Type() const { return type; }
    void UpdateRenderStatus(int type);

private:
    void onClickReceive() override;

    int type;
};

/// A growth race as a list of all its targets, claimed ones last, under the hero's value, the rule and the time left.
class OpenServerRebatePanel2 final : public PanelOf<OpenServerRebatePanel2Field> {
public:
    static constexpr auto TITLE_BG = "cjfl_bg";
    static constexpr auto TEXTURE_ROOT_PATH = "openServerActivity/{0}";

    static Ref<OpenServerRebatePanel2> opened();

    int curActivityType = 0;
    int64_t leftTime() const { return countDown_->left(); }

    void UpdateType(int type);
    void UpdateAllStatus();
    void RefreshRender();
    const std::vector<Ref<OpenServerRebateRender2>>& cells() const { return renderList; }

private:
    void init() override { disposesOnClose = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onClosed() override;
    void onDisposed() override;

    /// The hero's value under the head row's measure, and the rule.
    void refreshTopInfo();
    void refreshCountDown();
    void onClickStrengthen();

    std::vector<Ref<OpenServerRebateRender2>> renderList;
    Ref<ActivityCountDown> countDown_ = make<ActivityCountDown>();
};

}  // namespace jade
