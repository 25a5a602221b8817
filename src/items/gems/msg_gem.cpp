/*
 * Sends gem requests to the server and hands its replies to GemLogic. The requests go through
 * sendAction as one action number and three 64-bit values, with 0 in the places an action does not
 * use. Replies come in through onGem, where the leading action byte decides how many values are
 * read and which GemLogic method gets them.
 */
#include "items/gems/msg_gem.h"

#include "items/gems/gem_info.h"
#include "items/gems/gem_logic.h"

namespace jade {
namespace {

// Reads a 64-bit value and keeps its low 32 bits, so 4294967297 would come out as 1. The read
// position still moves on by the full eight bytes.
int32_t low(ByteArray& data) {
    return static_cast<int32_t>(data.readInt64());
}

}  // namespace

MsgGem::MsgGem() {
    handle(Commands::MSG_GEMSTONE, {this, &MsgGem::onGem});
    handle(Commands::MSG_GEMSTONEINFO);
}

void MsgGem::sendAction(uint8_t action, int64_t data1, int64_t data2, int64_t data3) {
    send(request(Commands::MSG_GEMSTONE, action, {data1, data2, data3}));
}

void MsgGem::QueryGem() {
    sendAction(GEMSTONE_ACT_QUERYGEMSTONESET, 0, 0, 0);
}

void MsgGem::InlayGem(int32_t gemID, int32_t equipPosition) {
    sendAction(GEMSTONE_ACT_MOSAIC, gemID, equipPosition, 0);
}

void MsgGem::CombineGem(int32_t gemID, int32_t times) {
    sendAction(GEMSTONE_ACT_SYNTHESIS, gemID, times, 0);
}

void MsgGem::TransformGem(int32_t first, int32_t second, int32_t third) {
    sendAction(GEMSTONE_ACT_EXCHANGE, first, second, third);
}

void MsgGem::UnInlayGem(int32_t equipPosition) {
    sendAction(GEMSTONE_ACT_UNEQUIP, equipPosition, 0, 0);
}

void MsgGem::QueryOtherGems(int64_t id) {
    sendAction(GEMSTONE_ACT_QUERYOTHNERSTONE, id, 0, 0);
}

void MsgGem::QueryGemLevel() {
    sendAction(GEMSTONE_ACT_QUERY_MAXLEVEL, 0, 0, 0);
}

void MsgGem::UpgradeInlayGem(int32_t equipPosition, int32_t nextGemID) {
    sendAction(GEMSTONE_ACT_SYNTHESIS_POS, equipPosition, nextGemID, 0);
}

void MsgGem::onGem(ByteArray& data) {
    const uint8_t action = data.readByte();
    GemLogic* logic = GemLogic::Instance.get();
    // A reply that comes while there is no GemLogic is dropped with its values unread.
    if (!logic) return;
    switch (action) {
        case GEMSTONE_ACT_MOSAIC: return logic->OnGemInlay(GemInfo::FromBytes(data));
        case GEMSTONE_ACT_SYNTHESIS: return logic->OnCombine(low(data));
        case GEMSTONE_ACT_EXCHANGE: return logic->OnTransform();
        case GEMSTONE_ACT_UNEQUIP: return logic->OnGemUnInlay(low(data));
        case GEMSTONE_ACT_DROPGEMSTONE: return logic->OnGemDrop(low(data));
        case GEMSTONE_ACT_ADDGEMSTONE:
        case GEMSTONE_ACT_UPDATEGEMSTONE: {
            // The reads stand in separate statements because C++ does not fix the order in which
            // arguments are evaluated, and the values must be taken in the order id, amount,
            // source.
            const int32_t id = low(data);
            const int32_t amount = low(data);
            return logic->OnGemAddAndUpdate(id, amount, low(data));
        }
        case GEMSTONE_ACT_QUERY_MAXLEVEL: return logic->OnGemMaxAllLevel(low(data));
        case GEMSTONE_ACT_SYNTHESIS_POS: {
            const int32_t key = low(data);
            return logic->OnUpgrade(key, low(data));
        }
        // Actions without a case, such as 1 and 9, are ignored here.
        default: return;
    }
}

}  // namespace jade
