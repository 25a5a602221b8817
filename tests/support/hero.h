#pragma once

#include "world/hero/player_info.h"

namespace jade::test {

inline constexpr uint64_t HERO_ID = 1'000'001;

/// Makes GameMain::playerInfo, with its copy, as a first login does: "青莲", id HERO_ID.
Ref<PlayerInfo> createHero(int level = 1, uint32_t profession = 1);

/// A node's values by rising type, without a fight power that it derives: "11=5 15=200".
std::string valuesOf(BaseAttribute& node);

}  // namespace jade::test
