/*
 * Carries the quiz's numbered messages both ways: a request takes an action and four 64-bit
 * values, a reply yields a type byte and four 32-bit values for AnswerLogic.
 */
#include "modes/quiz/msg_answer.h"

#include "modes/quiz/answer_logic.h"

namespace jade {

MsgAnswer::MsgAnswer() {
    handle(Commands::MSG_ANSWER, {this, &MsgAnswer::onAnswer});
}

void MsgAnswer::sendMessage(int16_t act, int64_t data1, int64_t data2, int64_t data3, int64_t data4) {
    send(request(Commands::MSG_ANSWER, static_cast<uint8_t>(act), {data1, data2, data3, data4}));
}

void MsgAnswer::onAnswer(ByteArray& data) {
    const uint8_t type = data.readByte();
    // Declarators are evaluated left to right; reads written straight into the call's arguments
    // would have no fixed order.
    const int32_t p1 = data.readInt(), p2 = data.readInt(), p3 = data.readInt(), p4 = data.readInt();
    if (AnswerLogic::instance) AnswerLogic::instance->onAnswerAction(type, p1, p2, p3, p4);
}

}  // namespace jade
