/*
 * Places the parts of the main screen and moves them when a dialog opens or the window changes its
 * shape. DialogSlide holds a shown and a hidden place and slides its node between them on the
 * dialog events. ScreenPin compares its screen point in each update and hands a change to the
 * node's DialogSlide, if it has one, so that both places move together.
 */
#include "hud/panels/hud_panel.h"

#include <utility>

#include "core/events/common_event.h"
#include "core/game_config.h"
#include "core/map/map_id_const.h"
#include "core/web_param.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tween.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

constexpr float SLIDE_SECONDS = 0.25f;

}  // namespace

Vec2 screenEdge(Pivot point) {
    const Vec2 half(GameConfig::PIXEL_WIDTH / 2, GameConfig::PIXEL_HEIGHT / 2);
    // Turns an offset of 0 to 1 into -1 to 1 from the centre: bottom right, (1, 0), becomes (1,
    // -1), which on 1280 by 720 at scale 1 is (640, -360).
    return (pivotOffset(point) * 2.0f - 1.0f) * half / GameConfig::REAL_UI_SCALE;
}

int64_t currentMapID() {
    return MapLogic::instance ? MapLogic::instance->pMapID() : 0;
}

bool isAwayFromHome() {
    const int64_t map = currentMapID();
    return WebParam::isRemoted() || map == MapIDConst::ARENA_MAP || map == MapIDConst::SINGLE_CROSSBATTLE_MAP;
}

void onTap(const Ref<Node>& node, const Action& handler) {
    PointerListener::of(node)->onClick.connect(unowned([handler] { handler(); }));
}

Ref<DialogSlide> DialogSlide::put(const Ref<Node>& node, Vec2 shownAt, Vec2 away) {
    const Ref<DialogSlide> self = node->getOrAdd<DialogSlide>();
    self->showPos_ = shownAt;
    self->hidePos_ = shownAt + away;
    // A slide still under way would carry the node on to its old goal.
    Tween::stop(self->slide_);
    node->setLocalPosition(self->goal());
    return self;
}

void DialogSlide::awake() {
    // The events tell only of changes, so a node made under an open dialog has to start hidden.
    isAway_ = UIMgr::HasDialogOpened();
    GameMain::evtMgr->listen(CommonEvent::DIALOG_ONE_OPENED, this, [this] { slide(true); });
    GameMain::evtMgr->listen(CommonEvent::DIALOG_ALL_CLOSED, this, [this] { slide(false); });
}

void DialogSlide::slide(bool isAway) {
    isAway_ = isAway;
    Tween::stop(slide_);
    const auto arrive = [this] {
        // Cleared first, so that a listener to onArrived finds isMoving() false.
        slide_.reset();
        onArrived();
    };
    slide_ = Tween::move(node(), goal(), SLIDE_SECONDS)->onComplete({this, arrive});
}

void DialogSlide::shift(Vec2 step) {
    showPos_ += step;
    hidePos_ += step;
    // The slide starts anew from where the node is, with its full time, towards the moved goal.
    if (slide_) return slide(isAway_);
    node()->setLocalPosition(goal());
    // What stands beside the node, as the first-recharge bubble under its icon, takes its place on an arrival.
    onArrived();
}

Vec3 DialogSlide::goal() const {
    return {isAway_ ? hidePos_ : showPos_, node()->localPosition().z};
}

Ref<ScreenPin> ScreenPin::put(const Ref<Node>& node, Pivot point) {
    const Ref<ScreenPin> self = node->getOrAdd<ScreenPin>();
    self->point_ = point;
    self->edge_ = screenEdge(point);
    return self;
}

void ScreenPin::update() {
    const Vec2 edge = screenEdge(point_);
    if (edge == edge_) return;
    // Stores the new point while taking the difference, so the next update finds nothing to do. If
    // the right edge goes from 640 to 700, the node moves by 60.
    const Vec2 step = edge - std::exchange(edge_, edge);
    // Moving just the node would leave the two stored places behind, and the next slide would undo
    // the move.
    if (const Ref<DialogSlide> slide = node()->get<DialogSlide>()) {
        slide->shift(step);
    } else {
        node()->setLocalPosition(node()->localPosition() + Vec3(step, 0));
    }
    onMoved();
}

}  // namespace jade
