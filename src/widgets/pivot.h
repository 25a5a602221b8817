#pragma once

#include "engine/base/math.h"

namespace jade {

/// One of the nine points of a rectangle, row by row from the top.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Where the point lies, from (0, 0) at the bottom-left to (1, 1).
inline Vec2 pivotOffset(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

inline Vec2 pointOf(const Rect& rect, Pivot pivot) {
    return rect.min + rect.size() * pivotOffset(pivot);
}

/// The rectangle of that size whose `pivot` lies at the origin.
inline Rect rectAround(Vec2 size, Pivot pivot) {
    const Vec2 min = -size * pivotOffset(pivot);
    return {min, min + size};
}

}  // namespace jade
