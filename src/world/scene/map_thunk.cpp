/*
 * Provides the pooled quads that map pictures are tiled with. Request() takes one from the pool
 * and shows it, the caller places and textures it, and Release() gives it back. The constructor
 * clones tileTemplate, so that has to be set before the first request.
 */
#include "world/scene/map_thunk.h"

#include "core/constants/game_layer.h"
#include "core/map/map_const.h"
#include "core/pool/object_pool.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

/// Its collider is a box, and taps must land on the ground.
constexpr Vec3 FLAT{1, 0.000001f, 1};
constexpr int SHADERS_QUEUE = -1;

ObjectPool<MapThunk> pools(1000);

}  // namespace

Ref<Node> MapThunk::tileTemplate;

Ref<MapThunk> MapThunk::Request() {
    const Ref<MapThunk> quad = pools.request();
    // Reset() hides a quad, so a reused one has to be shown again.
    quad->SetActive(true);
    return quad;
}

void MapThunk::Release(const Ref<MapThunk>& quad) {
    pools.release(quad);
}

int MapThunk::countFor(int pixels) {
    // Rounds up, so a partly covered last tile still counts as one.
    return static_cast<int>(std::ceil(pixels / MapConst::THUNK_WIDTH));
}

std::string MapThunk::cellName(int column, int row) {
    return fmt::format("{}_{}", column, row);
}

MapThunk::MapThunk() : node_(tileTemplate->clone()) {
    // Without a drawable in the clone the material stays null, and the setters for texture and
    // shader do nothing.
    if (const Ref<Drawable> renderer = node_->getInChildren<Drawable>()) material_ = renderer->material();
}

void MapThunk::place(const Ref<Node>& parent, std::string name, int column, int row) {
    if (!node_) return;
    node_->setParent(parent);
    node_->setName(std::move(name));
    // The half units put the quad's origin at the middle of its cell: column 3, row 7 lands at
    // (-3.5, 0, 7.5).
    node_->setLocalTransform({-column - 0.5f, 0, row + 0.5f}, {}, FLAT);
}

void MapThunk::SetTexture(Ref<Texture> texture) {
    if (material_) material_->setMainTexture(std::move(texture));
}

void MapThunk::SetShader(const Shader* shader) {
    if (material_) material_->setShader(shader);
}

void MapThunk::SetActive(bool active) {
    if (node_) node_->setActive(active);
}

void MapThunk::Reset() {
    if (!node_) return;
    // An idle quad would otherwise keep its last texture referenced.
    SetTexture(nullptr);
    if (material_) material_->setRenderQueue(SHADERS_QUEUE);
    node_->setActive(false);
    node_->setLocalPosition({});
    node_->setLayer(GameLayer::DEFAULT);
}

void MapThunk::Dispose() {
    // Has to come before the material is dropped, since SetTexture() does nothing without one.
    SetTexture(nullptr);
    material_.reset();
    if (node_) std::exchange(node_, nullptr)->destroy();
}

}  // namespace jade
