/*
 * Sends achievement requests as a byte, a short and a byte, and passes replies on while
 * AchieveLogic exists.
 */
#include "meta/achievements/msg_achieve.h"

#include "meta/achievements/achieve_logic.h"

namespace jade {

MsgAchieve::MsgAchieve() {
    handle(Commands::MSG_ACHIEVE_TASK, {this, &MsgAchieve::onAchieve});
}

// Levels must fit 0 to 255, since the cast would turn 256 into 0.
void MsgAchieve::SendAchieveAction(uint8_t action, int type, int level) {
    send(request(Commands::MSG_ACHIEVE_TASK)
             .writeByte(action)
             .writeShort(static_cast<int16_t>(type))
             .writeByte(static_cast<uint8_t>(level)));
}

void MsgAchieve::onAchieve(ByteArray& data) {
    if (AchieveLogic::instance) AchieveLogic::instance->onAchieve(data);
}

}  // namespace jade
