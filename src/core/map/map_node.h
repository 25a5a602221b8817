#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace jade {

/// A place on the current map, as a grid node and as map pixels. Give it either; the other is derived when it is
/// first read. A column or row of 0, and a pixel coordinate of -1 or less, count as not given.
///
/// Nodes are pooled, but safely: one that is never released is simply freed, and one that is released while someone
/// still holds it keeps its values.
class MapNode final : public Object {
public:
    /// World units for each 512 map pixels, across and in depth.
    static constexpr float distortFactorX = 6.664f;
    static constexpr float distortFactorZ = 13.25f;

    /// From blocks of their own: a long path makes and drops thousands at a time, which cost the heap several times
    /// what a place in a block costs.
    static void* operator new(size_t size);
    static void operator delete(void* node);

    static Ref<MapNode> request(uint16_t nodeX, uint16_t nodeY);
    static void release(const Ref<MapNode>& node);
    static void releaseVector(std::span<const Ref<MapNode>> nodes);
    static std::string EffectCount();

    /// The node at the whole map pixel under a point of the world.
    static Ref<MapNode> from3DPoint(Vec3 point);
    /// World to map pixels, which come back as x and z.
    static Vec3 projectToMap(Vec3 point);
    /// Map pixels to the ground of the world. World x falls as pixel x grows.
    static Vec3 unprojectXZFromMap(float pixelX, float pixelY);

    /// The map pixel at the centre of a node, and the node under a map pixel, for callers that need no object.
    static Vec2 pixelOf(uint16_t column, uint16_t row);
    static glm::u16vec2 nodeAt(Vec2 pixel);

    /// Inline: a path's thousands of nodes are read one after another.
    uint16_t column() const {
        if (grid_.x == 0) updateNode();
        return grid_.x;
    }
    uint16_t row() const {
        if (grid_.y == 0) updateNode();
        return grid_.y;
    }
    float pixelX() const;
    float pixelY() const;
    /// Where the pixel position lies in the world.
    Vec3 worldPosition() const { return unprojectXZFromMap(pixelX(), pixelY()); }

    // Plain stores: follow them with clearPixel(), updatePixel() or updateNode() to bring the other side along.
    void setColumn(uint16_t column) { grid_.x = column; }
    void setRow(uint16_t row) { grid_.y = row; }
    void setPixelX(float x) { pixel_.x = x; }
    void setPixelY(float y) { pixel_.y = y; }

    /// Derives column and row from the pixel position, if there is one.
    void updateNode() const;
    /// Derives the pixel position from column and row.
    void updatePixel() const;
    void clear();
    void clearPixel() { pixel_ = Vec2(UNSET); }

    /// "12, 34"
    std::string toString() const;

private:
    static constexpr float UNSET = -1;

    mutable glm::u16vec2 grid_{0, 0};
    mutable Vec2 pixel_{UNSET};
};

/// A node on a named map.
struct MapNodeInfo {
    int64_t mapID = 0;
    uint16_t nodeX = 0;
    uint16_t nodeY = 0;

    /// Reads "1001,25,30"; throws for anything else.
    static MapNodeInfo fromMpos(std::string_view mpos);
};

}  // namespace jade
