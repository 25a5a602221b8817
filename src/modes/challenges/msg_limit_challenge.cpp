/*
 * Sends the limit challenge's requests and hands each reply to LimitChallengeLogic according to
 * its act. One command number serves every kind of request and reply, so the act byte alone tells
 * the kinds apart.
 */
#include "modes/challenges/msg_limit_challenge.h"

#include "modes/challenges/limit_challenge_logic.h"

namespace jade {

MsgLimitChallenge::MsgLimitChallenge() {
    handle(Commands::MSG_LIMITCHALLENGE, {this, &MsgLimitChallenge::onLimitChallenge});
}

void MsgLimitChallenge::queryLimitChallenge(int act, int32_t data1, int32_t data2) {
    // A request carries four values, so the two not used here go out as 0.
    sendMessage(act, data1, data2, 0, 0);
}

void MsgLimitChallenge::sendMessage(int act, int64_t data1, int64_t data2, int64_t data3, int64_t data4) {
    // The cast keeps one byte of the act, which must therefore lie within 0 to 255.
    send(request(Commands::MSG_LIMITCHALLENGE, static_cast<uint8_t>(act), {data1, data2, data3, data4}));
}

void MsgLimitChallenge::onLimitChallenge(ByteArray& data) {
    // Read whole before the act is looked at, so that a reply of no interest is consumed all the same.
    const int act = data.readByte();
    // The cast drops the upper half: 4294967297 becomes 1.
    const auto a = static_cast<int32_t>(data.readInt64());
    const auto b = static_cast<int32_t>(data.readInt64());
    const auto c = static_cast<int32_t>(data.readInt64());
    const std::string text = data.readRestString();
    const Ref<LimitChallengeLogic> logic = LimitChallengeLogic::instance;
    if (!logic) return;
    switch (act) {
        case QUERY_PASS: return logic->onInfoAction(a, b, c);
        case QUERY_KILL: return logic->onKillerAction(a, b, text);
        case QUERY_SELF: return logic->onModeCount(a, b, c);
        case QUERY_CHALLENGE: return logic->onChallengeEnter(a, b);
        case QUERY_SWEEP: return logic->onSweepFinish(a, b, c, text);
        case QUERY_RESULT: return logic->onChallengeFinish(a, b, c, text);
        // QUERY_EXIT has no case, so a reply with that act ends here like an unknown one.
        default: return;
    }
}

}  // namespace jade
