#pragma once

#include <cstdint>

/// The kinds of map objects, as the server numbers them.
namespace jade::ActorEnum {

inline constexpr uint32_t OBJ_NONE = 4096;
inline constexpr uint32_t OBJ_USER = 4097;
inline constexpr uint32_t OBJ_MONSTER = 4098;
inline constexpr uint32_t OBJ_PROPS = 4099;
inline constexpr uint32_t OBJ_NPC = 4100;
inline constexpr uint32_t OBJ_MOVENPC = 4101;
inline constexpr uint32_t OBJ_EFFECT = 4102;
inline constexpr uint32_t OBJ_SIMULATION = 4103;
inline constexpr uint32_t OBJ_PET = 4104;
inline constexpr uint32_t OBJ_FLOWER = 4105;

inline constexpr uint32_t MONSTERFLAG_EFFECT = 8192;

// The professions of monsters that are copies of a player or of a pet.
inline constexpr uint32_t MONSTER_PROF_USERMIRROR = 997;
inline constexpr uint32_t MONSTER_PROF_PETMIRROR = 996;

}  // namespace jade::ActorEnum
