/*
 * Counts worn pieces by colour, deification and level, and works out which level a suit bonus has
 * reached. The counts start from WornSets::piecesOf(), which drops empty slots, so the code after
 * it can dereference each piece. LevelSuit applies one algorithm to three kinds of level; its kind
 * selects the table and the piece's level together. Nothing is cached here: steps are collected
 * and sorted again on each call.
 */
#include "items/equip/worn_set.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "items/equip/equip_utils.h"
#include "items/model/item_const.h"
#include "items/model/item_info.h"
#include "items/model/item_positions.h"

namespace jade {
namespace {

constexpr int SLOT_COUNT = ItemPositions::EQUIPPART_INDEX.size();

template <class Predicate>
int countPieces(const WornSet& worn, Predicate counts) {
    return static_cast<int>(
        std::ranges::count_if(WornSets::piecesOf(worn), [&](const Ref<ItemInfo>& piece) { return counts(*piece); }));
}

int piecesNeededFor(const Ref<Row>& step) {
    return MyJson::GetInt(step, "num");
}

}  // namespace

// Slots outside EQUIPPART_INDEX are ignored, and a null entry counts as empty. A result shorter
// than SLOT_COUNT therefore means that some slot is bare.
std::vector<Ref<ItemInfo>> WornSets::piecesOf(const WornSet& worn) {
    std::vector<Ref<ItemInfo>> pieces;
    for (const uint32_t slot : ItemPositions::EQUIPPART_INDEX) {
        const auto found = worn.find(slot);
        if (found != worn.end() && found->second) pieces.push_back(found->second);
    }
    return pieces;
}

int WornSets::countByColor(const WornSet& worn, uint32_t color) {
    return countPieces(worn, [color](const ItemInfo& piece) { return piece.color() == color; });
}

int WornSets::countDeified(const WornSet& worn, int type) {
    return countPieces(worn, [type](const ItemInfo& piece) {
        // All three conditions must hold. std::cmp_equal compares the values themselves, whatever
        // the signedness of the two types.
        return piece.color() >= ItemConst::EQUIP_COLOR_MO && piece.togold() != 0 &&
               std::cmp_equal(piece.togoldtype(), type);
    });
}

uint32_t WornSets::countOpenProperties(const WornSet& worn) {
    uint32_t count = 0;
    for (const Ref<ItemInfo>& piece : piecesOf(worn)) {
        // The colour indexes the array, so one beyond its end adds nothing.
        if (piece->color() < Property::RANK_OPEN_COUNT.size()) count += Property::RANK_OPEN_COUNT[piece->color()];
    }
    return count;
}

const RowList& LevelSuit::rows() const {
    if (kind_ == Kind::Strengthen) return EquipUtils::ReadAllEquipStrengthSuitDatas();
    if (kind_ == Kind::Addition) return EquipUtils::ReadAllEquipAddSuitDatas();
    return EquipUtils::ReadAllEquipBlessSuitDatas();
}

Ref<Row> LevelSuit::rowOf(int step) const {
    if (kind_ == Kind::Strengthen) return EquipUtils::GetEquipStrengthSuitData(step);
    if (kind_ == Kind::Addition) return EquipUtils::GetEquipAddSuitData(step);
    return EquipUtils::GetEquipBlessSuitData(step);
}

int LevelSuit::levelOf(const ItemInfo& piece) const {
    return static_cast<int>(kind_ == Kind::Strengthen ? piece.strengthen()
                            : kind_ == Kind::Addition ? piece.add()
                                                      : piece.bless());
}

std::vector<int> LevelSuit::steps() const {
    std::vector<int> ids;
    for (const Ref<Row>& row : rows()) ids.push_back(MyJson::GetInt(row, "id"));
    std::ranges::sort(ids);
    return ids;
}

// With steps 10, 20 and 30, level 25 finds 30 as the first step above and returns 20; level 5
// finds 10, which has no predecessor, and returns 0.
int LevelSuit::stepAt(int level) const {
    const std::vector<int> all = steps();
    const auto above = std::ranges::upper_bound(all, level);
    return above == all.begin() ? 0 : *std::prev(above);
}

int LevelSuit::stepAfter(int step) const {
    const std::vector<int> all = steps();
    const auto above = std::ranges::upper_bound(all, step);
    // With steps 10, 20 and 30, step 10 gives 20, while 30 and 15 give 0. Step 0 needs its own
    // test, because stepAt(0) is also 0 when no such step exists.
    return above != all.end() && stepAt(step) == step && step != 0 ? *above : 0;
}

int LevelSuit::countAtLeast(const WornSet& worn, int level) const {
    return countPieces(worn, [&](const ItemInfo& piece) { return levelOf(piece) >= level; });
}

int LevelSuit::lowestLevel(const WornSet& worn) const {
    const auto pieces = WornSets::piecesOf(worn);
    // One bare slot makes the lowest level 0, and the check also ensures that front() exists.
    if (pieces.size() < SLOT_COUNT) return 0;
    int lowest = levelOf(*pieces.front());
    for (const Ref<ItemInfo>& piece : pieces) lowest = std::min(lowest, levelOf(*piece));
    return lowest;
}

int LevelSuit::levelOf(const WornSet& worn) const {
    const int lowest = lowestLevel(worn);
    const std::vector<int> all = steps();
    // The steps that ask for fewer than all pieces are the lowest ones.
    const size_t partial =
        std::ranges::count_if(rows(), [](const Ref<Row>& row) { return piecesNeededFor(row) < SLOT_COUNT; });
    // If all addition steps are partial ones, the loop below decides, so the result stops at the
    // last step instead of following the lowest piece.
    const bool hasStepsBeyond = kind_ != Kind::Addition || partial < all.size();
    if (partial > 0 && hasStepsBeyond && lowest >= all[partial - 1]) return lowest;
    // Tries the highest partial step first. Say step 5 needs 8 pieces, step 10 needs 12 and step
    // 20 needs 16: twelve pieces at 10 and four at 3 give 10, although the lowest is 3. With all
    // sixteen at 14, the return above has already given 14.
    for (size_t i = partial; i-- > 0;) {
        if (countAtLeast(worn, all[i]) >= piecesNeededFor(rowOf(all[i]))) return all[i];
    }
    return lowest;
}

}  // namespace jade
