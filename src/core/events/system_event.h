#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/event.h"
#include "engine/base/object.h"

namespace jade {

class PlayerInfo;

/// The cycle of login and world. Feature logics get most of these through the hooks of `LogicBase`.
namespace SystemEvent {

/// The hero's record has arrived: at a login, and when it comes again on a reconnect or from the cross server.
inline constexpr Event<Ref<PlayerInfo>> USER_USERINFO{"user_userinfo"};
inline constexpr Event<Ref<PlayerInfo>> USER_CROSS_USERINFO{"user_cross_userinfo"};
inline constexpr Event<> LOGIN_OK{"user_login_ok"};
inline constexpr Event<> GAME_MID_NIGHT{"gameMidNight"};
/// The actor's id, and the types of the statuses that changed.
inline constexpr Event<uint64_t, std::vector<uint32_t>> STATUS_CHANGED{"status_changed"};
/// Map id, table map id, previous map id.
inline constexpr Event<int64_t, int64_t, int64_t> MAP_CHANGED{"map_changed"};
inline constexpr Event<> GAME_QULITY_CHANGED{"game_qulity_changed"};

}  // namespace SystemEvent

namespace AttribEvent {

/// Not on the bus: an attribute node raises it on itself whenever it is marked changed.
inline constexpr std::string_view ATTRIB_CHANGED = "attrib_changed";
/// The hero's fight power.
inline constexpr Event<> FIGHTPOWER_CHANGED{"fightPower_Changed"};

}  // namespace AttribEvent

}  // namespace jade
