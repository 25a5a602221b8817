#pragma once

#include <array>
#include <cstdint>
#include <map>

namespace jade {

/// The bits of a skill-effect row's "magicflag".
namespace MagicFlag {
inline constexpr int32_t MAGIC_FLAG_AUTO_LEARN = 1;
inline constexpr int32_t MAGIC_FLAG_ADDMANA = 2;       ///< The skill adds anger, and costs none.
inline constexpr int32_t MAGIC_FLAG_IGNORE_PUBCD = 8;  ///< The public cooldown does not block it.
inline constexpr int32_t MAGIC_FLAG_NOTNEED_DELAY = 16;
inline constexpr int32_t MAGIC_FLAG_GODWEAPON = 32;
}  // namespace MagicFlag

/// The bits of a damage item's flags.
namespace BattleDamageType {
inline constexpr int32_t BATTLE_NONE = 0;
inline constexpr int32_t BATTLE_DODGE = 1;
inline constexpr int32_t BATTLE_INGOERDEF = 2;
inline constexpr int32_t BATTLE_CRIT = 4;
inline constexpr int32_t BATTLE_FATAL = 8;
inline constexpr int32_t BATTLE_PARRY = 16;
inline constexpr int32_t BATTLE_SUPRESS = 32;
inline constexpr int32_t BATTLE_ADDBLOOD = 64;  ///< A heal.
inline constexpr int32_t BATTLE_IMMUNE = 128;
inline constexpr int32_t BATTLE_LUCK = 256;
inline constexpr int32_t BATTLE_DOUBLEDMG = 512;
inline constexpr int32_t BATTLE_CLIENT = 1024;       ///< Computed by the client.
inline constexpr int32_t BATTLE_CLIENT_LIFE = 2048;  ///< And enough to kill.
inline constexpr int32_t BATTLE_REBOUND = 65536;     ///< Beyond the 16 bits of the wire.
}  // namespace BattleDamageType

/// The skill bar.
namespace SkillConst {
inline constexpr int32_t SKILL_DISTANCE_NEAR = 7;
inline constexpr int32_t SKILL_DISTANCE_MIDDLE = 16;
inline constexpr int32_t SKILL_RANGE_TYPE = 0;
inline constexpr int32_t SKILL_COUNT = 7;
inline constexpr int32_t SKILL_SHOW_COUNT = 5;
inline constexpr int32_t SKILL_MAX_COUNT = 8;
inline constexpr int32_t NORMAL_ATK_SKILL_INDEX = 1;
inline constexpr int32_t JUMP_SKILL_INDEX = 6;
inline constexpr int32_t SKILL_MAX_LEVEL = 120;

/// The last digit of a profession skill's type -> its key on the bar.
inline const std::map<int32_t, int32_t> SKILL_TYPE_TO_KEYBOARD{{1, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}};
/// Profession -> its five skills on the bar.
inline const std::map<int32_t, std::array<int32_t, 5>> SKILL_TYPES{
    {1, {101, 104, 105, 106, 107}},
    {2, {201, 204, 205, 206, 207}},
    {3, {301, 304, 305, 306, 307}},
    {4, {401, 404, 405, 406, 407}},
};
}  // namespace SkillConst

}  // namespace jade
