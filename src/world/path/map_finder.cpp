/*
 * Finds the route with the fewest transports between two maps. Transports are filed under the map
 * they lead to, and the search follows these entries back from the target until it meets the
 * starting map.
 */
#include "world/path/map_finder.h"

#include "assets/data/my_json.h"
#include "world/map/map_utils.h"

namespace jade {
namespace {

constexpr size_t MAX_SEARCHED_MAPS = 1000;

}  // namespace

void MapFinder::build() {
    isBuild_ = true;
    for (const Ref<Row>& map : MapUtils::ReadAllMapDatas()) addMap(MyJson::GetLong(map, "id"));
}

void MapFinder::addMap(int64_t mapID) {
    // GetMinPath adds its start on every call, and a map read twice would file its transports
    // twice.
    if (!maps_.insert(mapID).second) return;
    for (const Ref<Row>& transport : MapUtils::GetMapTransPoint(mapID)) {
        from_[MyJson::GetLong(transport, "targetmap")].push_back(mapID);
    }
}

std::vector<int64_t> MapFinder::GetMinPath(int64_t mapID, int64_t targetMapID) {
    if (!MapUtils::GetMapData(mapID) || !MapUtils::GetMapData(targetMapID)) return {};
    addMap(mapID);

    // Breadth first and backwards, so that each map learns its next one on the way to the target.
    std::unordered_map<int64_t, int64_t> next{{targetMapID, targetMapID}};
    std::vector<int64_t> queue{targetMapID};
    for (size_t taken = 0; taken < std::min(queue.size(), MAX_SEARCHED_MAPS) && !next.contains(mapID); ++taken) {
        const int64_t map = queue[taken];
        for (const int64_t source : from_[map]) {
            if (next.emplace(source, map).second) queue.push_back(source);
        }
    }
    if (!next.contains(mapID)) return {};

    // With transports from 1 to 2 and from 2 to 3, next maps 3 to 3, 2 to 3 and 1 to 2, which
    // gives the route 1, 2, 3.
    std::vector<int64_t> route{mapID};
    while (route.back() != targetMapID) route.push_back(next.at(route.back()));
    return route;
}

}  // namespace jade
