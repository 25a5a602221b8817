#include "hud/panels/main_bottom_right_panel.h"

#include "combat/auto/auto_fight_logic.h"
#include "combat/ui/skill_use_panel.h"
#include "core/events/common_event.h"
#include "hud/main/world_logic.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

constexpr int HOTSPOT_DELAY = 60;

}  // namespace

MainBottomRightPanel::MainBottomRightPanel()
    : icons_(DistributeLogic::mainToolDatas, DistributeLogic::toolFunIDs,
             -Vec2(MODULE_ICON_WIDTH, MODULE_ICON_HEIGHT) / 2.0f,
             {MODULE_ICON_WIDTH + MODULE_ICON_PADING_X, MODULE_ICON_HEIGHT + MODULE_ICON_PADING_Y}) {}

RowList MainBottomRightPanel::getModuleList() {
    return ModuleIconGroup::placedRows(DistributeLogic::DISTRIBUTE_FUNCTION_FIELD_MAINTOOL);
}

void MainBottomRightPanel::onUIReady() {
    ShowDefoutPanel();
    onTap(fields->btnOpenModuleIcons, {this, &MainBottomRightPanel::unfold});
    onTap(fields->btnCloseModuleIcons, {this, &MainBottomRightPanel::fold});
    onTap(fields->btnPackage, &onClickPackage);
    // The buttons swap when the auto fight reports its state, so a start that it refuses changes nothing.
    onTap(fields->btnStartAutoFight, {this, [] { AutoFightLogic::StartFight(0, true); }});
    onTap(fields->btnStopAutoFight, &AutoFightLogic::Stop);
}

void MainBottomRightPanel::onOpened() {
    listenWhileOpen(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, [this] { onDistributeChange(); });
    listenWhileOpen(CommonEvent::DISTRIBUTE_CHANGE_ONE, &MainBottomRightPanel::onOneDistributeChange);
    onDistributeChange();
}

void MainBottomRightPanel::delaySetPosition() {
    slide_ = placeSliding(Pivot::BottomRight);
    btnPackagePos = slide_->showPos() + Vec2(fields->btnPackage->localPosition());
}

void MainBottomRightPanel::ShowDefoutPanel() {
    fields->btnCloseModuleIcons->setActive(false);
    fields->btnOpenModuleIcons->setActive(true);
    SetAutoFightBtnState(false);
    fields->moduleIconContainer->setActive(false);
    fields->listTweenPosition->setFactor(0);
    fields->listTweenAlpha->setFactor(0);
}

void MainBottomRightPanel::SetAutoFightBtnState(bool isAutoFight) {
    fields->btnStartAutoFight->setActive(!isAutoFight);
    fields->btnStopAutoFight->setActive(isAutoFight);
}

void MainBottomRightPanel::initAllModuleIcon() {
    icons_.create(fields->moduleIconObject, &onClickModule);
    if (!std::exchange(isIconRenderInited_, true)) after(HOTSPOT_DELAY, &MainBottomRightPanel::registerHotspots);
}

void MainBottomRightPanel::onDistributeChange() {
    initAllModuleIcon();
    icons_.arrange();
    refreshRedPoints();
}

void MainBottomRightPanel::onOneDistributeChange(int funID) {
    icons_.redraw(funID);
    refreshRedPoints();
}

void MainBottomRightPanel::refreshRedPoints() {
    const Ref<DistributeData> bag = DistributeLogic::GetData(GameFunID::PACAKGE_BASE);
    fields->packageBtnRedPoint->setActive(bag && bag->IsShowNotify());
    fields->menuBtnRedPoint->setActive(icons_.wantsAttention());
}

void MainBottomRightPanel::registerHotspots() {
    // TODO(guides): register the nine hotspots of the menu buttons and of the mount, forge and skill icons.
    GameMain::evtMgr->dispatch(CommonEvent::ON_REGISTER_MAIN_BOTTOM_RIGHT_HOTSPOTS);
}

void MainBottomRightPanel::OpenBottomRightPanel(bool isOpenModuleIcons) {
    isOpenModuleIcons ? unfold() : fold();
}

void MainBottomRightPanel::unfold() {
    if (!WorldLogic::CheckOpenModuleIcon()) return;
    isMenuOpened = true;
    // TODO(guides): for a guide of type 3, 7 or 6, FinishStep("equip_", "skill_" or "ride_" +
    // "trans_to_main_icon_part", true, true).
    if (isOpen(WorldLogic::skillUsePanel)) WorldLogic::skillUsePanel->setDown(true);
    OpenModuleIcons();
}

void MainBottomRightPanel::fold() {
    isMenuOpened = false;
    // TODO(guides): for those guides, finish "..._trans_to_skill_use" once "..._dlg_close_button" is completed, and
    // CloseGuideHotspotPanel unless "..._main_icon" is.
    if (isOpen(WorldLogic::skillUsePanel)) WorldLogic::skillUsePanel->setDown(false);
    GameMain::evtMgr->dispatch(CommonEvent::ON_CLOSE_MAIN_BOTTOM_RIGHT_HOTSPOTS);
    CloseModuleIcons();
}

void MainBottomRightPanel::showModuleIcons(bool isShow) {
    if (!fields) return;
    fields->btnOpenModuleIcons->setActive(!isShow);
    fields->btnCloseModuleIcons->setActive(isShow);
    if (isShow) fields->moduleIconContainer->setActive(true);
    fields->listTweenPosition->play(isShow);
    fields->listTweenAlpha->play(isShow);
}

void MainBottomRightPanel::onClickModule(int funID) {
    DialogUtils::OpenDialog(funID);
}

void MainBottomRightPanel::onClickPackage() {
    if (!WorldLogic::CheckOpenModuleIcon()) return;
    DialogUtils::OpenDialog(GameFunID::PACAKGE_BASE, {}, true);
    GameMain::evtMgr->dispatch(CommonEvent::ON_CLICK_MAIN_BTN_PACKAGE);
}

}  // namespace jade
