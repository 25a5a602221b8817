#pragma once

#include <cstdint>

#include "core/events/event.h"

namespace jade::PlayerEvents {

/// The old level and the new.
inline constexpr Event<uint16_t, uint16_t> PLAYER_ATTRIBUTE_LEVEL_CHANGE{"player_attribute_level_change"};

}  // namespace jade::PlayerEvents
