/*
 * Builds the grid of activity icons from the feature gate's rows, folds it away and back, and
 * keeps two fixed buttons and a way out of a dungeon beside it. Opening the panel and the gate's
 * broad change events both end in onDistributeChange, which creates missing icons, has
 * ModuleIconGroup arrange them and sizes the mask from the extent that comes back. The hide flags
 * of the two fixed buttons live here, not in the gate, and are laid over each new arrangement.
 * Outside calls for counts, pictures and names find their icon by function id and pass over a
 * function that has none.
 */
#include "hud/panels/main_top_right_panel.h"

#include "meta/recharge/first_charge_tips.h"

#include "assets/data/my_json.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "hud/main/world_logic.h"
#include "hud/panels/main_top_right_notice_time.h"
#include "quests/guides/hotspot_mgr.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

constexpr int BOSS_HOTSPOT_DELAY_MS = 600;
constexpr Vec2 ICON_SIZE{MainTopRightPanel::MODULE_ICON_WIDTH, MainTopRightPanel::MODULE_ICON_HEIGHT};
constexpr Vec2 ICON_STEP{MainTopRightPanel::MODULE_ICON_WIDTH + MainTopRightPanel::MODULE_ICON_PADING_X,
                         MainTopRightPanel::MODULE_ICON_HEIGHT + MainTopRightPanel::MODULE_ICON_PADING_Y};

Action opens(int funID) {
    return unowned([funID] { DialogUtils::OpenDialog(funID); });
}

}  // namespace

// The group keeps references to the gate's row list and states, not copies, so each new pass over
// them sees what the gate holds by then. The first icon sits at the origin, and the others go left
// and down from it.
MainTopRightPanel::MainTopRightPanel()
    : icons_(DistributeLogic::mainActivityDatas, DistributeLogic::activeFunIDs, {}, ICON_STEP) {}

RowList MainTopRightPanel::getActivityList() {
    return ModuleIconGroup::placedRows(DistributeLogic::DISTRIBUTE_FUNCTION_FIELD_ACTIVITY);
}

void MainTopRightPanel::onUIReady() {
    onTap(fields->btnOpenActivityList, {this, [this] { ActivityIconList(true); }});
    onTap(fields->btnCloseActivityList, {this, [this] { ActivityIconList(false); }});
    onTap(fields->btnQuvarden, opens(GameFunID::QUVAR_DEN_BASE));
    onTap(fields->btnChallengeBoss, opens(GameFunID::CHALLENGE_BOSS_BASE));
    // The handler is looked up at the tap, so ShowDuplicateExitButton can replace it without
    // connecting the button again.
    onTap(fields->btnDuplicateExit, {this, [this] { clickDuplicateExitHandler_(); }});
    MainTopRightNoticeTime::Instance()->Init(fields->btnChallengeBoss);
    // The bubble may be offered while the icons still slide out; it goes where its icon comes to rest.
    fields->listTweenPosition->onFinished.connect(this, &MainTopRightPanel::placeFirstChargeTips);
    // Nothing is arranged yet, so zero rows keep the fold buttons and the mask off until the first
    // layout.
    setMask(0, 0);
}

void MainTopRightPanel::onOpened() {
    const auto redrawAll = [this] { onDistributeChange(); };
    listenWhileOpen(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, redrawAll);
    listenWhileOpen(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, redrawAll);
    // A change to one function redraws only its red point and glow; no icon moves, appears or
    // disappears here.
    listenWhileOpen(CommonEvent::DISTRIBUTE_CHANGE_ONE, [this](int funID) { icons_.redrawReminders(funID); });
    listenWhileOpen(CommonEvent::DISTRIBUTE_OPEN_TAG, &MainTopRightPanel::onOpenTag);
    onDistributeChange();
}

void MainTopRightPanel::delaySetPosition() {
    slide_ = placeSliding(Pivot::TopRight);
    slide_->onArrived.connect(this, &MainTopRightPanel::placeFirstChargeTips);
    using namespace GuideConst;
    HotspotMgr::Instance().RegisterHotspot(CHALLENGE_BOSS_EXIT, GuideStrings::CHALLENGE_BOSS_DREAMLANE_STEP_4,
                                           fields->btnDuplicateExit->get<Widget>(), {}, LAYER_TYPE_MAIN_SCENE,
                                           DIR_TYPE_RIGHT_DOWN, false, false, true);
    after(BOSS_HOTSPOT_DELAY_MS, [this] {
        HotspotMgr::Instance().RegisterHotspot(CHALLENGE_BOSS_MAIN_ICON, GuideStrings::CHALLENGE_BOSS_DREAMLANE_STEP_1,
                                               fields->btnChallengeBoss->get<Widget>(), {}, LAYER_TYPE_SCENE_TOP_RIGHT,
                                               DIR_TYPE_RIGHT_UP, true, false, true);
    });
}

// Runs at each full redraw and may be repeated, since create and adopt skip a function that
// already has an icon. The two adopted buttons get no click handler because onUIReady has already
// connected their taps.
void MainTopRightPanel::initAllActivityIcon() {
    icons_.create(fields->activityIconObject, &onClickActivity);
    icons_.adopt(GameFunID::QUVAR_DEN_BASE, fields->btnQuvarden);
    icons_.adopt(GameFunID::CHALLENGE_BOSS_BASE, fields->btnChallengeBoss);
}

void MainTopRightPanel::onDistributeChange() {
    initAllActivityIcon();
    // Until the gate has settled, features are still withdrawing the icons of events that are over.
    if (!DistributeLogic::instance->IsDelayCheckLoginOK()) return;

    const ModuleIconGroup::Extent extent = icons_.arrange();
    // Must follow arrange, which switches on the node of each listed function that is to show and
    // would otherwise undo a hide asked for through SetQuvardenAndBossBtnState.
    if (isHideQVB_) fields->btnQuvarden->setActive(false);
    if (isHideBoss_) fields->btnChallengeBoss->setActive(false);
    setMask(extent.rows, extent.lastColumn);
    fields->menuBtnRedPoint->setActive(icons_.wantsAttention());
    placeFirstChargeTips();
}

// Called after each layout, when the panel's slide arrives and when the fold tween ends, as each
// of these may move the icon the bubble belongs to. Without an open bubble it does nothing.
void MainTopRightPanel::placeFirstChargeTips() {
    const Ref<FirstChargeTips> tips = FirstChargeTips::opened();
    if (!tips) return;
    tips->setPosition();
    tips->refreshWeaponPos();
}

// The rectangle runs from the origin to the left and down. Four icons in one row give lastColumn 3
// and a width of 100 + 120 * 3 = 460 by a height of 100. With no rows the rectangle has no
// meaning, but the mask is then disabled.
void MainTopRightPanel::setMask(int rows, int lastColumn) {
    fields->foldButtons->setActive(rows > 0);
    fields->mask->setEnabled(rows > 0);
    fields->mask->setRect({-(ICON_SIZE + ICON_STEP * Vec2(lastColumn, rows - 1)), {}});
}

void MainTopRightPanel::ActivityIconList(bool isShow) {
    // Asking for the present state does nothing, so the event is not sent twice and the tweens do
    // not restart. The flag changes before the dispatch, so a listener that calls IsUnfold gets
    // the new state.
    if (!fields || isShow == isUnfold_) return;
    isUnfold_ = isShow;
    fields->btnOpenActivityList->setActive(!isShow);
    fields->btnCloseActivityList->setActive(isShow);
    GameMain::evtMgr->dispatch(CommonEvent::MAIN_TOP_RIGHT_PANEL_UNFOLD, isShow);
    fields->listTweenPosition->play(!isShow);
    fields->listTweenAlpha->play(!isShow);
}

void MainTopRightPanel::onOpenTag(int funID) {
    const int field = MyJson::GetInt(DistributeUtils::GetDistributeData(funID), "field");
    if (field == DistributeLogic::DISTRIBUTE_FUNCTION_FIELD_ACTIVITY) ActivityIconList(true);
}

// Exactly two values redirect the tap: the first is the id of the dialog to open, the second its
// parameter. So "7" and 2 open dialog 7 with 2. With any other number of values the function opens
// its own dialog.
void MainTopRightPanel::onClickActivity(int funID) {
    const ValueList redirection = WorldLogic::IsNeedParams(funID);
    if (redirection.size() != 2) return DialogUtils::OpenDialog(funID);
    DialogUtils::OpenDialog(parseNumber(redirection[0].toString()), redirection[1]);
}

// The flags remember the choice for the next onDistributeChange. For a function that is not open,
// neither its button nor its flag is touched.
void MainTopRightPanel::SetQuvardenAndBossBtnState(bool isActive) {
    if (!fields) return;
    if (DistributeLogic::IsOpen(GameFunID::QUVAR_DEN_BASE)) {
        fields->btnQuvarden->setActive(isActive);
        isHideQVB_ = !isActive;
    }
    if (DistributeLogic::IsOpen(GameFunID::CHALLENGE_BOSS_BASE)) {
        fields->btnChallengeBoss->setActive(isActive);
        isHideBoss_ = !isActive;
    }
}

void MainTopRightPanel::ShowDuplicateExitButton(Action handler) {
    clickDuplicateExitHandler_ = std::move(handler);
    fields->btnDuplicateExit->setActive(true);
}

void MainTopRightPanel::HideDuplicateExitButton() {
    clickDuplicateExitHandler_.reset();
    fields->btnDuplicateExit->setActive(false);
}

void MainTopRightPanel::RefreshDupNotifyCount(int funID, int count) {
    // A count replaces the function's earlier one. Counts of 3 and 2 from two functions show 5,
    // and a later 0 from the first brings that to 2. The shares are kept even when the dungeon
    // icon does not exist.
    DictDupNotify[funID] = count;
    int total = 0;
    for (const auto& entry : DictDupNotify) total += entry.second;
    if (const auto icon = icons_.find(GameFunID::DUPLICATE_BASE)) icon->RefreshRedPointCount(total);
}

void MainTopRightPanel::RefreshFightBossCount(int count) {
    const Ref<ModuleIconRender> icon = icons_.find(GameFunID::CHALLENGE_BOSS_BASE);
    // A count below 1 hides the red point. A higher one only writes the number, as
    // RefreshRedPointCount does not switch the point on.
    if (icon) count < 1 ? icon->ShowRedPoint(false) : icon->RefreshRedPointCount(count);
}

void MainTopRightPanel::ChangeModuleIcon(int funID, const std::string& iconRid) {
    if (const auto icon = icons_.find(funID)) icon->ChangeIocn(iconRid);
}

void MainTopRightPanel::ChangeModuleName(int funID, const std::string& name) {
    if (const auto icon = icons_.find(funID)) icon->ChangeName(name);
}

}  // namespace jade
