/*
 * Indexes a walk's cells once, then shrinks that index from the walk's end and turns the bits
 * still set back into path indices. The path is held by reference, so it must outlive the index
 * and stay unchanged.
 */
#include "world/path/path_cells.h"

#include <bit>

namespace jade {

PathCells::PathCells(const std::vector<Cell>& path, Cell size)
    : path_(path), size_(size), count_(size.x / WORD_BITS + 2), none_(count_), limit_(static_cast<int>(path.size())) {
    Box box{Cell(INT32_MAX), Cell(-1)};
    for (size_t index = 0; index < path.size(); ++index) {
        // Entry k bounds the first 8k cells, so on a walk of 20 cells a limit of 13 reads entry 2,
        // the box of the first 16.
        if (index % BOX_STEP == 0) boxes_.push_back(box);
        if (isInside(path[index])) box = {glm::min(box.low, path[index]), glm::max(box.high, path[index])};
    }
    boxes_.push_back(box);
    top_ = box.low.y;
    rows_ = std::max(box.high.y - top_ + 1, 0);
    left_.assign(static_cast<size_t>(rows_) * count_, 0);
    // Only the walk's own cells are ever read.
    earliest_ = std::make_unique_for_overwrite<int[]>(static_cast<size_t>(rows_) * size_.x);
    // Counting down lets a cell's earliest visit overwrite the later ones.
    for (int index = limit_ - 1; index >= 0; --index) {
        if (!isInside(path[index])) continue;
        left_[wordOf(path[index])] |= bitOf(path[index]);
        earliest_[keyOf(path[index])] = index;
    }
}

void PathCells::keepBefore(int limit) {
    for (; limit_ > limit; --limit_) {
        const Cell cell = path_[limit_ - 1];
        // A cell that the walk crosses again keeps its bit until its first visit is cut off as
        // well.
        if (isInside(cell) && earliest_[keyOf(cell)] == limit_ - 1) left_[wordOf(cell)] &= ~bitOf(cell);
    }
}

void PathCells::add(int y, unsigned at, Word bits, std::vector<int>& indices) const {
    const int* earliest = &earliest_[static_cast<size_t>(y - top_) * size_.x + at];
    for (; bits != 0; bits &= bits - 1) indices.push_back(earliest[std::countr_zero(bits)]);
}

}  // namespace jade
