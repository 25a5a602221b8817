#pragma once

#include "combat/use/magic_records.h"
#include "world/actors/role.h"

// What the combat code asks about actors and their places.

namespace jade {

/// The usable role of this id, the hero included; otherwise null.
Ref<Role> findRole(uint64_t id);

/// The node that an actor has on record, and the one under its model; they differ in the middle of a dash.
inline PackedNode nodeOf(const Entity& actor) {
    return {actor.nodeX, actor.nodeY};
}
PackedNode nodeUnder(const Entity& actor);
/// A node's centre in the world.
Vec3 worldOf(PackedNode node);
/// Whether the nodes are at most `range` apart along each axis.
bool isWithin(PackedNode a, PackedNode b, int range);
/// The node at that distance and heading.
PackedNode nodeFrom(PackedNode centre, int distance, float heading);
/// Where a spot of the model is, or without one the actor.
Vec3 spotPosition(const Entity& actor, std::string_view spot);

/// Stands a role on a node. Of the hero, its record follows too.
void placeRole(Role& role, PackedNode node);

}  // namespace jade
