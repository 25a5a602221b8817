/*
 * Tells which jump to take first when only jumps join two regions of a map. The table of jumps is
 * turned around, keyed by landing region, so the search begins at the end's region and works back
 * until it meets a jump that takes off from the start's region. That jump is the first of the
 * chain, and its take-off node is the answer. The jumps and the mask are those of the last build.
 */
#include "world/path/jump_finder.h"

#include "assets/data/my_json.h"
#include "core/game_main.h"
#include "world/map/map_utils.h"
#include "world/path/astar.h"

namespace jade {
namespace {

constexpr int MAX_VISITS = 1000;

}  // namespace

void JumpFinder::build(int64_t mapid) {
    const RowList& jumps = MapUtils::GetMapJump(mapid);
    jumpData_.clear();
    mapMasks_ = jumps.empty() ? nullptr : GameMain::astar->getMapMasks();
    if (!mapMasks_) return;

    for (auto jump = jumps.rbegin(); jump != jumps.rend(); ++jump) {
        const auto read = [&](std::string_view column) { return MyJson::GetUShort(*jump, column); };
        const uint8_t landing = mapMasks_->getMask(read("tox"), read("toy"));
        jumpData_[landing].push_back({read("x"), read("y"), mapMasks_->getMask(read("x"), read("y"))});
    }
}

Ref<MapNode> JumpFinder::findJump(uint16_t starX, uint16_t starY, uint16_t endX, uint16_t endY) const {
    if (!mapMasks_) return MapNode::request(endX, endY);
    const uint8_t from = mapMasks_->getMask(starX, starY);
    const uint8_t to = mapMasks_->getMask(endX, endY);
    if (from == MapMask::MASK_BLOCK || to == MapMask::MASK_BLOCK) return MapNode::request(starX, starY);

    Search search;
    search.startRegion = from;
    const Takeoff* first = doLocal(search, to);
    return first ? MapNode::request(first->x, first->y) : MapNode::request(endX, endY);
}

/// Searches backwards and depth first, but prefers at each depth a jump that leaves the start's region.
const JumpFinder::Takeoff* JumpFinder::doLocal(Search& search, uint8_t targetRegion) const {
    // With jumps from region 1 to 2 and from 2 to 3, a search from 1 to 3 meets only the take-off
    // in 2, calls itself for 2 and returns the jump that leaves 1.
    const auto landings = jumpData_.find(targetRegion);
    if (search.visits > MAX_VISITS || landings == jumpData_.end()) return nullptr;
    // Jumps can lead in circles, so a region is expanded once per search.
    if (!search.expanded.insert(targetRegion).second) return nullptr;

    for (const Takeoff& jump : landings->second) {
        ++search.visits;
        if (jump.region == search.startRegion) return &jump;
    }
    for (const Takeoff& jump : landings->second) {
        ++search.visits;
        if (const Takeoff* first = doLocal(search, jump.region)) return first;
    }
    return nullptr;
}

}  // namespace jade
