#pragma once

#include <string_view>

namespace jade {

/// The kind of an entity.
enum class RoleType {
    NONE,
    ROLE,  ///< A player.
    MONSTER,
    NPC,
    PET,
    WING,
    EFFECT,
    ITEM,  ///< On the ground.
    MAP_GATHER,
    SIMULATOR,  ///< A monster that only the client knows of.
    MOUNT,
    GOD_WEAPON,
    WEAPON,
    HALLOWS,
    OTHER1,
    OTHER2,
    OTHER3,
    OTHER4,
    OTHER5,
    DARTCAR,
};

inline constexpr std::string_view ROLE_TYPE_NAMES[] = {
    "NONE",  "ROLE",       "MONSTER", "NPC",     "PET",    "WING",   "EFFECT", "ITEM",   "MAP_GATHER", "SIMULATOR",
    "MOUNT", "GOD_WEAPON", "WEAPON",  "HALLOWS", "OTHER1", "OTHER2", "OTHER3", "OTHER4", "OTHER5",     "DARTCAR"};

constexpr std::string_view nameOf(RoleType type) {
    return ROLE_TYPE_NAMES[static_cast<int>(type)];
}

}  // namespace jade
