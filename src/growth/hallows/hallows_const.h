#pragma once

#include <array>
#include <cstdint>

namespace jade {

/// The numbers of the hallows. Item ids are item type ids. Levels run 1..39, as orders and stars like the wing's.
namespace HallowsConst {
inline constexpr int HALLOWS_GODS_ITEMID = 95000040;
inline constexpr int HALLOWS_EVIL_ITEMID = 95000041;
/// The up-star item counted for the up-level red point.
inline constexpr int HALLOWS_LEVEL_NEED = 95000039;
/// Offered before an up-star: a stack adds bless.
inline constexpr int HALLOWS_BLESS_PILL = 95001392;
inline constexpr int MEDICINE_GOD_FACTOR_ATK = 200;
inline constexpr int MEDICINE_GOD_FACTOR_DEF = 120;
inline constexpr int MEDICINE_GOD_FACTOR_LIFE = 2000;
/// Percent of the level's attack, defence and life for each demon pill.
inline constexpr int MEDICINE_EVIL_FACTOR_PERCENT = 1;
inline constexpr uint64_t HALLOWS_FUNID = 2700000;
inline constexpr int SKILL_BEGIN = 7500;
inline constexpr int MAX_SKILL_LEVEL = 10;
inline constexpr int HALLOWS_LEVEL_FOUR = 4, HALLOWS_LEVEL_FIVE = 5, HALLOWS_LEVEL_SIX = 6, HALLOWS_LEVEL_TEN = 10;
inline constexpr int HALLOWS_SKILL_NUMVER = 6;
inline constexpr int OPEN_LEVEL = 60;
inline constexpr int HALLOWS_STAR_LEVEL = 10;
inline constexpr int HALLOWS_MAX_LEVEL = 39;
inline constexpr int HALLOWS_ORDER_LEVEL = 12;
/// From this level the bless value decays a day after its last gain.
inline constexpr int BLESS_LEVEL = 4;
inline constexpr int64_t BASE_TIME_ONE_DAY = 86400000;
inline constexpr std::array<int32_t, 6> SKILL_TYPES{7500, 7501, 7502, 7503, 7504, 7505};
/// The hallows level that each skill of SKILL_TYPES needs.
inline constexpr std::array<int32_t, 6> SKILL_NEED_LEVEL{1, 4, 6, 7, 8, 10};
/// Up-star multipliers with a crit text of their own.
inline constexpr std::array<int32_t, 4> starMultis{2, 3, 5, 10};
inline constexpr std::array<int32_t, 7> DEMON_MIDICINE_NEED_LEVEL{6, 7, 8, 9, 10, 11, 12};
inline constexpr std::array<int32_t, 7> DEMON_MIDICINE_USE_LIMIT{10, 20, 40, 60, 100, 11, 12};
/// The first skill's effect by its level 1..10; entry 0 is empty.
inline constexpr std::array<const char*, 11> HALLOWS_FIRST_SKILL_EFFECT{"",    "30%", "33%", "36%", "39%", "42%",
                                                                        "45%", "48%", "51%", "54%", "60%"};
/// The achievement that hears of the hallows' fight power.
inline constexpr int ACHIEVE_TYPE = 10804;
/// -1 outside the six types.
inline constexpr int HALLOWS_SKILL_IDX(int32_t type) {
    return type >= SKILL_TYPES.front() && type <= SKILL_TYPES.back() ? type - SKILL_BEGIN : -1;
}
}  // namespace HallowsConst

}  // namespace jade
