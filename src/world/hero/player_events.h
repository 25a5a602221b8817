#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/events/event.h"
#include "engine/base/math.h"
#include "engine/base/object.h"

namespace jade {
class MapNode;
class Value;
struct ActionInfo;
}  // namespace jade

/// `PLAYER_ATTRIBUTE_CHANGE_FROM_SERVER` is beside its message, in net/messages/msg_utils.h.
namespace jade::PlayerEvents {

// The hero's numbers

/// One of them has changed; `type` is its `IDEAL_ITEM_TYPE`. The event's name ends in that number.
Event<> PLAYER_ATTRIBUTE_CHANGE(int32_t type);
/// The old level and the new.
inline constexpr Event<uint16_t, uint16_t> PLAYER_ATTRIBUTE_LEVEL_CHANGE{"player_attribute_level_change"};
inline constexpr Event<> PLAYER_ATTRIBUTE_FIGHT_CHANGE{"player_attribute_fight_change"};
inline constexpr Event<> PLAYER_PROPERTY_CHANGE{"player_property_change"};
/// The hero's new level in the rank of gods.
inline constexpr Event<int> PLAYER_QUVARDENBANG_LEVEL_CHANGE{"player_quvardenbang_level_change"};
inline constexpr Event<> PLAYER_VIPCARD_CHANGE{"player_vipcard_change"};
/// The second parameter is the state of the first recharge: 0 none yet, 1 reward waiting, 2 and above reward taken.
inline constexpr Event<ActionInfo> PLAYER_FRISTCHARGE{"frist_charge"};
inline constexpr Event<> PLAYER_DIE{"on_player_die"};
inline constexpr Event<> PLAYER_REBORN{"on_player_reborn_evt"};
inline constexpr Event<Value> PKMODE_CHANGE{"player_pkmode_change"};

// The hero's looks

inline constexpr Event<> PLAYER_CHANGE_WEAPON{"player_change_weapon"};
inline constexpr Event<> PLAYER_CHANGE_CLOTHES{"player_change_clothes"};
inline constexpr Event<> PLAYER_CHANGE_GODWEAPON{"player_change_godweapon"};
inline constexpr Event<> PLAYER_CHANGE_BODYEFFECT{"player_change_bodyeffect"};
inline constexpr Event<> PLAYER_CHANGE_WEAPONEFFECT{"player_change_weaponeffect"};
inline constexpr Event<> PLAYER_CHANGE_WING{"player_change_wing"};
inline constexpr Event<> PLAYER_CHANGE_FOOT{"player_change_foot"};

// The hero's movement

/// The path that is about to be walked, from its start.
inline constexpr Event<std::vector<Ref<MapNode>>> PLAYER_PATH_FOUND{"player_path_found"};
/// At each step: the camera's new local position.
inline constexpr Event<Vec3> PLAYER_MOVING{"player_moving"};
inline constexpr Event<> PLAYER_WALKING{"player_walking"};
inline constexpr Event<> PLAYER_MOVE_END{"player_move_end"};
inline constexpr Event<> PLAYER_JUMP_STAR{"player_jump_star"};
inline constexpr Event<> PLAYER_JUMP_END{"player_jump_end"};

// Any player

/// The id of the player whose name plate was rewritten.
inline constexpr Event<uint64_t> PLAYER_UPDATE_ROLE_NAME{"player_update_role_name"};
inline constexpr Event<Value> PLAYER_PROFILE_WITH_ICON{"player_profile_with_headicon"};
inline constexpr Event<Value> OTHER_PLAYER_INFO_CHANGE{"otherPlayerInfoChange"};
inline constexpr Event<Value> OTHER_PLAYER_EQUIP_INFO_CHANGE{"otherPlayerEquipInfoChange"};
inline constexpr Event<Value> OTHER_PLAYER_PET_INFO_CHANGE{"otherPlayerPetInfoChange"};
inline constexpr Event<Value> OTHER_PLAYER_RIDE_INFO_CHANGE{"otherPlayerRideInfoChange"};

}  // namespace jade::PlayerEvents
