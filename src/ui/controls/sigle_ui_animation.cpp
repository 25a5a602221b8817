/*
 * Moves one node to its end position with a tween, and keeps its hit areas disabled on the way.
 * Starting again stops the running move first, and completion runs the two callbacks before input
 * returns.
 */
#include "ui/controls/sigle_ui_animation.h"

#include "engine/scene/node.h"
#include "ui/controls/tween_line.h"
#include "widgets/input/hit_area.h"

namespace jade {
namespace {

constexpr float ZERO_TOLERANCE = 1e-5f;

}  // namespace

void SigleUIAnimation::PlayMoveAnimation() {
    TweenLine::stop(tweenMove_);
    if (!objTransform_) return;
    // Any start shorter than the tolerance counts as unset, so the exact origin cannot be given as
    // a start.
    if (glm::length(startPos) >= ZERO_TOLERANCE) objTransform_->setLocalPosition(startPos);
    enableColliders(false);

    tweenMove_ = TweenLine::Request({this, &SigleUIAnimation::onMoved}, this);
    const Ref<TweenData> step = tweenMove_->AddTween(objTransform_, duration, ease);
    step->tweenType = TweenType::Transform;
    step->position = endPos;
    tweenMove_->start();
}

void SigleUIAnimation::onMoved() {
    // Emptied before the callbacks, so that a handle found afterwards can only be a move that they
    // started.
    tweenMove_.reset();
    moveCompleteCallBack();
    luaMoveCompleteCallBack();
    // A callback may have started the next move.
    if (!tweenMove_) enableColliders(true);
}

void SigleUIAnimation::enableColliders(bool enabled) {
    for (const Ref<HitArea>& collider : boxColliders) collider->setEnabled(enabled);
}

void SigleUIAnimation::Dispose() {
    TweenLine::stop(tweenMove_);
    moveCompleteCallBack.reset();
    luaMoveCompleteCallBack.reset();
    boxColliders.clear();
    objTransform_.reset();
}

}  // namespace jade
