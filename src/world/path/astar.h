#pragma once

#include <vector>

#include "core/map/map_mask.h"
#include "core/map/map_node.h"

namespace jade {

/// The nodes of a walk, start first.
using NodePath = std::vector<Ref<MapNode>>;

/// Finds paths on the walk mask of the current map, and holds that mask for everyone else. The one object is
/// `GameMain::astar`.
class Astar final : public Object {
public:
    void setMapMasks(const Ref<MapMask>& mdat);
    /// Null before the first map.
    const Ref<MapMask>& getMapMasks() const { return mapdat_; }

    /// Every node from the start to the first one whose estimate (10 a column or row) is within `distance` of the end.
    /// That last node may be blocked. Empty when start and end are one, when the start lies outside the mask, and
    /// when there is no way.
    NodePath findPath(int startX, int startY, int endX, int endY, int distance = 0);

private:
    struct Cell {
        uint32_t search = 0;  ///< The rest is stale unless this is the current search.
        int g = 0;
        int f = 0;
        int parent = 0;
        bool closed = false;
    };

    /// Cells by cost. The order among equal costs chooses between equally good paths, and so shapes what is sent.
    class OpenList {
    public:
        void clear() { entries_.clear(); }
        bool empty() const { return entries_.empty(); }
        int takeCheapest();
        void insert(int cell, int f);
        void remove(int cell, int f);

    private:
        struct Entry {
            int f;
            int cell;
        };

        size_t rankFor(int f) const;

        /// The cheapest last, where most of the traffic is.
        std::vector<Entry> entries_;
    };

    void reach(int cell, int parent, int g, int h);
    NodePath trace(int lastX, int lastY, int parent) const;

    Ref<MapMask> mapdat_;
    std::vector<Cell> cells_;
    OpenList open_;
    uint32_t search_ = 0;
};

}  // namespace jade
