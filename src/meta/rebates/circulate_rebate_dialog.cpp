/*
 * Runs the rebate hall: a column of tabs on the left and one panel at a time for the selected tab.
 * `onUIReady` builds a tab for each activity and a last one for the recharge rebate. `toggles` and
 * `redPoints` run in parallel, so one index finds a tab, its red point and its activity id.
 * `onOpened` shows the tabs of the open activities and selects one, and `onSelectTabLeft` opens
 * the matching panel. That panel is remembered in `circulateRebatePanel`, so that the next
 * selection or the disposal can close it.
 */
#include "meta/rebates/circulate_rebate_dialog.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "meta/rebates/circulate_rebate_logic.h"
#include "meta/rebates/rebate_recharge_logic.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/label.h"

namespace jade {

JADE_FIELDS(CirculateRebateDialogFields, "circulateRebateDialog");

namespace {

constexpr auto TAB_NAME = "tabRebate_{0}";

// The logic has to exist for as long as the dialog is in use; callers get a reference and have no
// null case to handle.
CirculateRebateLogic& logic() {
    return *CirculateRebateLogic::instance.lock();
}

}  // namespace

Ref<CirculateRebateDialog> CirculateRebateDialog::opened() {
    return UIMgr::GetOpenedDialog<CirculateRebateDialog>(GameFunID::REBATE_HALL);
}

void CirculateRebateDialog::init() {
    DialogBase::init();
    // A hall of its own on the backdrop, as every full-screen dialog is, and known as one to what would lie over it.
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
    disposesOnClose = true;
}

void CirculateRebateDialog::onUIReady() {
    CirculateRebateDialogFields& f = *fields;
    f.scrollView->setEnabled(false);
    circulateActCount = CirculateRebateUtils::GetActivityCount();
    // One tab for each activity of the table, and the recharge rebate's after them.
    for (int n = 1; n <= circulateActCount + 1; ++n) {
        // With four activities the loop makes `tabRebate_1` to `tabRebate_5`. The names count from
        // 1, but the lists count from 0.
        const Ref<Node> copy = f.tabRebate->node()->clone(f.tabLeftGrid->node());
        copy->setName(formatText(TAB_NAME, n));
        copy->setActive(true);
        AddUISprites(copy);
        toggles.push_back(copy->get<Toggle>());
        redPoints.push_back(copy->findDescendant("imgredPoint"));
    }
    // The last tab's index equals the number of activities: with four of them, indexes 0 to 3 are
    // activities and 4 is the recharge rebate. The logic's static copy has to stay equal to the
    // dialog's.
    rebateAndDragonToggleIndex = CirculateRebateLogic::rebateAndDragonToggleIndex = circulateActCount;
    setTabName(toggles.back(), SystemStrings::chongzhifanli);
    f.tabRebate->node()->setActive(false);
    tabLeft = make<Tabbar>(toggles, 0);
    // Connected after the tab bar is built, so its initial index 0 opens no panel; the first
    // selection is left to `resetTabSelect`.
    tabLeft->selectHandler = {this, &CirculateRebateDialog::onSelectTabLeft};
    useHeader(f.dialogheader);
}

// A tab carries its name twice, once for the normal and once for the selected look. A template
// that lacks one of the labels is accepted.
void CirculateRebateDialog::setTabName(const Ref<Toggle>& tab, const std::string& name) {
    for (const std::string_view path : {"txtName", "selected/txtName"}) {
        if (const Ref<Node> label = tab->node()->find(path)) label->get<Label>()->setText(name);
    }
}

// The tabs are shown and named before one is selected, because `resetTabSelect` ends by laying out
// the column and needs to know which tabs are visible.
void CirculateRebateDialog::onOpened() {
    refreshTabCirculateRebate();
    resetTabSelect();
    UpdateCirculateRebateNotice();
    UpdateRebateRedPoint();
    logic().setNewActivityNotice(false);
}

void CirculateRebateDialog::refreshTabCirculateRebate() {
    // Hides the activity tabs first, so that one whose activity has ended disappears. The loop
    // stops before the recharge tab, which stays visible.
    for (int i = 0; i < circulateActCount; ++i) toggles[static_cast<size_t>(i)]->node()->setActive(false);
    for (const int id : logic().GetOpenedActivity()) {
        const int index = CirculateRebateUtils::GetActivityIndex(id);
        // An index at or beyond the count would hit the recharge tab or run past the list.
        if (index >= circulateActCount) continue;
        const Ref<Toggle>& tab = toggles[static_cast<size_t>(index)];
        tab->node()->setActive(true);
        const RowList& rows = CirculateRebateUtils::GetActivityInfos(id);
        setTabName(tab, rows.empty() ? std::string{} : MyJson::GetString(rows.front(), "name"));
    }
}

// Selects the first open activity, or the recharge rebate when none is open. With four activities
// and the first open one at index 2, tab 2 is chosen; with none open, tab 4. The `std::min` keeps
// a larger index on the last tab.
void CirculateRebateDialog::resetTabSelect() {
    const std::vector<int> opened = logic().GetOpenedActivity();
    const int wanted = opened.empty() ? rebateAndDragonToggleIndex : CirculateRebateUtils::GetActivityIndex(opened[0]);
    const Ref<Toggle>& tab = toggles[static_cast<size_t>(std::min(wanted, rebateAndDragonToggleIndex))];
    // A tab that is on already reports nothing.
    if (tabLeft->selectedItem == tab && tab->value()) {
        // Selecting it again would leave the panel unopened, so the handler is called directly.
        onSelectTabLeft(tab);
    } else {
        tabLeft->SetSelectedItem(tab);
    }
    // Closes the gaps that the hidden tabs leave in the column.
    fields->tabLeftGrid->Reposition();
}

void CirculateRebateDialog::UpdateCirculateRebateNotice() {
    CirculateRebateLogic& rebates = logic();
    for (const int id : rebates.GetOpenedActivity()) {
        const int index = CirculateRebateUtils::GetActivityIndex(id);
        if (index >= circulateActCount) continue;
        // Status 2 lights the point and any other status turns it off. The node may be null,
        // because a tab template without "imgredPoint" still adds an entry to keep the indexes
        // aligned.
        if (const Ref<Node>& point = redPoints[static_cast<size_t>(index)])
            point->setActive(rebates.GetActivityNoticeStatus(id) == 2);
    }
}

void CirculateRebateDialog::UpdateRebateRedPoint() {
    const Ref<Node>& point = redPoints[static_cast<size_t>(rebateAndDragonToggleIndex)];
    // Point and logic flag are both cleared first and raised again only if an award is waiting, so
    // an early return leaves the two in agreement.
    if (point) point->setActive(false);
    logic().SetNoticeFromChargePanel(false);
    if (!RebateRechargeLogic::instance || !RebateRechargeLogic::instance->CheckHasAward()) return;
    logic().SetNoticeFromChargePanel(true);
    if (point) point->setActive(true);
}

void CirculateRebateDialog::onSelectTabLeft(const Ref<Toggle>& /*toggle*/) {
    // Comes before any check, so the old panel is gone even if the new tab opens none.
    CloseAllPanel();
    const int index = tabLeft->selectedIndex;
    const std::vector<int>& ids = CirculateRebateUtils::ACTIVITY_ID_LIST();
    // The tab count and the id list are separate sources, so the index is checked against both
    // before it is used.
    if (index >= 0 && index < circulateActCount && static_cast<size_t>(index) < ids.size()) {
        openSevenDayActivityPanel(ids[static_cast<size_t>(index)]);
    } else if (index == rebateAndDragonToggleIndex) {
        // The recharge rebate's tiers, drawn by the rebate-and-dragon cells.
        DialogUtils::OpenPanel(GameFunID::OPEN_SERVER_ACTIVITY_REBATE, fields->frontpanel, this);
        circulateRebatePanel = UIMgr::GetPanel(GameFunID::OPEN_SERVER_ACTIVITY_REBATE);
    }
}

void CirculateRebateDialog::openSevenDayActivityPanel(int activityId) {
    // An activity that has closed since the tabs were drawn, or one that fails the legality check,
    // leaves the panel area empty.
    if (logic().GetOpenStatus(activityId) != CirculateRebateLogic::STATUS_OPEN ||
        !CirculateRebateUtils::CheckIsLegal(activityId))
        return;
    // The activity id travels as the panel's data, as the same panel id serves every activity tab.
    DialogUtils::OpenPanel(GameFunID::CIRCULATE_REBATE, fields->frontpanel, this, Value(activityId));
    circulateRebatePanel = UIMgr::GetPanel(GameFunID::CIRCULATE_REBATE);
}

void CirculateRebateDialog::CloseAllPanel() {
    // Also one still on its way, which would otherwise open after the dialog or over the next tab.
    if (const Ref<CoreUI> panel = circulateRebatePanel.lock()) DialogUtils::ClosePanel(panel);
    // The handle is weak and the panel may already be gone; resetting it makes a second call
    // harmless.
    circulateRebatePanel.reset();
}

void CirculateRebateDialog::onDisposed() {
    CloseAllPanel();
    if (tabLeft) tabLeft->Dispose();
    tabLeft = nullptr;
    // `onUIReady` appends to these lists, so leftovers would shift every index if the interface
    // were built again.
    toggles.clear();
    redPoints.clear();
}

}  // namespace jade
