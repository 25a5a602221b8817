/*
 * Flies an entity along a cubic curve, one point per timer tick. Init fixes the curve and the
 * number of steps, Play starts the ticks, and the last point leads to complete, which runs the
 * handler and releases the effect at once or after a delay. A model that fails to load takes the
 * same way out.
 */
#include "scene/effects/path_move_effect.h"

#include "core/pool/object_pool.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "scene/kmesh.h"

namespace jade {
namespace {

constexpr int STEP_MS = 20;
/// Over this many points at the end it faces where it flies, whatever its look target.
constexpr int FINAL_APPROACH = 10;

ObjectPool<PathMoveEffect> pools(30);

}  // namespace

Ref<PathMoveEffect> PathMoveEffect::Request(bool isNeedCache) {
    const Ref<PathMoveEffect> effect = pools.request();
    effect->self_.hold(effect);
    effect->isNeedCache_ = isNeedCache;
    return effect;
}

void PathMoveEffect::Release(const Ref<PathMoveEffect>& effect) {
    if (effect && effect->IsUseable()) pools.release(effect);
}

std::string PathMoveEffect::EffectCount() {
    return pools.EffectCount();
}

void PathMoveEffect::Init(const std::array<Vec3, 4>& controlPoints, int destroyDelayTime,
                          const Ref<Node>& targetObject) {
    pointTranList_ = controlPoints;
    destroyDelayTime_ = destroyDelayTime;
    targetObject_ = targetObject;
    // Copied here, so a pointCount set after Init does not alter this flight. At least 1, as
    // pointAt divides by it.
    steps_ = std::max(pointCount, 1);
    if (targetObject) pointTranList_.back() = targetObject->position();
}

// Repeated linear interpolation between neighbouring control points. Index 15 of 30 steps gives t
// = 0.5, which weighs the four points 1/8, 3/8, 3/8 and 1/8.
Vec3 PathMoveEffect::pointAt(int index) const {
    const float t = static_cast<float>(index) / static_cast<float>(steps_);
    const auto& [p0, p1, p2, p3] = pointTranList_;
    const Vec3 middle = glm::mix(p1, p2, t);
    return glm::mix(glm::mix(glm::mix(p0, p1, t), middle, t), glm::mix(middle, glm::mix(p2, p3, t), t), t);
}

void PathMoveEffect::Play() {
    if (IsUseable() && !timerPlay_.pending()) timerPlay_.setInterval({this, &PathMoveEffect::onTimerUpdate}, STEP_MS);
}

void PathMoveEffect::onTimerUpdate() {
    // Ticks before the model is ready do not advance itemIndex_, so no part of the flight is lost
    // to loading.
    if (!isReady()) return;
    // With 30 steps the limit is 21: points 1 to 20 face the look target, 21 to 30 the path. With
    // 10 steps or fewer the look target is never faced.
    const bool isFarFromEnd = itemIndex_ < steps_ + 1 - FINAL_APPROACH;
    const Vec3 faced = lookTarget && isFarFromEnd ? lookTarget->position() : pointAt(itemIndex_);
    // Turned before the move, while the root is still at the previous point; its own position
    // would give no direction.
    if (faced != root->position()) root->lookAt(faced);
    if (targetObject_) pointTranList_.back() = targetObject_->position();
    setPosition(pointAt(itemIndex_));
    if (++itemIndex_ > steps_) complete(destroyDelayTime_);
}

void PathMoveEffect::complete(int delay) {
    timerPlay_.clear();
    // The handler may release this effect, which empties the handle; nothing more may be done to
    // it then.
    const Handle<PathMoveEffect> life = this;
    guarded("the end of a flying effect", completeHandler);
    if (!life) return;
    if (delay == AT_ONCE) return Release(this);
    releaseTimer_.setTimeout({this, [this] { Release(this); }}, delay);
}

void PathMoveEffect::ready() {
    kMesh()->setNeedCache(isNeedCache_);
}

void PathMoveEffect::loadError() {
    const Handle<PathMoveEffect> life = this;
    Entity::loadError();
    if (life) complete(AT_ONCE);
}

void PathMoveEffect::Reset() {
    Entity::Reset();
    finish();
}

void PathMoveEffect::Dispose() {
    const Ref<PathMoveEffect> kept = this;
    Entity::Dispose();
    finish();
}

// Restores the defaults for the next user of the pooled object. isNeedCache_ is left alone because
// Request sets it each time. self_ goes last, since it may hold the last reference apart from the
// caller's.
void PathMoveEffect::finish() {
    timerPlay_.clear();
    releaseTimer_.clear();
    completeHandler.reset();
    lookTarget.reset();
    targetObject_.reset();
    itemIndex_ = 1;
    pointCount = DEFALUT_POINT_COUNT;
    self_.reset();
}

}  // namespace jade
