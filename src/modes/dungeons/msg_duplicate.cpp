/*
 * Turns dungeon calls into messages of one command and hands its replies on to the dungeon logic.
 * The static senders all go through sendAction, which writes an action byte, the value array and a
 * text. Replies arrive at onDuplicate, which reads the same layout back and picks the receiver by
 * action. Nothing is kept here between calls, so the meaning of each value rests on its position
 * alone.
 */
#include "modes/dungeons/msg_duplicate.h"

#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_logic.h"

namespace jade {
namespace {

// Keeps the low 32 bits: 7 stays 7, while 4294967297 (2^32 + 1) becomes 1. Use it just for values
// that fit an int.
int32_t low(int64_t value) {
    return static_cast<int32_t>(value);
}

}  // namespace

MsgDuplicate::MsgDuplicate() {
    handle(Commands::MSG_DUPLICATE, {this, &MsgDuplicate::onDuplicate});
}

// Every slot of the array is written, and those the caller leaves out are zero. ToDraw(3) thus
// sends action 6, then 3, 0, 0, 0, 0, 0 and an empty text.
void MsgDuplicate::sendAction(int32_t action, const Values& values, std::string_view text) {
    ByteArray& data = request(Commands::MSG_DUPLICATE).writeByte(static_cast<uint8_t>(action));
    for (const int64_t value : values) data.writeInt64(value);
    send(data.writeString(text));
}

void MsgDuplicate::ToEnter(int duplicateID, int difficulty, int relationID) {
    sendAction(MSG_DUPLICATE_ACT_REQENTER, {duplicateID, difficulty, relationID});
}

void MsgDuplicate::ToNextStep() {
    sendAction(MSG_DUPLICATE_ACT_STARTSTEP);
}

void MsgDuplicate::ToExit() {
    sendAction(MSG_DUPLICATE_ACT_REQLEAVE);
}

void MsgDuplicate::ToDraw(int index) {
    sendAction(MSG_DUPLICATE_ACT_REQDRAW, {index});
}

void MsgDuplicate::ToQueryDuplicate(int duplicateID) {
    sendAction(MSG_DUPLICATE_ACT_QUERY, {duplicateID});
}

void MsgDuplicate::ToQueryDuplicateTopTime(int duplicateID, int difficulty) {
    sendAction(MSG_DUPLICATE_ACT_QUERYTIME, {duplicateID, difficulty});
}

void MsgDuplicate::ToQuickFight(int duplicateID, int difficulty, int times) {
    sendAction(MSG_DUPLICATE_ACT_SWEEP, {duplicateID, difficulty, times});
}

void MsgDuplicate::onDuplicate(ByteArray& data) {
    const int32_t action = data.readByte();
    Values v{};
    for (int64_t& value : v) value = data.readInt64();
    const std::string text = data.readRestString();

    const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance;
    switch (action) {
        case MSG_DUPLICATE_ACT_STEPINFO:
            return steps->OnStepInfo(v[0], low(v[1]), v[2], v[3], v[4], static_cast<double>(v[5]));
        case MSG_DUPLICATE_ACT_STEPFINISH: return steps->OnStepFinished(v[0], v[1] == 1, low(v[2]), v[3], text);
        case MSG_DUPLICATE_ACT_QUERY: return steps->OnQueryDuplicate(low(v[0]), low(v[1]));
        case MSG_DUPLICATE_ACT_QUERYTIME:
            return steps->OnQueryDuplicateDifficulty(low(v[0]), low(v[1]), v[2], v[3], v[4], text);
        case MSG_DUPLICATE_ACT_FAIL: return steps->OnDuplicateFail();
        case MSG_DUPLICATE_ACT_SWEEP_FINISH:
            // A sweep's answer concerns two services: the step logic is told first that it came,
            // then DuplicateLogic gets the result itself.
            steps->OnSweepAnswered();
            return DuplicateLogic::instance->OnQuickFightFinish(low(v[0]), low(v[1]), low(v[2]), text);
        case MSG_DUPLICATE_ACT_TOTALAWARD: return steps->OnResource(v);
        default: return;
    }
}

}  // namespace jade
