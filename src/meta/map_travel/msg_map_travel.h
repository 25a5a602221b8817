#pragma once

#include "net/msg_base.h"

namespace jade {

/// Command 1127: the map travel collections. Every reply goes whole to MapTravelLogic::OnResponse.
class MsgMapTravel final : public MsgBase {
public:
    static constexpr uint8_t MAPTRAVEL_QUERY = 1;
    static constexpr uint8_t MAPTRAVEL_SUBMIT = 2;

    MsgMapTravel();

    /// `type` is 0 with a query, the collection id with a hand-in.
    static void SendAction(uint8_t action, int64_t type);

private:
    void onMapTravel(ByteArray& data);
};

}  // namespace jade
