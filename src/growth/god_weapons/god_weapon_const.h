/*
 * Holds the shared limits, item ids and operator codes of the god weapons, together with an event
 * that carries no arguments.
 */
#pragma once

#include <cstdint>

#include "core/events/event.h"

namespace jade {

namespace GodWeaponConst {
// Unsigned like `star`, which is compared with it directly when a pellet is fed.
inline constexpr uint32_t MAX_STAR = 7;
inline constexpr int MAX_PROPERTY = 7;
inline constexpr int MAX_SKILL = 5;
inline constexpr int MAX_PELLET = 10;
inline constexpr int OPERATOR_TYPE_ITEM_ACTIVE = 0;
inline constexpr int OPERATOR_TYPE_ACTIVITY_ACTIVE = 1;
inline constexpr int OPERATOR_TYPE_UPGRADE = 2;
inline constexpr int OPERATOR_TYPE_TOPLEVEL = 3;
inline constexpr int OPERATOR_TYPE_ITEMANDCONDITION = 4;
inline constexpr int WAKESKILL_MAXLEVEL = 5;
inline constexpr int ITEM_GOD_MEDICINE = 95000690;
inline constexpr int ITEM_GOD_PELLET = 95000815;
// Per pill: 4 pills add 20 percent in `calcAttribute`.
inline constexpr int MEDICINE_DEMON_FACTOR_PERCENT = 5;
inline constexpr uint32_t FIRST_GODWEAPOM_TYPEID = 1000;
}  // namespace GodWeaponConst

namespace GodWeaponEvents {
inline constexpr Event<> GOD_WEAPON_ACTION{"god_weapon_action"};
}  // namespace GodWeaponEvents

}  // namespace jade
