/*
 * Runs the corner with the foldable menu of module icons, the bag button and the auto fight
 * switch. Changes in which functions are open come in as events, which rebuild or redraw the icons
 * and then the red points. Opening and folding the menu do more than show it: unfold and fold
 * first settle the running guide's steps, then move the skill panel, and only then play the menu.
 * The guide's hotspots are registered once, some time after the icons are first created.
 */
#include "hud/panels/main_bottom_right_panel.h"

#include <utility>

#include "combat/auto/auto_fight_logic.h"
#include "combat/ui/skill_use_panel.h"
#include "core/events/common_event.h"
#include "hud/main/world_logic.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

constexpr int HOTSPOT_DELAY = 60;
/// Where a guide points when the icon is missing.
constexpr Vec3 POS_RIDE_ICON{520, -50, 0};
constexpr Vec3 POS_EQUIP_ICON{510, -175, 0};

}  // namespace

MainBottomRightPanel::MainBottomRightPanel()
    : icons_(DistributeLogic::mainToolDatas, DistributeLogic::toolFunIDs,
             -Vec2(MODULE_ICON_WIDTH, MODULE_ICON_HEIGHT) / 2.0f,
             {MODULE_ICON_WIDTH + MODULE_ICON_PADING_X, MODULE_ICON_HEIGHT + MODULE_ICON_PADING_Y}) {}

RowList MainBottomRightPanel::getModuleList() {
    return ModuleIconGroup::placedRows(DistributeLogic::DISTRIBUTE_FUNCTION_FIELD_MAINTOOL);
}

void MainBottomRightPanel::onUIReady() {
    // The menu starts folded and the auto fight off, whatever the layout was saved with.
    ShowDefoutPanel();
    onTap(fields->btnOpenModuleIcons, {this, &MainBottomRightPanel::unfold});
    onTap(fields->btnCloseModuleIcons, {this, [this] { fold(true); }});
    onTap(fields->btnPackage, &onClickPackage);
    // The buttons swap when the auto fight reports its state, so a start that it refuses changes nothing.
    onTap(fields->btnStartAutoFight, {this, [] { AutoFightLogic::StartFight(0, true); }});
    onTap(fields->btnStopAutoFight, &AutoFightLogic::Stop);
}

void MainBottomRightPanel::onOpened() {
    listenWhileOpen(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, [this] { onDistributeChange(); });
    // A change to one function redraws its icon in place; only a change to all creates and
    // arranges them.
    listenWhileOpen(CommonEvent::DISTRIBUTE_CHANGE_ONE, &MainBottomRightPanel::onOneDistributeChange);
    // The events tell only of later changes, so the first icons have to be made here.
    onDistributeChange();
}

void MainBottomRightPanel::delaySetPosition() {
    slide_ = placeSliding(Pivot::BottomRight);
    // The shown place is used, not where the node is now: a panel that opens under a dialog is
    // still hidden, and gained items fly to this point.
    btnPackagePos = slide_->showPos() + Vec2(fields->btnPackage->localPosition());
}

void MainBottomRightPanel::ShowDefoutPanel() {
    fields->btnCloseModuleIcons->setActive(false);
    fields->btnOpenModuleIcons->setActive(true);
    SetAutoFightBtnState(false);
    fields->moduleIconContainer->setActive(false);
    // Sets both tweens to their start without playing them, so that the first unfolding begins
    // from the folded look.
    fields->listTweenPosition->setFactor(0);
    fields->listTweenAlpha->setFactor(0);
}

void MainBottomRightPanel::SetAutoFightBtnState(bool isAutoFight) {
    fields->btnStartAutoFight->setActive(!isAutoFight);
    fields->btnStopAutoFight->setActive(isAutoFight);
}

void MainBottomRightPanel::initAllModuleIcon() {
    icons_.create(fields->moduleIconObject, &onClickModule);
    // This method runs at each full change; the exchange lets the registration be scheduled only
    // the first time.
    if (!std::exchange(isIconRenderInited_, true)) after(HOTSPOT_DELAY, &MainBottomRightPanel::registerHotspots);
}

void MainBottomRightPanel::onDistributeChange() {
    initAllModuleIcon();
    // Arranging and the red points both work on the icons, so these are created first.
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
    // While the menu is folded its icons are out of sight, so the menu button carries the point
    // for them.
    fields->menuBtnRedPoint->setActive(icons_.wantsAttention());
}

void MainBottomRightPanel::registerHotspots() {
    using namespace GuideConst;
    using namespace GuideStrings;
    // A missing target is registered as a null widget, along with the given position. Without one,
    // that position is zero.
    const auto mark = [](const char* id, const char* tips, const Ref<Node>& target, int layer, Vec3 position = {}) {
        HotspotMgr::Instance().RegisterHotspot(id, tips, target ? target->get<Widget>() : nullptr, position, layer,
                                               DIR_TYPE_RIGHT_DOWN);
    };
    const auto iconOf = [this](int funID) {
        const Ref<ModuleIconRender> icon = GetModuleIconRender(funID);
        return icon ? Ref<Node>(icon->node()) : nullptr;
    };
    const Ref<Node> open = fields->btnOpenModuleIcons, close = fields->btnCloseModuleIcons;
    // The ride, equipment and skill guides share the same two menu buttons, but each has ids of
    // its own, because a step's completion is looked up by its id.
    mark(RIDE_TRANS_TO_MAIN_ICON, STR_RIDE_UPLEVEL_STEP_1, open, LAYER_TYPE_SCENE_OTHER);
    mark(RIDE_TRANS_TO_SKILL_USE, TRANS_TO_SKILL_USE, close, LAYER_TYPE_SCENE_OTHER);
    mark(EQUIP_TRANS_TO_MAIN_ICON, TRANS_TO_MAIN_ICON, open, LAYER_TYPE_MAIN_SCENE);
    mark(EQUIP_TRANS_TO_SKILL_USE, TRANS_TO_SKILL_USE, close, LAYER_TYPE_MAIN_SCENE);
    mark(SKILL_TRANS_TO_MAIN_ICON, STR_SKILL_UPLEVEL_STEP_1, open, LAYER_TYPE_SCENE_OTHER);
    mark(SKILL_TRANS_TO_SKILL_USE, TRANS_TO_SKILL_USE, close, LAYER_TYPE_MAIN_SCENE);
    constexpr int ICONS = LAYER_TYPE_SCENE_BOTTOM_RIGHT;
    mark(RIDE_MAIN_ICON, RIDE_AUTO_UPGRAND_STEP_1, iconOf(GameFunID::RIDE_BASE), ICONS, POS_RIDE_ICON);
    mark(EQUIP_MAIN_ICON, EQUIP_EXTRANCTION_STEP_1, iconOf(GameFunID::EQUIP_BASE), ICONS, POS_EQUIP_ICON);
    mark(SKILL_MAIN_ICON, SKILL_AUTO_UPGRAND_STEP_1, iconOf(GameFunID::SKILL_PERSON), ICONS);
    // Sent last, so that listeners find all of the hotspots above registered.
    GameMain::evtMgr->dispatch(CommonEvent::ON_REGISTER_MAIN_BOTTOM_RIGHT_HOTSPOTS);
}

void MainBottomRightPanel::OpenBottomRightPanel(bool isOpenModuleIcons) {
    // Folding by code counts as not tapped, which decides what becomes of a running guide.
    isOpenModuleIcons ? unfold() : fold(false);
}

void MainBottomRightPanel::unfold() {
    // A refusal leaves everything as it was: the menu stays folded and the guide's step
    // unfinished.
    if (!WorldLogic::CheckOpenModuleIcon()) return;
    // Set before the guide's step is finished, so that whatever this sets off finds the menu
    // marked as open.
    isMenuOpened = true;
    if (const MenuGuideSteps* guide = GuideLogic::runningMenuGuide())
        GuideLogic::FinishStep(guide->openMenu, true, true);
    if (isOpen(WorldLogic::skillUsePanel)) WorldLogic::skillUsePanel->setDown(true);
    OpenModuleIcons();
}

void MainBottomRightPanel::fold(bool isTapped) {
    // The old state is kept because callers may fold a menu that is folded already, and that must
    // not start the guide again.
    const bool wasOpened = std::exchange(isMenuOpened, false);
    if (const MenuGuideSteps* guide = GuideLogic::runningMenuGuide()) {
        HotspotMgr& steps = HotspotMgr::Instance();
        // Folding counts as the closing step only after the guide's dialog has been closed; an
        // earlier fold leaves that step open.
        if (steps.IsHotspotCompleted(guide->closeDialog)) GuideLogic::FinishStep(guide->closeMenu, true, true);
        if (!steps.IsHotspotCompleted(guide->mainIcon)) {
            // The player who folds the menu before its icon turns the guide down. A dungeon, a boss or a new skill
            // that folds it away leads him back to the menu button instead, or the guide would be recorded as done
            // before he saw it.
            if (isTapped) {
                GuideLogic::CloseGuideHotspotPanel();
            } else if (wasOpened) {
                // The current ids are reset before the check, which then looks for a guide to run
                // afresh.
                steps.ResetCurIDs();
                GuideLogic::CheckAllGuide();
            }
        }
    }
    if (isOpen(WorldLogic::skillUsePanel)) WorldLogic::skillUsePanel->setDown(false);
    // Sent at each fold, even if the menu was not open.
    GameMain::evtMgr->dispatch(CommonEvent::ON_CLOSE_MAIN_BOTTOM_RIGHT_HOTSPOTS);
    CloseModuleIcons();
}

void MainBottomRightPanel::showModuleIcons(bool isShow) {
    // The layout may not be bound yet, and then there is nothing to switch.
    if (!fields) return;
    fields->btnOpenModuleIcons->setActive(!isShow);
    fields->btnCloseModuleIcons->setActive(isShow);
    // The container is switched on for unfolding but not off for folding, since the tweens still
    // have to play backwards on it.
    if (isShow) fields->moduleIconContainer->setActive(true);
    fields->listTweenPosition->play(isShow);
    fields->listTweenAlpha->play(isShow);
}

void MainBottomRightPanel::onClickModule(int funID) {
    DialogUtils::OpenDialog(funID);
}

void MainBottomRightPanel::onClickPackage() {
    // The bag answers to the same check as the menu, and when refused, the event below is not sent
    // either.
    if (!WorldLogic::CheckOpenModuleIcon()) return;
    DialogUtils::OpenDialog(GameFunID::PACAKGE_BASE, {}, true);
    GameMain::evtMgr->dispatch(CommonEvent::ON_CLICK_MAIN_BTN_PACKAGE);
}

}  // namespace jade
