#pragma once

#include <limits>

#include "engine/base/math.h"

namespace jade {

struct Ray {
    Vec3 origin;
    /// Of length 1.
    Vec3 direction;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A box along the axes; empty until it is given a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }

    void include(Vec3 point, float radius = 0) {
        min = glm::min(min, point - radius);
        max = glm::max(max, point + radius);
    }

    /// The smallest such box around this one after `transform`.
    Bounds transformed(const Mat4& transform) const {
        if (empty()) return {};
        const Vec3 half = size() * 0.5f;
        const Vec3 middle = transform * Vec4(center(), 1);
        const Vec3 reach =
            glm::abs(transform[0]) * half.x + glm::abs(transform[1]) * half.y + glm::abs(transform[2]) * half.z;
        return {middle - reach, middle + reach};
    }
};

}  // namespace jade
