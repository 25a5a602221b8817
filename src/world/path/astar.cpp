#include "world/path/astar.h"

#include <algorithm>

#include "engine/base/log.h"

namespace jade {
namespace {

constexpr int NO_PARENT = -1;
constexpr int STRAIGHT_COST = 10;
constexpr int DIAGONAL_COST = 14;

struct Step {
    int column;
    int row;
    int cost;
};

constexpr Step nears[]{{-1, -1, DIAGONAL_COST}, {0, -1, STRAIGHT_COST}, {1, -1, DIAGONAL_COST}, {-1, 0, STRAIGHT_COST},
                       {1, 0, STRAIGHT_COST},   {-1, 1, DIAGONAL_COST}, {0, 1, STRAIGHT_COST},  {1, 1, DIAGONAL_COST}};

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
        if (f < cost) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

void Astar::OpenList::insert(int cell, int f) {
    entries_.insert(entries_.end() - static_cast<ptrdiff_t>(rankFor(f)), {f, cell});
}

void Astar::OpenList::remove(int cell, int f) {
    const auto firstEqual = std::partition_point(entries_.begin(), entries_.end(), [&](Entry e) { return e.f > f; });
    entries_.erase(std::find_if(firstEqual, entries_.end(), [&](Entry e) { return e.cell == cell; }));
}

void Astar::setMapMasks(const Ref<MapMask>& mdat) {
    mapdat_ = mdat;
    cells_.assign(mdat ? static_cast<size_t>(mdat->width()) * mdat->height() : 0, {});
    search_ = 0;
}

NodePath Astar::findPath(int startX, int startY, int endX, int endY, int distance) {
    if (!mapdat_ || (startX == endX && startY == endY)) return {};
    const MapMask& mask = *mapdat_;
    const auto isOutside = [&](int x, int y) { return x < 0 || y < 0 || mask.isInvalid(x, y); };
    if (isOutside(startX, startY)) return {};

    const int width = mask.width();
    ++search_;
    open_.clear();
    reach(startX + startY * width, NO_PARENT, 0, 0);
    while (!open_.empty()) {
        const int current = open_.takeCheapest();
        cells_[current].closed = true;
        const int column = current % width;
        const int row = current / width;
        for (const Step& step : nears) {
            const int x = column + step.column;
            const int y = row + step.row;
            const int h = (std::abs(x - endX) + std::abs(y - endY)) * STRAIGHT_COST;
            if (h <= distance && !isOutside(x, y)) return trace(x, y, current);
            if (mask.getMask(x, y) != MapMask::MASK_BLOCK)
                reach(x + y * width, current, cells_[current].g + step.cost, h);
        }
    }
    logInfo("find error");
    return {};
}

void Astar::reach(int cell, int parent, int g, int h) {
    Cell& state = cells_[cell];
    if (state.search == search_) {
        if (state.closed || g >= state.g) return;
        open_.remove(cell, state.f);
    }
    state = {.search = search_, .g = g, .f = g + h, .parent = parent};
    open_.insert(cell, state.f);
}

NodePath Astar::trace(int lastX, int lastY, int parent) const {
    const int width = mapdat_->width();
    NodePath path{MapNode::request(lastX, lastY)};
    for (int cell = parent; cell != NO_PARENT; cell = cells_[cell].parent) {
        path.push_back(MapNode::request(cell % width, cell / width));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace jade
