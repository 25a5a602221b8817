/*
 * Frames the three map pages with a column of tabs and opens the page that belongs to the chosen
 * tab. The function id that opens the dialog picks the tab, and onSelectTabLeft turns the tab into
 * a page. Each page is a panel registered under an id of its own, so the dialog has to close them
 * itself when it is disposed.
 */
#include "world/map_dialog/map_dialog.h"

#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "hud/gate/distribute_logic.h"
#include "social/messages/message_logic.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/map_dialog/map_panel.h"
#include "world/map_dialog/out_of_sky_panel.h"
#include "world/map_dialog/world_map_panel.h"

namespace jade {
namespace {

/// The heavens in the feature gate.
constexpr int OUT_OF_SKY_FUNCTION = 5020000;
constexpr Vec3 SECOND_TAB{0, -246, 0};
constexpr Vec3 THIRD_TAB{0, -358, 0};
constexpr auto LEVEL_TOO_LOW_TEXT = SystemStrings::TRANSFER_TEXTS[15];

}  // namespace

void MapDialog::registerAll() {
    DialogUtils::Register<MapDialog>(GameFunID::MAP_DIALOG);
    DialogUtils::RegisterPanel<MapPanel>(GameFunID::LITTLE_MAP);
    DialogUtils::RegisterPanel<OutOfSkyPanel>(GameFunID::OUT_OF_SKY_PANEL);
    DialogUtils::RegisterPanel<WorldMapPanel>(GameFunID::WORLD_MAP_PANEL);
}

void MapDialog::CloseDialog() {
    if (const auto dialog = UIMgr::GetOpenedDialog(GameFunID::MAP_DIALOG)) dialog->closeAll();
}

bool MapDialog::mayFlyTo(int64_t mapID, int level) {
    // The level is tested first, so a hero below it sees just the level message and IsCanFly is
    // not asked.
    if (GameMain::playerInfo->level() >= level) return MapLogic::instance->IsCanFly(true, {}, mapID);
    MessageLogic::ShowErrorMessage(LEVEL_TOO_LOW_TEXT);
    return false;
}

void MapDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
    disposesOnClose = true;
}

void MapDialog::onUIReady() {
    useHeader(fields->header);
    tabLeft_ = make<Tabbar>(std::vector<Ref<Toggle>>{fields->tabWorld, fields->tabSky, fields->tabMap}, 0);
    tabLeft_->selectHandler = {this, &MapDialog::onSelectTabLeft};
}

void MapDialog::onOpened() {
    // Settles which tabs show, and where, before one of them is selected.
    onCheckTabView();
    if (funID == GameFunID::MAP_DIALOG || funID == GameFunID::WORLD_MAP_PANEL) {
        tabLeft_->SetSelectedItem(fields->tabWorld);
    }
    if (funID == GameFunID::OUT_OF_SKY_PANEL) tabLeft_->SetSelectedItem(fields->tabSky);
    if (funID == GameFunID::LITTLE_MAP) tabLeft_->SetSelectedItem(fields->tabMap);
    // Opens the page directly for whichever tab is now selected. An id that matches none of the
    // cases above keeps the tab that was selected before.
    onSelectTabLeft(tabLeft_->selectedItem);
    // The heavens' tab comes at the level that the hero may reach fighting on behind the dialog.
    listenWhileOpen(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, [this] { onCheckTabView(); });
}

void MapDialog::onDisposed() {
    // Goes through all three ids, as the hero may have turned to other tabs since the dialog
    // opened.
    for (const int page : {GameFunID::LITTLE_MAP, GameFunID::OUT_OF_SKY_PANEL, GameFunID::WORLD_MAP_PANEL}) {
        DialogUtils::ClosePanel(page);
    }
}

// Hiding the heavens' tab would leave a gap, so the small map's tab moves up from -358 to -246.
void MapDialog::onCheckTabView() {
    const bool showsSky = DistributeLogic::IsView(OUT_OF_SKY_FUNCTION);
    fields->tabSky->node()->setActive(showsSky);
    fields->tabMap->node()->setLocalPosition(showsSky ? THIRD_TAB : SECOND_TAB);
}

void MapDialog::onSelectTabLeft(const Ref<Toggle>& tab) {
    // Only the small map is handed the dialog's data, by which it can be told to choose the
    // monster of the hero's level.
    if (tab == fields->tabMap) return DialogUtils::OpenPanel(GameFunID::LITTLE_MAP, fields->front, this, data);
    const int page = tab == fields->tabSky ? GameFunID::OUT_OF_SKY_PANEL : GameFunID::WORLD_MAP_PANEL;
    DialogUtils::OpenPanel(page, fields->front, this);
}

}  // namespace jade
