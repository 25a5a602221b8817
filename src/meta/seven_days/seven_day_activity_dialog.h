#pragma once

#include <vector>

#include "ui/framework/dialog_base.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/sprite.h"

namespace jade {

class Tabbar;
class SevenDayActivityPanel;

struct SevenDayActivityDialogFields : Fields {
    Field<Node> dialogheader{this, "header"};
    Field<Node> frontpanel{this, "Panel/frontpanel"};
    Field<ScrollView> scroll{this, "Panel/frontpanel/tabLeft/ScrollView"};
    Field<Grid> myGrid{this, "Panel/frontpanel/tabLeft/ScrollView/grid"};
};

/// The seven-day ranking: a column of tabs, one a race and one for the guild war's forecast, beside the page of the
/// tab chosen.
class SevenDayActivityDialog final : public DialogOf<SevenDayActivityDialogFields> {
public:
    /// The eighth tab's page, which the scripts provide.
    static constexpr int IMPERIAL_FIGHT_FORE_NOTICE = 6400000;
    static constexpr int TAB_COUNT = 8;
    /// The tab that is copied for the guild war's.
    static constexpr int COPIED_TAB = 2;

    static Ref<SevenDayActivityDialog> opened();

    /// Each race's tab glows while a reward of it can be claimed; the eighth while the scripts ask.
    void UpdateSevenDayActivityNotice();
    void OnSelectTabLeft(const Ref<Toggle>& tog);
    const std::vector<Ref<Toggle>>& toggles() const { return toggle; }

private:
    void init() override;
    std::string getUIResource() override { return "sevenDayActivityDialog"; }
    void onUIReady() override;
    void delaySetPosition() override { setPosition(-960, 540); }
    void onOpened() override;
    void onClosed() override;
    void onDisposed() override;

    void refreshSevenDayTabRender();
    void setTabSelect();
    void openSevenDayActivityPanel(int type);
    void initTabRenderField();
    void closeActivityPanel();

    std::vector<Ref<Toggle>> toggle;
    Ref<Tabbar> tabLeft;
    std::vector<Ref<Sprite>> tabStatusIcons;
    std::vector<Ref<Node>> sevenDayActivityRedPoints;
    Ref<Node> ImperialFightForeNoticeRedPoint;
    Handle<SevenDayActivityPanel> sevenDayActivityPanel;
};

}  // namespace jade
