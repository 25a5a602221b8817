#pragma once

#include "net/msg_base.h"

namespace jade {

/// The treasure cave's command: a request is an action and two signed 64-bit values; a reply goes whole to
/// `TreasureCaveLogic::TreasureCaveResponse`.
class MsgTreasureCave final : public MsgBase {
public:
    MsgTreasureCave();

    static void SendTreasureCaveAction(int action, int64_t a, int64_t b);

private:
    void onTreasureCave(ByteArray& data);
};

}  // namespace jade
