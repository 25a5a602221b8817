#pragma once

#include <map>
#include <set>

#include "core/map/map_mask.h"
#include "core/map/map_node.h"

namespace jade {

/// Finds the way between the regions of one map that only jumps join. A region is a mask value.
class JumpFinder final : public Object {
public:
    /// After the map's walk mask is in place.
    void build(int64_t mapid);

    /// Where to take off for the first jump of a chain into the end's region. The end itself when there is no such
    /// chain, and the start when either is blocked.
    Ref<MapNode> findJump(uint16_t starX, uint16_t starY, uint16_t endX, uint16_t endY) const;

private:
    struct Takeoff {
        uint16_t x;
        uint16_t y;
        uint8_t region;
    };
    struct Search {
        uint8_t startRegion = 0;
        int visits = 0;
        std::set<uint8_t> expanded;
    };

    const Takeoff* doLocal(Search& search, uint8_t targetRegion) const;

    /// By the region in which they land, the last row of the table first.
    std::map<uint8_t, std::vector<Takeoff>> jumpData_;
    /// Null on a map without jumps.
    Ref<MapMask> mapMasks_;
};

}  // namespace jade
