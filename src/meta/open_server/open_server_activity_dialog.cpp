/*
 * Runs the open-server dialog, whose tabs stand in a fixed order: the level race, then the open
 * rebates, then today's gift bags. Opening it builds the missing tabs, selects one according to
 * the module it was opened for, and then refreshes the red points. Selecting a tab closes the
 * panels shown before and turns the tab's position into a rebate id or a gift index. The toggle
 * list, the cloned tabs and the two id lists must therefore keep the same order. What has been
 * looked at is remembered in the rebate and gift logics, which the red points read.
 */
#include "meta/open_server/open_server_activity_dialog.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "meta/open_server/crazy_level_up_logic.h"
#include "meta/open_server/open_server_rebate_logic.h"
#include "meta/open_server/open_server_rebate_utils.h"
#include "meta/open_server/special_gift_bag_logic.h"
#include "meta/open_server/special_gift_bag_strings.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/label.h"

namespace jade {

JADE_FIELDS(OpenServerActivityFields, "OpenServerActivityDialog");

namespace {

constexpr auto RED_POINT = "imgredPoint";

// A tab has one label for its normal look and one for its selected look; both get the text, so it
// does not change on selection.
void label(const Ref<Node>& tab, const std::string& text) {
    for (const std::string_view path : {"labelTab", "selected/labelTab"}) tab->at<Label>(path)->setText(text);
}

// An expired or empty handle counts as not shown, as does a panel that is still in INIT or already
// CLOSED.
bool isShown(const Handle<CoreUI>& handle) {
    const Ref<CoreUI> panel = handle.lock();
    return panel && panel->state != UIState::INIT && panel->state != UIState::CLOSED;
}

}  // namespace

Ref<OpenServerActivityDialog> OpenServerActivityDialog::opened() {
    return UIMgr::GetOpenedDialog<OpenServerActivityDialog>(GameFunID::OPEN_SERVER_ACTIVITY);
}

void OpenServerActivityDialog::init() {
    DialogBase::init();
    originalFunID = GameFunID::OPEN_SERVER_ACTIVITY;
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
    disposesOnClose = true;
}

void OpenServerActivityDialog::onUIReady() {
    OpenServerActivityFields& f = *fields;
    // The list is filled afresh from the grid's own toggles. Its first entry is taken as the level
    // race's tab, and cloned tabs are appended later.
    toggleList.clear();
    for (const Ref<Node>& child : f.grid->node()->children()) {
        if (const Ref<Toggle> toggle = child->get<Toggle>()) toggleList.push_back(toggle);
    }
    tabLeft = make<Tabbar>(toggleList);
    useHeader(f.header);
    crazyLevelUpRedPoint = f.tabCrazy->node()->findDescendant(RED_POINT);
}

void OpenServerActivityDialog::updateActivityTab() {
    size_t rebates = 0, gifts = 0;
    // The gift bags' gate stands for the rebates too.
    if (DistributeLogic::IsOpen(GameFunID::OPEN_SERVER_ACTIVITY_GIFT_BAG)) {
        rebateIdList = OpenServerRebateLogic::instance->GetOpenedActivity();
        rebates = rebateIdList.size();
        giftIdList = SpecialGiftBagLogic::instance->GetTodayGift();
        gifts = giftIdList.size();
    }
    // The tab bar is emptied and given the known toggles again, so a repeated call does not add
    // them twice.
    tabLeft->ClearTab();
    for (const Ref<Toggle>& toggle : toggleList) tabLeft->AddTab(toggle);
    const Ref<Toggle>& first = fields->tabCrazy;
    // Only missing tabs are cloned. With 2 rebates and 3 gifts the first call makes 5, and a
    // second call with the same numbers makes none.
    while (objTabList.size() < rebates + gifts) {
        const Ref<Node> tab = first->node()->clone(fields->grid->node());
        tab->setLocalScale(Vec3(1));
        tab->setActive(true);
        tab->setName(first->node()->name() + "_" + toText(objTabList.size()));
        AddUISprites(tab);
        const Ref<Toggle> toggle = tab->get<Toggle>();
        tabLeft->AddTab(toggle);
        // Both lists grow together, so behind the single level-race tab the clone at objTabList[k]
        // has its toggle at toggleList[k + 1]. OnSelectTabLeft depends on this shift.
        toggleList.push_back(toggle);
        objTabList.push_back(tab);
    }
    using SpecialGiftBagStrings::STRING_GIFT_NAME;
    // Refilled from scratch below, so that entry j belongs to gift j of today's list.
    specialGiftRedPoint.clear();
    for (size_t k = 0; k < objTabList.size(); ++k) {
        if (k < rebates) {
            const RowList& rows = OpenServerRebateUtils::GetActivityInfos(rebateIdList[k]);
            label(objTabList[k], rows.empty() ? std::string{} : MyJson::GetString(rows.front(), "name"));
            continue;
        }
        specialGiftRedPoint.push_back(objTabList[k]->findDescendant(RED_POINT));
        // Beyond the numbered names a bag keeps the last one.
        const size_t name = gifts == 1 ? 0 : std::min(k - rebates + 1, STRING_GIFT_NAME.size() - 1);
        // A single bag takes name 0, while several take the names from 1 on: with 2 rebates and 3
        // gifts, k of 2, 3 and 4 gives names 1, 2 and 3.
        label(objTabList[k], STRING_GIFT_NAME[name]);
    }
    fields->grid->Reposition();
}

void OpenServerActivityDialog::onOpened() {
    updateActivityTab();
    CrazyLevelUpLogic& race = *CrazyLevelUpLogic::instance.lock();
    // Cleared before UpdateIconNotice, which would otherwise keep the reminder on for this flag
    // alone.
    race.isNeedNotice = false;
    race.UpdateIconNotice();
    if (const Ref<Toggle> first = firstTab()) tabLeft->SetSelectedItem(first);
    // The handler is attached after the first selection and then called once by hand, so the
    // starting panel opens whether or not SetSelectedItem reports a change.
    tabLeft->selectHandler = {this, &OpenServerActivityDialog::OnSelectTabLeft};
    OnSelectTabLeft(tabLeft->selectedItem);
    // Comes after the panel has been opened, because opening a rebate or a gift marks it as seen
    // and so affects its red point.
    UpdateAllNotice();
}

bool OpenServerActivityDialog::IsCrazyLevelUpSelected() const {
    return tabLeft && !toggleList.empty() && tabLeft->selectedItem == toggleList[0];
}

void OpenServerActivityDialog::OnSelectTabLeft(const Ref<Toggle>& toggle) {
    // Runs before the toggle is checked, so even a null or unknown toggle leaves no earlier panel
    // open.
    CloseAllPanel();
    const auto found = std::ranges::find(toggleList, toggle);
    if (!toggle || found == toggleList.end()) return;
    const auto position = static_cast<size_t>(found - toggleList.begin());
    if (position == 0) {
        DialogUtils::OpenPanel(GameFunID::OPEN_SERVER_ACTIVITY_CRAZY_LEVEL_UP, fields->frontpanel, this, Value(this));
        crazyLevelUpPanel = UIMgr::GetPanel(GameFunID::OPEN_SERVER_ACTIVITY_CRAZY_LEVEL_UP);
    } else if (position <= rebateCount()) {
        // Position 0 is the level race, so rebates start at 1. With 2 rebates, position 2 opens
        // rebateIdList[1], and position 3 gives gift 3 - 1 - 2 = 0.
        openOpenServerRebatePanel(rebateIdList[position - 1]);
    } else {
        const auto gift = static_cast<int>(position - 1 - rebateCount());
        if (isShown(specialGiftBagPanel)) DialogUtils::ClosePanel(specialGiftBagPanel.lock());
        DialogUtils::OpenPanel(GameFunID::OPEN_SERVER_ACTIVITY_GIFT_BAG, fields->frontpanel, nullptr,
                               Value(int64_t{gift}));
        specialGiftBagPanel = UIMgr::GetPanel(GameFunID::OPEN_SERVER_ACTIVITY_GIFT_BAG);
        // The mark must be set before the notices are refreshed, or the red point of the gift just
        // opened would stay lit.
        SpecialGiftBagLogic::instance->SetSpecialGiftOpen(gift, true);
        UpdateSpecialGiftNotice();
    }
}

size_t OpenServerActivityDialog::rebateCount() const {
    // Bounded by the tabs that exist, so that an index below this count is valid in both lists.
    return std::min(rebateIdList.size(), objTabList.size());
}

// Picks the starting tab from the module id the dialog was opened with. Null for the dragon's id
// leaves the tab bar's own selection as it is.
Ref<Toggle> OpenServerActivityDialog::firstTab() const {
    if (toggleList.empty()) return nullptr;
    switch (funID) {
        case GameFunID::OPEN_SERVER_ACTIVITY_DRAGON: return nullptr;
        case GameFunID::OPEN_SERVER_ACTIVITY_OPENSERVER_REBATE:
            // The first cloned tab, or the level race's when there is no clone.
            return toggleList.size() > 1 ? toggleList[1] : toggleList[0];
        case GameFunID::OPEN_SERVER_ACTIVITY_GIFT_BAG: {
            // Without a gift tab, the level race's.
            const size_t first = rebateCount() + 1;
            // Gift tabs follow the rebates: with 2 rebates the first gift is at index 3.
            return first < toggleList.size() ? toggleList[first] : toggleList[0];
        }
        default: return toggleList[0];
    }
}

void OpenServerActivityDialog::openOpenServerRebatePanel(int activityId) {
    if (activityId == -1) return;
    OpenServerRebateLogic& rebates = *OpenServerRebateLogic::instance.lock();
    const Value param(int64_t{activityId});
    switch (rebates.GetActivityPanelType(activityId)) {
        case OpenServerRebateLogic::PANEL_LADDER:
            DialogUtils::OpenPanel(GameFunID::OPEN_SERVER_ACTIVITY_OPENSERVER_REBATE, fields->frontpanel, this, param);
            openServerRebatePanel = UIMgr::GetPanel(GameFunID::OPEN_SERVER_ACTIVITY_OPENSERVER_REBATE);
            // Kept in the rebate logic and not in the dialog, so the panel still counts as seen
            // after the dialog has been disposed.
            rebates.panel1HasOpened = true;
            break;
        case OpenServerRebateLogic::PANEL_LIST:
            DialogUtils::OpenPanel(GameFunID::OPEN_SERVER_ACTIVITY_OPENSERVER_REBATE2, fields->frontpanel, this, param);
            openServerRebatePanel2 = UIMgr::GetPanel(GameFunID::OPEN_SERVER_ACTIVITY_OPENSERVER_REBATE2);
            rebates.panel2HasOpened = true;
            break;
        default: break;
    }
}

void OpenServerActivityDialog::CloseAllPanel() {
    for (const Handle<CoreUI>* panel :
         {&crazyLevelUpPanel, &specialGiftBagPanel, &openServerRebatePanel, &openServerRebatePanel2}) {
        if (isShown(*panel)) DialogUtils::ClosePanel(panel->lock());
    }
}

void OpenServerActivityDialog::UpdateAllNotice() {
    UpdateCrazyLevelUpNotice();
    UpdateOpenServerRebateNotice();
    UpdateSpecialGiftNotice();
}

void OpenServerActivityDialog::UpdateSpecialGiftNotice() {
    const SpecialGiftBagLogic& gifts = *SpecialGiftBagLogic::instance.lock();
    // All points go dark first, so one without a gift in today's list does not stay lit.
    for (const Ref<Node>& point : specialGiftRedPoint) point->setActive(false);
    for (size_t j = 0; j < std::min(giftIdList.size(), specialGiftRedPoint.size()); ++j) {
        specialGiftRedPoint[j]->setActive(gifts.CheckHaveBuy(giftIdList[j]) &&
                                          !gifts.IsSpecialGiftOpen(static_cast<int>(j)));
    }
}

void OpenServerActivityDialog::UpdateOpenServerRebateNotice() {
    const OpenServerRebateLogic& rebates = *OpenServerRebateLogic::instance.lock();
    for (size_t k = 0; k < rebateCount(); ++k) {
        const int id = rebateIdList[k];
        const int status = rebates.GetDayNoticeStatus(id);
        // A kind of panel not seen yet calls for a look while something is left to claim.
        bool unseen = false;
        switch (rebates.GetActivityPanelType(id)) {
            case OpenServerRebateLogic::PANEL_LADDER:
                unseen = !openServerRebatePanel && !rebates.panel1HasOpened;
                break;
            case OpenServerRebateLogic::PANEL_LIST: unseen = !openServerRebatePanel2 && !rebates.panel2HasOpened; break;
            default: break;
        }
        // Rebate tabs come first among the clones, so k serves both lists. CAN_GAIN lights the
        // point in any case; another status lights it only while the panel's kind is unseen, and
        // GAINED never does.
        objTabList[k]->findDescendant(RED_POINT)->setActive(status == OpenServerRebateLogic::CAN_GAIN ||
                                                            (unseen && status != OpenServerRebateLogic::GAINED));
    }
}

void OpenServerActivityDialog::UpdateCrazyLevelUpNotice() {
    if (crazyLevelUpRedPoint)
        crazyLevelUpRedPoint->setActive(CrazyLevelUpLogic::instance &&
                                        CrazyLevelUpLogic::instance->CheckHasAwardReceive());
}

void OpenServerActivityDialog::onClosed() {
    // Claims made and gifts opened in the dialog may have removed the last reason for the module
    // icon's reminder.
    if (CrazyLevelUpLogic::instance) CrazyLevelUpLogic::instance->UpdateIconNotice();
}

void OpenServerActivityDialog::onDisposed() {
    // The child panels are closed first, while the front panel that holds them is still there.
    CloseAllPanel();
    if (tabLeft) tabLeft->Dispose();
    tabLeft = nullptr;
    // With the list empty, IsCrazyLevelUpSelected returns false and a late reply no longer reaches
    // the panel through this dialog.
    toggleList.clear();
    objTabList.clear();
    specialGiftRedPoint.clear();
}

}  // namespace jade
