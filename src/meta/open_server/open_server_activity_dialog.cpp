#include "meta/open_server/open_server_activity_dialog.h"

#include "core/constants/game_fun_id.h"
#include "meta/open_server/crazy_level_up_logic.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"

namespace jade {

JADE_FIELDS(OpenServerActivityFields, "OpenServerActivityDialog");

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
    toggleList.clear();
    for (const Ref<Node>& child : f.grid->node()->children()) {
        if (const Ref<Toggle> toggle = child->get<Toggle>()) toggleList.push_back(toggle);
    }
    tabLeft = make<Tabbar>(toggleList);
    useHeader(f.header);
    crazyLevelUpRedPoint = f.tabCrazy->node()->findDescendant("imgredPoint");
}

void OpenServerActivityDialog::updateActivityTab() {
    // The rebate and gift-bag tabs come after the level race's once those activities run in this client.
    tabLeft->ClearTab();
    for (const Ref<Toggle>& toggle : toggleList) tabLeft->AddTab(toggle);
    fields->grid->Reposition();
}

void OpenServerActivityDialog::onOpened() {
    updateActivityTab();
    CrazyLevelUpLogic& race = *CrazyLevelUpLogic::instance.lock();
    race.isNeedNotice = false;
    race.UpdateIconNotice();
    // Only the level race has a tab of its own here; any other id of the family starts there too.
    if (funID != GameFunID::OPEN_SERVER_ACTIVITY_DRAGON && !toggleList.empty()) tabLeft->SetSelectedItem(toggleList[0]);
    tabLeft->selectHandler = {this, &OpenServerActivityDialog::OnSelectTabLeft};
    OnSelectTabLeft(tabLeft->selectedItem);
    UpdateAllNotice();
}

bool OpenServerActivityDialog::IsCrazyLevelUpSelected() const {
    return tabLeft && !toggleList.empty() && tabLeft->selectedItem == toggleList[0];
}

void OpenServerActivityDialog::OnSelectTabLeft(const Ref<Toggle>& toggle) {
    CloseAllPanel();
    const auto found = std::ranges::find(toggleList, toggle);
    if (!toggle || found == toggleList.end()) return;
    if (found == toggleList.begin()) {
        DialogUtils::OpenPanel(GameFunID::OPEN_SERVER_ACTIVITY_CRAZY_LEVEL_UP, fields->frontpanel, this, Value(this));
        crazyLevelUpPanel = UIMgr::GetPanel(GameFunID::OPEN_SERVER_ACTIVITY_CRAZY_LEVEL_UP);
    }
}

void OpenServerActivityDialog::CloseAllPanel() {
    const Ref<CoreUI> panel = crazyLevelUpPanel.lock();
    if (panel && panel->state != UIState::INIT && panel->state != UIState::CLOSED) DialogUtils::ClosePanel(panel);
}

void OpenServerActivityDialog::UpdateAllNotice() {
    UpdateCrazyLevelUpNotice();
}

void OpenServerActivityDialog::UpdateCrazyLevelUpNotice() {
    if (crazyLevelUpRedPoint)
        crazyLevelUpRedPoint->setActive(CrazyLevelUpLogic::instance &&
                                        CrazyLevelUpLogic::instance->CheckHasAwardReceive());
}

void OpenServerActivityDialog::onClosed() {
    if (CrazyLevelUpLogic::instance) CrazyLevelUpLogic::instance->UpdateIconNotice();
}

void OpenServerActivityDialog::onDisposed() {
    CloseAllPanel();
    if (tabLeft) tabLeft->Dispose();
    tabLeft = nullptr;
    toggleList.clear();
}

}  // namespace jade
