/*
 * Sends pet requests and hands their replies to PetLogic, choosing the handler by the action byte.
 * Pet records take another path: they are raised as an event for whoever listens.
 */
#include "growth/pets/msg_pet.h"

#include "growth/pets/pet_info.h"
#include "growth/pets/pet_logic.h"

namespace jade {

MsgPet::MsgPet() {
    handle(Commands::MSG_PET, {this, &MsgPet::onMsgPet});
    raise(Commands::MSG_PETINFO, PetEvents::PET_INFO, &PetInfoAction::FromBytes);
}

void MsgPet::sendAction(int action, int64_t data1, int64_t data2, std::string_view text) {
    send(request(Commands::MSG_PET, static_cast<uint8_t>(action), {data1, data2}).writeString(text));
}

void MsgPet::onMsgPet(ByteArray& data) {
    const int action = data.readByte();
    // The reads must keep this order, since each one advances the buffer; all four values are read
    // for every action, and the text takes what remains.
    const int64_t d1 = data.readInt64(), d2 = data.readInt64(), d3 = data.readInt64(), d4 = data.readInt64();
    const std::string text = data.readRestString();
    const Ref<PetLogic> logic = PetLogic::instance.lock();
    if (!logic) return;
    // Undoes the signed cast made when sending, so an id above the signed range keeps its bits.
    const auto petID = static_cast<uint64_t>(d1);
    const auto i32 = [](int64_t value) { return static_cast<int32_t>(value); };
    switch (action) {
        case PET_ACT_TOFIGHT: return logic->OnToFight(petID, d2, text);
        case PET_ACT_TOPACK: return logic->OnToPack(petID, d2, text);
        case PET_ACT_UPSTAR: return logic->OnUpStar(petID, i32(d2), d3, i32(d4));
        case PET_ACT_BREAK: return logic->OnBreach(petID, i32(d2), i32(d3), i32(d4));
        case PET_ACT_AWAKEN: return logic->OnAwake(petID, i32(d2), i32(d3), i32(d4) != 0);
        case PET_ACT_QUERYTALENT: return logic->OnQueryTalent(i32(d1), i32(d2), i32(d3), i32(d4));
        case PET_ACT_UPTALENTLEVEl: return logic->OnUpTalentLevel(i32(d1), i32(d2), i32(d3), i32(d4));
        case PET_ACT_FEEDPELLET: return logic->OnFeelPet(i32(d1), i32(d2));
        // Replies to the other actions, such as activation, are dropped here.
        default: return;
    }
}

}  // namespace jade
