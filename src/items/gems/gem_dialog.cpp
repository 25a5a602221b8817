#include "items/gems/gem_dialog.h"

#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "items/gems/gem_info.h"
#include "items/gems/gem_logic.h"
#include "items/gems/gem_panel.h"
#include "meta/map_travel/map_travel_logic.h"
#include "meta/map_travel/map_travel_panel.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

using namespace GameFunID;

struct TabRow {
    int funID;
    /// Into `GemStrings::TOGGLE_LEFT_NAME`.
    int label;
    bool showsHelp;
};

/// In the order of the bar. Only the gem page has a help, which the dialog gives itself.
constexpr std::array<TabRow, GemDialog::TAB_COUNT> TABS{{
    {GEM_PANEL, 2, true},
    {MAP_TRAVEL_PANEL, 1, false},
    {SYNTHESIS_PANEL, 0, false},
    {FASHION_DRESS_COMBINE, 3, false},
}};

constexpr auto SELECTED_LABEL = "[f7fafb]{0}[-]";
constexpr auto OTHER_LABEL = "[5d6b9f]{0}[-]";
constexpr auto GROUND = "gem/gem_dialog_bg";
constexpr auto HELP_TITLE = "宝石";
constexpr auto HELP_TEXT =
    "1.每个装备部位只可镶嵌一种相对应类型的宝石。\n2.开启装备部位需要宝石总等级达到相应条件。\n"
    "3.每个装备部位的宝石开孔需要人物等级达到相应条件。\n";

int tabOfFunID(int funID) {
    for (size_t i = 0; i < TABS.size(); ++i) {
        if (TABS[i].funID == funID) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

Ref<GemDialog> GemDialog::opened() {
    return UIMgr::GetOpenedDialog<GemDialog>(GEM_BASE);
}

void GemDialog::OpenOnTab(int tabFunID) {
    // The gem tab's own id belongs to the forge's family: the window is opened by its own id and told the tab.
    DialogUtils::OpenDialog(GEM_BASE, tabFunID);
}

void GemDialog::init() {
    DialogBase::init();
    originalFunID = GEM_BASE;
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
}

void GemDialog::onUIReady() {
    showTexture(*fields->bg, GROUND);
    useHeader(fields->dialogHeader);
    toggles_ = {fields->tabGem, fields->tabMapTravel, fields->tabSynthesis, fields->tabCombine};
    labels_ = {fields->gemName, fields->mapTravelName, fields->synthesisName, fields->combineName};
    for (const Ref<Toggle>& toggle : toggles_) toggle->setStartsActive(false);
    tabLeft_ = make<Tabbar>(std::vector<Ref<Toggle>>(toggles_.begin(), toggles_.end()), 0);
    tabLeft_->selectHandler = {this, &GemDialog::onSelectTab};
    PointerListener::of(fields->btnQuestion)->onClick.set(this, &GemDialog::onHelp);
    header->KeepOwnHelp();
}

void GemDialog::onOpened() {
    const bool gemShown = DistributeLogic::IsView(GEM_PANEL);
    fields->tabGem->node()->setActive(gemShown);
    const Vec3 at = fields->tabCombine->node()->localPosition();
    fields->tabCombine->node()->setLocalPosition({at.x, gemShown ? COMBINE_TAB_Y : COMBINE_TAB_Y_WITHOUT_GEM, at.z});
    if (GemLogic::Instance) SetTabNotify(Tab::GEM, GemLogic::Instance->CheckNeedGemNotify());
    if (MapTravelLogic::instance) SetTabNotify(Tab::MAP_TRAVEL, MapTravelLogic::instance->CheckNeedMapTravelNotify());
    chooseFirstTab();
}

void GemDialog::reopen() {
    chooseFirstTab();
}

void GemDialog::chooseFirstTab() {
    int id = funID;
    // Opened by its own id, the window may be told the tab: the gem tab cannot be named by its id.
    if (id == GEM_BASE && data.isInteger() && tabOfFunID(data.as<int>()) >= 0) id = data.as<int>();
    if (id == GEM_BASE) id = SYNTHESIS_PANEL;
    const int tab = tabOfFunID(id);
    const Ref<Toggle> target = tab >= 0 ? toggles_[static_cast<size_t>(tab)] : tabLeft_->selectedItem;
    if (target) {
        if (target->value())
            onSelectTab(target);
        else
            tabLeft_->SetSelectedItem(target);
    }
    if (header) header->Show();
}

int GemDialog::indexOf(const Ref<Toggle>& toggle) const {
    for (size_t i = 0; i < toggles_.size(); ++i) {
        if (toggles_[i] == toggle) return static_cast<int>(i);
    }
    return -1;
}

Handle<CoreUI>& GemDialog::hosted(Tab tab) {
    switch (tab) {
        case Tab::GEM: return gemPanel;
        case Tab::MAP_TRAVEL: return mapTravelPanel;
        case Tab::SYNTHESIS: return synthesisPanel;
        default: return dressCombinePanel;
    }
}

void GemDialog::onSelectTab(const Ref<Toggle>& toggle) {
    const int index = indexOf(toggle);
    if (index < 0) {
        prevSelectTab_ = toggle;
        return;
    }
    const TabRow& row = TABS[static_cast<size_t>(index)];
    if (!DistributeLogic::IsOpen(row.funID, true)) {
        if (prevSelectTab_ && prevSelectTab_ != toggle) tabLeft_->SetSelectedItem(prevSelectTab_);
        return;
    }
    // The gem page is of another family than the rest, so nothing else closes it: each page closes the one before,
    // also one that is still loading, which would otherwise open over this one.
    const int previous = indexOf(prevSelectTab_);
    if (previous >= 0 && previous != index) {
        if (Handle<CoreUI>& before = hosted(static_cast<Tab>(previous))) DialogUtils::ClosePanel(before.lock());
    }
    DialogUtils::OpenPanel(row.funID, fields->frontpanel, this);
    selected_ = static_cast<Tab>(index);
    hosted(selected_) = UIMgr::GetPanel(row.funID);
    colourLabels(index);
    if (header) header->SetBtnQuestionActive(row.showsHelp);
    prevSelectTab_ = toggle;
}

void GemDialog::colourLabels(int selected) {
    for (size_t i = 0; i < labels_.size(); ++i) {
        if (!labels_[i]) continue;
        const char* name = GemStrings::TOGGLE_LEFT_NAME[static_cast<size_t>(TABS[i].label)];
        labels_[i]->setText(formatText(static_cast<int>(i) == selected ? SELECTED_LABEL : OTHER_LABEL, name));
    }
}

void GemDialog::SetTabNotify(Tab tab, bool flag) {
    switch (tab) {
        case Tab::GEM:
            if (!fields) return;
            fields->gemRedPoint->setActive(flag);
            if (const Ref<GemPanel> panel = gemPanel.as<GemPanel>(); panel && panel->isOpened) panel->UpdateGemPanel();
            break;
        case Tab::MAP_TRAVEL:
            if (!fields) return;
            fields->mapTravelRedPoint->setActive(flag);
            if (const Ref<MapTravelPanel> panel = mapTravelPanel.as<MapTravelPanel>(); panel && panel->isOpened)
                panel->UpdateMapTravelPanel();
            break;
        default: break;
    }
}

void GemDialog::onHelp() {
    if (const Ref<CoreUI> panel = gemPanel.lock(); panel && panel->isOpened)
        DialogHeader::showHelp(HELP_TITLE, HELP_TEXT);
}

void GemDialog::onClosed() {
    // Those still loading too: one would open after the window, even after a relogin, on a logic that has let go.
    for (Handle<CoreUI>* panel : {&gemPanel, &mapTravelPanel, &synthesisPanel, &dressCombinePanel}) {
        if (*panel) DialogUtils::ClosePanel(panel->lock());
    }
    if (header) header->Hide();
}

}  // namespace jade
