#include "world/path/path_utils.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "core/game_main.h"
#include "world/path/path_cells.h"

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

/// The grid as plain memory, for the loops that read it cell by cell.
class Grid {
public:
    /// With `withRuns`, also the runs of the mask's rows.
    Grid(const MapMask& mask, bool withRuns)
        : masks_(mask.masks().data()),
          runs_(withRuns ? mask.runs().data() : nullptr),
          size_(mask.masks().empty() ? Cell(0) : Cell(mask.width(), mask.height())) {}

    bool isInside(Cell cell) const {
        return static_cast<unsigned>(cell.x) < static_cast<unsigned>(size_.x) &&
               static_cast<unsigned>(cell.y) < static_cast<unsigned>(size_.y);
    }
    bool isOpen(Cell cell) const { return isInside(cell) && *at(cell) != MapMask::MASK_BLOCK; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    /// Every node's mask, and its runs when asked for, row after row.
    const uint8_t* masks() const { return masks_; }
    const MapMask::Runs* runs() const { return runs_; }
    ptrdiff_t keyOf(Cell cell) const { return cell.x + static_cast<ptrdiff_t>(cell.y) * size_.x; }

    /// `walkLine` with a pointer instead of a cell. The direction of each step stays a branch, which the processor
    /// mostly foresees, where a step taken by masks would wait for the one before. A line that is tried is mostly a few
    /// nodes long, so this goes into the loops that try them, where a call took a good part of a line's time.
    [[gnu::always_inline]] bool isClear(Cell from, Cell to) const {
        if (!isInside(from) || !isInside(to)) return walkLine(from, to, [&](Cell cell) { return isOpen(cell); });
        // A line keeps within the box of its ends, so no step of it leaves the grid.
        const Cell span = glm::abs(to - from);
        const ptrdiff_t across = to.x > from.x ? 1 : -1;
        const ptrdiff_t down = to.y > from.y ? size_.x : -size_.x;
        const uint8_t* mask = at(from);
        int error = span.x - span.y;
        for (int left = span.x + span.y; left >= 0; --left) {
            if (*mask == MapMask::MASK_BLOCK) return false;
            const bool goesDown = error < 1;
            mask += goesDown ? down : across;
            error += goesDown ? 2 * span.x : -2 * span.y;
        }
        return true;
    }

private:
    const uint8_t* at(Cell cell) const { return masks_ + keyOf(cell); }

    const uint8_t* masks_;
    const MapMask::Runs* runs_;
    Cell size_;
};

bool isClear(Cell from, Cell to, const MapMask& mask) {
    return Grid(mask, false).isClear(from, to);
}

/// What can be seen from a cell: for each quadrant around it, and in each row of that quadrant, the span of columns
/// that a clear line to it can start from. A line never turns back, so a walk row by row in each quadrant finds them;
/// their box bounds how far along a path the next such cell can be. Given a walk's cells, the sweeps instead gather
/// those of them that lie in a span, and keep neither spans nor box.
class Sight {
public:
    explicit Sight(const Grid& grid) : grid_(grid) {}

    /// With `cells`, leaves the earliest indices of those in sight in `seen`, in no order.
    void lookFrom(Cell centre, const PathCells* cells = nullptr) {
        centre_ = min_ = max_ = centre;
        cells_ = cells;
        seen_.clear();
        for (size_t quadrant = 0; quadrant < QUADRANTS.size(); ++quadrant) sweep(quadrant);
    }

    /// The fewest steps from the cell into the box.
    int distanceFrom(Cell cell) const {
        const Cell outside = glm::max(glm::max(min_ - cell, cell - max_), Cell(0));
        return std::max(outside.x, outside.y);
    }

    /// False when no line from the cell can reach the centre clear.
    bool maySee(Cell cell) const {
        const Cell offset = cell - centre_;
        const std::vector<Span>& spans = spans_[(offset.x < 0) * 2 + (offset.y < 0)];
        const Cell away = glm::abs(offset);
        return static_cast<size_t>(away.y) < spans.size() && spans[away.y].first <= away.x &&
               away.x <= spans[away.y].last;
    }

    const std::vector<int>& seen() const { return seen_; }

private:
    struct Span {
        int first;
        int last;
    };

    static constexpr std::array<Cell, 4> QUADRANTS{Cell{1, 1}, Cell{1, -1}, Cell{-1, 1}, Cell{-1, -1}};

    void sweep(size_t quadrant) {
        if (QUADRANTS[quadrant].x > 0) {
            cells_ ? sweep<1, true>(quadrant) : sweep<1, false>(quadrant);
        } else {
            cells_ ? sweep<-1, true>(quadrant) : sweep<-1, false>(quadrant);
        }
    }

    /// Columns are counted away from the centre, `ACROSS` being the direction of that count on the grid. `maySee` looks
    /// a cell of the centre's row up in a quadrant below it, and one of its column in a quadrant to its right, so the
    /// sweeps of the others gather neither.
    template <int ACROSS, bool GATHERS>
    void sweep(size_t quadrant) {
        std::vector<Span>& spans = spans_[quadrant];
        spans.clear();
        if (!grid_.isInside(centre_)) return;
        const int down = QUADRANTS[quadrant].y;
        // How many columns from the centre's lie on the grid.
        const int columns = ACROSS > 0 ? grid_.width() - centre_.x : centre_.x + 1;
        // A sweep that gathers ends at the box of the walk's cells, past which no row holds any, so that a short walk
        // on a large map sweeps little of it.
        int rows = INT32_MAX;
        if (GATHERS) {
            const PathCells::Box& box = cells_->box();
            const bool isPast = ACROSS > 0 ? centre_.x > box.high.x : centre_.x < box.low.x;
            rows = isPast ? 0 : down > 0 ? box.high.y - centre_.y + 1 : centre_.y - box.low.y + 1;
        }
        // Nor past the grid's edge, which spares each row a test.
        rows = std::min(rows, down > 0 ? grid_.height() - centre_.y : centre_.y + 1);
        const ptrdiff_t start = grid_.keyOf(centre_);
        const ptrdiff_t nextRow = static_cast<ptrdiff_t>(down) * grid_.width();
        int first = 0;
        int last = 0;
        int widest = 0;
        int row = 0;
        for (; row < rows; ++row) {
            const int y = centre_.y + row * down;
            const ptrdiff_t key = start + row * nextRow;
            const uint8_t* const centre = grid_.masks() + key;
            const MapMask::Runs* const runs = grid_.runs() + key;
            const auto open = [&](int column) {
                return column < columns && centre[ACROSS * column] != MapMask::MASK_BLOCK;
            };
            // The runs take the span's ends to where the walks along the row would, in a step each and without the
            // branches that end the walks, as the span shifts from row to row. The last row's span lies on the grid,
            // so neither step needs a test of bounds; one at a run's limit may go on, and walks.
            const auto runAt = [&](int column) { return ACROSS > 0 ? runs[column].ahead : runs[-column].behind; };
            const int skip = runAt(first).skip;
            first += skip;
            if (skip == MapMask::SKIP_LIMIT) [[unlikely]] {
                while (first <= last && !open(first)) ++first;
            }
            if (first > last) break;
            const int reach = runAt(last).reach;
            last += reach;
            if (reach == MapMask::REACH_LIMIT || reach == MapMask::REACH_BACK_LIMIT) [[unlikely]] {
                while (!open(last)) --last;
                while (open(last + 1)) ++last;
            }
            if (!GATHERS) {
                spans.push_back({first, last});
                widest = std::max(widest, last);
            } else if (down > 0 || row > 0) {
                const PathCells::Word* words = cells_->row(y);
                if (ACROSS > 0) {
                    cells_->collect(y, words, centre_.x + first, centre_.x + last, seen_);
                } else if (last > 0) {
                    cells_->collect(y, words, centre_.x - last, centre_.x - std::max(first, 1), seen_);
                }
            }
        }
        if (GATHERS || row == 0) return;
        const Cell corner = centre_ + Cell{widest, row - 1} * QUADRANTS[quadrant];
        min_ = glm::min(min_, corner);
        max_ = glm::max(max_, corner);
    }

    const Grid& grid_;
    const PathCells* cells_ = nullptr;
    Cell centre_{};
    Cell min_{};
    Cell max_{};
    std::array<std::vector<Span>, QUADRANTS.size()> spans_;
    std::vector<int> seen_;
};

/// The earliest cell, short of the anchor's predecessor, with a clear line to the anchor, on a walk: the earliest of
/// those in sight whose line is clear. Trying them in the order the sweeps met them, and none later than the earliest
/// clear one yet, costs fewer lines than sorting them costs.
std::optional<int> earliestSeen(const Cells& path, int anchor, const Grid& grid, PathCells& cells, Sight& sight) {
    cells.keepBefore(anchor - 1);
    sight.lookFrom(path[anchor], &cells);
    int earliest = anchor;
    for (const int index : sight.seen()) {
        if (index < earliest && grid.isClear(path[index], path[anchor])) earliest = index;
    }
    return earliest < anchor ? std::optional(earliest) : std::nullopt;
}

/// The same on any path, by a look along it that skips what is out of sight, which keeps a long winding path from
/// costing the square of its length.
std::optional<int> earliestInSight(const Cells& path, int anchor, const Grid& grid, Sight& sight) {
    sight.lookFrom(path[anchor]);
    for (int index = 0; index < anchor - 1;) {
        const int distance = sight.distanceFrom(path[index]);
        if (distance == 0 && sight.maySee(path[index]) && grid.isClear(path[index], path[anchor])) return index;
        index += std::max(distance, 1);
    }
    return std::nullopt;
}

/// Whether every cell neighbours the one before.
bool isWalk(const Cells& path) {
    const auto jumps = [](Cell a, Cell b) { return glm::any(glm::greaterThan(glm::abs(b - a), Cell(1))); };
    return std::adjacent_find(path.begin(), path.end(), jumps) == path.end();
}

Cells straightened(const Cells& path, const MapMask& mask) {
    const Grid grid(mask, true);
    Sight sight(grid);
    // A path that jumps is looked along as it always was: the skips of that look assume steps of one cell, and may pass
    // over a cell in sight where a step is longer.
    std::optional<PathCells> cells;
    if (isWalk(path)) cells.emplace(path, Cell(grid.width(), grid.height()));
    Cells backwards;
    int anchor = static_cast<int>(path.size()) - 1;
    while (anchor > 0) {
        const std::optional<int> from =
            cells ? earliestSeen(path, anchor, grid, *cells, sight) : earliestInSight(path, anchor, grid, sight);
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
    const Grid grid(mask, false);
    Cells backwards{path.back()};
    for (int anchor = static_cast<int>(path.size()) - 1; anchor > 0;) {
        int kept = std::max(0, anchor - 1 - MINIMIZE_NODE_STEP);
        while (kept < anchor - 1 && !grid.isClear(path[anchor], path[kept])) ++kept;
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

/// The path's own nodes take the cells where no one else holds them, which spares the pool a release and a request
/// for each; the rest go back to it.
void refill(NodePath& path, const Cells& cells) {
    const size_t kept = std::min(path.size(), cells.size());
    for (size_t i = 0; i < kept; ++i) {
        Ref<MapNode>& node = path[i];
        if (node->isShared()) {
            node = MapNode::request(cells[i].x, cells[i].y);
            continue;
        }
        node->setColumn(cells[i].x);
        node->setRow(cells[i].y);
        node->clearPixel();
    }
    MapNode::releaseVector(std::span(path).subspan(kept));
    path.resize(kept);
    for (size_t i = kept; i < cells.size(); ++i) path.push_back(MapNode::request(cells[i].x, cells[i].y));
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
