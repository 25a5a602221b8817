#pragma once

#include "net/msg_base.h"

namespace jade {

/// An actor, the hero included, is on its way to a node.
struct MsgWalkInfo {
    uint64_t userID = 0;
    uint16_t nodeX = 0;
    uint16_t nodeY = 0;
    uint8_t dir = 0;
    uint8_t updateMode = 0;
    uint16_t unUsed = 0;

    static MsgWalkInfo fromBytes(ByteArray& data);
};

namespace CommonEvent {
inline constexpr Event<MsgWalkInfo> ACTOR_WALKING{"actor_walking"};
}  // namespace CommonEvent

/// The hero's steps to the server, and everybody's from it.
class MsgWalk final : public MsgBase {
public:
    MsgWalk();

    /// `updateMode` is one of WalkLogic's.
    static void movePlayer(uint64_t id, uint16_t nodeX, uint16_t nodeY, uint8_t dir, uint8_t updateMode);
};

}  // namespace jade
