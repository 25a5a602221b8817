/*
 * Eases a node towards its target in each enabled frame, then snaps it there, disables itself and
 * reports. The clip offset moves opposite to each step.
 */
#include "widgets/controls/spring_panel.h"

#include "engine/base/scope.h"
#include "engine/loop/clock.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/panel.h"

namespace jade {
namespace {

constexpr float ARRIVAL_DISTANCE = 0.1f;

}  // namespace

Ref<SpringPanel> SpringPanel::Begin(const Ref<Node>& node, Vec3 target, float strength) {
    // `stop` also ends a running spring, so it has to come before the spring is enabled below.
    if (const Ref<ScrollView> view = node->get<ScrollView>()) view->stop();
    const Ref<SpringPanel> spring = node->getOrAdd<SpringPanel>();
    spring->target_ = target;
    spring->strength_ = strength;
    spring->onFinished.clear();
    spring->luaOnFinished.reset();
    spring->setEnabled(true);
    return spring;
}

void SpringPanel::update() {
    const Vec3 before = node()->localPosition();
    // The decay is independent of the frame rate: at strength 8, one frame of 0.1 s leaves
    // exp(-0.8), about 45% of the distance, and so do two of 0.05 s.
    const Vec3 next = glm::mix(target_, before, std::exp(-strength_ * Clock::deltaTime()));
    // Far from the origin, a step can be too small for single precision.
    const bool stuck = next == before && Clock::deltaTime() > 0;
    if (glm::distance(next, target_) > ARRIVAL_DISTANCE && !stuck) return moveTo(next);

    moveTo(target_);
    setEnabled(false);
    current = this;
    const ScopeExit reported([] { current.reset(); });
    // Copied because a listener of `onFinished` may call `Begin`, which resets the original.
    const Action scripted = luaOnFinished;
    onFinished();
    scripted();
}

void SpringPanel::moveTo(Vec3 position) {
    const Vec2 step = position - node()->localPosition();
    node()->setLocalPosition(position);
    if (const Ref<Panel> panel = node()->get<Panel>()) panel->setClipOffset(panel->clipOffset() - step);
}

}  // namespace jade
