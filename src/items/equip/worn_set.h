#pragma once

#include <map>
#include <vector>

#include "core/value.h"

namespace jade {

class ItemInfo;

/// What one player wears, by slot.
using WornSet = std::map<uint32_t, Ref<ItemInfo>>;

/// Counts over the sixteen slots of a worn set that carry levels.
namespace WornSets {

/// The items in those slots, in the slots' order.
std::vector<Ref<ItemInfo>> piecesOf(const WornSet& worn);
int countByColor(const WornSet& worn, uint32_t color);
/// How many pieces carry a deification of this type that their colour lets count.
int countDeified(const WornSet& worn, int type);
/// How many random properties the pieces' colours have opened.
uint32_t countOpenProperties(const WornSet& worn);

}  // namespace WornSets

/// One of the three bonuses for having all slots, or enough of them, at some level. The levels that have a bonus are
/// its steps: the ids of its table.
class LevelSuit {
public:
    enum class Kind { Strengthen, Addition, Bless };

    constexpr explicit LevelSuit(Kind kind) : kind_(kind) {}

    /// Rising.
    std::vector<int> steps() const;
    /// The bonus of a step, or null.
    Ref<Row> rowOf(int step) const;
    /// The highest step that is not above `level`; 0 when there is none.
    int stepAt(int level) const;
    /// 0 for the last step, and for a level that is no step.
    int stepAfter(int step) const;

    /// How many pieces have at least this level.
    int countAtLeast(const WornSet& worn, int level) const;
    /// The level that the set has reached, which may lie between two steps: that of its lowest slot, or else the
    /// highest step that asks for fewer than all pieces and has them.
    int levelOf(const WornSet& worn) const;

private:
    int levelOf(const ItemInfo& piece) const;
    int lowestLevel(const WornSet& worn) const;
    const std::vector<Ref<Row>>& rows() const;

    Kind kind_;
};

}  // namespace jade
