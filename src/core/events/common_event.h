#pragma once

#include <cstdint>
#include <optional>

#include "core/events/system_event.h"

namespace jade {

class CoreUI;
class Node;
class Value;
struct ActionInfo;

/// Events that several features share. One whose payload is a feature's own record ("actor_appear", "fbsweepover")
/// is added to this namespace by that feature, beside the record.
namespace CommonEvent {

using SystemEvent::GAME_MID_NIGHT;
using SystemEvent::LOGIN_OK;
using SystemEvent::STATUS_CHANGED;

/// The new hour, 0 to 23, on the server's clock.
inline constexpr Event<int> TIME_HOURS_CHANGE{"time_hours_change"};
/// When the server opened, and when it was merged.
inline constexpr Event<int64_t, int64_t> SERVER_INFO{"server_info"};

// Raised by scripts. Each begins with a function id.

inline constexpr Event<int, Value, bool> LUA_OPEN_DIALOG{"lua_open_dialog"};  ///< Then parameter and toggle.
inline constexpr Event<int, bool> LUA_CLOSE_DIALOG{"lua_close_dialog"};       ///< Then whether to close all.
inline constexpr Event<int, Ref<Node>, Ref<CoreUI>, Value> LUA_OPEN_PANEL{"lua_open_panel"};
inline constexpr Event<int> LUA_CLOSE_PANEL{"lua_close_panel"};
inline constexpr Event<> LUA_CLOSE_ALL_DIALOG{"lua_close_all_dialog"};

// Dialogs and the main screen

/// The first dialog over the main screen opened. Its function id; 0 on a relogin.
inline constexpr Event<int> DIALOG_ONE_OPENED{"dialogOneOpened"};
/// The last dialog closed. Its function id.
inline constexpr Event<int> DIALOG_ALL_CLOSED{"dialogAllClosed"};
/// A result opened, and one closed; `UIMgr::HasResultOpened` tells whether another stays.
inline constexpr Event<> RESULT_OPENED{"resultOpened"};
inline constexpr Event<> RESULT_CLOSED{"resultClosed"};
/// A piece that covers the models has opened or closed: whether they are covered now.
inline constexpr Event<bool> MODELS_COVERED{"modelsCovered"};
/// The loading screen has just come up over everything below it.
inline constexpr Event<> LOADING_SCREEN_SHOWN{"loadingScreenShown"};
/// Whether the activity list is unfolded now.
inline constexpr Event<bool> MAIN_TOP_RIGHT_PANEL_UNFOLD{"main_top_right_panel_unfold"};
inline constexpr Event<> ON_ROLEINFOPANEL_OPENED{"on_roleinfopanel_opened"};

// The map and its actors

inline constexpr Event<ActionInfo> USER_ENTERMAP{"user_entermap"};
inline constexpr Event<ActionInfo> USER_CHANGEMAP{"user_changemap"};
inline constexpr Event<ActionInfo> USER_KICKBACK{"user_kickback"};
inline constexpr Event<ActionInfo> USER_JUMP{"user_jump"};
inline constexpr Event<uint64_t> ACTOR_DIE{"actor_die"};
/// The actor's id and its kind (ActorEnum).
inline constexpr Event<uint64_t, int64_t> ACTOR_DISAPPEAR{"actor_disappear"};
inline constexpr Event<std::string> TARGET_MAP_LINE_QUERY{"target_map_line_query"};
/// The server's answer to a transfer, and the map logic's once it has acted on it: the kind and the result.
inline constexpr Event<int, int> EVT_MSG_TRANSFER_SUCESSED{"msgTransferSuccessed"};
inline constexpr Event<int, int> EVT_MSG_TRANSFER_SUCESSED_CHANGEMAP{"msgTransferSuccessedChangeMap"};
inline constexpr Event<> ON_MAP_CLICK{"on_map_click"};
inline constexpr Event<> ON_JOYSTICK_CTRL{"on_joystick_ctrl"};
inline constexpr Event<> AUTO_FIGHT_STAR{"auto_fight_star"};
inline constexpr Event<> AUTO_FIGHT_END{"auto_fight_end"};

// The feature gate. A number is a function id.

inline constexpr Event<int> DISTRIBUTE_OPEN_TAG{"distributeOpenTag"};
/// The fly-in that announces the function has ended.
inline constexpr Event<int> DISTRIBUTE_OPEN_TAG_SHOW{"distributeOpenTagShow"};
/// The set of open icons may have changed.
inline constexpr Event<std::optional<int>> DISTRIBUTE_CHANGE_OPEN_ALL{"distribute_change_open_all"};
/// The function's red point may have changed.
inline constexpr Event<int> DISTRIBUTE_CHANGE_ONE{"distribute_change_one"};
inline constexpr Event<bool> DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED{"distribute_delay_check_login_ok_completed"};
inline constexpr Event<> DISTRIBUTE_DELAY_CHECK_MIDNIGHT_COMPLETED{"distribute_delay_check_midnight_completed"};

// Other features

/// The player lacks the item or resource of this type id, and is to be shown where to get it.
inline constexpr Event<int> MSG_ITEMRESOURCE_GUIDE{"msg_itemresource_guide"};
/// Which part of another player's profile has arrived.
inline constexpr Event<int> ON_RECEIVE_OTHER_INFO{"onReceiveOtherInfo"};
/// The id of the activity whose button was tapped.
inline constexpr Event<int> QUVARDEN_ACTIVITY_CLICK{"quvarden_activity_click"};
inline constexpr Event<> VIP_INFO_QUERY{"vip_info_query"};
inline constexpr Event<> CREATE_TEAM_SUCCESS{"createteamsuccess"};
inline constexpr Event<> LOGIN_AWARD_CHANGE{"login_award_change"};

}  // namespace CommonEvent

}  // namespace jade
