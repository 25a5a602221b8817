/*
 * Finds usable roles by id and converts between map nodes, headings and world positions for the
 * combat code. Positions become nodes through PackedNode::take, and worldOf goes back by way of
 * the map's pixels. Of these functions only placeRole changes an actor.
 */
#include "combat/use/combat_actors.h"

#include "core/map/point2d_utils.h"
#include "core/numbers.h"
#include "engine/scene/node.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

Ref<Role> findRole(uint64_t id) {
    const Ref<Role> role = MapLogic::instance ? MapLogic::instance->getActor<Role>(id) : nullptr;
    return role && role->IsUseable() ? role : nullptr;
}

PackedNode nodeUnder(const Entity& actor) {
    return PackedNode::take(MapNode::from3DPoint(actor.position()));
}

Vec3 worldOf(PackedNode node) {
    const Vec2 pixel = MapNode::pixelOf(node.x, node.y);
    return MapNode::unprojectXZFromMap(pixel.x, pixel.y);
}

bool isWithin(PackedNode a, PackedNode b, int range) {
    return Point2DUtils::IsInRangeNode(a.x, a.y, b.x, b.y, range);
}

PackedNode nodeFrom(PackedNode centre, int distance, float heading) {
    return PackedNode::take(Point2DUtils::GetNodeInCircle(centre.x, centre.y, distance, truncateTo(heading)));
}

Vec3 spotPosition(const Entity& actor, std::string_view spot) {
    const Ref<Node> node = actor.GetSpot(spot);
    return node ? node->position() : actor.position();
}

void placeRole(Role& role, PackedNode node) {
    role.nodeX = node.x;
    role.nodeY = node.y;
    // The hero's node is kept twice, on the role and in playerInfo. Both are written before
    // locateRole, so neither is left on the old node.
    if (role.id == GameMain::heroId()) {
        GameMain::playerInfo->nodeX = node.x;
        GameMain::playerInfo->nodeY = node.y;
    }
    role.locateRole();
}

}  // namespace jade
