/*
 * Registers the incoming walk commands, decodes their bytes into MsgWalkInfo, and sends the hero's
 * own steps.
 */
#include "world/walk/msg_walk.h"

namespace jade {

MsgWalkInfo MsgWalkInfo::fromBytes(ByteArray& data) {
    // Braced initialisers run from left to right, so the order of these fields is the order of the
    // bytes read.
    return {.userID = data.readObjectId(),
            .nodeX = data.readUShort(),
            .nodeY = data.readUShort(),
            .dir = data.readByte(),
            .updateMode = data.readByte(),
            .unUsed = data.readUShort()};
}

MsgWalk::MsgWalk() {
    handle(Commands::MSG_WALK);
    raise(Commands::MSG_WALKEX, CommonEvent::ACTOR_WALKING, &MsgWalkInfo::fromBytes);
}

void MsgWalk::movePlayer(uint64_t id, uint16_t nodeX, uint16_t nodeY, uint8_t dir, uint8_t updateMode) {
    ByteArray& step = request(Commands::MSG_WALK).writeObjectId(id).writeUShort(nodeX).writeUShort(nodeY);
    // The closing zero has the place and width of unUsed in fromBytes.
    send(step.writeByte(dir).writeByte(updateMode).writeShort(0));
}

}  // namespace jade
