#include "quests/guides/guide_hotspot_panel.h"

#include "core/events/common_event.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/hotspot_mgr.h"
#include "startup/loading/load_scene_panel.h"
#include "ui/framework/dialog_base.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/ui_root.h"

namespace jade {

namespace {

struct Pointing {
    Pivot aimedEdge;
    Pivot arrowPoint;
    /// How far the tip bobs.
    Vec3 slide;
};

/// The loading screen tells nobody when it goes, so the panel looks; it says when it comes.
constexpr int COVER_CHECK_MS = 100;

constexpr Vec3 TWEEN_CONTENT_LEFT_TO{-28, 0, 0};
constexpr Vec3 TWEEN_CONTENT_TOP_TO{0, -28, 0};
constexpr Vec3 TWEEN_CONTENT_RIGHT_TO{28, 0, 0};
constexpr Vec3 TWEEN_CONTENT_BOTTOM_TO{0, 28, 0};

constexpr std::array<Pointing, 4> POINTINGS{{{Pivot::Right, Pivot::Left, TWEEN_CONTENT_LEFT_TO},
                                             {Pivot::Bottom, Pivot::Top, TWEEN_CONTENT_TOP_TO},
                                             {Pivot::Left, Pivot::Right, TWEEN_CONTENT_RIGHT_TO},
                                             {Pivot::Top, Pivot::Bottom, TWEEN_CONTENT_BOTTOM_TO}}};

/// An index of POINTINGS and of the arrows, or past them.
size_t arrowOf(int dirType) {
    return static_cast<size_t>(dirType) / 2;
}

/// The close button of the dialog on top, for the steps that ask for it. It stands in the window's corner, which no
/// place from the middle of the screen finds in every window shape.
Ref<Widget> closeButtonFor(const Hotspot& spot) {
    using namespace GuideConst;
    const bool isClose = spot.id == DLG_CLOSE_BUTTON || spot.id == RIDE_DLG_CLOSE_BUTTON ||
                         spot.id == EQUIP_DLG_CLOSE_BUTTON || spot.id == SKILL_DLG_CLOSE_BUTTON;
    const auto& dialogs = UIMgr::linkedDialog();
    if (!isClose || dialogs.empty() || !dialogs.back()->header) return nullptr;
    const Ref<Node> button = dialogs.back()->header->closeButton();
    return button && button->activeInHierarchy() ? button->get<Widget>() : nullptr;
}

/// What a step points at, for the tips that may cover it: its button, or the window on top for a step placed in a
/// window by its place alone, as the BOSS window's 点击个人.
Ref<Node> pointedAt(const Hotspot& spot, const Ref<Widget>& target) {
    if (target) return target->node();
    const auto& dialogs = UIMgr::linkedDialog();
    if (spot.layerType != GuideConst::LAYER_TYPE_DIALOG || dialogs.empty() || !dialogs.back()->isOpened) return nullptr;
    return dialogs.back()->displayObject;
}

/// The middle of a button slid off the screen, as the task lines are with a folded tracker: their edge that the arrow
/// aims at stays at the screen's, over the bare map.
bool isOffTheScreen(const Widget& target) {
    const Ref<UIRoot> root = target.node()->getInParents<UIRoot>();
    if (!root) return false;
    const Vec3 middle = root->node()->toLocal(target.worldCenter());
    return !root->screenRect().contains({middle.x, middle.y});
}

}  // namespace

Pivot GuideHotspotPanel::aimedEdge(int dirType) {
    return arrowOf(dirType) < POINTINGS.size() ? POINTINGS[arrowOf(dirType)].aimedEdge : Pivot::Center;
}

void GuideHotspotPanel::init() {
    parentLayer = GAME_UILAYER::GameMessageUI;
    isNeedAtlas = true;
}

void GuideHotspotPanel::onOpened() {
    const Ref<Hotspot> spot = data.objectIf<Hotspot>();
    isUnderDialog_ = isFollowing_ = false;
    if (!spot) return;
    listenWhileOpen(CommonEvent::DIALOG_ONE_OPENED, [this] {
        isUnderDialog_ = true;
        refreshShown();
    });
    listenWhileOpen(CommonEvent::DIALOG_ALL_CLOSED, [this] {
        isUnderDialog_ = false;
        refreshShown();
    });
    listenWhileOpen(CommonEvent::LOADING_SCREEN_SHOWN, [this] { refreshShown(); });
    every(COVER_CHECK_MS, &GuideHotspotPanel::refreshShown);

    arrowOffset_ = showArrow(*spot);
    const Ref<Widget> target = spot->target ? spot->target.lock() : closeButtonFor(*spot);
    if (!target) return displayObject->setLocalPosition(spot->position);
    const Vec3 aim =
        spot->isUseOriTarget ? spot->targetOriWorldPos : HotspotMgr::GetTargetOriWorldPos(target, spot->dirType);
    displayObject->setPosition(aim - arrowOffset_);
    isFollowing_ = spot->target && !spot->isUseOriTarget;
}

void GuideHotspotPanel::followTarget(const Hotspot& spot, const Ref<Widget>& target) {
    // A button of the main screen may still be sliding out of the way of a talk, or back, when its guide opens.
    if (!isFollowing_) return;
    const Vec3 place = HotspotMgr::GetTargetOriWorldPos(target, spot.dirType) - arrowOffset_;
    if (displayObject->position() != place) displayObject->setPosition(place);
}

void GuideHotspotPanel::delaySetPosition() {
    const Ref<Hotspot> spot = data.objectIf<Hotspot>();
    const bool isInDialog = spot && spot->layerType == GuideConst::LAYER_TYPE_DIALOG;
    if (!isInDialog && UIMgr::HasDialogOpened()) isUnderDialog_ = true;
    refreshShown();
}

void GuideHotspotPanel::refreshShown() {
    const bool isLoading = LoadScenePanel::Instance && LoadScenePanel::Instance->isOpened();
    // A button taken off the screen, as the boss button is in a dungeon, or slid off it, leaves nothing to point at.
    const Ref<Hotspot> spot = data.objectIf<Hotspot>();
    const Ref<Widget> target = spot ? spot->target.lock() : nullptr;
    const bool isTargetHidden = target && (!target->node()->activeInHierarchy() || isOffTheScreen(*target));
    // A tip or popup opened over the target's window, as the sources of a missing stone over the forge, takes the taps
    // that the arrow asks for: the arrow would point through it.
    const Ref<Node> pointed = spot ? pointedAt(*spot, target) : nullptr;
    const bool isTargetCovered = pointed && UIMgr::CoversFromAbove(*pointed);
    const bool isShown = !isUnderDialog_ && !isLoading && !isTargetHidden && !isTargetCovered;
    if (isShown && target) followTarget(*spot, target);
    if (displayObject->activeSelf() != isShown) displayObject->setActive(isShown);
}

Vec3 GuideHotspotPanel::showArrow(const Hotspot& spot) {
    const size_t chosen = arrowOf(spot.dirType);
    const std::vector<Ref<Widget>>& arrows = spot.isSingle ? fields->singleArrows : fields->arrows;
    fields->goNormalPart->setActive(!spot.isSingle);
    fields->goSinglePart->setActive(spot.isSingle);
    for (size_t i = 0; i < arrows.size(); ++i) arrows[i]->node()->setActive(i == chosen);

    const bool hasArrow = chosen < POINTINGS.size();
    fields->txtContent->setText(spot.tips);
    fields->tweenContent->to = hasArrow ? POINTINGS[chosen].slide : Vec3();
    fields->tweenContent->restart();
    fields->tweenContent->node()->setLocalPosition({});
    if (!hasArrow) return {};
    return GetPivotWorldPosition(arrows[chosen], POINTINGS[chosen].arrowPoint) - displayObject->position();
}

void GuideHotspotPanel::onClosed() {
    fields->tweenContent->node()->setLocalPosition({});
}

}  // namespace jade
