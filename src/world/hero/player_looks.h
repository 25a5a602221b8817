#pragma once

#include <cstdint>
#include <string>

/// The models of what a player wears, for anyone whose equipment the item logic knows.
namespace jade::PlayerLooks {

/// A row of the weapon types; 0 for empty hands.
uint32_t GetPlayerWeaponRID(uint64_t userID);
/// A suit; "0" is the plain one.
std::string GetPlayerClothRID(uint64_t userID);

}  // namespace jade::PlayerLooks
