/*
 * Runs the welfare hall window, where ten toggles on the left each open a feature's panel or
 * dialog beside them. One tab index ties everything together: it picks the toggle, its red point,
 * its function id and the case that opens its panel. On opening, the code decides which tabs show,
 * refreshes their red points, selects a first tab and only then counts the visible tabs for
 * scrolling. Selecting a tab closes what the earlier tab opened, then keeps a handle to the new
 * panel for the next close. The tab list itself stays parked off screen until a spring and a short
 * timer have finished, and then slides in.
 */
#include "meta/welfare/pray_dialog.h"

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/gate/distribute_utils.h"
#include "meta/divination/divination_logic.h"
#include "meta/investments/daily_invest_logic.h"
#include "meta/investments/investment_logic.h"
#include "meta/investments/investment_utils.h"
#include "meta/recovery/resource_recover_logic.h"
#include "meta/vip/vip_card_logic.h"
#include "meta/welfare/daily_sign_logic.h"
#include "meta/welfare/offline_award_logic.h"
#include "meta/welfare/online_award_logic.h"
#include "meta/welfare/pray_logic.h"
#include "meta/welfare/pray_panel.h"
#include "ui/controls/tab_animation.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/sprite.h"

namespace jade {

JADE_FIELDS(PrayDialogFields, "welfareDialog");

namespace {

using namespace GameFunID;

/// By tab.
constexpr std::array<int, 10> FUN_IDS{WELFARE_HALL_PRAY,       WELFARE_HALL_SIGN,        WELFARE_HALL_DIVINATION,
                                      WELFARE_HALL_CARD,       WELFARE_HALL_FUND,        WELFARE_HALL_FINANCING,
                                      WELFARE_HALL_INVESTPLAN, WELFARE_HALL_ONLINEAWARD, WELFARE_HALL_OFFLINEAWARD,
                                      WELFARE_HALL_RECOVER};
/// Where the tab list waits, out of sight, until its slide-in.
constexpr Vec3 TAB_PARKED{193, -1600, 0};
constexpr float SPRING_STRENGTH = 10;
constexpr int SLIDE_IN_DELAY = 100;
constexpr float TAB_INTERVAL = 0.04f, TAB_MOVE_TIME = 0.4f;
// Node names looked up under the header by showHeaderMoney; a name that the header lacks is
// skipped.
constexpr std::array HEADER_MONEY{"emoneyBg", "txtEmoney", "emoney2Bg", "txtEmoney2", "money2Bg", "txtMoney2"};

/// The first tab of the id that the hall was opened with; none for an id that names no tab of its own.
std::optional<int> tabOfFunID(int funID) {
    switch (funID) {
        case WELFARE_HALL_PRAY: return PrayDialog::TAB_PRAY;
        case WELFARE_HALL_SIGN: return PrayDialog::TAB_SIGN;
        case WELFARE_HALL_DIVINATION: return PrayDialog::TAB_DIVINATION;
        case WELFARE_HALL_OFFLINEAWARD: return PrayDialog::TAB_OFFLINE;
        case WELFARE_HALL_ONLINEAWARD: return PrayDialog::TAB_ONLINE;
        case WELFARE_HALL_RECOVER: return PrayDialog::TAB_RECOVER;
        case WELFARE_HALL_FUND: return PrayDialog::TAB_FUND;
        case WELFARE_HALL_FINANCING: return PrayDialog::TAB_FINANCING;
        case WELFARE_HALL_INVESTPLAN: return PrayDialog::TAB_INVEST;
        default: return std::nullopt;
    }
}

/// The hook's answer read as text, as a boolean true gives it; "true" from a script that answers in text counts too.
bool isTrue(const Value& answer) {
    // Lowercasing makes "True" and "TRUE" count like "true", while "1" or an empty answer does
    // not. The lambda takes unsigned char because std::tolower is undefined for negative char
    // values.
    std::string text = toText(answer);
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "true";
}

}  // namespace

Ref<PrayDialog> PrayDialog::opened() {
    return UIMgr::GetOpenedDialog<PrayDialog>(WELFARE_HALL);
}

void PrayDialog::init() {
    DialogBase::init();
    originalFunID = WELFARE_HALL;
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
    disposesOnClose = true;
    luaSetSelectedItem = LuaHook("PrayDialog_SetSelectedItem");
}

// Runs once the nodes exist, and captures the positions as laid out before any opening moves them.
void PrayDialog::onUIReady() {
    const PrayDialogFields& f = *fields;
    // This order must match the TAB_ constants and FUN_IDS, since all three are read by the same
    // index. For example, toOnlineAward stands at 7, which is TAB_ONLINE, and FUN_IDS[7] is
    // WELFARE_HALL_ONLINEAWARD.
    toggles_ = {f.toPray,      f.toSign,   f.toDivinationn, f.toVipCard,      f.toFund,
                f.toFinancing, f.toInvest, f.toOnlineAward, f.toOfflineAward, f.toRecover};
    // A toggle without this sprite may leave an empty entry; showRedPoint checks for that.
    for (size_t i = 0; i < toggles_.size(); ++i) redPoints_[i] = toggles_[i]->node()->at<Sprite>("imgredPoint");
    useHeader(f.header);
    tabLeft = make<Tabbar>(toggles_);
    tabLeft->selectHandler = {this, &PrayDialog::OnSelectTabLeft};
    tabAnimation_ = make<TabAnimation>(toggles_);
    initTab();
    const Vec3 scrollPosition = f.scrollView->node()->localPosition();
    _scrollViewInitLocalPos = {scrollPosition.x, scrollPosition.y};
    // Has to be read before onOpened parks the list at TAB_PARKED, or the slide-in would put the
    // tabs back out of sight.
    tabAnimationContainerInitPos = f.tabLeft->localPosition();
    // Kept because proccessTabScroll switches momentum off for a short list and needs the original
    // setting to restore it for a long one.
    defaultScrollMoment = f.scrollView->momentum;
    f.scrollView->onDragFinished.connect(this, [this] {
        if (curDescCount < DESC_SHOW_MAX_COUNT) onScrollEnd();
    });
    f.scrollView->onStoppedMoving.connect(this, [this] {
        if (curDescCount < DESC_SHOW_MAX_COUNT) onScrollEnd();
    });
}

// Also runs on reopen, so everything here has to work on a hall that has been shown before.
void PrayDialog::onOpened() {
    fields->tabLeft->setLocalPosition(TAB_PARKED);
    if (OnlineAwardLogic::instance) OnlineAwardLogic::instance->queryOnlineInfo();
    if (OfflineAwardLogic::instance) OfflineAwardLogic::instance->QueryExpInfo(0);
    // RefreshTab comes before the investment updates because it only switches tabs on. The calls
    // below hide tabs that it may just have shown, and run the other way round their hiding would
    // be undone.
    RefreshTab();
    checkInvestOpen();
    UpdatePrayNotice();
    UpdateSignNotice();
    UpdateDivinationNotice();
    UpdateRecoverNotice();
    UpdateFundNotice();
    UpdateFinancingNotice();
    UpdateDailyInvestNotice();
    UpdateDailyInvestShowOrHide();
    UpdateInvestFund();
    UpdateInvestFinancing();
    UpdateOfflineAwardNotice();
    UpdateOnlineAwardNotice();
    UpdateVipCardNotice();
    selectFirstTab();
    // Must be set before proccessTabScroll, which reaches ScrollToTop; the spring's end is
    // listened for only while this flag is on, and without it the tabs would stay parked.
    isFirstOpen = true;
    proccessTabScroll();
}

void PrayDialog::onClosed() {
    if (PrayLogic::instance) PrayLogic::instance->UpdateIconNotice();
    // The member is reset as the old id is handed over. A stale id left here would make
    // onFinishedScroll believe a slide-in is still pending and never start another.
    GameMain::timerMgr->clearTask(std::exchange(tabAnimationTimer, NO_TIMER));
}

// Disposal may come before onUIReady has built the tab bar and the animation, hence the two
// checks.
void PrayDialog::onDisposed() {
    CloseOpenPanel();
    curSelectToggle = nullptr;
    if (tabLeft) tabLeft->Dispose();
    if (tabAnimation_) tabAnimation_->Dispose();
    luaSetSelectedItem = {};
}

// Picks the tab in three steps: the one named by the opening id, else the one a Lua hook selects,
// else the first open one. Opened with WELFARE_HALL_ONLINEAWARD, it takes toggle 7 directly.
// Opened with an id that has no case, it asks the hook, and falls through to the first open tab
// unless the hook answers true and the tab bar really has a selection.
void PrayDialog::selectFirstTab() {
    Ref<Toggle> first;
    if (const auto tab = tabOfFunID(funID)) {
        first = toggles_.at(*tab);
    } else if (isTrue(luaSetSelectedItem(funID)) && tabLeft->selectedItem) {
        // The hook has selected its tab, and the tab bar has shown it.
        return;
    }
    if (!first) first = getOpenFirstToggle();
    if (!first) return;
    // Selecting the tab that is on already reports nothing, and the hall shows it all the same.
    first->value() ? OnSelectTabLeft(first) : tabLeft->SetSelectedItem(first);
}

// Returns -1 for a toggle that is not one of the ten. Callers depend on that: OnSelectTabLeft then
// opens nothing, and checkToggleOpen answers true.
int PrayDialog::indexOf(const Ref<Toggle>& toggle) const {
    const auto found = std::ranges::find(toggles_, toggle);
    return found == toggles_.end() ? -1 : static_cast<int>(found - toggles_.begin());
}

void PrayDialog::OnSelectTabLeft(const Ref<Toggle>& toggle) {
    // Closing comes first, while the slots still refer to the earlier panels; the opening below
    // overwrites the slot of the new tab.
    CloseOpenPanel();
    curSelectToggle = toggle;
    const int tab = indexOf(toggle);
    const Ref<Node>& front = fields->frontPanel;
    // Opens the panel and then looks it up by id to fill the slot. CloseOpenPanel sees only what
    // is in the slots, so a new tab needs its own slot there as well.
    const auto open = [&](Handle<CoreUI>& slot, int funID, const Ref<CoreUI>& parentUI, const Value& param = {}) {
        DialogUtils::OpenPanel(funID, front, parentUI, param);
        slot = UIMgr::GetPanel(funID);
    };
    switch (tab) {
        case TAB_PRAY: open(prayPanel, WELFARE_HALL_PRAY, this); break;
        case TAB_SIGN: open(dailySignPanel, WELFARE_HALL_SIGN, this); break;
        case TAB_DIVINATION: open(divinationDialog, WELFARE_HALL_DIVINATION, this); break;
        case TAB_OFFLINE: open(offlineAwardPanel, WELFARE_HALL_OFFLINEAWARD, this); break;
        case TAB_ONLINE: open(onlineAwardPanel, WELFARE_HALL_ONLINEAWARD, nullptr); break;
        case TAB_CARD:
            // The card tab's red point for a player who has never looked at the cards goes once they are seen.
            if (VipCardLogic::instance) VipCardLogic::instance->alreadyOpen = true;
            open(vipCardPanel, WELFARE_HALL_CARD, this);
            break;
        case TAB_RECOVER: open(resourceRecoverPanel, WELFARE_HALL_RECOVER, this); break;
        case TAB_FUND:
        case TAB_FINANCING:
            // One panel shows both plans; it reads which from the selected tab.
            open(investmentPanel, WELFARE_HALL_FUND, this, Value(static_cast<const Object*>(this)));
            break;
        // The daily investment is a dialog and not a panel, so it is opened and looked up through
        // the dialog calls, yet it shares the same kind of slot and is closed with the rest.
        case TAB_INVEST:
            if (DailyInvestLogic::instance) DailyInvestLogic::instance->setAlreadyOpen(true);
            DialogUtils::OpenDialog(WELFARE_HALL_INVESTPLAN);
            dailyInvestPanel = UIMgr::GetDialog(WELFARE_HALL_INVESTPLAN);
            break;
        default: break;
    }
    showHeaderMoney();
}

// Goes through every slot instead of trusting the current tab. Nine slots serve ten tabs, as the
// fund and financing tabs share investmentPanel. The slots are not cleared afterwards; a disposed
// panel no longer locks, and the state check passes over one that is already closed.
void PrayDialog::CloseOpenPanel() {
    for (Handle<CoreUI>* slot : {&prayPanel, &dailySignPanel, &divinationDialog, &onlineAwardPanel, &offlineAwardPanel,
                                 &vipCardPanel, &resourceRecoverPanel, &investmentPanel, &dailyInvestPanel}) {
        // One that is still loading, or loaded and waiting for its first showing, would open over the next tab.
        const Ref<CoreUI> panel = slot->lock();
        if (panel && panel->state != UIState::INIT && panel->state != UIState::CLOSED) DialogUtils::ClosePanel(panel);
    }
}

void PrayDialog::showHeaderMoney() {
    for (const char* name : HEADER_MONEY) {
        if (const Ref<Node> widget = fields->header->findDescendant(name)) widget->setActive(true);
    }
}

void PrayDialog::showRedPoint(int tab, bool shown) {
    // The at() call throws for an index outside 0 to 9, so callers pass TAB_ constants and not an
    // unchecked indexOf result.
    if (redPoints_.at(tab)) redPoints_.at(tab)->node()->setActive(shown);
}

// Like the other notice updates below, this turns the point off when the feature's logic does not
// exist.
void PrayDialog::UpdatePrayNotice() {
    showRedPoint(TAB_PRAY, PrayLogic::instance && PrayLogic::instance->UpdatePrayNotice());
}

void PrayDialog::UpdateSignNotice() {
    showRedPoint(TAB_SIGN, DailySignLogic::instance && DailySignLogic::instance->NeedNotice());
}

void PrayDialog::UpdateDivinationNotice() {
    const Ref<DivinationLogic> divination = DivinationLogic::instance.lock();
    // Five tickets light the point, four do not, and anything left in the pack lights it whatever
    // the ticket count.
    showRedPoint(TAB_DIVINATION, divination && (divination->Ticket() > 4 || !divination->packMap().empty()));
}

void PrayDialog::UpdateVipCardNotice() {
    showRedPoint(TAB_CARD, VipCardLogic::instance && VipCardLogic::instance->NeedNotice());
}

void PrayDialog::UpdateFundNotice() {
    const Ref<InvestmentLogic> invest = InvestmentLogic::instance.lock();
    // A plan whose rewards have all been received shows no point, even if its notice check still
    // says yes.
    showRedPoint(TAB_FUND, invest && invest->CheckNeedNotice(InvestmentLogic::InvestFund) &&
                               !invest->IsAllReceived(InvestmentLogic::InvestFund));
}

void PrayDialog::UpdateFinancingNotice() {
    const Ref<InvestmentLogic> invest = InvestmentLogic::instance.lock();
    showRedPoint(TAB_FINANCING, invest && invest->CheckNeedNotice(InvestmentLogic::InvestFinancing) &&
                                    !invest->IsAllReceived(InvestmentLogic::InvestFinancing));
}

void PrayDialog::UpdateDailyInvestNotice() {
    showRedPoint(TAB_INVEST, DailyInvestLogic::instance && DailyInvestLogic::instance->NeedNotice());
}

void PrayDialog::UpdateOnlineAwardNotice() {
    showRedPoint(TAB_ONLINE, OnlineAwardLogic::instance && OnlineAwardLogic::instance->NeedNotice());
}

void PrayDialog::UpdateOfflineAwardNotice() {
    showRedPoint(TAB_OFFLINE, OfflineAwardLogic::instance && OfflineAwardLogic::instance->NeedNotice());
}

void PrayDialog::UpdateRecoverNotice() {
    showRedPoint(TAB_RECOVER, ResourceRecoverLogic::instance && ResourceRecoverLogic::instance->NeedNotice());
}

// The slot is empty or holds a closed panel when another tab is shown, so the panel is updated
// only while open; the red point is updated either way.
void PrayDialog::UpdateStatus() {
    if (const Ref<PrayPanel> panel = prayPanel.as<PrayPanel>(); panel && panel->isOpened) panel->updatePrayPanel();
    UpdatePrayNotice();
}

bool PrayDialog::checkToggleOpen(const Ref<Toggle>& toggle) const {
    const int tab = indexOf(toggle);
    if (tab < 0) return true;
    const int id = FUN_IDS.at(tab);
    // A tab whose feature is not in the game would stand empty.
    return DistributeUtils::CheckOpenTagByFunID(id, false) && DialogUtils::HasPanel(id);
}

// Walks in tab order, so the pray tab wins whenever it is open.
Ref<Toggle> PrayDialog::getOpenFirstToggle() const {
    for (const Ref<Toggle>& toggle : toggles_) {
        if (checkToggleOpen(toggle)) return toggle;
    }
    return nullptr;
}

// Sets each tab on or off, whereas RefreshTab only switches on. The grid is not laid out here; the
// first opening does that.
void PrayDialog::initTab() {
    for (const Ref<Toggle>& toggle : toggles_) toggle->node()->setActive(checkToggleOpen(toggle));
}

// PrayLogic also calls this on an open hall when a welfare function's open tag changes, so a newly
// opened feature gets its tab without reopening.
void PrayDialog::RefreshTab() {
    for (const Ref<Toggle>& toggle : toggles_) {
        if (!toggle->node()->activeSelf() && checkToggleOpen(toggle)) toggle->node()->setActive(true);
    }
    layoutTabs();
}

// Sets both plan tabs on or off by two conditions, the plan being open and the function's tag
// being open. It has to run before UpdateInvestFund and UpdateInvestFinancing, which only hide, or
// it could bring back the tab of a plan that is fully received.
void PrayDialog::checkInvestOpen() {
    toggles_.at(TAB_FUND)->node()->setActive(InvestmentUtils::CheckInvestIsOpen(InvestmentLogic::InvestFund) &&
                                             DistributeUtils::CheckOpenTagByFunID(WELFARE_HALL_FUND, false));
    toggles_.at(TAB_FINANCING)
        ->node()
        ->setActive(InvestmentUtils::CheckInvestIsOpen(InvestmentLogic::InvestFinancing) &&
                    DistributeUtils::CheckOpenTagByFunID(WELFARE_HALL_FINANCING, false));
    layoutTabs();
}

void PrayDialog::UpdateInvestFund() {
    // Also before the plan's first state, which is no state to sell or pay from.
    if (!InvestmentLogic::instance || !InvestmentLogic::instance->IsAllReceived(InvestmentLogic::InvestFund)) return;
    toggles_.at(TAB_FUND)->node()->setActive(false);
    layoutTabs();
}

void PrayDialog::UpdateInvestFinancing() {
    if (!InvestmentLogic::instance || !InvestmentLogic::instance->IsAllReceived(InvestmentLogic::InvestFinancing)) {
        return;
    }
    toggles_.at(TAB_FINANCING)->node()->setActive(false);
    layoutTabs();
}

void PrayDialog::UpdateDailyInvestShowOrHide() {
    // Taken out of the list on each opening, after RefreshTab may have switched it on.
    toggles_.at(TAB_INVEST)->node()->setActive(false);
    layoutTabs();
}

void PrayDialog::CloseDialog() {
    back();
}

void PrayDialog::layoutTabs() {
    // Needed after any change of visibility, so that the grid places its tabs anew.
    fields->grid->Reposition();
}

void PrayDialog::proccessTabScroll() {
    curDescCount = 0;
    // Counts the visible children of the grid, so the tabs' visibility must be settled by now.
    // With 8 visible, 8 < 9 turns momentum off and the list springs back after each drag; with 9
    // or 10 the original momentum returns and the list stays where it was scrolled.
    for (const Ref<Node>& child : fields->grid->node()->children()) curDescCount += child->activeSelf() ? 1 : 0;
    fields->scrollView->momentum = curDescCount < DESC_SHOW_MAX_COUNT ? false : defaultScrollMoment;
    ScrollToTop();
}

void PrayDialog::ScrollToTop() {
    // Springs to the position captured in onUIReady, not to zero, so a layout with an offset keeps
    // it.
    const Ref<SpringPanel> spring = SpringPanel::Begin(
        fields->scrollView->node(), {_scrollViewInitLocalPos.x, _scrollViewInitLocalPos.y, 0}, SPRING_STRENGTH);
    // A later spring of the same view drops the listeners of the one before, so the slide-in that is owed is asked
    // for again on each until one arrives.
    if (isFirstOpen) spring->onFinished.connect(this, &PrayDialog::onFinishedScroll);
}

void PrayDialog::onScrollEnd() {
    if (curDescCount < DESC_SHOW_MAX_COUNT) ScrollToTop();
}

void PrayDialog::onFinishedScroll() {
    if (!isFirstOpen) return;
    // Cleared at once, so that later springs, such as those after a drag, do not replay the
    // slide-in.
    isFirstOpen = false;
    if (tabAnimationTimer == NO_TIMER) {
        tabAnimationTimer = GameMain::timerMgr->setTimeout({this, &PrayDialog::onTabAnimationStart}, SLIDE_IN_DELAY);
    }
}

void PrayDialog::onTabAnimationStart() {
    // The timer has fired, so its id is dropped to let a later opening schedule a new one.
    tabAnimationTimer = NO_TIMER;
    // The container returns from its parked place before the tabs move; the animation then works
    // on the toggles inside it.
    fields->tabLeft->setLocalPosition(tabAnimationContainerInitPos);
    tabAnimation_->ShowTabMove2(tabStartPos, TAB_INTERVAL, TAB_MOVE_TIME);
}

}  // namespace jade
