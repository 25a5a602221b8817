/*
 * Shakes a camera by laying out all its swings beforehand as one chain of linear tweens about its
 * resting place. The chain itself marks the shake as running: StartShakeBy sets it, and ShakeOver,
 * at the end or when called early, clears it and restores the place.
 */
#include "scene/camera/camera_shake.h"

#include "core/numbers.h"
#include "engine/scene/node.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

/// Drops x or y by chance, but never both.
Vec3 randomised(Vec3 offset) {
    // If x is dropped, y is kept for certain, so some swing remains.
    offset.x *= static_cast<float>(MathUtils::RandInt(2));
    if (offset.x != 0) offset.y *= static_cast<float>(MathUtils::RandInt(2));
    return offset;
}

}  // namespace

CameraShake::CameraShake(const Ref<Node>& cameraTransform) : cameraTransform_(cameraTransform) {}

bool CameraShake::isShaking() const {
    return static_cast<bool>(tweenLine_);
}

void CameraShake::StartShakeBy(Vec3 maxShakeValue, float weakenValue, float time, int shakeNum) {
    // A second start in mid-swing would take a displaced point for the resting place.
    if (isShaking() || !cameraTransform_ || shakeNum < 1) return;
    sourcePoint_ = cameraTransform_->localPosition();
    const bool isNeedRandom = maxShakeValue.x > 0 && maxShakeValue.y > 0;
    Vec3 currentShakeValue = maxShakeValue;
    Vec3 offset = maxShakeValue;
    tweenLine_ = make<TweenSequence>();
    // Odd steps swing out, even ones weaken and swing back: 0.3 at 0.6 gives 0.3, -0.18, 0.18,
    // -0.108.
    for (int step = 1; step <= shakeNum; ++step) {
        const bool swingsBack = step % 2 == 0;
        if (swingsBack) {
            currentShakeValue *= weakenValue;
            offset = isNeedRandom ? randomised(currentShakeValue) : currentShakeValue;
        }
        const Vec3 end = sourcePoint_ + (swingsBack ? -offset : offset);
        tweenLine_->append(Tween::move(cameraTransform_, end, time / static_cast<float>(shakeNum))->ease(Ease::Linear));
    }
    tweenLine_->onComplete({this, &CameraShake::ShakeOver});
}

void CameraShake::ShakeOver() {
    if (!isShaking()) return;
    Tween::stop(std::exchange(tweenLine_, nullptr));
    if (cameraTransform_) cameraTransform_->setLocalPosition(sourcePoint_);
}

void CameraShake::Destroy() {
    // Comes first, as putting the camera back needs the node.
    ShakeOver();
    cameraTransform_.reset();
}

}  // namespace jade
