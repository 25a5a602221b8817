#pragma once

#include "support/hero.h"
#include "world/actors/role_monster.h"
#include "world/actors/role_npc.h"
#include "world/actors/role_player.h"

// Actors without a map or a server. Each of the makers gives one that is loaded and stands on that node.

namespace jade::test {

inline constexpr uint32_t WOLF = 11004;
inline constexpr uint32_t OX_KING = 12001;  ///< A boss.
/// A mount of the riding table, with a model of its own.
inline constexpr int HORSE = 9001;

/// `startUI`, and what actors need besides: their plates and shadows, a hero's record, and the weapon script.
void startActors();
/// `startActors`, with the statuses and the horse's row, for actors that ride.
void startRiders();
/// As another player's ride status comes or goes: he mounts the horse, `addSpeedPercent` faster, or leaves it.
void setRiding(const Ref<RolePlayer>& player, bool riding, int addSpeedPercent = 0);

/// With HERO_ID it becomes `GameMain::player`.
Ref<RolePlayer> makePlayer(uint64_t id, uint16_t column = 50, uint16_t row = 50, uint32_t profession = 1);
/// With 100 life.
Ref<RoleMonster> makeMonster(uint64_t id, uint32_t typeID = WOLF, uint16_t column = 50, uint16_t row = 50);
Ref<RoleNPC> makeNPC(uint32_t typeID, uint16_t column = 50, uint16_t row = 50);

/// Loads an entity that has been filled in, and what it asks for when it is ready.
void load(const Ref<Entity>& entity);

}  // namespace jade::test
