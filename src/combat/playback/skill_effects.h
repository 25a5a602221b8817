#pragma once

#include <string>

#include "combat/use/magic_records.h"

namespace jade {

class Effect;
class Entity;

/// The effects of skills. Each plays by itself; the handle is dead when there was nothing to show, as for "" and "0".
namespace SkillEffects {

struct Options {
    bool withSound = true;
    /// Its template outlasts changes of map.
    bool cached = false;
    /// On a node: the yaw in degrees.
    float heading = 0;
};

Handle<Effect> onNode(const std::string& name, PackedNode node, Options options);
inline Handle<Effect> onNode(const std::string& name, PackedNode node) {
    return onNode(name, node, {});
}
/// Follows a spot of the actor; nothing shows when there is no such spot.
Handle<Effect> onSpot(const std::string& name, Entity& actor, std::string_view spot, Options options);
inline Handle<Effect> onSpot(const std::string& name, Entity& actor, std::string_view spot) {
    return onSpot(name, actor, spot, {});
}

/// The radial blur, which starts and ends at a factor of 0.
void switchBlur(bool on);
/// Plays a row of the shake table, if there is one: the camera swings, or the picture blurs for a moment.
void shake(int32_t shakeID);

}  // namespace SkillEffects

}  // namespace jade
