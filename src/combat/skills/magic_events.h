#pragma once

#include <cstdint>

#include "core/events/event.h"
#include "engine/base/object.h"

namespace jade {

class MagicEffectInfo;
class MagicInfo;
struct MagicActionInfo;

namespace MagicEvents {

inline constexpr Event<MagicActionInfo> MAGIC_ACTION{"magic_action"};
/// A learned skill has arrived.
inline constexpr Event<Ref<MagicInfo>> MAGIC_INFO{"magic_info"};
/// The skill book has changed one. Null after the upgrade of a type that is not learned.
inline constexpr Event<Ref<MagicInfo>> MAGIC_UPDATE{"magic_update"};
/// A cast is to be played. The playback releases the record, perhaps before the dispatch returns.
inline constexpr Event<Ref<MagicEffectInfo>> MAGIC_EFFECT{"magic_effect"};
/// The killer's id, and the victim's.
inline constexpr Event<uint64_t, uint64_t> KILLED{"actor_kill"};

}  // namespace MagicEvents

namespace SystemEvent {

/// A cast is about to be played; for those who only watch.
inline constexpr Event<Ref<MagicEffectInfo>> MAGIC_EFFECT_DATA_TO_OTHER{"magic_effect_data_to_other"};

}  // namespace SystemEvent

}  // namespace jade
