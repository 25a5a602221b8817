#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace jade {

/// A colour as vertices and images store it. Elsewhere a colour is a `Color`.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    static Color32 from(Color color) {
        const Vec4 bytes = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
        return {static_cast<uint8_t>(bytes.r), static_cast<uint8_t>(bytes.g), static_cast<uint8_t>(bytes.b),
                static_cast<uint8_t>(bytes.a)};
    }

    Color32 operator*(Color32 other) const {
        const auto times = [](int x, int y) { return static_cast<uint8_t>(x * y / UINT8_MAX); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
    bool operator==(const Color32&) const = default;
};

}  // namespace jade
