/*
 * Packs the dreamland's requests and unpacks its replies, which share one layout: an action byte,
 * two 64-bit values and a closing text. Replies are routed by action to ChallengeDreamlandLogic.
 */
#include "modes/bosses/msg_dreamland_boss.h"

#include "core/text/text.h"
#include "modes/bosses/challenge_dreamland_logic.h"

namespace jade {
namespace {

constexpr int64_t SPOT_ROW = 10000;

}  // namespace

MsgDreamlandBoss::MsgDreamlandBoss() {
    handle(Commands::MSG_CHALLENGE_DREAMLANDBOSS, {this, &MsgDreamlandBoss::onDreamland});
}

void MsgDreamlandBoss::ToEnter(int64_t mapID, int64_t x, int64_t y) {
    // Spot (123, 456) travels as 1230456. The y part has to stay within 0 to 9999, or it would
    // spill into x.
    sendAchieveAction(ENTER_MAP, mapID, x * SPOT_ROW + y);
}

void MsgDreamlandBoss::sendAchieveAction(int action, int64_t value1, int64_t value2, std::string_view text) {
    send(request(Commands::MSG_CHALLENGE_DREAMLANDBOSS, static_cast<uint8_t>(action), {value1, value2})
             .writeString(text));
}

void MsgDreamlandBoss::onDreamland(ByteArray& data) {
    // The whole reply is read before the action is looked at.
    const int action = data.readByte();
    const int64_t value1 = data.readInt64();
    const int64_t value2 = data.readInt64();
    const std::string text = data.readRestString();
    const Ref<ChallengeDreamlandLogic> logic = ChallengeDreamlandLogic::Instance;
    // With no logic to receive it, the reply is dropped after being read.
    if (!logic) return;
    switch (action) {
        case QUERY_BOSS: return logic->OnAllBossDeadTime(static_cast<int32_t>(value1), text);
        case QUERY_TIME: return logic->OnTimeLeft(value1, toText(value2));
        case USERBEKILLED: return logic->OnKilledInfo(text);
        case FIRST_KILL: return logic->OnFirstKill(value1, value2);
        // Entering and leaving have no case of their own, so a reply to either ends here.
        default: return;
    }
}

}  // namespace jade
