/*
 * Gives each pooled object its own clone of the shared shadow node, which `setParent` lays under
 * an actor and `Reset` takes back. Showing it is a separate step, since `Reset` leaves it hidden.
 */
#include "world/actors/plates/player_shadow.h"

#include "core/game_main.h"
#include "core/pool/object_pool.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

/// Just clear of the ground.
const Vec3 LIFT(0, 0.01f, 0);

ObjectPool<PlayerShadow> pools(60);

}  // namespace

Ref<PlayerShadow> PlayerShadow::Request() {
    return pools.request();
}

void PlayerShadow::Release(const Ref<PlayerShadow>& shadow) {
    pools.release(shadow);
}

PlayerShadow::PlayerShadow() : shadow_(GameMain::playershadow->cloneDetached()) {}

void PlayerShadow::setParent(const Ref<Node>& parent) {
    if (shadow_->parent() != parent.get()) shadow_->setParent(parent);
    // Applied even when the parent is unchanged, since its layer may have changed.
    shadow_->setLayerRecursively(parent->layer());
    shadow_->setLocalPosition(LIFT);
    shadow_->setRotation({});
}

void PlayerShadow::SetActive(bool active) {
    shadow_->setActive(active);
}

void PlayerShadow::Reset() {
    // It is destroyed along with a root that it hangs under.
    if (shadow_->isDestroyed()) shadow_ = GameMain::playershadow->cloneDetached();
    shadow_->setActive(false);
    // Moved off the actor, whose destruction would otherwise take the pooled node along.
    shadow_->setParent(GameMain::RootEffectPool);
}

void PlayerShadow::Dispose() {
    shadow_->destroy();
}

}  // namespace jade
