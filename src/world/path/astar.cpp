#include "world/path/astar.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

#include "engine/base/log.h"

namespace jade {
namespace {

constexpr int CLOSED = 0;
constexpr int UNSEEN = std::numeric_limits<int>::max();
constexpr int STRAIGHT_COST = 10;
constexpr int DIAGONAL_COST = 14;

struct Step {
    int column;
    int row;
    int cost;
};

constexpr Step nears[]{{-1, -1, DIAGONAL_COST}, {0, -1, STRAIGHT_COST}, {1, -1, DIAGONAL_COST}, {-1, 0, STRAIGHT_COST},
                       {1, 0, STRAIGHT_COST},   {-1, 1, DIAGONAL_COST}, {0, 1, STRAIGHT_COST},  {1, 1, DIAGONAL_COST}};

int estimate(int columns, int rows) {
    return (std::abs(columns) + std::abs(rows)) * STRAIGHT_COST;
}

}  // namespace

int Astar::OpenList::takeCheapest() {
    const int cell = entries_.back().cell;
    entries_.pop_back();
    return cell;
}

/// How many entries stay ahead of a new one: it goes before the first equal cost that the bisection meets.
size_t Astar::OpenList::rankFor(int f) const {
    const size_t count = entries_.size();
    if (count == 0 || f <= entries_.back().f) return 0;
    if (f > entries_.front().f) return count;
    if (f == entries_.front().f) return count - 1;

    size_t low = 0;
    size_t high = count;
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        const int cost = entries_[count - 1 - middle].f;
        if (f == cost) return middle;
        // By arithmetic: which way a step goes is a coin toss, and a branch would cost a good part of the search.
        const size_t isDearer = f > cost;
        low += isDearer * (middle + 1 - low);
        high = middle + isDearer * (high - middle);
    }
    return low;
}

void Astar::OpenList::insert(int cell, int f) {
    entries_.insert(entries_.end() - static_cast<ptrdiff_t>(rankFor(f)), {f, cell});
}

void Astar::OpenList::remove(int cell) {
    const auto found =
        std::find_if(entries_.rbegin(), entries_.rend(), [&](Entry entry) { return entry.cell == cell; });
    entries_.erase(std::prev(found.base()));
}

void Astar::setMapMasks(const Ref<MapMask>& mdat) {
    mapdat_ = mdat;
    costs_.assign(mdat ? static_cast<size_t>(stride()) * (mdat->height() + 2) : 0, CLOSED);
    parents_.resize(costs_.size());
}

NodePath Astar::findPath(int startX, int startY, int endX, int endY, int distance) {
    if (!mapdat_ || (startX == endX && startY == endY) || !isOnMask({startX, startY})) return {};
    const int start = cellAt({startX, startY});
    beginSearch(start);
    while (!open_.empty()) {
        const int cell = open_.takeCheapest();
        const glm::ivec2 node = nodeOf(cell);
        const glm::ivec2 toEnd = glm::ivec2(endX, endY) - node;
        if (estimate(toEnd.x, toEnd.y) <= distance + estimate(1, 1)) {
            for (const Step& step : nears) {
                const glm::ivec2 next{node.x + step.column, node.y + step.row};
                if (estimate(endX - next.x, endY - next.y) <= distance && isOnMask(next))
                    return trace(start, cell, next);
            }
        }
        expand(cell, toEnd);
    }
    logInfo("find error");
    return {};
}

void Astar::beginSearch(int start) {
    const MapMask& mask = *mapdat_;
    for (int y = 0; y < mask.height(); ++y) {
        int* const row = &costs_[cellAt({0, y})];
        for (int x = 0; x < mask.width(); ++x) row[x] = mask.getMask(x, y) == MapMask::MASK_BLOCK ? CLOSED : UNSEEN;
    }
    costs_[start] = 0;
    open_.clear();
    open_.insert(start, 0);
}

void Astar::expand(int cell, glm::ivec2 toEnd) {
    const int cost = std::exchange(costs_[cell], CLOSED);
    const int rowLength = stride();
    const auto neighbour = [&](const Step& step) { return cell + step.column + step.row * rowLength; };

    // A bit for each step that gains, so that the many that do not cost no branch.
    unsigned gaining = 0;
#pragma GCC unroll 8
    for (size_t i = 0; i < std::size(nears); ++i) gaining |= (cost + nears[i].cost < costs_[neighbour(nears[i])]) << i;

    for (; gaining != 0; gaining &= gaining - 1) {
        const Step& step = nears[std::countr_zero(gaining)];
        const int next = neighbour(step);
        const int g = cost + step.cost;
        const int h = estimate(toEnd.x - step.column, toEnd.y - step.row);
        if (costs_[next] != UNSEEN) open_.remove(next);
        costs_[next] = g;
        parents_[next] = cell;
        open_.insert(next, g + h);
    }
}

NodePath Astar::trace(int start, int cell, glm::ivec2 last) const {
    NodePath path{MapNode::request(last.x, last.y)};
    for (;; cell = parents_[cell]) {
        const glm::ivec2 node = nodeOf(cell);
        path.push_back(MapNode::request(node.x, node.y));
        if (cell == start) break;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace jade
