#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z away. Angles are degrees. Vectors start as zero, rotations as identity.

namespace jade {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha, each from 0 to 1.
using Color = glm::vec4;

/// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Turns about z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// The inverse of `fromEuler`, each angle in [0, 360).
Vec3 toEuler(Quat rotation);
/// The rotation that points +z along `forward`; the identity when `forward` is zero.
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

}  // namespace jade
