/*
 * Translates between RideInfo and the bytes of the riding command, raising an event for each
 * reply.
 */
#include "growth/mounts/msg_riding.h"
#include "assets/data/my_json.h"

#include "growth/mounts/ride_const.h"

namespace jade {

Ref<RideInfo> RideInfo::fromBytes(ByteArray& data) {
    const Ref<RideInfo> info = make<RideInfo>();
    info->rideAction = data.readByte();
    // Read as unsigned and kept as signed with the same bits, so 0xFFFFFFFF becomes -1. Sending
    // casts the other way.
    info->data1 = static_cast<int32_t>(data.readUInt());
    info->data2 = static_cast<int32_t>(data.readUInt());
    info->data3 = static_cast<int32_t>(data.readUInt());
    return info;
}

Riding::Riding() {
    raise(Commands::MSG_RIDING, RideEvents::MSG_RIDING_ACTION, &RideInfo::fromBytes);
}

// The order of the writes is the wire format; data3 is not sent.
void Riding::SendRideInfo(const RideInfo& info) {
    send(request(Commands::MSG_RIDING)
             .writeByte(static_cast<uint8_t>(info.rideAction))
             .writeUInt(static_cast<uint32_t>(info.data1))
             .writeUInt(static_cast<uint32_t>(info.data2)));
}

}  // namespace jade
