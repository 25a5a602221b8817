/*
 * Carries the treasure cave's traffic both ways: the constructor binds the command to the reply
 * handler, the static sender builds requests, and a reply that finds no live logic is dropped.
 */
#include "modes/treasure_cave/msg_treasure_cave.h"

#include "modes/treasure_cave/treasure_cave_logic.h"

namespace jade {

MsgTreasureCave::MsgTreasureCave() {
    handle(Commands::MSG_TREASURECAVE, {this, &MsgTreasureCave::onTreasureCave});
}

void MsgTreasureCave::SendTreasureCaveAction(int action, int64_t a, int64_t b) {
    send(request(Commands::MSG_TREASURECAVE, static_cast<uint8_t>(action), {a, b}));
}

void MsgTreasureCave::onTreasureCave(ByteArray& data) {
    if (const Ref<TreasureCaveLogic> logic = TreasureCaveLogic::Instance) logic->TreasureCaveResponse(data);
}

}  // namespace jade
