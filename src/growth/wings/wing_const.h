#pragma once

#include <array>
#include <cstdint>

#include "core/events/event.h"

namespace jade {

/// The numbers of the wing system. Item ids are item type ids.
namespace WingConst {
inline constexpr int OPEN_LEVEL = 50;
inline constexpr int WING_ARRAY_NORMAL = 1;
inline constexpr int WING_ARRAY_SPECIAL = 2;
/// A skin row's id is the skin type times this, plus its star.
inline constexpr int WING_TYPE_BASE = 100;
inline constexpr int WING_SPECIAL_SKIN_BRGIN = 100;
inline constexpr int WING_BLESS_PILL = 95001391;
inline constexpr int UP_LEVEL_NEEDITEM = 95000157;
inline constexpr int UNIT_PRICE_UP_LEVEL_ITEM = 10;
inline constexpr int MAX_WING_UP_LEVEL = 12;
inline constexpr int MAX_WING_LEVEL = 39;
inline constexpr int MAX_WING_STAR_LEVEL = 10;
inline constexpr int WING_GOD_MEDICINE_OPENLEV = 4;
inline constexpr int WING_DEMON_MEDICINE_OPENLEV = 6;
inline constexpr int WING_GOD_MEDICINE = 95001048;
inline constexpr int WING_DEMON_MEDICINE = 95001047;
inline constexpr int MEDICINE_GOD_FACTOR_ATK = 200;
inline constexpr int MEDICINE_GOD_FACTOR_DEF = 120;
inline constexpr int MEDICINE_GOD_FACTOR_LIFE = 2000;
inline constexpr int MEDICINE_DEMON_FACTOR_PERCENT = 1;
inline constexpr std::array<int32_t, 6> SKILL_TYPES{5000, 5001, 5002, 5003, 5004, 5005};
/// The wing level that each skill of SKILL_TYPES needs.
inline constexpr std::array<int32_t, 6> SKILL_NEED_LEVEL{3, 4, 5, 6, 7, 8};
inline constexpr int SKILL_BEGIN = 5000;
inline constexpr int MAX_SKILL_LEVEL = 20;
inline constexpr int MAX_WING_STAR = 5;
inline constexpr int NORMAL_SKIN_FULLSTAR_PERCENT = 1;
inline constexpr int SPECIAL_SKIN_FULLSTAR_PERCENT = 2;
inline constexpr int SUCCINCT_NEEDITEM = 95001014;
inline constexpr int SUCCINCT_NEEDITEM_COUNT = 1;
inline constexpr int SUCCINCT_NEED_EMONEY_COUNT = 100;
/// The pill kinds of WingLogic::pellets.
inline constexpr int PELLET_GOD = 1;
inline constexpr int PELLET_DEMON = 2;
/// The achievement that hears of the wing's fight power.
inline constexpr int ACHIEVE_TYPE = 10408;
}  // namespace WingConst

namespace WingEvents {
/// The wing has risen an order; the open-server rebates hear it.
inline constexpr Event<> REBATE_UP_LEVEL{"RebateUpLevel"};
}  // namespace WingEvents

}  // namespace jade
