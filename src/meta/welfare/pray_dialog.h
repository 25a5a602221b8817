#pragma once

#include <array>

#include "core/lua/lua_hook.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"

namespace jade {

class Sprite;
class TabAnimation;
class Tabbar;

struct PrayDialogFields : Fields {
    Field<Node> frontPanel{this, "frontPanel"};
    Field<Node> header{this, "header"};
    Field<Toggle> toPray{this, "toPray"};
    Field<Toggle> toSign{this, "toSign"};
    Field<Toggle> toDivinationn{this, "toDivinationn"};
    Field<Toggle> toOfflineAward{this, "toOfflineAward"};
    Field<Toggle> toOnlineAward{this, "toOnlineAward"};
    Field<Toggle> toVipCard{this, "toVipCard"};
    Field<Toggle> toRecover{this, "toRecover"};
    Field<Toggle> toFund{this, "toFund"};
    Field<Toggle> toFinancing{this, "toFinancing"};
    Field<Toggle> toInvest{this, "toInvest"};
    Field<ScrollView> scrollView{this, "scrollView"};
    Field<Grid> grid{this, "grid"};
    Field<Node> tabLeft{this, "tabLeft"};
};

/// The welfare hall: a list of tabs on the left, each of which opens one welfare feature's panel beside it. The
/// panels are their features'; the hall decides which tabs show, which comes first, and every tab's red point.
class PrayDialog final : public DialogOf<PrayDialogFields> {
public:
    static constexpr int TAB_PRAY = 0, TAB_SIGN = 1, TAB_DIVINATION = 2, TAB_CARD = 3, TAB_FUND = 4, TAB_FINANCING = 5,
                         TAB_INVEST = 6, TAB_ONLINE = 7, TAB_OFFLINE = 8, TAB_RECOVER = 9;
    static constexpr int DESC_SHOW_MAX_COUNT = 9;

    /// The tab bar over `GetToggles()`; callers read its selection and select on it.
    Ref<Tabbar> tabLeft;

    /// Null unless the hall is open.
    static Ref<PrayDialog> opened();

    /// The ten toggles, in tab order.
    const std::vector<Ref<Toggle>>& GetToggles() const { return toggles_; }
    /// Shows the tab of that toggle; the tab bar's select handler.
    void OnSelectTabLeft(const Ref<Toggle>& toggle);

    void UpdatePrayNotice();
    void UpdateSignNotice();
    void UpdateDivinationNotice();
    void UpdateVipCardNotice();
    void UpdateFundNotice();
    void UpdateFinancingNotice();
    void UpdateDailyInvestNotice();
    void UpdateOnlineAwardNotice();
    void UpdateOfflineAwardNotice();
    void UpdateRecoverNotice();
    /// Both sides of the pray tab, and its red point.
    void UpdateStatus();

    void RefreshTab();
    void checkInvestOpen();
    void UpdateInvestFund();
    void UpdateInvestFinancing();
    void UpdateDailyInvestShowOrHide();
    /// Whether the function of the toggle's tab is open and its panel is in the game; true for a stranger.
    bool checkToggleOpen(const Ref<Toggle>& toggle) const;
    /// Null when no tab is open.
    Ref<Toggle> getOpenFirstToggle() const;
    void CloseDialog();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void reopen() override { onOpened(); }
    void onClosed() override;
    void onDisposed() override;

    int indexOf(const Ref<Toggle>& toggle) const;
    void showRedPoint(int tab, bool shown);
    void initTab();
    void selectFirstTab();
    void CloseOpenPanel();
    void showHeaderMoney();
    void layoutTabs();
    void proccessTabScroll();
    void ScrollToTop();
    void onScrollEnd();
    void onFinishedScroll();
    void onTabAnimationStart();

    std::vector<Ref<Toggle>> toggles_;
    std::array<Ref<Sprite>, 10> redPoints_;
    Ref<TabAnimation> tabAnimation_;
    /// The panels that the tabs opened; each disposes itself when it closes.
    Handle<CoreUI> prayPanel, dailySignPanel, divinationDialog, onlineAwardPanel, offlineAwardPanel, vipCardPanel,
        resourceRecoverPanel, investmentPanel, dailyInvestPanel;
    Vec2 _scrollViewInitLocalPos;
    Vec3 tabAnimationContainerInitPos;
    Vec3 tabStartPos{0, -960, 0};
    TimerId tabAnimationTimer = -1;
    int curDescCount = 0;
    bool defaultScrollMoment = true;
    Handle<Toggle> curSelectToggle;
    bool isFirstOpen = false;
    LuaHook luaSetSelectedItem;
};

}  // namespace jade
