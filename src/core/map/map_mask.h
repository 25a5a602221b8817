#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "core/value.h"

namespace jade {

/// Where one can walk on a map, and which of its nodes are transports and jumps. Everything outside the grid is
/// blocked and cannot be marked.
class MapMask final : public Object {
public:
    static constexpr uint8_t MASK_BLOCK = 0;
    static constexpr uint8_t MASK_WALKABLE = 1;
    /// Walkable, behind something: an actor standing here is drawn see-through.
    static constexpr uint8_t MASK_OVERLAPPING = 2;
    static constexpr uint8_t MASK_TRANSPORT = 3;
    static constexpr uint8_t MASK_SWINGING = 4;
    // The ground of ten regions that only jumps join.
    static constexpr uint8_t MASK_WALKABLE_TYPE1 = 5;
    static constexpr uint8_t MASK_WALKABLE_TYPE2 = 6;
    static constexpr uint8_t MASK_WALKABLE_TYPE3 = 7;
    static constexpr uint8_t MASK_WALKABLE_TYPE4 = 8;
    static constexpr uint8_t MASK_WALKABLE_TYPE5 = 9;
    static constexpr uint8_t MASK_WALKABLE_TYPE6 = 10;
    static constexpr uint8_t MASK_WALKABLE_TYPE7 = 11;
    static constexpr uint8_t MASK_WALKABLE_TYPE8 = 12;
    static constexpr uint8_t MASK_WALKABLE_TYPE9 = 13;
    static constexpr uint8_t MASK_WALKABLE_TYPE10 = 14;

    /// Reads a "map.bytes" and makes its origin and offsets those of MapConst. Throws for a file that is too short,
    /// and then changes nothing.
    static Ref<MapMask> fromBytes(std::span<const uint8_t> datas);

    int width() const { return width_; }
    int height() const { return height_; }
    /// The size of the map's picture, which the scene loader knows.
    int pixelWidth = 0;
    int pixelHeight = 0;

    uint8_t getMask(int x, int y) const { return isInside(x, y) ? cells_[keyOf(x, y)] : MASK_BLOCK; }
    void setMask(int x, int y, uint8_t mask);
    /// Every node's mask, row after row of `width()`, for whoever reads much of the grid at once; empty once disposed.
    std::span<const uint8_t> masks() const { return cells_; }
    /// Counts the changes to `masks()`, so that whoever keeps something made from them knows when to make it again.
    uint64_t revision() const { return revision_; }
    /// Whether the node lies beyond the last column or row. Negative coordinates do not count.
    bool isInvalid(int x, int y) const { return x >= width_ || y >= height_; }

    /// Marks the 5 x 5 nodes around (x, y) as leading to map `to`.
    void setTransport(int x, int y, int to);
    void setTransportMask(int x, int y, int to);
    bool isTransport(int x, int y) const;
    /// 0 when the node is no transport.
    int getTransportTarget(int x, int y) const;

    /// Marks the 3 x 3 nodes around the "x" and "y" of a row of the jump table.
    void setJump(const Ref<Row>& jump);
    bool isJump(int x, int y) const { return static_cast<bool>(getJump(x, y)); }
    Ref<Row> getJump(int x, int y) const;

    /// Drops the marks and blocks every node.
    void dispose();
    bool isDisposed() const { return isDisposed_; }

private:
    bool isInside(int x, int y) const { return x >= 0 && y >= 0 && !isInvalid(x, y) && !isDisposed_; }
    size_t keyOf(int x, int y) const { return x + static_cast<size_t>(y) * width_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> cells_;
    std::unordered_map<size_t, int> transports_;
    std::unordered_map<size_t, Ref<Row>> jumps_;
    bool isDisposed_ = false;
    uint64_t revision_ = 0;
};

}  // namespace jade
