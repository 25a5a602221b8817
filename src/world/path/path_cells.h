#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace jade {

/// The cells of a walk, a path whose every cell neighbours the one before, for finding those that a sight takes in: a
/// bit for each cell of the grid's rows that the walk crosses, 64 to a word, the first column in the lowest bit and a
/// word to spare at the end of a row, so that any 64 bits of a row can be read from two words; and the earliest index
/// at which the walk visits each cell. The cells first visited at or after a limit are taken out as it comes down.
class PathCells {
public:
    using Cell = glm::ivec2;
    using Word = uint64_t;
    static constexpr int WORD_BITS = 64;
    struct Box {
        Cell low;
        Cell high;
    };

    /// Cells off a grid of `size` are left out.
    PathCells(const std::vector<Cell>& path, Cell size);

    /// Takes out the cells first visited at `limit` or later.
    void keepBefore(int limit);

    /// A box around the cells left: that of the walk's first cells, up to a multiple of `BOX_STEP` at or past the
    /// limit. Empty when there are none.
    const Box& box() const { return boxes_[(limit_ + BOX_STEP - 1) / BOX_STEP]; }

    /// The words of row `y`, all clear outside the walk's rows.
    const Word* row(int y) const {
        return static_cast<unsigned>(y - top_) < rows_ ? &left_[static_cast<size_t>(y - top_) * count_] : none_.data();
    }

    /// Adds the earliest index of each cell left from column `from` to column `to` of row `y`, whose words are `words`.
    /// A span of a sight is mostly a few columns wide and holds none of them, which this tells in a few steps.
    void collect(int y, const Word* words, unsigned from, unsigned to, std::vector<int>& indices) const {
        for (unsigned at = from; at <= to; at += WORD_BITS) {
            const unsigned shift = at % WORD_BITS;
            const Word* word = words + at / WORD_BITS;
            Word bits = (word[0] >> shift) | ((word[1] << 1) << (WORD_BITS - 1 - shift));
            if (to - at < WORD_BITS - 1) bits &= (Word(2) << (to - at)) - 1;
            if (bits != 0) [[unlikely]]
                add(y, at, bits, indices);
        }
    }

private:
    static constexpr int BOX_STEP = 8;

    /// Out of line, so that the sweeps that call `collect` for every row stay small.
    void add(int y, unsigned at, Word bits, std::vector<int>& indices) const;
    bool isInside(Cell cell) const {
        return static_cast<unsigned>(cell.x) < static_cast<unsigned>(size_.x) &&
               static_cast<unsigned>(cell.y) < static_cast<unsigned>(size_.y);
    }
    size_t wordOf(Cell cell) const { return static_cast<size_t>(cell.y - top_) * count_ + cell.x / WORD_BITS; }
    size_t keyOf(Cell cell) const { return static_cast<size_t>(cell.y - top_) * size_.x + cell.x; }
    static Word bitOf(Cell cell) { return Word(1) << (cell.x % WORD_BITS); }

    const std::vector<Cell>& path_;
    Cell size_;
    int count_;
    std::vector<Word> none_;
    std::vector<Box> boxes_;
    int top_ = 0;
    unsigned rows_ = 0;
    int limit_;
    std::vector<Word> left_;
    std::unique_ptr<int[]> earliest_;
};

}  // namespace jade
