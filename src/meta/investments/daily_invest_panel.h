#pragma once

#include <vector>

#include "hud/previews/preview_model.h"
#include "meta/investments/investment_claim_row.h"
#include "ui/controls/sorted_arrangers.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class DailyInvestPanel;
class ScrollView;
class Tabbar;
class Toggle;

struct DailyInvestPanelFields : Fields {
    Field<Button> btnInvest{this, "btnInvest"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Label> txtTime{this, "txtTime"};
    Field<Label> labelInvestNotice{this, "labelInvestNotice"};
    Field<Node> renderGrid{this, "renderGrid"};
    Field<Node> awardRenderGrid{this, "awardRenderGrid"};
    Field<Grid> grid{this, "renderGrid"};
    Field<MyGrid> myGrid{this, "awardRenderGrid"};
    Field<Node> modelPos{this, "modelPos"};
    Field<Label> labelNotice{this, "labelNotice"};
};

/// One plan's tab: its icon, and a red point while a day waits.
class DailyInvestRender final : public Object {
public:
    DailyInvestRender(int index, const Ref<Node>& displayObject);

    int index;
    Ref<Node> displayObject;
    Ref<TextureWidget> imgIcon;
    Ref<Node> imgLightCircle;
    Ref<Node> imgRedPoint;
};

/// One day of the plan shown: its rewards, and its claim button or the claimed mark.
class DailyInvestAwardRender final : public Object {
public:
    DailyInvestAwardRender(DailyInvestPanel& panel, const Ref<Node>& displayObject, int index);
    ~DailyInvestAwardRender() override;

    int index;
    /// The plan shown.
    int type = 0;
    Ref<Node> displayObject;

    void UpdateAwardRenderStatus(int plan);
    int sortKey() const;

private:
    void updateItems();
    void updateState();
    void onClickReceive();

    Ref<Label> txtDay;
    InvestmentClaimRow claim_;
};

/// The seven plans of the daily investment: a tab for each plan on sale or still paying, the selected plan's effect,
/// its seven days, and its buy button with the sale time left. A dialog of its own, from the main screen.
class DailyInvestPanel final : public DialogOf<DailyInvestPanelFields> {
public:
    static constexpr int PLANS = 7;
    static constexpr int TIMER_INTERVAL = 60000;

    /// End of the window counted down, in ms of server time.
    double endTime = 0;

    /// Null unless it is open.
    static Ref<DailyInvestPanel> opened();

    /// Everything, for a reply: the tabs, their red points, the plan shown.
    void UpdateAllStatus();
    /// The plan of the selected tab, 1 to 7.
    int selectedPlan() const;
    const std::vector<Ref<DailyInvestAwardRender>>& awardRenders() const { return awardRenderList; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void onDisposed() override;

    void updateOpenInvest();
    void updateRender();
    void selectFirstShown();
    void onSelectInvestRender(const Ref<Toggle>& toggle);
    void updateAwardRender(int plan);
    void updateTimeStatus(int plan);
    void UpdateEffectShow(int position);
    void setTimer();
    void onTimer();
    void stopTimer();
    void onClickInvest();
    void onClickClose();
    ScrollView* scrollView() const;

    std::vector<Ref<DailyInvestAwardRender>> awardRenderList;
    std::vector<Ref<DailyInvestRender>> renderList;
    std::vector<Ref<Toggle>> toggleInvestRender;
    Ref<Tabbar> tabInvestRender;
    PreviewModel effect;
    TimerId timerTask = NO_TIMER;
};

}  // namespace jade
