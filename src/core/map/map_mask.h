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
    /// Where a look along a node's row ends, one way: `skip` counts the blocked nodes from it on, itself included (none
    /// when it is open), and `reach` how far the open nodes go on past it, or, when it is blocked, how far back the
    /// nearest open one lies, as a negative number. Neither passes the grid's edge. At their limits they may go on.
    struct Run {
        uint8_t skip;
        int8_t reach;
    };
    static constexpr int SKIP_LIMIT = UINT8_MAX;
    static constexpr int REACH_LIMIT = INT8_MAX;
    static constexpr int REACH_BACK_LIMIT = INT8_MIN;
    /// A node's runs towards the last column and towards the first.
    struct Runs {
        Run ahead;
        Run behind;
    };
    /// The runs of every node, laid out as `masks()`, for whoever looks along rows for their ends: made when first
    /// asked for and again after a change, and so not to be asked for from two threads at once.
    std::span<const Runs> runs() const {
        if (runsRevision_ != revision_ || runs_.size() != cells_.size()) makeRuns();
        return runs_;
    }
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
    void makeRuns() const;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> cells_;
    std::unordered_map<size_t, int> transports_;
    std::unordered_map<size_t, Ref<Row>> jumps_;
    bool isDisposed_ = false;
    uint64_t revision_ = 0;
    mutable std::vector<Runs> runs_;
    /// The revision that `runs_` was made from.
    mutable uint64_t runsRevision_ = 0;
};

}  // namespace jade
