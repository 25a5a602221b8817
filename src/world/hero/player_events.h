#pragma once

#include <cstdint>
#include <vector>

#include "core/events/event.h"
#include "engine/base/math.h"
#include "engine/base/object.h"

namespace jade {
class MapNode;
struct ActionInfo;
}  // namespace jade

namespace jade::PlayerEvents {

/// The old level and the new.
inline constexpr Event<uint16_t, uint16_t> PLAYER_ATTRIBUTE_LEVEL_CHANGE{"player_attribute_level_change"};
/// The hero's level in the rank of gods.
inline constexpr Event<> PLAYER_QUVARDENBANG_LEVEL_CHANGE{"player_quvardenbang_level_change"};
/// The second parameter is the state of the first recharge: 0 none yet, 1 reward waiting, 2 and above reward taken.
inline constexpr Event<ActionInfo> PLAYER_FRISTCHARGE{"frist_charge"};

/// The turning nodes of the walk that is about to begin, start first.
inline constexpr Event<std::vector<Ref<MapNode>>> PLAYER_PATH_FOUND{"player_path_found"};
/// Where the camera now stands.
inline constexpr Event<Vec3> PLAYER_MOVING{"player_moving"};
inline constexpr Event<> PLAYER_MOVE_END{"player_move_end"};
inline constexpr Event<> PLAYER_JUMP_STAR{"player_jump_star"};
inline constexpr Event<> PLAYER_JUMP_END{"player_jump_end"};

}  // namespace jade::PlayerEvents
