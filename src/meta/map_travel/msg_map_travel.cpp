/*
 * Sends a map travel request as an action byte followed by a 64-bit number, and drops a reply that
 * comes while no MapTravelLogic exists.
 */
#include "meta/map_travel/msg_map_travel.h"

#include "meta/map_travel/map_travel_logic.h"

namespace jade {

MsgMapTravel::MsgMapTravel() {
    handle(Commands::MSG_MAP_TRAVEL, {this, &MsgMapTravel::onMapTravel});
}

void MsgMapTravel::SendAction(uint8_t action, int64_t type) {
    send(request(Commands::MSG_MAP_TRAVEL).writeByte(action).writeInt64(type));
}

void MsgMapTravel::onMapTravel(ByteArray& data) {
    if (MapTravelLogic::instance) MapTravelLogic::instance->OnResponse(data);
}

}  // namespace jade
