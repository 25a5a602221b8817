/*
 * Hands out nodes from a shared pool and takes them back. A released node that the pool accepts is
 * parked for reuse, and one that finds the pool full is destroyed.
 */
#include "scene/entity_root.h"

#include "core/constants/game_layer.h"
#include "core/game_main.h"
#include "core/pool/object_pool.h"
#include "engine/scene/node.h"

namespace jade::EntityRoot {
namespace {

constexpr const char* NAME = "EntityRoot";

ObjectPool<Node> pools(500);

}  // namespace

Ref<Node> Request() {
    const Ref<Node> root = pools.request([] { return Node::create(NAME); });
    root->setActive(true);
    return root;
}

void Release(const Ref<Node>& root) {
    if (!root || root->isDestroyed()) return;
    // A result other than these two gets neither treatment.
    const PoolPushRet result = pools.Push(root);
    if (result == PoolPushRet::SUCCESS) park(*root, NAME);
    if (result == PoolPushRet::FULL) root->destroy();
}

std::string EffectCount() {
    return pools.EffectCount();
}

void park(Node& root, std::string name) {
    root.setActive(false);
    root.setParent(GameMain::RootEffectPool);
    // Follows the move to the new parent, so the node ends without an offset there whatever the
    // move did to its local transform.
    root.resetLocalTransform();
    root.setLayerRecursively(GameLayer::DEFAULT);
    root.setName(std::move(name));
}

}  // namespace jade::EntityRoot
