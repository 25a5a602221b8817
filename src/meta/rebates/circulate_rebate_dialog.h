/*
 * Declares the dialog that hosts the rebate tabs, with the node paths of its header, front panel
 * and left-hand tab list bound to typed controls. The rebate logic reaches an open dialog through
 * `opened` and calls its notice update when a new state text arrives. The toggles and red points
 * are kept in lists beside the tab bar, while the panel is held through a Handle rather than a
 * Ref.
 */
#pragma once

#include "ui/framework/dialog_base.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"

namespace jade {

class Tabbar;

struct CirculateRebateDialogFields : Fields {
    Field<Node> dialogheader{this, "header"};
    Field<Node> frontpanel{this, "Panel/frontpanel"};
    Field<Toggle> tabRebate{this, "Panel/frontpanel/tabLeft/tabRebate"};
    Field<ScrollView> scrollView{this, "Panel/frontpanel/tabLeft/ScrollView"};
    Field<Grid> tabLeftGrid{this, "Panel/frontpanel/tabLeft/ScrollView/grid"};
};

/// The rebate hall: a tab for each circulating rebate that is open today, and a last one for the recharge rebate.
class CirculateRebateDialog final : public DialogOf<CirculateRebateDialogFields> {
public:
    static Ref<CirculateRebateDialog> opened();

    int circulateActCount = 0;
    int rebateAndDragonToggleIndex = 0;

    void refreshTabCirculateRebate();
    void resetTabSelect();
    void UpdateCirculateRebateNotice();
    void UpdateRebateRedPoint();
    void onSelectTabLeft(const Ref<Toggle>& toggle);
    void openSevenDayActivityPanel(int activityId);
    void CloseAllPanel();
    // Hands out the dialog's own list by reference, so a caller must not keep it beyond the
    // dialog's life.
    const std::vector<Ref<Toggle>>& tabs() const { return toggles; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(-960, 540); }
    void onDisposed() override;

    void setTabName(const Ref<Toggle>& tab, const std::string& name);

    Ref<Tabbar> tabLeft;
    std::vector<Ref<Toggle>> toggles;
    std::vector<Ref<Node>> redPoints;
    Handle<CoreUI> circulateRebatePanel;
};

}  // namespace jade
