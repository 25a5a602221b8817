#pragma once

#include <cstdint>

#include "core/events/event.h"

namespace jade {
struct ActionInfo;
}

namespace jade::PlayerEvents {

/// The old level and the new.
inline constexpr Event<uint16_t, uint16_t> PLAYER_ATTRIBUTE_LEVEL_CHANGE{"player_attribute_level_change"};
/// The hero's level in the rank of gods.
inline constexpr Event<> PLAYER_QUVARDENBANG_LEVEL_CHANGE{"player_quvardenbang_level_change"};
/// The second parameter is the state of the first recharge: 0 none yet, 1 reward waiting, 2 and above reward taken.
inline constexpr Event<ActionInfo> PLAYER_FRISTCHARGE{"frist_charge"};

}  // namespace jade::PlayerEvents
