/*
 * Carries a trail effect along a curve sampled in advance, then swaps it for a burst at the end
 * point. Play builds the path and requests the trail; its mesh coming ready starts a timer, and
 * step walks flyIndex_ through the points until they run out. Dispose releases whatever effect is
 * still held and tells the owner through onDisposeHandler.
 */
#include "items/forge/equip_fly_effect.h"

#include "scene/effects/effect.h"
#include "ui/framework/core_ui.h"

namespace jade {
namespace {

/// How far each step goes of the way to the next point.
constexpr float STEP_SHARE = 0.2f;
constexpr int RESTS_AT_END = 3;
/// Behind the widgets, as a model at the depth of the interface.
constexpr float ROLE_DEPTH = -2;

Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}

Vec3 bezier(const std::array<Vec3, 4>& p, float t) {
    const Vec3 a = lerp(p[0], p[1], t), b = lerp(p[1], p[2], t), c = lerp(p[2], p[3], t);
    return lerp(lerp(a, b, t), lerp(b, c, t), t);
}

}  // namespace

void EquipFlyEffect::Play(Vec3 start, Vec3 end) {
    end_ = end;
    const Vec3 way = end - start;
    // Normalizing a zero vector would give NaN; with a zero direction the four controls coincide.
    const Vec3 n = glm::length(way) > 0 ? glm::normalize(way) : Vec3(0);
    // From (0,0,0) to (3,4,0), n is (0.6,0.8,0) and the inner controls are (-0.3,-0.4,0) and
    // (0.6,1.6,0), so the trail sets off backwards.
    const std::array<Vec3, 4> controls{start, start - 0.5f * n, start + Vec3(n.x, 2 * n.y, 0), end};
    flyPoints_.clear();
    for (int i = 0; i < POINT_COUNT; ++i) {
        // The last t is 29/30, so only the points added after the loop reach the end.
        flyPoints_.push_back(bezier(controls, static_cast<float>(i) / POINT_COUNT));
    }
    flyPoints_.insert(flyPoints_.end(), RESTS_AT_END, end);

    Effect::Release(std::exchange(flyEffect_, nullptr));
    flyEffect_ = Effect::Request(FLY_EFFECT);
    flyEffect_->isUI = flyEffect_->isCoverUI = true;
    flyEffect_->setScalev(Vec3(1));
    flyEffect_->setActive(false);
    flyEffect_->setPosition(CoreUI::GetCamera3DPosition({start.x, start.y, ROLE_DEPTH}, start));
    flyEffect_->AddListener(EntityEvent::MESH_READY, {this, &EquipFlyEffect::onMeshReady});
    flyEffect_->doLoad();
}

void EquipFlyEffect::onMeshReady() {
    step(false);
    if (!effectTime_.pending()) effectTime_.setInterval({this, [this] { step(true); }}, STEP_MS);
}

void EquipFlyEffect::step(bool fromTimer) {
    if (flyIndex_ >= flyPoints_.size()) {
        // The point before flyIndex_ is read too, so the index restarts at 1, not 0.
        flyIndex_ = 1;
        stopFlight();
        return playEnd();
    }
    const Vec3 at = lerp(flyPoints_[flyIndex_ - 1], flyPoints_[flyIndex_], STEP_SHARE);
    if (fromTimer && !flyEffect_->Active()) flyEffect_->setActive(true);
    flyEffect_->setPosition(CoreUI::GetCamera3DPosition(at, at));
    ++flyIndex_;
}

void EquipFlyEffect::stopFlight() {
    effectTime_.clear();
    if (flyEffect_) {
        // A late mesh event must not step a trail that is gone.
        flyEffect_->RemoveListener(EntityEvent::MESH_READY, {this, &EquipFlyEffect::onMeshReady});
        Effect::Release(std::exchange(flyEffect_, nullptr));
    }
}

void EquipFlyEffect::playEnd() {
    Effect::Release(std::exchange(endEffect_, nullptr));
    endEffect_ = Effect::Request(END_EFFECT);
    endEffect_->isUI = endEffect_->isCoverUI = true;
    endEffect_->setScalev(Vec3(1));
    endEffect_->setPosition(CoreUI::GetCamera3DPosition(endEffect_->position(), end_));
    endEffect_->doLoad();
}

void EquipFlyEffect::Dispose() {
    if (std::exchange(disposed_, true)) return;
    // The handler may drop the owner's last reference, so this one keeps the object alive to the
    // end.
    const Ref<EquipFlyEffect> self = this;
    stopFlight();
    Effect::Release(std::exchange(endEffect_, nullptr));
    onDisposeHandler(self);
    onDisposeHandler.reset();
    flyPoints_.clear();
}

}  // namespace jade
