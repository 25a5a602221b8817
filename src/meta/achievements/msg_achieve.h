#pragma once

#include "net/msg_base.h"

namespace jade {

/// Command 1048: achievements. Every reply goes whole to AchieveLogic::onAchieve.
class MsgAchieve final : public MsgBase {
public:
    MsgAchieve();

    /// Types such as 10902 go out as signed 16-bit, as the server reads them.
    static void SendAchieveAction(uint8_t action, int type, int level);

private:
    void onAchieve(ByteArray& data);
};

}  // namespace jade
