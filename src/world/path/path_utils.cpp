#include "world/path/path_utils.h"

#include <algorithm>
#include <optional>

#include "core/game_main.h"

namespace jade::PathUtils {
namespace {

using Cell = glm::ivec2;
using Cells = std::vector<Cell>;

constexpr int DIRECTION_COUNT = 8;
constexpr int DIRECTIONS[DIRECTION_COUNT][2]{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

bool isOpen(const MapMask& mask, Cell cell) {
    return mask.getMask(cell.x, cell.y) != MapMask::MASK_BLOCK;
}

/// Visits the cells of a line for as long as `visit` says true; true when it reached the end.
template <class Visitor>
bool walkLine(Cell from, Cell to, Visitor visit) {
    const Cell span = glm::abs(to - from);
    const Cell step{to.x > from.x ? 1 : -1, to.y > from.y ? 1 : -1};
    int error = span.x - span.y;
    Cell cell = from;
    for (int left = span.x + span.y; left >= 0; --left) {
        if (!visit(cell)) return false;
        if (error < 1) {
            cell.y += step.y;
            error += 2 * span.x;
        } else {
            cell.x += step.x;
            error -= 2 * span.y;
        }
    }
    return true;
}

bool isClear(Cell from, Cell to, const MapMask& mask) {
    return walkLine(from, to, [&](Cell cell) { return isOpen(mask, cell); });
}

/// A box around all cells from which a line to `centre` can be clear. A line never turns back, so it suffices to
/// follow, row by row in each quadrant, the span of columns that such a walk could reach.
class Sight {
public:
    Sight(Cell centre, const MapMask& mask) : min_(centre), max_(centre) {
        for (const Cell& quadrant : {Cell{1, 1}, Cell{1, -1}, Cell{-1, 1}, Cell{-1, -1}}) sweep(centre, quadrant, mask);
    }

    /// The fewest steps from the cell into the box.
    int distanceFrom(Cell cell) const {
        return std::max({0, min_.x - cell.x, cell.x - max_.x, min_.y - cell.y, cell.y - max_.y});
    }

private:
    void sweep(Cell centre, Cell quadrant, const MapMask& mask) {
        int first = 0;
        int last = 0;
        for (int row = 0;; ++row) {
            const auto open = [&](int column) { return isOpen(mask, centre + Cell{column, row} * quadrant); };
            while (first <= last && !open(first)) ++first;
            if (first > last) return;
            while (!open(last)) --last;
            while (open(last + 1)) ++last;
            const Cell corner = centre + Cell{last, row} * quadrant;
            min_ = glm::min(min_, corner);
            max_ = glm::max(max_, corner);
        }
    }

    Cell min_;
    Cell max_;
};

/// The earliest cell, short of the anchor's predecessor, with a clear line to the anchor. Skipping what is out of sight
/// keeps a long winding path from costing the square of its length.
std::optional<int> earliestInSight(const Cells& path, int anchor, const MapMask& mask) {
    const Sight sight(path[anchor], mask);
    for (int index = 0; index < anchor - 1;) {
        const int distance = sight.distanceFrom(path[index]);
        if (distance == 0 && isClear(path[index], path[anchor], mask)) return index;
        index += std::max(distance, 1);
    }
    return std::nullopt;
}

Cells straightened(const Cells& path, const MapMask& mask) {
    Cells backwards;
    int anchor = static_cast<int>(path.size()) - 1;
    while (anchor > 0) {
        const std::optional<int> from = earliestInSight(path, anchor, mask);
        if (!from) {
            backwards.push_back(path[anchor--]);
            continue;
        }
        const auto lineStart = static_cast<ptrdiff_t>(backwards.size());
        walkLine(path[*from], path[anchor], [&](Cell cell) { return backwards.push_back(cell), true; });
        std::reverse(backwards.begin() + lineStart, backwards.end());
        backwards.pop_back();  // the next anchor
        anchor = *from;
    }
    backwards.push_back(path.front());
    return {backwards.rbegin(), backwards.rend()};
}

Cells turningCells(const Cells& path, const MapMask& mask) {
    Cells backwards{path.back()};
    for (int anchor = static_cast<int>(path.size()) - 1; anchor > 0;) {
        int kept = std::max(0, anchor - 1 - MINIMIZE_NODE_STEP);
        while (kept < anchor - 1 && !isClear(path[anchor], path[kept], mask)) ++kept;
        backwards.push_back(path[kept]);
        anchor = kept;
    }
    return {backwards.rbegin(), backwards.rend()};
}

Cells cellsOf(const NodePath& path) {
    Cells cells;
    cells.reserve(path.size());
    for (const Ref<MapNode>& node : path) cells.emplace_back(node->column(), node->row());
    return cells;
}

void refill(NodePath& path, const Cells& cells) {
    MapNode::releaseVector(path);
    path.clear();
    for (const Cell& cell : cells) path.push_back(MapNode::request(cell.x, cell.y));
}

}  // namespace

bool hasBarrier(int x1, int y1, int x2, int y2, const MapMask& mapMask) {
    return !isClear({x1, y1}, {x2, y2}, mapMask);
}

NodePath getPathBetween2Point(int x1, int y1, int x2, int y2, const MapMask& mapMask) {
    NodePath path;
    if (hasBarrier(x1, y1, x2, y2, mapMask)) return path;
    walkLine({x1, y1}, {x2, y2}, [&](Cell cell) { return path.push_back(MapNode::request(cell.x, cell.y)), true; });
    return path;
}

void optimize(NodePath& path, const MapMask& mapMask) {
    if (path.size() > 2) refill(path, straightened(cellsOf(path), mapMask));
}

void compact(NodePath& path, const MapMask& mapMask) {
    if (path.size() > 2) refill(path, turningCells(straightened(cellsOf(path), mapMask), mapMask));
}

Ref<MapNode> getNearFollowPoint(uint16_t nodeX, uint16_t nodeY, int findDir, int radius) {
    const Ref<MapMask>& mask = GameMain::astar->getMapMasks();
    const int firstDirection = findDir % DIRECTION_COUNT + DIRECTION_COUNT;
    for (int turn = 0; mask && turn < DIRECTION_COUNT; ++turn) {
        const auto& step = DIRECTIONS[(firstDirection + turn) % DIRECTION_COUNT];
        for (int distance = radius; distance > 0; --distance) {
            const Cell cell{nodeX + distance * step[0], nodeY + distance * step[1]};
            if (isOpen(*mask, cell)) return MapNode::request(cell.x, cell.y);
        }
    }
    return MapNode::request(nodeX, nodeY);
}

}  // namespace jade::PathUtils
