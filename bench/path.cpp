// How long it takes to find and compact the way from corner to corner of a 300 x 300 maze.

#include <algorithm>
#include <chrono>
#include <random>

#include "engine/base/log.h"
#include "net/byte_array.h"
#include "world/path/path_utils.h"

namespace jade {
namespace {

constexpr int SIDE = 300;
/// From one wall to the next: the corridors are four nodes wide.
constexpr int PITCH = 5;
constexpr int ROOMS = SIDE / PITCH;
constexpr int ROUNDS = 31;

/// Opens two neighbouring rooms and the wall between them.
void join(MapMask& mask, glm::ivec2 first, glm::ivec2 second) {
    const glm::ivec2 from = glm::min(first, second) * PITCH + 1;
    const glm::ivec2 to = (glm::max(first, second) + 1) * PITCH;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) mask.setMask(x, y, MapMask::MASK_WALKABLE);
    }
}

/// Carved depth first, which gives one way between any two rooms, and a long one.
Ref<MapMask> makeMaze() {
    ByteArray file;
    file.writeUShort(SIDE).writeUShort(SIDE).writeString("", SIDE * SIDE).writeUInt64(0);
    const Ref<MapMask> mask = MapMask::fromBytes(file.datas());
    std::mt19937 dice(1);
    for (std::vector<glm::ivec2> trail{{0, 0}}; !trail.empty();) {
        std::vector<glm::ivec2> closed;
        for (const glm::ivec2& step : {glm::ivec2{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
            const glm::ivec2 room = trail.back() + step;
            const bool isInside = std::min(room.x, room.y) >= 0 && std::max(room.x, room.y) < ROOMS;
            if (isInside && mask->getMask(room.x * PITCH + 1, room.y * PITCH + 1) == 0) closed.push_back(room);
        }
        if (closed.empty()) {
            trail.pop_back();
            continue;
        }
        const glm::ivec2 next = closed[dice() % closed.size()];
        join(*mask, trail.back(), next);
        trail.push_back(next);
    }
    return mask;
}

double measure(Astar& astar) {
    const auto start = std::chrono::steady_clock::now();
    NodePath path = astar.findPath(1, 1, SIDE - 1, SIDE - 1);
    if (path.empty()) throw Error("the maze has no way through");
    PathUtils::compact(path, *astar.getMapMasks());
    MapNode::releaseVector(path);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace
}  // namespace jade

int main() {
    using namespace jade;
    const auto astar = make<Astar>();
    astar->setMapMasks(makeMaze());
    std::vector<double> times(ROUNDS);
    for (double& time : times) time = measure(*astar);
    std::sort(times.begin(), times.end());
    fmt::print("path_ms {:.2f}\n", times[ROUNDS / 2]);
    exitProcess(0);
}
