#include "world/path/astar.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <span>
#include <utility>

#include "engine/base/log.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace jade {
namespace {

/// A cell's cost keeps, below its bits, which of the eight steps reached it.
constexpr int ARRIVAL_BITS = 3;
constexpr int ARRIVAL_MASK = (1 << ARRIVAL_BITS) - 1;
/// A blocked cell; a closed one keeps only its step, which no way there beats either.
constexpr int CLOSED = 0;
constexpr int UNSEEN = std::numeric_limits<int>::max();
constexpr int STRAIGHT_COST = 10;
constexpr int DIAGONAL_COST = 14;
/// The open list's first buffer: a search of a maze keeps some tens of cells open, one of open ground some hundreds.
/// The buffer grows as a search needs and stays for the next.
constexpr size_t MIN_OPEN_ROOM = 256;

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

/// `rankAmong` for a cost dearer than the first of the `count` entries and cheaper than the last. `costAt` may read
/// one entry past the last, whose cost is never used.
template <class Costs>
size_t rankBetween(size_t count, int f, Costs costAt) {
    // Two steps of the bisection a round: the costs at both middles that the second step may look at are read along
    // with the first, so that a round waits for memory once. Which way a step goes, and whether it ends on an equal
    // cost, the compiler takes by branches: a guessed step lets the next round's reads start at once, where steps
    // taken by masks wait for each read in turn and make the search a third slower.
    size_t low = 0;
    size_t high = count;
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        const size_t lowerMiddle = low + (middle - low) / 2;
        const size_t upperMiddle = middle + 1 + (high - middle - 1) / 2;
        const int cost = costAt(middle);
        const int lowerCost = costAt(lowerMiddle);
        const int upperCost = costAt(upperMiddle);
        if (f == cost) return middle;
        const bool isDearer = f > cost;
        low = isDearer ? middle + 1 : low;
        high = isDearer ? high : middle;
        if (low >= high) break;
        const size_t next = isDearer ? upperMiddle : lowerMiddle;
        const int nextCost = isDearer ? upperCost : lowerCost;
        if (f == nextCost) return next;
        const bool isNextDearer = f > nextCost;
        low = isNextDearer ? next + 1 : low;
        high = isNextDearer ? high : next;
    }
    return low;
}

/// How many of `count` entries stay ahead of a new one of cost `f`: it goes before the first equal cost that the
/// bisection meets. `costAt(n)` is the cost of the entry with n cheaper ones behind it.
template <class Costs>
size_t rankAmong(size_t count, int f, Costs costAt) {
    if (count == 0 || f <= costAt(0)) return 0;
    if (f > costAt(count - 1)) return count;
    if (f == costAt(count - 1)) return count - 1;
    return rankBetween(count, f, costAt);
}

}  // namespace

void Astar::OpenList::clear() {
    if (entries_.size() < MIN_OPEN_ROOM) entries_.resize(MIN_OPEN_ROOM);
    first_ = last_ = entries_.size() / 2;
}

void Astar::OpenList::recentre() {
    // The list drifts a place to the back with each cell taken, so this comes every few hundred cells; it grows the
    // buffer only when the list takes more than half of it.
    const size_t count = size();
    if (2 * (count + SHORT_MOVE + 1) > entries_.size()) entries_.resize(4 * count + MIN_OPEN_ROOM);
    const size_t first = (entries_.size() - count) / 2;
    const auto from = entries_.begin() + static_cast<ptrdiff_t>(first_);
    const auto to = entries_.begin() + static_cast<ptrdiff_t>(first);
    if (first < first_) {
        std::copy(from, from + static_cast<ptrdiff_t>(count), to);
    } else {
        std::copy_backward(from, from + static_cast<ptrdiff_t>(count), to + static_cast<ptrdiff_t>(count));
    }
    first_ = first;
    last_ = first + count;
}

void Astar::OpenList::shiftShort(Entry* from, ptrdiff_t by) {
    std::array<Entry, SHORT_MOVE> moved;
    std::memcpy(moved.data(), from, sizeof(moved));
    std::memcpy(from + by, moved.data(), sizeof(moved));
}

// The search's three busiest functions each start on a cache line: where the build happened to put them moved a round
// of the maze by up to 5 per cent.
[[gnu::aligned(64)]] void Astar::OpenList::insertBetween(int cell, int f) {
    Entry* const entries = entries_.data() + first_;
    const size_t count = size();
    const size_t rank = rankBetween(count, f, [&](size_t rank) { return entries[rank].f; });
    if (rank < count - rank) {
        if (rank <= SHORT_MOVE) {
            shiftShort(entries + rank - SHORT_MOVE, -1);
        } else {
            std::copy(entries, entries + rank, entries - 1);
        }
        --first_;
        entries[rank - 1] = {f, cell};
    } else {
        if (count - rank <= SHORT_MOVE) {
            shiftShort(entries + rank, 1);
        } else {
            std::copy_backward(entries + rank, entries + count, entries + count + 1);
        }
        ++last_;
        entries[rank] = {f, cell};
    }
}

size_t Astar::OpenList::find(const Entry* entries, size_t from, int cell) {
#if defined(__SSE2__)
    // Four entries at a time: the free room behind the list holds at least three, and what they hold cannot come
    // first.
    static_assert(sizeof(Entry) == 2 * sizeof(int) && offsetof(Entry, cell) == sizeof(int));
    const __m128i wanted = _mm_set1_epi32(cell);
    for (;; from += 4) {
        const auto* const at = reinterpret_cast<const __m128i*>(entries + from);
        const __m128i front = _mm_cmpeq_epi32(_mm_loadu_si128(at), wanted);
        const __m128i back = _mm_cmpeq_epi32(_mm_loadu_si128(at + 1), wanted);
        // The cells' lanes are the odd ones.
        const int found =
            (_mm_movemask_ps(_mm_castsi128_ps(front)) | _mm_movemask_ps(_mm_castsi128_ps(back)) << 4) & 0b10101010;
        if (found != 0) return from + std::countr_zero(static_cast<unsigned>(found)) / 2;
    }
#else
    while (entries[from].cell != cell) ++from;
    return from;
#endif
}

[[gnu::aligned(64)]] void Astar::OpenList::update(int cell, int f) {
    // Where the cell would go once taken out, and then one move of what lies between its new place and its old.
    Entry* const entries = entries_.data() + first_;
    const size_t count = size();
    // The cell only gets cheaper, so its new place lies before its old, and the bisection needs no word of where the
    // old one is: at every place from there on, with or without the cell, the cost is dearer than the new.
    const size_t rank = rankAmong(count - 1, f, [&](size_t rank) { return entries[rank].f; });
    const size_t hole = find(entries, rank, cell);
    std::copy_backward(entries + rank, entries + hole, entries + hole + 1);
    entries[rank] = {f, cell};
}

void Astar::setMapMasks(const Ref<MapMask>& mdat) {
    mapdat_ = mdat;
    rowShift_ = mdat ? std::countr_zero(std::bit_ceil(static_cast<unsigned>(mdat->width()) + 2)) : 0;
    costs_.assign(mdat ? static_cast<size_t>(stride()) * (mdat->height() + 2) : 0, CLOSED);
    opened_.clear();
    lastStart_ = -1;
    if (mdat) resetCosts();
    for (size_t i = 0; mdat && i < std::size(nears); ++i) stepOffsets_[i] = nears[i].column + nears[i].row * stride();
}

// Part of the search's loop, its one caller: as a call of its own it made the search a few per cent slower.
[[gnu::always_inline]] inline void Astar::expand(int cell, glm::ivec2 toEnd) {
    int* const costs = costs_.data();
    const int cost = costs[cell] & ~ARRIVAL_MASK;
    costs[cell] &= ARRIVAL_MASK;

    // A bit for each step that gains, so that the many that do not cost no branch. Each neighbour is read from its
    // row at a fixed distance, in the order of `nears`. Whatever a neighbour holds below its cost's bits cannot
    // change the outcome: a way there gains only by at least one whole step.
    const int* const rows[]{costs + cell - stride(), costs + cell, costs + cell + stride()};
    unsigned gaining = 0;
#pragma GCC unroll 8
    for (size_t i = 0; i < std::size(nears); ++i) {
        const int reached = cost + (nears[i].cost << ARRIVAL_BITS) + ARRIVAL_MASK;
        gaining |= static_cast<unsigned>(reached < rows[nears[i].row + 1][nears[i].column]) << i;
    }

    for (; gaining != 0; gaining &= gaining - 1) {
        const int index = std::countr_zero(gaining);
        const Step& step = nears[index];
        const int next = cell + stepOffsets_[index];
        const int g = (cost >> ARRIVAL_BITS) + step.cost;
        const int h = estimate(toEnd.x - step.column, toEnd.y - step.row);
        if (costs[next] == UNSEEN) {
            open_.insert(next, g + h);
            opened_.push_back(next);
        } else {
            open_.update(next, g + h);
        }
        costs[next] = (g << ARRIVAL_BITS) | index;
    }
}

[[gnu::aligned(64)]] NodePath Astar::findPath(int startX, int startY, int endX, int endY, int distance) {
    if (!mapdat_ || (startX == endX && startY == endY) || !isOnMask({startX, startY})) return {};
    const int start = cellAt({startX, startY});
    beginSearch(start);
    while (!open_.empty()) {
        const auto [cell, f] = open_.takeCheapest();
        const glm::ivec2 node = nodeOf(cell);
        const glm::ivec2 toEnd = glm::ivec2(endX, endY) - node;
        // A cell's cost is its way there and its estimate to the end, so the estimate needs no coordinates. The start,
        // which goes in at no cost, always passes: this only spares the look at the neighbours that decides.
        if (f - (costs_[cell] >> ARRIVAL_BITS) <= distance + estimate(1, 1)) {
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

void Astar::resetCosts() {
    std::fill(costs_.begin(), costs_.end(), CLOSED);
    const int width = mapdat_->width();
    const std::span<const uint8_t> masks = mapdat_->masks();
    for (int y = 0; !masks.empty() && y < mapdat_->height(); ++y) {
        int* const row = &costs_[cellAt({0, y})];
        const uint8_t* const rowMasks = &masks[static_cast<size_t>(y) * width];
        for (int x = 0; x < width; ++x) row[x] = rowMasks[x] == MapMask::MASK_BLOCK ? CLOSED : UNSEEN;
    }
    costsRevision_ = mapdat_->revision();
}

void Astar::beginSearch(int start) {
    // A search writes only the cells it opens, all of them walkable; the whole grid is made again only when the
    // mask has changed.
    if (costsRevision_ != mapdat_->revision()) {
        resetCosts();
    } else {
        for (const int cell : opened_) costs_[cell] = UNSEEN;
        if (lastStart_ >= 0) costs_[lastStart_] = lastStartCost_;
    }
    opened_.clear();
    lastStart_ = start;
    lastStartCost_ = costs_[start];
    costs_[start] = 0;
    open_.clear();
    open_.insert(start, 0);
}

NodePath Astar::trace(int start, int cell, glm::ivec2 last) const {
    size_t length = 2;
    for (int back = cell; back != start; back -= stepOffsets_[costs_[back] & ARRIVAL_MASK]) ++length;
    NodePath path(length);
    path.back() = MapNode::request(last.x, last.y);
    for (auto node = path.rbegin() + 1; node != path.rend();
         ++node, cell -= stepOffsets_[costs_[cell] & ARRIVAL_MASK]) {
        const glm::ivec2 at = nodeOf(cell);
        *node = MapNode::request(at.x, at.y);
    }
    return path;
}

}  // namespace jade
