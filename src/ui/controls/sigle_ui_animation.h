#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "widgets/tween/ease.h"

namespace jade {

class HitArea;
class Node;
class TweenLine;

/// Slides one element into its place.
class SigleUIAnimation final : public Object {
public:
    /// Local positions. A start of zero means wherever the element stands.
    Vec3 startPos;
    Vec3 endPos;
    float duration = 0;
    Ease ease = Ease::OutCubic;
    /// Switched off while it moves; usually `node->getAllInChildren<HitArea>()`.
    std::vector<Ref<HitArea>> boxColliders;
    Action moveCompleteCallBack;
    /// Set by scripts; runs after the other.
    Action luaMoveCompleteCallBack;

    explicit SigleUIAnimation(const Ref<Node>& objTransform) : objTransform_(objTransform) {}

    /// A move that still runs ends without its callbacks.
    void PlayMoveAnimation();
    void Dispose();

private:
    void onMoved();
    void enableColliders(bool enabled);

    Handle<Node> objTransform_;
    Handle<TweenLine> tweenMove_;
};

}  // namespace jade
