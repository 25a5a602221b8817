/*
 * Plays pointer and keyboard by posting events to Input and stepping the frame loop until none is
 * pending, so each action returns with its input consumed. A drag is pressAt, dragBy and release
 * in this order, as the last two go on from the pointer position that Input holds.
 */
#include "support/pointer.h"

#include "engine/base/log.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "widgets/input/hit_area.h"

namespace jade::test {
namespace {

constexpr int DRAG_FRAMES = 10;

void deliver() {
    while (Input::hasPending()) FrameLoop::advance(Clock::FIXED_STEP_MS);
}

}  // namespace

Vec2 screenPointOf(const Ref<Node>& node) {
    const std::optional<Vec2> center = node->at<HitArea>("")->screenCenter();
    if (!center) throw Error("{} is not on the screen", node->path());
    return *center;
}

void pressAt(Vec2 screenPoint) {
    Input::postPointerDown(screenPoint);
    deliver();
}

void dragBy(Vec2 pixels) {
    const Vec2 from = Input::pointerPosition();
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        // Each point is worked out from the start, so rounding does not add up: a drag of 50
        // pixels moves 5 in each frame and ends at exactly 50.
        Input::postPointerMove(from + pixels * static_cast<float>(frame) / static_cast<float>(DRAG_FRAMES));
        deliver();
    }
}

void release() {
    Input::postPointerUp(Input::pointerPosition());
    deliver();
}

void tapAt(Vec2 screenPoint) {
    pressAt(screenPoint);
    release();
}

void tap(const Ref<Node>& node) {
    tapAt(screenPointOf(node));
}

void typeText(std::string_view text) {
    Input::postText(text);
    deliver();
}

void typeKey(Key key) {
    Input::postKey(key);
    deliver();
}

}  // namespace jade::test
