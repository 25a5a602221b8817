#pragma once

namespace jade {

class ChatLink;

/// A room that a leader shouted into the chat: "team", the room's id, the shown text, "type id=room kind=password
/// flag".
namespace RoomLinks {
void joinRoom(const ChatLink& link);
}

}  // namespace jade
