/*
 * Declares the hall's recharge tab: its named widgets, its list of tier cells and the timer of its
 * countdown. The logic finds an open tab through the static lookup and has it redrawn when a new
 * state arrives.
 */
#pragma once

#include "core/time/timer_mgr.h"
#include "meta/rebates/rebate_and_dragon_panel.h"

namespace jade {

struct RebateRechargePanelFields : Fields {
    Field<Label> txtRecharge{this, "txtRecharge"};
    Field<Label> txtTime{this, "txtTime"};
    Field<Label> txtRule{this, "txtRule"};
    Field<TextureWidget> headBg{this, "headBg"};
    Field<Button> btnRecharge{this, "btnRecharge"};
    Field<MyGrid> myGrid{this, "myGrid"};
};

/// The rebate hall's recharge-rebate tab: today's tiers of the week, drawn by the rebate-and-dragon cells.
class RebateRechargePanel final : public PanelOf<RebateRechargePanelFields> {
public:
    // Callers test the result, which is null while the tab is not open.
    static Ref<RebateRechargePanel> opened();

    void UpdateAllStatus();
    const std::vector<Ref<RebateAndDragonRender>>& cells() const { return renderList; }

private:
    void init() override { isNeedAtlas = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onClosed() override;
    void onDisposed() override;

    void onTimer();

    // Element k holds tier k + 1. Filled in onUIReady and emptied in onDisposed.
    std::vector<Ref<RebateAndDragonRender>> renderList;
    // Runs from onOpened to onClosed.
    Timer timerTask;
};

}  // namespace jade
