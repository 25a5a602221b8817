#pragma once

#include <array>
#include <utility>
#include <vector>

#include "core/map/map_mask.h"
#include "core/map/map_node.h"

namespace jade {

/// The nodes of a walk, start first.
using NodePath = std::vector<Ref<MapNode>>;

/// Finds paths on the walk mask of the current map, and holds that mask for everyone else. The one object is
/// `GameMain::astar`.
class Astar final : public Object {
public:
    void setMapMasks(const Ref<MapMask>& mdat);
    /// Null before the first map.
    const Ref<MapMask>& getMapMasks() const { return mapdat_; }

    /// Every node from the start to the first one whose estimate (10 a column or row) is within `distance` of the end.
    /// That last node may be blocked. Empty when start and end are one, when the start lies outside the mask, and
    /// when there is no way.
    NodePath findPath(int startX, int startY, int endX, int endY, int distance = 0);

private:
    /// Cells by cost. The order among equal costs chooses between equally good paths, and so shapes what is sent.
    class OpenList {
    public:
        void clear();
        bool empty() const { return first_ == last_; }
        /// The cheapest cell, with its cost.
        std::pair<int, int> takeCheapest() {
            const Entry& entry = entries_[first_++];
            return {entry.cell, entry.f};
        }
        void insert(int cell, int f) {
            makeRoom();
            // A third of the cells go first or last, where nothing has to move, and a fifth before the last, which
            // shares their cost, where one entry moves.
            if (empty() || f <= entries_[first_].f) {
                entries_[--first_] = {f, cell};
            } else if (f > entries_[last_ - 1].f) {
                entries_[last_++] = {f, cell};
            } else if (f == entries_[last_ - 1].f) {
                entries_[last_] = entries_[last_ - 1];
                entries_[last_++ - 1] = {f, cell};
            } else {
                insertBetween(cell, f);
            }
        }
        /// Moves a cell that is in the list at a dearer cost to where `insert` would put it after taking it out.
        void update(int cell, int f);

    private:
        struct Entry {
            int f;
            int cell;
        };

        size_t size() const { return last_ - first_; }
        /// `insert` for a cost dearer than the cheapest and cheaper than the dearest.
        void insertBetween(int cell, int f);
        /// The place of a cell that is in the list, from `from` on.
        static size_t find(const Entry* entries, size_t from, int cell);
        /// Room for one more at the front and one more at the back.
        void makeRoom() {
            if (first_ <= SHORT_MOVE || last_ + SHORT_MOVE >= entries_.size()) recentre();
        }
        /// Moves of up to this many entries copy this many at once, what lies beyond the list being free room.
        static constexpr size_t SHORT_MOVE = 16;
        void recentre();
        /// Moves `SHORT_MOVE` entries from `from` by one place either way.
        static void shiftShort(Entry* from, ptrdiff_t by);

        /// The cheapest first, in `[first_, last_)`, with room on either side, so that a new cell moves whichever of
        /// the entries before and after its place are fewer.
        std::vector<Entry> entries_;
        size_t first_ = 0;
        size_t last_ = 0;
    };

    // Cells are numbered on a grid with a blocked rim, so that a step needs no test of bounds, and rows of a power of
    // two, so that a cell's node needs no division.
    int stride() const { return 1 << rowShift_; }
    int cellAt(glm::ivec2 node) const { return node.x + 1 + ((node.y + 1) << rowShift_); }
    glm::ivec2 nodeOf(int cell) const { return {(cell & (stride() - 1)) - 1, (cell >> rowShift_) - 1}; }
    bool isOnMask(glm::ivec2 node) const { return node.x >= 0 && node.y >= 0 && !mapdat_->isInvalid(node.x, node.y); }

    void beginSearch(int start);
    /// Every cell blocked (the rim too) or unseen, as the mask now stands.
    void resetCosts();
    /// Closes the cell and opens or improves each neighbour that a step from it reaches more cheaply.
    void expand(int cell, glm::ivec2 toEnd);
    NodePath trace(int start, int cell, glm::ivec2 last) const;

    Ref<MapMask> mapdat_;
    int rowShift_ = 0;
    /// For each cell, the cost that a way there has to beat, with the step that reached it: none can when it is blocked
    /// or closed.
    std::vector<int> costs_;
    /// The cells that the last search opened, which the next one sets back to unseen instead of the whole grid; and
    /// its start, with what it held before.
    std::vector<int> opened_;
    int lastStart_ = -1;
    int lastStartCost_ = 0;
    /// The revision of the mask that `costs_` was made from.
    uint64_t costsRevision_ = 0;
    /// How far each of the eight steps moves in cell numbers.
    std::array<int, 8> stepOffsets_{};
    OpenList open_;
};

}  // namespace jade
