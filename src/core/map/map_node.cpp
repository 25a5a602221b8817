/*
 * Converts between grid nodes, map pixels and world points, and recycles the node objects that
 * carry them. A node holds a grid position and a pixel position and fills in an unset one when it
 * is read, so it uses the MapConst origin and offsets in force at that moment and keeps the
 * result. request() resets what it takes from the pool; release() just hands the node back.
 */
#include "core/map/map_node.h"

#include "core/map/map_const.h"
#include "core/numbers.h"
#include "core/pool/object_pool.h"
#include "core/text/text.h"
#include "engine/base/block_pool.h"
#include "engine/base/log.h"

namespace jade {
namespace {

constexpr int POOL_SIZE = 1000;
constexpr size_t NODES_A_BLOCK = 1024;
constexpr auto TILE_PIXELS = static_cast<float>(MapConst::THUNK_WIDTH);

ObjectPool<MapNode> pools(POOL_SIZE);

using NodeBlocks = BlockPool<sizeof(MapNode), alignof(MapNode), NODES_A_BLOCK>;

}  // namespace

// The class is final, so an allocation is for sizeof(MapNode) bytes and the size can be ignored.
void* MapNode::operator new(size_t /*size*/) {
    return NodeBlocks::take();
}

void MapNode::operator delete(void* node) {
    NodeBlocks::give(node);
}

Ref<MapNode> MapNode::request(uint16_t nodeX, uint16_t nodeY) {
    Ref<MapNode> node = pools.request();
    // A released node that someone still holds is left to them.
    while (node->isShared()) node = pools.request();
    node->grid_ = {nodeX, nodeY};
    node->clearPixel();
    return node;
}

void MapNode::release(const Ref<MapNode>& node) {
    pools.Push(node);
}

void MapNode::releaseVector(std::span<const Ref<MapNode>> nodes) {
    for (const Ref<MapNode>& node : nodes) release(node);
}

std::string MapNode::EffectCount() {
    return pools.EffectCount();
}

Ref<MapNode> MapNode::from3DPoint(Vec3 point) {
    const Vec3 projected = projectToMap(point);
    Ref<MapNode> node = request(0, 0);
    node->pixel_ = {truncateTo(projected.x), truncateTo(projected.z)};
    return node;
}

Vec3 MapNode::projectToMap(Vec3 point) {
    return {-point.x / distortFactorX * TILE_PIXELS, 0, point.z / distortFactorZ * TILE_PIXELS};
}

Vec3 MapNode::unprojectXZFromMap(float pixelX, float pixelY) {
    return {-(pixelX / TILE_PIXELS * distortFactorX), 0, pixelY / TILE_PIXELS * distortFactorZ};
}

Vec2 MapNode::pixelOf(uint16_t column, uint16_t row) {
    using namespace MapConst;
    // With origin and offsets 0, column 34 and row 12 give (550, 705). The added half node height
    // aims at the centre, so nodeAt() gets 23.5 + 11 = 34.5 and 23.5 - 11 = 12.5, which truncate
    // back to 34 and 12.
    return {O.x + NODE_WIDTH * static_cast<float>(column - row) * 0.5f - MAP_X,
            O.y + NODE_HEIGHT * static_cast<float>(row + column) * 0.5f + NODE_HEIGHT * 0.5f - MAP_Y};
}

glm::u16vec2 MapNode::nodeAt(Vec2 pixel) {
    using namespace MapConst;
    const float down = (pixel.y + MAP_Y - O.y) / NODE_HEIGHT;
    const float across = (pixel.x + MAP_X - O.x) / NODE_WIDTH;
    return {static_cast<uint16_t>(truncateTo(down + across)), static_cast<uint16_t>(truncateTo(down - across))};
}

float MapNode::pixelX() const {
    // The negated test makes NaN count as unset too.
    if (!(pixel_.x > UNSET)) updatePixel();
    return pixel_.x;
}

float MapNode::pixelY() const {
    if (!(pixel_.y > UNSET)) updatePixel();
    return pixel_.y;
}

void MapNode::updateNode() const {
    if (pixel_ != Vec2(UNSET)) grid_ = nodeAt(pixel_);
}

void MapNode::updatePixel() const {
    // A node given by pixels alone gets its grid position first, so its pixel then moves to that
    // node's centre. With neither given, the pixel becomes that of node (0, 0).
    if (grid_ == glm::u16vec2(0)) updateNode();
    pixel_ = pixelOf(grid_.x, grid_.y);
}

void MapNode::clear() {
    grid_ = {0, 0};
    clearPixel();
}

std::string MapNode::toString() const {
    return formatText("{0}, {1}", column(), row());
}

MapNodeInfo MapNodeInfo::fromMpos(std::string_view mpos) {
    const auto parts = split(mpos, ',');
    if (parts.size() < 3) throw Error("\"{}\" is not a map id, a column and a row", mpos);
    return {parseNumber<int64_t>(parts[0]), parseNumber<uint16_t>(parts[1]), parseNumber<uint16_t>(parts[2])};
}

}  // namespace jade
