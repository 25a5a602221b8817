/*
 * Shows the seven-day ranking as a column of tabs with the chosen tab's page beside it. onUIReady
 * builds the tabs, adding a copy of the third for the guild war, and fills lists of toggles,
 * status icons and red dots that share one position index. onOpened then draws each tab's status,
 * sets the dots and picks a tab, which leads to OnSelectTabLeft. That method swaps between a
 * race's panel and the forecast page. Race states come from SevenDayActivityLogic, which calls
 * back into UpdateSevenDayActivityNotice when a report arrives.
 */
#include "meta/seven_days/seven_day_activity_dialog.h"

#include <algorithm>

#include "core/constants/game_fun_id.h"
#include "meta/seven_days/seven_day_activity_logic.h"
#include "meta/seven_days/seven_day_activity_panel.h"
#include "meta/seven_days/seven_day_activity_strings.h"
#include "meta/seven_days/seven_day_activity_utils.h"
#include "ui/controls/sorted_arrangers.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/label.h"

namespace jade {

JADE_FIELDS(SevenDayActivityDialogFields, "sevenDayActivityDialog");

namespace {

using Utils = SevenDayActivityUtils;
using namespace SevenDayActivityStrings;

// Dereferences the handle unchecked, so the logic must be alive; onClosed tests the instance
// before it calls this.
SevenDayActivityLogic& logic() {
    return *SevenDayActivityLogic::instance.lock();
}

// A null panel counts as not open, so a failed lookup or an expired handle can be passed straight
// in.
bool isOpen(const Ref<CoreUI>& panel) {
    return panel && panel->state != UIState::INIT && panel->state != UIState::CLOSED &&
           panel->state != UIState::DISPOSED;
}

}  // namespace

Ref<SevenDayActivityDialog> SevenDayActivityDialog::opened() {
    return UIMgr::GetOpenedDialog<SevenDayActivityDialog>(GameFunID::SEVENDAY_ACTIVITY);
}

void SevenDayActivityDialog::init() {
    DialogBase::init();
    funID = GameFunID::SEVENDAY_ACTIVITY;
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
    disposesOnClose = true;
}

void SevenDayActivityDialog::onUIReady() {
    SevenDayActivityDialogFields& f = *fields;
    std::vector<Ref<Toggle>> found = f.scroll->node()->getAllInChildren<Toggle>();
    if (found.size() > COPIED_TAB) {
        // The guild war's tab is a copy of the third, and comes last.
        const Ref<Node> copy = found[COPIED_TAB]->node()->clone(found[COPIED_TAB]->node()->parent());
        AddUISprites(copy);
    }
    // Searched again so that the copy joins the list and gets a sort id, a name and a dot like the
    // others.
    toggle = f.scroll->node()->getAllInChildren<Toggle>();
    for (size_t position = 0; position < toggle.size(); ++position) {
        // The column reads 1, 2, 3, the guild war, then 4 to 7.
        const int order = position < 3 ? static_cast<int>(position) + 1 : static_cast<int>(position) + 2;
        toggle[position]->node()->getOrAdd<MyGridSortFields>()->id = order;
    }
    // With eight toggles the loop gives the ids 1, 2, 3, 5, 6, 7, 8, 9; the copy's 9 becomes 4
    // here, the gap left for it.
    if (!toggle.empty()) toggle.back()->node()->getOrAdd<MyGridSortFields>()->id = 4;
    initTabRenderField();
    tabLeft = make<Tabbar>(toggle);
    tabLeft->selectHandler = {this, &SevenDayActivityDialog::OnSelectTabLeft};
    // No help text belongs to the event.
    useHeader(f.dialogheader)->SetBtnQuestionActive(false);
    sevenDayActivityRedPoints.clear();
    for (const Ref<Toggle>& tab : toggle) sevenDayActivityRedPoints.push_back(tab->node()->at("imgredPoint"));
    if (!sevenDayActivityRedPoints.empty()) ImperialFightForeNoticeRedPoint = sevenDayActivityRedPoints.back();
    f.myGrid->Reposition();
    f.scroll->setEnabled(false);
}

void SevenDayActivityDialog::initTabRenderField() {
    tabStatusIcons.clear();
    for (size_t position = 0; position < toggle.size(); ++position) {
        const Ref<Node>& tab = toggle[position]->node();
        tabStatusIcons.push_back(tab->at<Sprite>("iconStatus"));
        // A position past the end of the names gets an empty text instead of reading beyond the
        // array.
        const char* name = position < ACTIVITY_TAB_NAME.size() ? ACTIVITY_TAB_NAME[position] : "";
        tab->at<Label>("txtName")->setText(name);
        tab->at<Label>("selected/txtName")->setText(name);
    }
}

void SevenDayActivityDialog::onOpened() {
    refreshSevenDayTabRender();
    UpdateSevenDayActivityNotice();
    setTabSelect();
    logic().TryRemoveMainIconRemind();
    if (header) header->Show();
}

void SevenDayActivityDialog::refreshSevenDayTabRender() {
    const SevenDayActivityLogic& event = logic();
    for (int index = 0; index < Utils::ACTIVITY_COUNT && static_cast<size_t>(index) < toggle.size(); ++index) {
        const int status = event.GetOpenStatus(index);
        // The status runs from 1 to 3 and the sprites from 0 to 2, so STATUS_ENDED (3) takes
        // sprite 2.
        tabStatusIcons[static_cast<size_t>(index)]->setSpriteName(TAB_STATUS_SPRITE[static_cast<size_t>(status - 1)]);
        toggle[static_cast<size_t>(index)]->node()->setActive(status != SevenDayActivityLogic::STATUS_NOT_OPEN);
    }
    // Must follow the loop, because the copy takes the sprite the loop has just given the third
    // tab. The guild war's tab is shown even when that race is not open.
    if (toggle.size() == TAB_COUNT) {
        tabStatusIcons.back()->setSpriteName(tabStatusIcons[COPIED_TAB]->spriteName());
        toggle.back()->node()->setActive(true);
    }
    fields->myGrid->Reposition();
}

void SevenDayActivityDialog::UpdateSevenDayActivityNotice() {
    SevenDayActivityLogic& event = logic();
    for (int index = 0; index < Utils::ACTIVITY_COUNT && static_cast<size_t>(index) < sevenDayActivityRedPoints.size();
         ++index) {
        sevenDayActivityRedPoints[static_cast<size_t>(index)]->setActive(event.NeedNotice(index));
    }
    // With fewer than eight tabs the last dot belongs to a race and was set by the loop, so it is
    // left alone.
    if (ImperialFightForeNoticeRedPoint && toggle.size() == TAB_COUNT)
        ImperialFightForeNoticeRedPoint->setActive(event.luaIsNeetRedPoint);
}

void SevenDayActivityDialog::setTabSelect() {
    SevenDayActivityLogic& event = logic();
    // GetOpenServerDay also stores the day it works out. On day 9 the clamp gives 7, so tab 6 is
    // tried; a race that is not open gives way to the last one in GetOpenedActivity's order.
    const int day = std::clamp(SevenDayActivityLogic::GetOpenServerDay(), 1, SevenDayActivityLogic::SEVEN_DAY);
    int tab = day - 1;
    if (event.GetOpenStatus(tab) == SevenDayActivityLogic::STATUS_NOT_OPEN) {
        const std::vector<int> opened = event.GetOpenedActivity();
        tab = opened.empty() ? 0 : opened.back();
    }
    if (static_cast<size_t>(tab) >= toggle.size()) return;
    const Ref<Toggle>& chosen = toggle[static_cast<size_t>(tab)];
    // Choosing the tab that is chosen already raises no change.
    if (tabLeft->selectedItem == chosen) return OnSelectTabLeft(chosen);
    tabLeft->SetSelectedItem(chosen);
}

void SevenDayActivityDialog::OnSelectTabLeft(const Ref<Toggle>& tog) {
    // The race panel is closed on every choice, even from one race to another, so the next one is
    // opened anew with its own type.
    closeActivityPanel();
    const bool isGuildWar = toggle.size() == TAB_COUNT && tog == toggle.back();
    if (!isGuildWar) {
        if (isOpen(UIMgr::GetPanel(IMPERIAL_FIGHT_FORE_NOTICE))) DialogUtils::ClosePanel(IMPERIAL_FIGHT_FORE_NOTICE);
    } else {
        return DialogUtils::OpenPanel(IMPERIAL_FIGHT_FORE_NOTICE, fields->frontpanel, this);
    }
    const auto found = std::ranges::find(toggle, tog);
    // A toggle that is not in the list falls back to the first position.
    const size_t position = found == toggle.end() ? 0 : static_cast<size_t>(found - toggle.begin());
    openSevenDayActivityPanel(position < Utils::ACTIVITY_DAY_TYPE.size() ? Utils::ACTIVITY_DAY_TYPE[position] : 0);
}

// The type travels as the panel's open parameter. The panel is looked up after opening, so that
// closeActivityPanel has a handle to it.
void SevenDayActivityDialog::openSevenDayActivityPanel(int type) {
    DialogUtils::OpenPanel(GameFunID::OPEN_SERVER_ACTIVITY_SEVENDAY_ACTIVITY, fields->frontpanel, this, Value(type));
    sevenDayActivityPanel =
        UIMgr::GetPanelByType<SevenDayActivityPanel>(GameFunID::OPEN_SERVER_ACTIVITY_SEVENDAY_ACTIVITY);
}

void SevenDayActivityDialog::closeActivityPanel() {
    // The handle does not keep the panel alive, so the lock may give null; isOpen then says no and
    // only the handle is reset.
    const Ref<SevenDayActivityPanel> panel = sevenDayActivityPanel.lock();
    if (isOpen(panel)) DialogUtils::ClosePanel(panel);
    sevenDayActivityPanel = nullptr;
}

void SevenDayActivityDialog::onClosed() {
    if (isOpen(UIMgr::GetPanel(IMPERIAL_FIGHT_FORE_NOTICE))) DialogUtils::ClosePanel(IMPERIAL_FIGHT_FORE_NOTICE);
    closeActivityPanel();
    if (header) header->Hide();
    // The main icon's reminder is worked out again on leaving, provided the logic still exists.
    if (SevenDayActivityLogic::instance) logic().UpdateNotice();
}

void SevenDayActivityDialog::onDisposed() {
    sevenDayActivityRedPoints.clear();
    ImperialFightForeNoticeRedPoint = nullptr;
    tabStatusIcons.clear();
    // The tab bar exists only once onUIReady has run, hence the test.
    if (tabLeft) tabLeft->Dispose();
    tabLeft = nullptr;
    toggle.clear();
}

}  // namespace jade
