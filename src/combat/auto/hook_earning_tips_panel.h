/*
 * Binds the nodes of the hookEarningTipsPanel view and declares the tip that fills them. Callers
 * use ShowPanel rather than Open, since it is the one that asks the scripts. onOpened runs
 * RefreshAll, so an opening tip starts with the current sums, and later calls of RefreshAll keep
 * an open one up to date.
 */
#pragma once

#include "hud/notices/notice_support.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/tween/tweener.h"

namespace jade {

struct HookEarningTipsPanelField : Fields {
    Field<Label> txtOfflineTime{this, "txtOfflineTime"};
    Field<Label> txtAwardMoney{this, "txtAwardMoney"};
    Field<Label> txtAwardExp{this, "txtAwardExp"};
    /// The last two are left to the scripts.
    FieldList<Label> txtAwardEquips{this, "txtAwardEquip{}", 0, 3};
    Field<Button> btnAutoFightSet{this, "btnAutoFightSet"};
    Field<Button> btnReceive{this, "btnReceive"};
    Field<Node> bgMask{this, "bgMask"};
    // Bound to the node called bg, not to one of the field's own name; the end of its tween sets
    // off onUnfolded.
    Field<ScaleTween> tweenScale{this, "bg"};
    Field<Node> effectLightPos{this, "effectLightPos"};
    Field<Node> effectShowPos{this, "effectShowPos"};
};
JADE_FIELDS(HookEarningTipsPanelField, "hookEarningTipsPanel");

/// Shows the sums of HookEarningLogic.
class HookEarningTipsPanel final : public PanelOf<HookEarningTipsPanelField>, public SingleUI<HookEarningTipsPanel> {
public:
    /// Opens or refreshes it, unless the scripts object.
    static void ShowPanel();
    void RefreshAll();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override { RefreshAll(); }
    void delaySetPosition() override;
    void onClosed() override;

    void onUnfolded();
    void onClickAutoFightSet();
    void onClickReceive();

    RewardTipEffects effects_;
};

}  // namespace jade
