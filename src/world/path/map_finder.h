#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/object.h"

namespace jade {

/// Finds the maps to cross between two maps, by their transports.
class MapFinder final : public Object {
public:
    /// Reads the transports of the open world's maps.
    void build();
    bool isBuild() const { return isBuild_; }

    /// The table ids of the shortest route, both ends included; empty when there is none. Only its ends may lie outside
    /// the open world.
    std::vector<int64_t> GetMinPath(int64_t mapID, int64_t targetMapID);

private:
    void addMap(int64_t mapID);

    std::unordered_set<int64_t> maps_;
    /// For each map, those that lead into it.
    std::unordered_map<int64_t, std::vector<int64_t>> from_;
    bool isBuild_ = false;
};

}  // namespace jade
