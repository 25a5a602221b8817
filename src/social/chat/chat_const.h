#pragma once

#include <array>
#include <cstddef>

#include "social/messages/msg_message.h"

namespace jade::ChatConst {

/// The tab that shows every channel; no message travels on it.
inline constexpr int CHANNEL_ALL_ID = 0;
/// The channels that have a list in the store.
inline constexpr std::array ALL_CHANNEL_IDS{MsgMessage::CHL_GLOBAL,         MsgMessage::CHL_COUNTRY,
                                            MsgMessage::CHL_TEAM,           MsgMessage::CHL_GANG,
                                            MsgMessage::CHL_USERSYSTEMTIPS, MsgMessage::CHL_ANCHOR_PERSON};

inline constexpr int CHAT_LEVEL_LIMIT = 44;
inline constexpr int TALK_LIMIT_LEVEL = CHAT_LEVEL_LIMIT;
inline constexpr int FRIEND_CHAT_LIMIT_LEVEL = 48;
/// Milliseconds.
inline constexpr int REDPACKET_CHATCD = 10000;

/// The bytes of a text that is sent, and the characters that an input takes.
inline constexpr size_t MAX_MESSAGE_CHARACTER_COUNT = 100;
/// The length of every list of messages.
inline constexpr size_t MAX_SHOW_MESSAGE_COUNT = 50;
inline constexpr size_t MAIN_CHAT_MAX_MESSAGE_COUNT = 5;
inline constexpr int EMOJI_COUNT = 37;

/// Milliseconds to wait for a clip's words after its upload.
inline constexpr int MAX_SPEECH_OVER_TIME_LENGTH = 4000;
/// Characters.
inline constexpr size_t VOICE_MAX_SPEECH_TEXT_COUNT = 28;
/// Seconds.
inline constexpr int VOICE_MAX_TIME = 10;
/// Milliseconds.
inline constexpr int VOICE_MIN_TIME = 100;
/// Seconds from an upload to the next recording.
inline constexpr int VOICE_CHAT_CD = 2;

}  // namespace jade::ChatConst
