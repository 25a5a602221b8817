#include "growth/common/ride_dialog.h"

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "growth/common/ride_skill_learn_dialog.h"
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

constexpr float HEADER_RISE = 100, HEADER_SLIDE_SECONDS = 0.3f;
constexpr float TAB_OFFSET = 200, TAB_INTERVAL = 0.035f, TAB_MOVE_TIME = 0.33f;

/// The tab that a function id opens on: 0 the mount, 1 the wings, 2 the hallows, -1 none.
int tabOf(int funID) {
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

void RideDialog::init() {
    DialogBase::init();
    originalFunID = RIDE_BASE;
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
}

void RideDialog::onUIReady() {
    HotspotMgr::Instance().RegisterHotspot(GuideConst::RIDE_BTN_AUTO_UPGRAND, GuideStrings::RIDE_AUTO_UPGRAND_STEP_2,
                                           nullptr, GuideConst::POS_RIDE_AUTO_UPLEVEL_BTN,
                                           GuideConst::LAYER_TYPE_DIALOG, GuideConst::DIR_TYPE_BOTTOM_R);
    const std::vector<Ref<Toggle>> tabs{fields->togRide, fields->togWing, fields->togGodArms};
    mLeftTabbar_ = make<Tabbar>(tabs);
    mLeftTabbar_->selectHandler = {this, &RideDialog::onSelectTabLeft};
    tabAnimation_ = make<TabAnimation>(tabs);

    useHeader(fields->objHeaderPart);
    dialogHeaderAnim_ = make<SigleUIAnimation>(fields->objHeaderPart);
    dialogHeaderAnim_->endPos = fields->objHeaderPart->localPosition();
    dialogHeaderAnim_->startPos = dialogHeaderAnim_->endPos + Vec3(0, HEADER_RISE, 0);
    dialogHeaderAnim_->duration = HEADER_SLIDE_SECONDS;
    dialogHeaderAnim_->boxColliders = fields->objHeaderPart->getAllInChildren<HitArea>();

    PointerListener::of(fields->goCheckWingOpen)->onClick.connect(this, [] {
        DistributeLogic::IsOpen(WING_PANEL, true);
    });
    // TODO(hallows): a click on goCheckHallowOpen shows the "name" and "error" of GOD_ARMS's gate row, likewise.
    PointerListener::of(fields->btnTryClose)->onClick.set(this, &RideDialog::onBtnTryClose);
    PointerListener::of(fields->btnTryBack)->onClick.set(this, &RideDialog::onBtnTryBack);
}

void RideDialog::onOpened() {
    const Ref<WingLogic> wing = WingLogic::Instance.lock();
    const bool wingSeen = wing && WingLogic::CheckWingIsView();
    fields->togWing->node()->setActive(wingSeen);
    fields->goCheckWingOpen->setActive(wingSeen && !wing->CheckWingIsOpen());
    if (wing) wing->views.redPointsChecked.connect(whileOpen(&RideDialog::onRedPointsChecked));
    // TODO(hallows): show togGodArms by HallowsLogic's CheckHallowsIsView, with goCheckHallowOpen while
    // CheckHallowsIsOpen is false.
    fields->togGodArms->node()->setActive(false);
    fields->goCheckHallowOpen->setActive(false);
    if (const Ref<RideLogic> ride = RideLogic::instance.lock()) {
        ride->views.redPointsChecked.connect(whileOpen(&RideDialog::onRedPointsChecked));
    }

    const int tab = tabOf(funID);
    const Ref<Toggle> selected = tab < 0 ? nullptr : mLeftTabbar_->tabButtons()[tab];
    if (selected && selected->value()) {
        onSelectTabLeft(selected);
    } else if (selected) {
        mLeftTabbar_->SetSelectedItem(selected);
    }
    header->Show();
    if (GuideLogic::isRunning(GuideConst::GUIDE_TYPE_RIDE_AUTO_UPGRAND)) {
        GuideLogic::FinishStep(GuideConst::RIDE_MAIN_ICON, true, false);
    }
    onRedPointsChecked();
    // TODO(hallows): SetTabNotify(GOD_ARMS, HallowsLogic's isShowNotify).
    dialogHeaderAnim_->PlayMoveAnimation();
    tabAnimation_->ShowTabMove1(DIRECTION_TYPE::LEFT_TO_RIGHT, TAB_OFFSET, TAB_INTERVAL, TAB_MOVE_TIME);
}

void RideDialog::onRedPointsChecked() {
    if (const Ref<RideLogic> ride = RideLogic::instance.lock()) SetTabNotify(RIDE_PANEL, ride->isNotify);
    if (const Ref<WingLogic> wing = WingLogic::Instance.lock()) SetTabNotify(WING_PANEL, wing->isNotify);
}

void RideDialog::onSelectTabLeft(const Ref<Toggle>& toggle) {
    if (!toggle) return;
    fields->imgRideSelect->setActive(toggle == fields->togRide.get());
    fields->imgWingSelect->setActive(toggle == fields->togWing.get());
    fields->imgGodArmsSelect->setActive(toggle == fields->togGodArms.get());
    if (toggle == fields->togRide.get()) {
        ridePanel_ = UIMgr::OpenPanel<RidePanel>(RIDE_PANEL, fields->traFrontPanel, this, Value(funID));
    } else if (toggle == fields->togWing.get()) {
        wingDialog_ = UIMgr::OpenPanel<WingDialog>(WING_PANEL, fields->traFrontPanel, this, Value(funID));
    } else {
        // TODO(hallows): the hallows toggle opens GOD_ARMS as HallowsPanel without data.
        // TODO(hallows): before leaving the hallows for the mount or the wings, checkClearWishTip(toggle), which
        // waits for HallowsNoticeBlessTip when HallowsPanel's CheckShowClearWishTip says a bless would be cleared.
        return;
    }
    header->SetBtnQuestionActive(false);
    writeTabNames(toggle);
}

void RideDialog::writeTabNames(const Ref<Toggle>& selected) {
    const Ref<Toggle> tabs[] = {fields->togRide, fields->togWing, fields->togGodArms};
    for (size_t i = 0; i < std::size(tabs); ++i) {
        const char* format = tabs[i] == selected ? RideStrings::TAB_SELECTED : RideStrings::TAB_UNSELECTED;
        tabs[i]->node()->at<Label>("Label")->setText(formatText(format, RideStrings::TOGGLE_LEFT_NAME[i]));
        // The title names the system that the open tab grows.
        if (tabs[i] == selected) fields->txtTitle->setText(RideStrings::TOGGLE_LEFT_NAME[i]);
    }
}

void RideDialog::SetTabNotify(int tabFunID, bool isNotify) {
    if (!fields) return;
    switch (tabFunID) {
        case RIDE_PANEL:
            fields->goRideRedPoint->setActive(isNotify);
            if (ridePanel_ && ridePanel_->isOpened) ridePanel_->UpdatePanelRedPoints();
            break;
        case WING_PANEL:
            fields->goWingRedPoint->setActive(isNotify);
            if (const Ref<WingDialog> wing = wingDialog_.lock(); wing && wing->isOpened) wing->UpdatePanelRedPoints();
            break;
        case GOD_ARMS: fields->goHallowRedPoint->setActive(isNotify); break;
        default: return;
    }
    GameMain::evtMgr->dispatch(RideEvents::MSG_RIDE_REDPOINT_CHANGED, tabFunID);
}

int RideDialog::luaCheckClearWishTip(int lastIndex, int /*tabIndex*/, const Ref<Function>& /*luaCloseHandler*/,
                                     const Ref<Function>& /*continuerHandler*/) {
    constexpr int HALLOWS_TAB = 3;
    if (lastIndex != HALLOWS_TAB) return 0;
    // TODO(hallows): when the hallows tab is open and CheckShowClearWishTip says so: stop its automatic up-star, give
    // HallowsNoticeBlessTip the tab index and both handlers, open it with 2, and answer 3.
    return 0;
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
    for (const Ref<CoreUI>& tip : std::initializer_list<Ref<CoreUI>>{
             RideSkillLearnDialog::opened().as<CoreUI>(), GodMedicineTip::opened().as<CoreUI>(),
             DemonMedicineTip::opened().as<CoreUI>(), ItemGuideTips::opened().as<CoreUI>()}) {
        if (tip) tip->Close();
    }
    if (header) header->Hide();
    if (ridePanel_ && ridePanel_->isOpened) ridePanel_->Close();
    if (const Ref<WingDialog> wing = wingDialog_.lock(); wing && wing->isOpened) wing->Close();
    DialogOf<RideDialogFields>::Close();
}

}  // namespace jade
