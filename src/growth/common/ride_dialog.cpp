/*
 * Hosts three growth systems as tabs of one full-screen window and keeps the tab, the page and the
 * function id in agreement. Opening turns funID into a tab; a player's choice of tab first passes
 * the bless check, and only then does onSelectTabLeft open the page and rewrite the captions. When
 * a bless is at stake, the choice is parked in _selectToggle until the tip's handlers go on with
 * it or put the hallows tab back. Red points flow from the logic objects through SetTabNotify to
 * the tabs and to open pages. Closing takes the tips and the pages down before the window itself.
 */
#include "growth/common/ride_dialog.h"

#include <algorithm>
#include <array>

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "growth/common/ride_skill_learn_dialog.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/hallows/hallows_panel.h"
#include "growth/hallows/hallows_tips.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_logic.h"
#include "growth/mounts/ride_panel.h"
#include "growth/mounts/ride_strings.h"
#include "growth/pills/demon_medicine_tip.h"
#include "growth/pills/god_medicine_tip.h"
#include "growth/wings/wing_dialog.h"
#include "growth/wings/wing_logic.h"
#include "hud/gate/distribute_logic.h"
#include "items/panels/item_guide_tips.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "ui/controls/sigle_ui_animation.h"
#include "ui/controls/tab_animation.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/hit_area.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"

namespace jade {
namespace {

using namespace GameFunID;

// The header starts 100 units above its layout place and comes down in 0.3 seconds.
constexpr float HEADER_RISE = 100, HEADER_SLIDE_SECONDS = 0.3f;
constexpr float TAB_OFFSET = 200, TAB_INTERVAL = 0.035f, TAB_MOVE_TIME = 0.33f;

/// The tab that a function id opens on: 0 the mount, 1 the wings, 2 the hallows, -1 none.
int tabOf(int funID) {
    // These numbers index the tab bar's buttons, so they must follow the order of the toggles in
    // onUIReady. WING_SUCCINCT_PANEL, for example, gives 1, which is togWing.
    switch (funID) {
        case RIDE_BASE:
        case RIDE_PANEL:
        case RIDE_UNREAL_PANEL: return 0;
        case WING_PANEL:
        case WING_UNREAL_PANEL:
        case WING_SUCCINCT_PANEL: return 1;
        case GOD_ARMS: return 2;
        default: return -1;
    }
}

}  // namespace

Ref<RideDialog> RideDialog::opened() {
    return UIMgr::GetOpenedDialog<RideDialog>(RIDE_BASE);
}

void RideDialog::ShowsPage(int pageFunID) {
    // Only the id is changed here: no page opens and no tab moves. The next onOpened reads it to
    // choose the tab.
    if (const Ref<RideDialog> dialog = opened()) dialog->funID = pageFunID;
}

void RideDialog::init() {
    // The base's init runs first, so that the values set below are the ones that stand.
    DialogBase::init();
    originalFunID = RIDE_BASE;
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
}

void RideDialog::onUIReady() {
    HotspotMgr::Instance().RegisterHotspot(GuideConst::RIDE_BTN_AUTO_UPGRAND, GuideStrings::RIDE_AUTO_UPGRAND_STEP_2,
                                           nullptr, GuideConst::POS_RIDE_AUTO_UPLEVEL_BTN,
                                           GuideConst::LAYER_TYPE_DIALOG, GuideConst::DIR_TYPE_BOTTOM_R);
    // This order is shared by tabOf, by the array of default ids in onSelectTabLeft and by the
    // names in writeTabNames. A tab moved here has to move in all of them.
    const std::vector<Ref<Toggle>> tabs{fields->togRide, fields->togWing, fields->togGodArms};
    mLeftTabbar_ = make<Tabbar>(tabs);
    // The tab bar reports to the checking handler, not to onSelectTabLeft, so that leaving the
    // hallows can be held up by the tip.
    mLeftTabbar_->selectHandler = {this, &RideDialog::onSlectTabLeftBefore};
    tabAnimation_ = make<TabAnimation>(tabs);

    useHeader(fields->objHeaderPart);
    dialogHeaderAnim_ = make<SigleUIAnimation>(fields->objHeaderPart);
    // The end is the place from the layout, so it is read before anything moves the header; the
    // start is derived from it.
    dialogHeaderAnim_->endPos = fields->objHeaderPart->localPosition();
    dialogHeaderAnim_->startPos = dialogHeaderAnim_->endPos + Vec3(0, HEADER_RISE, 0);
    dialogHeaderAnim_->duration = HEADER_SLIDE_SECONDS;
    dialogHeaderAnim_->boxColliders = fields->objHeaderPart->getAllInChildren<HitArea>();

    // The covers were laid at the opening; the hero may have reached the tab's level behind the window since.
    PointerListener::of(fields->goCheckWingOpen)->onClick.connect(this, [this] {
        const Ref<WingLogic> wing = WingLogic::Instance.lock();
        if (wing && wing->CheckWingIsOpen()) return uncover(fields->goCheckWingOpen, fields->togWing);
        DistributeLogic::IsOpen(WING_PANEL, true);
    });
    PointerListener::of(fields->goCheckHallowOpen)->onClick.connect(this, [this] {
        const Ref<HallowsLogic> hallows = HallowsLogic::instance.lock();
        if (hallows && hallows->CheckHallowsIsOpen()) return uncover(fields->goCheckHallowOpen, fields->togGodArms);
        DistributeLogic::IsOpen(GOD_ARMS, true);
    });
    PointerListener::of(fields->btnTryClose)->onClick.set(this, &RideDialog::onBtnTryClose);
    PointerListener::of(fields->btnTryBack)->onClick.set(this, &RideDialog::onBtnTryBack);
}

void RideDialog::onOpened() {
    const Ref<WingLogic> wing = WingLogic::Instance.lock();
    // wingSeen is true only with a live logic object, which is what lets the cover's line below
    // use the pointer without a test of its own. A system in view but not yet open shows its tab
    // under the cover; one out of view shows neither. The hallows follow the same pattern.
    const bool wingSeen = wing && WingLogic::CheckWingIsView();
    fields->togWing->node()->setActive(wingSeen);
    fields->goCheckWingOpen->setActive(wingSeen && !wing->CheckWingIsOpen());
    if (wing) wing->views.redPointsChecked.connect(whileOpen(&RideDialog::onRedPointsChecked));
    const Ref<HallowsLogic> hallows = HallowsLogic::instance.lock();
    const bool hallowsSeen = hallows && HallowsLogic::CheckHallowsIsView();
    fields->togGodArms->node()->setActive(hallowsSeen);
    fields->goCheckHallowOpen->setActive(hallowsSeen && !hallows->CheckHallowsIsOpen());
    if (hallows) hallows->views.redPointsChecked.connect(whileOpen(&RideDialog::onRedPointsChecked));
    if (const Ref<RideLogic> ride = RideLogic::instance.lock()) {
        ride->views.redPointsChecked.connect(whileOpen(&RideDialog::onRedPointsChecked));
    }

    const int tab = tabOf(funID);
    // An id of no tab gives -1, which must not reach the index; the tab bar's choice is then left
    // as it is.
    const Ref<Toggle> selected = tab < 0 ? nullptr : mLeftTabbar_->tabButtons()[tab];
    // A toggle that is already on has its page opened directly, without a change of selection and
    // without the bless check.
    if (selected && selected->value()) {
        onSelectTabLeft(selected);
    } else if (selected) {
        mLeftTabbar_->SetSelectedItem(selected);
    }
    header->Show();
    if (GuideLogic::isRunning(GuideConst::GUIDE_TYPE_RIDE_AUTO_UPGRAND)) {
        GuideLogic::FinishStep(GuideConst::RIDE_MAIN_ICON, true, false);
    }
    // This comes after the choice of tab, so a page that is already open by now has its own red
    // points redrawn as well.
    onRedPointsChecked();
    dialogHeaderAnim_->PlayMoveAnimation();
    tabAnimation_->ShowTabMove1(DIRECTION_TYPE::LEFT_TO_RIGHT, TAB_OFFSET, TAB_INTERVAL, TAB_MOVE_TIME);
}

void RideDialog::uncover(const Ref<Node>& cover, const Ref<Toggle>& tab) {
    cover->setActive(false);
    mLeftTabbar_->SetSelectedItem(tab);
}

void RideDialog::onRedPointsChecked() {
    // A system whose logic object is gone is skipped, and its red point keeps its last state.
    if (const Ref<RideLogic> ride = RideLogic::instance.lock()) SetTabNotify(RIDE_PANEL, ride->isNotify);
    if (const Ref<WingLogic> wing = WingLogic::Instance.lock()) SetTabNotify(WING_PANEL, wing->isNotify);
    if (const Ref<HallowsLogic> hallows = HallowsLogic::instance.lock()) SetTabNotify(GOD_ARMS, hallows->isShowNotify);
}

void RideDialog::onSlectTabLeftBefore(const Ref<Toggle>& toggle) {
    // When the tip is raised, the page stays unopened here; onBlessTipCloseHandler opens it later,
    // if the player leaves.
    if (!checkClearWishTip(toggle)) onSelectTabLeft(toggle);
}

void RideDialog::onSelectTabLeft(const Ref<Toggle>& toggle) {
    if (!toggle) return;
    // An id within the chosen tab still names its page; one of another tab gives way to the tab's own.
    const int tab =
        static_cast<int>(std::ranges::find(mLeftTabbar_->tabButtons(), toggle) - mLeftTabbar_->tabButtons().begin());
    // With WING_UNREAL_PANEL and the wings' tab both sides are 1 and the id stays, so the panel is
    // handed that page. With GOD_ARMS and the wings' tab, 2 differs from 1 and the id becomes
    // WING_PANEL.
    if (tabOf(funID) != tab) funID = std::array{RIDE_PANEL, WING_PANEL, GOD_ARMS}.at(tab);
    fields->imgRideSelect->setActive(toggle == fields->togRide.get());
    fields->imgWingSelect->setActive(toggle == fields->togWing.get());
    fields->imgGodArmsSelect->setActive(toggle == fields->togGodArms.get());
    if (toggle == fields->togRide.get()) {
        ridePanel_ = UIMgr::OpenPanel<RidePanel>(RIDE_PANEL, fields->traFrontPanel, this, Value(funID));
    } else if (toggle == fields->togWing.get()) {
        wingDialog_ = UIMgr::OpenPanel<WingDialog>(WING_PANEL, fields->traFrontPanel, this, Value(funID));
    } else if (toggle == fields->togGodArms.get()) {
        hallowsPanel_ = UIMgr::OpenPanel<HallowsPanel>(GOD_ARMS, fields->traFrontPanel, this);
    } else {
        return;
    }
    // The finger stands where the mount's auto button is, and would point at the wings' or the hallows' own.
    if (toggle != fields->togRide.get() && GuideLogic::isRunning(GuideConst::GUIDE_TYPE_RIDE_AUTO_UPGRAND) &&
        !HotspotMgr::Instance().IsHotspotCompleted(GuideConst::RIDE_BTN_AUTO_UPGRAND)) {
        GuideLogic::CloseGuideHotspotPanel();
    }
    header->SetBtnQuestionActive(false);
    writeTabNames(toggle);
}

void RideDialog::writeTabNames(const Ref<Toggle>& selected) {
    // The index also picks the name from TOGGLE_LEFT_NAME, so another order would put a wrong
    // system on the tabs and in the title.
    const Ref<Toggle> tabs[] = {fields->togRide, fields->togWing, fields->togGodArms};
    for (size_t i = 0; i < std::size(tabs); ++i) {
        const char* format = tabs[i] == selected ? RideStrings::TAB_SELECTED : RideStrings::TAB_UNSELECTED;
        tabs[i]->node()->at<Label>("Label")->setText(formatText(format, RideStrings::TOGGLE_LEFT_NAME[i]));
        // The title names the system that the open tab grows.
        if (tabs[i] == selected) fields->txtTitle->setText(RideStrings::TOGGLE_LEFT_NAME[i]);
    }
}

void RideDialog::SetTabNotify(int tabFunID, bool isNotify) {
    // The method is public and may be called while there are no fields to draw on; such a call
    // sends no event either.
    if (!fields) return;
    switch (tabFunID) {
        case RIDE_PANEL:
            fields->goRideRedPoint->setActive(isNotify);
            if (ridePanel_ && ridePanel_->isOpened) ridePanel_->UpdatePanelRedPoints();
            break;
        case WING_PANEL:
            fields->goWingRedPoint->setActive(isNotify);
            // The wings' page is held by a Handle, so it is locked first and may be gone; the
            // mount's is a Ref that can outlive its opening, hence the isOpened test on both.
            if (const Ref<WingDialog> wing = wingDialog_.lock(); wing && wing->isOpened) wing->UpdatePanelRedPoints();
            break;
        case GOD_ARMS: fields->goHallowRedPoint->setActive(isNotify); break;
        default: return;
    }
    // Listeners hear of each call for a known tab, even when the flag is the same as before; an
    // unknown id has returned above.
    GameMain::evtMgr->dispatch(RideEvents::MSG_RIDE_REDPOINT_CHANGED, tabFunID);
}

Ref<HallowsPanel> RideDialog::hallowsAtStake() {
    const Ref<HallowsPanel> panel = hallowsPanel_.lock();
    if (!panel || !panel->isOpened || !panel->CheckShowClearWishTip()) return nullptr;
    // The automatic run is ended before the player has answered the tip, so it stays ended even if
    // they choose to remain.
    if (const Ref<HallowsLogic> hallows = HallowsLogic::instance.lock(); hallows && hallows->isAuto) {
        panel->OnBtnClickAutoUp();
    }
    return panel;
}

bool RideDialog::checkClearWishTip(const Ref<Toggle>& toggle) {
    // Stored before any test, because onBlessTipCloseHandler has no argument and learns the wanted
    // tab only from here.
    _selectToggle = toggle;
    // Choosing the hallows tab itself never asks, which also lets the selection be put back on it
    // without raising the tip again.
    if (toggle != fields->togRide.get() && toggle != fields->togWing.get()) return false;
    if (!hallowsAtStake()) return false;
    _beforeToggle = fields->togGodArms.get();
    const Ref<HallowsNoticeBlessTip> tip = HallowsNoticeBlessTip::Instance();
    tip->onBtnCloseClickHandler = {this, &RideDialog::onBlessTipCloseHandler};
    tip->onBtnContinueClickHandler = {this, &RideDialog::onBlessTipContinueHandler};
    tip->Open(Value(HallowsNoticeBlessTip::HALLOW_WISH));
    return true;
}

void RideDialog::onBlessTipCloseHandler() {
    const Ref<Toggle> toggle = _selectToggle.lock();
    if (!toggle) return;
    mLeftTabbar_->SetSelectedItem(toggle);
    // Calling onSelectTabLeft directly opens the page without another pass through the bless
    // check.
    onSelectTabLeft(toggle);
}

void RideDialog::onBlessTipContinueHandler() {
    // Only the selection has to go back: the hallows page was not replaced while the tip was
    // waiting.
    if (const Ref<Toggle> toggle = _beforeToggle.lock()) mLeftTabbar_->SetSelectedItem(toggle);
}

int RideDialog::luaCheckClearWishTip(int lastIndex, int tabIndex, const Ref<Function>& luaCloseHandler,
                                     const Ref<Function>& continuerHandler) {
    constexpr int HALLOWS_TAB = 3;
    // Script tabs count from 1, so the hallows are 3 here but 2 in tabOf. The index is tested
    // first because hallowsAtStake can stop the automatic run: a call with lastIndex 2 returns 0
    // and leaves that run alone.
    if (lastIndex != HALLOWS_TAB || !hallowsAtStake()) return 0;
    const Ref<HallowsNoticeBlessTip> tip = HallowsNoticeBlessTip::Instance();
    tip->tabIndex = tabIndex;
    tip->luaOnBtnCloseClickHandler = luaCloseHandler;
    tip->luaOnBtnContinueClickHandler = continuerHandler;
    tip->Open(Value(HallowsNoticeBlessTip::HALLOW_WISH));
    return HALLOWS_TAB;
}

void RideDialog::onBtnTryClose() {
    UIMgr::CloseDialog(this, true);
}

void RideDialog::onBtnTryBack() {
    UIMgr::CloseDialog(this, false);
}

void RideDialog::Close() {
    if (GuideLogic::isRunning(GuideConst::GUIDE_TYPE_RIDE_AUTO_UPGRAND)) {
        GuideLogic::FinishStep(GuideConst::RIDE_DLG_CLOSE_BUTTON, true, false);
    }
    // Each of these lookups may give null for a tip that is not open, so the loop tests every
    // entry before closing it.
    for (const Ref<CoreUI>& tip : std::initializer_list<Ref<CoreUI>>{
             RideSkillLearnDialog::opened().as<CoreUI>(), GodMedicineTip::opened().as<CoreUI>(),
             DemonMedicineTip::opened().as<CoreUI>(), ItemGuideTips::opened().as<CoreUI>()}) {
        if (tip) tip->Close();
    }
    if (header) header->Hide();
    // Also a page still on its way, which would otherwise open after the dialog, even after a relogin.
    if (ridePanel_) ridePanel_->Close();
    if (const Ref<WingDialog> wing = wingDialog_.lock()) wing->Close();
    if (const Ref<HallowsPanel> hallows = hallowsPanel_.lock()) hallows->Close();
    if (const Ref<HallowsNoticeBlessTip> tip = HallowsNoticeBlessTip::opened()) {
        // Its close answer would open a tab of this closing dialog.
        tip->onBtnCloseClickHandler = {};
        tip->Close();
    }
    // The base closes last, once the tips, the header and the pages have been dealt with.
    DialogOf<RideDialogFields>::Close();
}

}  // namespace jade
