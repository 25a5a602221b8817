#pragma once

#include "net/msg_base.h"

namespace jade {

/// One record of command 1070: an action of RideAction and its values.
class RideInfo final : public Object {
public:
    static Ref<RideInfo> fromBytes(ByteArray& data);

    int32_t rideAction = 0;
    int32_t data1 = 0;
    int32_t data2 = 0;
    /// Replies only.
    int32_t data3 = 0;
};

/// Command 1070: every reply becomes RideEvents::MSG_RIDING_ACTION.
class Riding final : public MsgBase {
public:
    Riding();

    static void SendRideInfo(const RideInfo& info);
};

}  // namespace jade
