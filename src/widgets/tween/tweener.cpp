/*
 * Each frame, update spends what is left of the delay, then moves factor_ by the remaining time in
 * the direction of forward_. The factor is clamped and eased in setFactor, and show hands the
 * value between the two ends to the apply of the concrete class. A Once tween disables itself at
 * either end, and play enables it again.
 */
#include "widgets/tween/tweener.h"

#include <algorithm>

#include "engine/loop/clock.h"
#include "widgets/panel.h"
#include "widgets/widget.h"

namespace jade {
namespace {

/// Single-precision frame times may add up to a hair less than the duration.
constexpr float FACTOR_SLACK = 1e-4f;

}  // namespace

void Tweener::play(bool forward) {
    forward_ = forward;
    setEnabled(true);
}

void Tweener::resetToBeginning() {
    waited_ = 0;
    setFactor(forward_ ? 0 : 1);
}

void Tweener::restart() {
    // The direction comes first, as resetToBeginning picks its end by it.
    playForward();
    resetToBeginning();
}

void Tweener::setFactor(float factor) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
    show(static_cast<float>(eased(ease, factor_)));
}

void Tweener::start() {
    if (delay <= 0) setFactor(factor_);
}

void Tweener::update() {
    // With a delay of 0.05, waited_ at 0.04 and a frame of 0.02, 0.01 goes to the delay and 0.01
    // to the movement.
    const float wait = std::clamp(delay - waited_, 0.0f, Clock::deltaTime());
    waited_ += wait;
    if (wait == Clock::deltaTime()) return;

    // How far it has come in the current direction; 1 is the end.
    float way = (forward_ ? factor_ : 1 - factor_) + (duration > 0 ? (Clock::deltaTime() - wait) / duration : 1);
    const bool finished = style == Style::Once && way >= 1 - FACTOR_SLACK;
    if (finished) {
        way = 1;
    } else if (way >= 1) {
        // Going forward, a way of 1.3 turns it round and leaves the factor at 0.7; at 2.3 it has
        // turned twice and keeps its direction.
        if (style == Style::PingPong && std::fmod(way, 2.0f) >= 1) forward_ = !forward_;
        way -= std::floor(way);
    }
    setFactor(forward_ ? way : 1 - way);
    if (!finished) return;
    // Disabled before the signal, so a handler that calls play leaves it running.
    setEnabled(false);
    onFinished();
}

void PositionTween::apply(Vec3 position) {
    node()->setLocalPosition(position);
}

void ScaleTween::apply(Vec3 scale) {
    node()->setLocalScale(scale);
}

void RotationTween::apply(Vec3 degrees) {
    node()->setLocalEulerAngles(degrees);
}

void AlphaTween::apply(float alpha) {
    if (const Ref<Widget> widget = node()->get<Widget>()) {
        widget->setAlpha(alpha);
    } else {
        node()->at<Panel>("")->setAlpha(alpha);
    }
}

void WidthTween::apply(float width) {
    node()->at<Widget>("")->setWidth(static_cast<int>(std::lround(width)));
}

}  // namespace jade
