#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace jade {

enum RELATION_TYPE : int32_t {
    RELATION_XIANMENG,
    RELATION_GOODFRIENDS,
    RELATION_ENEMYS,
    RELATION_BLACKLIST,
    /// Kept by the client alone, for private chat.
    RELATION_STRANGER,
    RELATION_EMPTY,
    RELATION_COUPLE,
};

namespace FriendConst {

inline constexpr size_t FRIENDS_MAX = 150;
inline constexpr size_t FRIENDS_BLACK_MAX = 10;
/// The lowest level that may send a private message, and the lowest that may be sent one.
inline constexpr uint32_t FRIEND_CHAT_LIMIT_LEVEL = 48;
inline constexpr uint32_t RECEIVE_CHAT_MESSAGE_LEVEL = 35;
/// Milliseconds between two private messages.
inline constexpr int FRIEND_CHAT_TIME_LIMITE = 3000;
/// The groups of the list, from the top.
inline constexpr std::array FRIENDS_CATEGORYS{RELATION_GOODFRIENDS, RELATION_ENEMYS, RELATION_BLACKLIST,
                                              RELATION_STRANGER};

}  // namespace FriendConst
}  // namespace jade
