#pragma once

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace jade {

class Node;
class TweenSequence;

/// Swings a camera's node about its place, ever more weakly.
class CameraShake final : public Object {
public:
    explicit CameraShake(const Ref<Node>& cameraTransform);

    bool isShaking() const;

    /// `shakeNum` swings in `time` seconds; every second one is `weakenValue` times as wide as the one before. An
    /// offset along both x and y is randomised. Ignored while it shakes.
    void StartShakeBy(Vec3 maxShakeValue = {0, 0.3f, 0}, float weakenValue = 0.6f, float time = 1, int shakeNum = 15);
    /// Stops at once, and puts the camera back.
    void ShakeOver();
    /// Lets go of the camera for good.
    void Destroy();

private:
    Handle<Node> cameraTransform_;
    Ref<TweenSequence> tweenLine_;
    Vec3 sourcePoint_;
};

}  // namespace jade
