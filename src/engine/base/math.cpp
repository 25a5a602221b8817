#include "engine/base/math.h"

#include <cmath>

namespace jade {
namespace {

constexpr float EPSILON = 1e-6f;

float wrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise below zero must not come out as 360.
    constexpr float NOISE = 1e-3f;
    return degrees < -NOISE ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat fromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, y and z turn about one axis; all of it is given to y.
    if (std::abs(sinX) > 1 - EPSILON) {
        return {wrapDegrees(std::asin(sinX)), wrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {wrapDegrees(std::asin(sinX)), wrapDegrees(std::atan2(m[2][0], m[2][2])),
            wrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < EPSILON) return {};
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    const Vec3 x = glm::length(side) < EPSILON ? Vec3(1, 0, 0) : glm::normalize(side);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace jade
