/*
 * Scrolls a panel by moving its node away from a home position and shifting its clip the opposite
 * way, so that the window seems to stand still. Drags, wheel turns, momentum, scroll bars and
 * calls from code all move it through `setOffset`, which does both at once. `lateUpdate` advances
 * the motion under way, notices any change of the offset, refreshes the bars and reports when
 * everything has come to rest. A `SpringPanel` moves the node by itself, so the layout stage sets
 * the clip once more.
 */
#include "widgets/controls/scroll_view.h"

#include "engine/base/scope.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/spring_panel.h"
#include "widgets/panel.h"
#include "widgets/widget.h"

namespace jade {
namespace {

constexpr float UNITS_PER_NOTCH = 240;
/// The share of the pointer's way that the content follows beyond an edge.
constexpr float OVERSCROLL_GIVE = 0.5f;
constexpr float RETURN_STRENGTH = 13;
/// Less than this is no overhang and no way to go.
constexpr float TINY_DISTANCE = 0.5f;
constexpr float RESTING_SPEED = 12;

// Rates at which something dies away, per second.
constexpr float GLIDE_FRICTION = 4;
constexpr float OVERSCROLL_FRICTION = 30;
constexpr float WHEEL_RATE = 18;
constexpr float SPEED_SMOOTHING = 25;

// The share that is left after this time. Being exponential, it gives the same result for two
// short frames as for one long one: at a rate of 4, a quarter of a second leaves about 0.37.
float remaining(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

Ref<Panel> ScrollView::panel() const {
    return &*panel_;
}

Rect ScrollView::bounds() const {
    return widgetBounds(node(), node()).value_or(Rect());
}

// Going to the end moves the content left but up, so x falls from start to end while y rises;
// hence the opposite order in the vertical twin. On an axis that `movement` locks both limits are
// equal, and the answer is no.
bool ScrollView::shouldMoveHorizontally() const {
    const Range limits = range();
    return limits.start.x - limits.end.x > TINY_DISTANCE;
}

bool ScrollView::shouldMoveVertically() const {
    const Range limits = range();
    return limits.end.y - limits.start.y > TINY_DISTANCE;
}

void ScrollView::placeAt(Vec2 localPosition) {
    // Momentum or a spring left running would carry the content off from its new home.
    stop();
    home_ = localPosition;
    setOffset({});
}

void ScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    stop();
    const Range limits = range();
    const Vec2 amount = glm::clamp(Vec2(std::isnan(x) ? 0 : x, std::isnan(y) ? 0 : y), 0.0f, 1.0f);
    setOffset(glm::mix(limits.start, limits.end, amount));
    // A drag under way goes on from here instead of jumping back to its old pull. Since
    // `shownOffset_` is brought up to date as well, `followPosition` sees no change and cannot
    // refresh the bars against `updateScrollbars`; `moved_` still gets the move reported.
    pull_ = lastPull_ = shownOffset_ = offset();
    moved_ = true;
    refreshValues(updateScrollbars);
}

void ScrollView::Scroll(float notches) {
    const Vec2 forward = movement == Movement::Horizontal ? Vec2(1, 0) : Vec2(0, -1);
    // Turns add up until `turnWheel` has used them, and 0 notches cancels what is left. Two
    // notches at a factor of 0.5 ask for 240 units.
    wheelLeft_ = notches == 0 ? Vec2() : wheelLeft_ + forward * notches * scrollWheelFactor * UNITS_PER_NOTCH;
}

void ScrollView::InvalidateBounds() {
    refreshValues(true);
}

void ScrollView::restrictWithinBounds(bool instant) {
    const Vec2 inside = range().clamp(offset());
    if (glm::distance(inside, offset()) < TINY_DISTANCE) return;
    if (instant) {
        stop();
        setOffset(inside);
    } else {
        // The spring works in the parent's space, so home is added to the offset. It takes its
        // time, whereas the instant way is done on return.
        SpringPanel::Begin(node(), {home_ + inside, node()->localPosition().z}, RETURN_STRENGTH);
    }
}

void ScrollView::stop() {
    currentMomentum = wheelLeft_ = {};
    // The spring is disabled and not removed, which is why `isSpringing` asks whether it is
    // enabled.
    if (const Ref<SpringPanel> spring = node()->get<SpringPanel>()) spring->setEnabled(false);
}

Ref<ProgressBar> ScrollView::horizontalScrollBar() const {
    return bars_[0];
}

Ref<ProgressBar> ScrollView::verticalScrollBar() const {
    return bars_[1];
}

void ScrollView::setScrollBars(const Ref<ProgressBar>& horizontal, const Ref<ProgressBar>& vertical) {
    // The old bars are let go first; otherwise they would still scroll the view, and a bar that is
    // set again would be connected twice.
    for (const Handle<ProgressBar>& bar : bars_) {
        if (bar) bar->onChange.disconnectAll(this);
    }
    bars_[0] = horizontal;
    bars_[1] = vertical;
    listenToBars();
}

/// A press catches content that glides. It leaves a spring alone, so that a tap cannot strand a view between pages.
void ScrollView::pressed(bool down) {
    if (!down || currentMomentum == Vec2()) return;
    currentMomentum = {};
    if (restrictWithinPanel) restrictWithinBounds(false);
}

void ScrollView::dragStarted() {
    if (!canDrag()) return;
    stop();
    dragging_ = true;
    const Vec2 inside = restrictWithinPanel ? range().clamp(offset()) : offset();
    // The reverse of the damping in `dragged`: content caught 20 units beyond an edge stands for a
    // pull of 40. Starting from the bare offset would make it jump at the first move.
    pull_ = lastPull_ = inside + (offset() - inside) / OVERSCROLL_GIVE;
    // A wheel turn has already announced its start. The drag takes that over, so listeners get one
    // start and one finish for both.
    if (!std::exchange(wheeling_, false)) beginDrag();
}

void ScrollView::dragged(Vec2 delta) {
    if (!dragging_) return;
    const Vec2 pointer = Pointer::lastEventPosition();
    // Both points are converted with the node where it is now, so its own movement does not count
    // as the pointer's.
    pull_ += (Pointer::toLocal(*node(), pointer) - Pointer::toLocal(*node(), pointer - delta)) * axes();
    const Vec2 inside = restrictWithinPanel ? range().clamp(pull_) : pull_;
    setOffset(overscroll ? glm::mix(inside, pull_, OVERSCROLL_GIVE) : inside);
}

void ScrollView::dragEnded() {
    // A drag that `dragStarted` refused never set the flag, so its end is ignored too.
    if (!std::exchange(dragging_, false)) return;
    if (!momentum) currentMomentum = {};
    finishDrag();
}

void ScrollView::wheeled(float notches) {
    if (dragging_ || scrollWheelFactor == 0 || !running()) return;
    if (!shouldMoveHorizontally() && !shouldMoveVertically()) {
        // Content that fits may still have been put beyond the window from code: a turn brings it back, as a drag does.
        if (restrictWithinPanel && !isSpringing()) restrictWithinBounds(false);
        return;
    }
    // Only the first notch of a turn stops other motion and announces a start; later ones just add
    // to the way left.
    if (!std::exchange(wheeling_, true)) {
        stop();
        beginDrag();
    }
    Scroll(notches);
}

void ScrollView::awake() {
    panel_ = node()->at<Panel>("");
    FrameLoop::addSystem(FrameLoop::Stage::Layout, {this, &ScrollView::holdWindow});
    // Takes out a scroll that the node already has: at y 150 with a clip offset of -50, home is
    // 100. A home once taken is kept if this runs again.
    if (!std::exchange(hasHome_, true)) home_ = Vec2(node()->localPosition()) + panel()->clipOffset();
    shownOffset_ = offset();
    dragging_ = wheeling_ = unsettled_ = false;
    listenToBars();
}

void ScrollView::onDisable() {
    // Has to be worked out before the flags are cleared below. Content left beyond an edge is then
    // put back at once, as `lateUpdate` will not bring it to rest; a running spring is left to
    // finish.
    const bool interrupted = unsettled_ && restrictWithinPanel && !isSpringing() && !isDestroyed();
    dragging_ = wheeling_ = unsettled_ = false;
    currentMomentum = wheelLeft_ = {};
    if (interrupted && !node()->isDestroyed()) restrictWithinBounds(true);
}

void ScrollView::remap(const CloneMap& map) {
    for (Handle<ProgressBar>& bar : bars_) map(bar);
}

void ScrollView::lateUpdate() {
    const float seconds = Clock::deltaTime();
    if (dragging_ && seconds > 0) {
        // Measured on the pull and not on the offset, so the damping beyond an edge does not slow
        // it. The smoothing evens out jerky input: at 60 frames a second about a third of each new
        // speed is taken in.
        const Vec2 speed = (pull_ - std::exchange(lastPull_, pull_)) / seconds;
        currentMomentum = glm::mix(speed, currentMomentum, remaining(SPEED_SMOOTHING, seconds));
    } else if (wheeling_ || wheelLeft_ != Vec2()) {
        turnWheel(seconds);
    } else if (currentMomentum != Vec2()) {
        glide(seconds);
    }
    followPosition();

    if (!unsettled_ || dragging_ || wheeling_ || currentMomentum != Vec2() || isSpringing()) return;
    // Cleared before the call, so that a motion which a listener begins can set it again.
    unsettled_ = false;
    onStoppedMoving();
}

Vec2 ScrollView::axes() const {
    return {movement != Movement::Vertical, movement != Movement::Horizontal};
}

Vec2 ScrollView::offset() const {
    return Vec2(node()->localPosition()) - home_;
}

void ScrollView::setOffset(Vec2 offset) {
    node()->setLocalPosition({home_ + offset, node()->localPosition().z});
    panel()->setClipOffset(-offset);
}

ScrollView::Range ScrollView::range() const {
    const Rect window = panel()->clipRegion().value_or(Rect());
    Rect content = widgetBounds(node(), node()).value_or(window);
    // Room that the layout left before the content is a margin, and scrolls with it.
    if (content.min.x < window.max.x) content.min.x = std::min(content.min.x, window.min.x);
    if (content.max.y > window.min.y) content.max.y = std::max(content.max.y, window.max.y);

    const Vec2 start{window.min.x - content.min.x, window.max.y - content.max.y};
    // With a clip region from y -100 to 0 and content from -250 to 0, start is 0 and end is 150.
    // Content smaller than the window gets an end equal to its start.
    const Vec2 end = start + glm::max(content.size() - window.size(), 0.0f) * Vec2(-1, 1);
    // On a locked axis both limits become the present offset, so clamping leaves that axis alone.
    return {glm::mix(offset(), start, axes()), glm::mix(offset(), end, axes())};
}

bool ScrollView::canDrag() const {
    return running() && (!disableDragIfFits || shouldMoveHorizontally() || shouldMoveVertically());
}

bool ScrollView::isSpringing() const {
    const Ref<SpringPanel> spring = node()->get<SpringPanel>();
    return spring && spring->enabled();
}

void ScrollView::beginDrag() {
    unsettled_ = true;
    refreshValues(true);
    onDragStarted();
    luaOnDragStarted();
}

/// The listeners come last, so that a spring of theirs replaces the return from beyond an edge.
void ScrollView::finishDrag() {
    if (restrictWithinPanel) restrictWithinBounds(false);
    refreshValues(true);
    onDragFinished();
    luaOnDragFinished();
}

void ScrollView::turnWheel(float seconds) {
    // The steps shrink with the way left and would never quite end, so the last bit is taken
    // whole.
    const bool last = glm::length(wheelLeft_) < TINY_DISTANCE;
    const Vec2 step = last ? wheelLeft_ : wheelLeft_ * (1 - remaining(WHEEL_RATE, seconds));
    const Vec2 wanted = offset() + step;
    const Vec2 reached = restrictWithinPanel ? range().clamp(wanted) : wanted;
    if (step != Vec2()) {
        setOffset(reached);
        onMomentumMove();
    }
    // Reaching an edge drops the rest of the turn. A scroll started by code alone never set
    // `wheeling_`, and so finishes without a report.
    wheelLeft_ = last || reached != wanted ? Vec2() : wheelLeft_ - step;
    if (wheelLeft_ == Vec2() && std::exchange(wheeling_, false)) finishDrag();
}

void ScrollView::glide(float seconds) {
    const Vec2 wanted = offset() + currentMomentum * axes() * seconds;
    const Vec2 inside = restrictWithinPanel ? range().clamp(wanted) : wanted;
    const bool beyond = inside != wanted;
    setOffset(overscroll ? wanted : inside);
    // Beyond an edge momentum dies much faster, and only when it is spent does the spring pull the
    // content back.
    currentMomentum *= remaining(beyond ? OVERSCROLL_FRICTION : GLIDE_FRICTION, seconds);
    if (glm::length(currentMomentum) < RESTING_SPEED) {
        currentMomentum = {};
        if (beyond) restrictWithinBounds(false);
    }
    onMomentumMove();
}

void ScrollView::followPosition() {
    // Compared with the offset last seen, so moves by a spring or by other code are noticed as
    // well.
    if (std::exchange(shownOffset_, offset()) != offset()) {
        moved_ = true;
        refreshValues(true);
    }
    if (std::exchange(moved_, false)) onScrollViewMovingHandler();
}

/// Not part of `lateUpdate`: a view that is disabled refuses drags, but code still scrolls it.
void ScrollView::holdWindow() {
    if (panel_) panel_->setClipOffset(-offset());
}

void ScrollView::refreshValues(bool updateScrollbars) {
    if (!isCalcValue && !bars_[0] && !bars_[1]) return;
    const Range limits = range();
    const auto valueAlong = [&](int axis) {
        const float way = limits.end[axis] - limits.start[axis];
        // The way is negative along x, but so is the distance covered: from 0 to -150, an offset
        // of -60 gives 0.4. With next to no way to go the value is 0, which avoids dividing by
        // zero.
        return std::abs(way) < TINY_DISTANCE ? 0 : std::clamp((offset()[axis] - limits.start[axis]) / way, 0.0f, 1.0f);
    };
    valueX = valueAlong(0);
    valueY = valueAlong(1);
    if (!updateScrollbars) return;

    // Setting a bar raises its `onChange`, which would come back through `onBarChanged` and scroll
    // the view again. The earlier state is restored, not simply cleared, so a nested refresh does
    // not lift the guard too soon.
    const bool wasSetting = std::exchange(settingBars_, true);
    const ScopeExit done([&] { settingBars_ = wasSetting; });
    if (bars_[0]) bars_[0]->setValue(valueX);
    if (bars_[1]) bars_[1]->setValue(valueY);
}

void ScrollView::listenToBars() {
    for (const Handle<ProgressBar>& bar : bars_) {
        if (bar) bar->onChange.connect(this, &ScrollView::onBarChanged);
    }
}

void ScrollView::onBarChanged() {
    // An axis without a bar keeps its last computed value. The bars are not written back, since
    // the one that moved already shows its value.
    if (!settingBars_)
        SetDragAmount(bars_[0] ? bars_[0]->value() : valueX, bars_[1] ? bars_[1]->value() : valueY, false);
}

// This and the handlers below pass the pointer's events on to the view, so that a drag or a wheel
// turn over this node scrolls it; without a view they do nothing.
void DragScroll::pressed(bool down) {
    if (scrollView) scrollView->pressed(down);
}

void DragScroll::dragStarted() {
    if (scrollView) scrollView->dragStarted();
}

void DragScroll::dragged(Vec2 delta) {
    if (scrollView) scrollView->dragged(delta);
}

void DragScroll::dragEnded() {
    if (scrollView) scrollView->dragEnded();
}

void DragScroll::wheeled(float notches) {
    if (scrollView) scrollView->wheeled(notches);
}

}  // namespace jade
