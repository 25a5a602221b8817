#pragma once

#include "ui/framework/dialog_base.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"

namespace jade {

class Tabbar;

struct OpenServerActivityFields : Fields {
    Field<Node> header{this, "header"};
    Field<Node> frontpanel{this, "Panel/frontpanel"};
    Field<ScrollView> scroll{this, "Panel/frontpanel/tabLeft/ScrollView"};
    Field<Grid> grid{this, "Panel/frontpanel/tabLeft/ScrollView/grid"};
    Field<Toggle> tabCrazy{this, "Panel/frontpanel/tabLeft/ScrollView/grid/tabCrazy"};
};

/// The first week's activities behind a column of tabs; the level race is always the first.
class OpenServerActivityDialog final : public DialogOf<OpenServerActivityFields> {
public:
    static Ref<OpenServerActivityDialog> opened();

    bool IsCrazyLevelUpSelected() const;
    void UpdateAllNotice();
    void UpdateCrazyLevelUpNotice();
    void UpdateOpenServerRebateNotice();
    void UpdateSpecialGiftNotice();
    void CloseAllPanel();
    void OnSelectTabLeft(const Ref<Toggle>& toggle);
    void openOpenServerRebatePanel(int activityId);
    /// All tabs in order: the level race's, the rebates', the gift bags'.
    const std::vector<Ref<Toggle>>& tabs() const { return toggleList; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(-960, 540); }
    void onClosed() override;
    void onDisposed() override;

    void updateActivityTab();
    size_t rebateCount() const;
    Ref<Toggle> firstTab() const;

    Ref<Tabbar> tabLeft;
    std::vector<Ref<Toggle>> toggleList;
    /// The tabs added to the layout's own, in order.
    std::vector<Ref<Node>> objTabList;
    Ref<Node> crazyLevelUpRedPoint;
    Handle<CoreUI> crazyLevelUpPanel, specialGiftBagPanel, openServerRebatePanel, openServerRebatePanel2;
    std::vector<Ref<Node>> specialGiftRedPoint;
    /// The open races and today's gift bags at the last building of the tabs.
    std::vector<int> rebateIdList, giftIdList;
};

}  // namespace jade
