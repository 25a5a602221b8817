/*
 * Loads a map's grid from bytes and tells for a node what ground it is and whether it is a
 * transport or a jump. The marks are keyed by row-major node index and kept apart from the masks,
 * so marking changes neither masks() nor revision(). setMask() and dispose() raise the revision,
 * by which runs() sees that makeRuns() must rebuild its table. Loading also sets the shared
 * MapConst origin and offsets, which MapNode's conversions read.
 */
#include "core/map/map_mask.h"

#include <algorithm>

#include "core/map/map_const.h"
#include "core/text/text.h"
#include "engine/base/log.h"

namespace jade {
namespace {

// The file: width and height, a byte for each node row by row, then origin x and y and offset x and y.
constexpr size_t HEADER_BYTES = 4;
constexpr size_t TRAILER_BYTES = 8;

constexpr int TRANSPORT_REACH = 2;
constexpr int JUMP_REACH = 1;

/// The `index`th unsigned 16-bit little-endian number.
int wordAt(std::span<const uint8_t> bytes, size_t index) {
    return bytes[2 * index] | bytes[2 * index + 1] << 8;
}

template <class Visitor>
void forEachAround(int x, int y, int reach, Visitor visit) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) visit(x + dx, y + dy);
    }
}

/// Rows leave out a column that holds 0.
int coordinateOf(const Row& row, std::string_view column) {
    const Value& value = row.get(column);
    return value.isNull() ? 0 : parseNumber(toText(value));
}

}  // namespace

Ref<MapMask> MapMask::fromBytes(std::span<const uint8_t> datas) {
    // A file too short for its header counts as a grid of 0 nodes, so the size check below refuses
    // it before any word is read. The cast comes before the product because 65535 * 65535 does not
    // fit an int.
    const size_t mapLength = datas.size() < HEADER_BYTES ? 0 : static_cast<size_t>(wordAt(datas, 0)) * wordAt(datas, 1);
    const size_t needed = HEADER_BYTES + mapLength + TRAILER_BYTES;
    if (datas.size() < needed) throw Error("map.bytes holds {} bytes where it needs {}", datas.size(), needed);

    const auto mask = make<MapMask>();
    mask->width_ = wordAt(datas, 0);
    mask->height_ = wordAt(datas, 1);
    const auto cells = datas.subspan(HEADER_BYTES, mapLength);
    mask->cells_.assign(cells.begin(), cells.end());

    const auto trailer = datas.subspan(HEADER_BYTES + mapLength);
    MapConst::O = {wordAt(trailer, 0), wordAt(trailer, 1)};
    MapConst::MAP_X = static_cast<float>(wordAt(trailer, 2));
    MapConst::MAP_Y = static_cast<float>(wordAt(trailer, 3));
    return mask;
}

void MapMask::setMask(int x, int y, uint8_t mask) {
    // An equal value is no change: the revision stays and the runs need not be made again.
    if (!isInside(x, y) || cells_[keyOf(x, y)] == mask) return;
    cells_[keyOf(x, y)] = mask;
    ++revision_;
}

void MapMask::makeRuns() const {
    runs_.resize(cells_.size());
    runsRevision_ = revision_;
    // After dispose() the width and height are still set, so without this return the loops would
    // index an empty grid.
    if (cells_.empty()) return;
    // How many nodes of a node's kind lie from it on, either way, which the runs are made from.
    std::vector<int> ahead(width_);
    std::vector<int> behind(width_);
    for (int y = 0; y < height_; ++y) {
        const uint8_t* const row = &cells_[keyOf(0, y)];
        const auto isLike = [&](int x, int other) { return (row[x] == MASK_BLOCK) == (row[other] == MASK_BLOCK); };
        for (int x = 0; x < width_; ++x) behind[x] = x > 0 && isLike(x, x - 1) ? behind[x - 1] + 1 : 1;
        for (int x = width_ - 1; x >= 0; --x) ahead[x] = x + 1 < width_ && isLike(x, x + 1) ? ahead[x + 1] + 1 : 1;
        for (int x = 0; x < width_; ++x) {
            // `same` counts in the direction of the look and `back` in the other, both including
            // the node itself. In the row 1 1 0 0 1, column 2 has ahead 2 and behind 1, which
            // gives {2, -1} ahead and {1, -2} behind; column 0, being open, gives {0, 1} ahead.
            const auto runOf = [&](int same, int back) -> Run {
                if (row[x] != MASK_BLOCK) return {0, static_cast<int8_t>(std::min(same - 1, REACH_LIMIT))};
                return {static_cast<uint8_t>(std::min(same, SKIP_LIMIT)),
                        static_cast<int8_t>(std::max(-back, REACH_BACK_LIMIT))};
            };
            runs_[keyOf(x, y)] = {runOf(ahead[x], behind[x]), runOf(behind[x], ahead[x])};
        }
    }
}

void MapMask::setTransport(int x, int y, int to) {
    forEachAround(x, y, TRANSPORT_REACH, [&](int column, int row) { setTransportMask(column, row, to); });
}

void MapMask::setTransportMask(int x, int y, int to) {
    if (isInside(x, y)) transports_[keyOf(x, y)] = to;
}

bool MapMask::isTransport(int x, int y) const {
    return isInside(x, y) && transports_.contains(keyOf(x, y));
}

// A node marked with target 0 gives 0 as well; isTransport() tells the two apart.
int MapMask::getTransportTarget(int x, int y) const {
    return isTransport(x, y) ? transports_.at(keyOf(x, y)) : 0;
}

void MapMask::setJump(const Ref<Row>& jump) {
    forEachAround(coordinateOf(*jump, "x"), coordinateOf(*jump, "y"), JUMP_REACH, [&](int column, int row) {
        if (isInside(column, row)) jumps_[keyOf(column, row)] = jump;
    });
}

Ref<Row> MapMask::getJump(int x, int y) const {
    const auto found = isInside(x, y) ? jumps_.find(keyOf(x, y)) : jumps_.end();
    return found == jumps_.end() ? nullptr : found->second;
}

void MapMask::dispose() {
    // From here on isInside() is false, so getMask() reports blocked and the setters do nothing,
    // although width_ and height_ remain.
    isDisposed_ = true;
    cells_.clear();
    ++revision_;
    transports_.clear();
    jumps_.clear();
}

}  // namespace jade
