/*
 * Sends hallows requests, each an action with four values, and unpacks the replies by their
 * leading action byte. State goes to HallowsLogic first, so the scripts called afterwards find it
 * updated.
 */
#include "growth/hallows/msg_hallows.h"

#include "growth/hallows/hallows_logic.h"

namespace jade {

MsgHallows::MsgHallows() {
    handle(Commands::MSG_HALLOWS, {this, &MsgHallows::onHallows});
}

void MsgHallows::QueryHallows(int action, int64_t data1, int64_t data2) {
    sendMessage(action, data1, data2, 0, 0);
}

void MsgHallows::sendMessage(int action, int64_t data1, int64_t data2, int64_t data3, int64_t data4) {
    send(request(Commands::MSG_HALLOWS, static_cast<uint8_t>(action), {data1, data2, data3, data4}));
}

void MsgHallows::onHallows(ByteArray& data) {
    const uint8_t action = data.readByte();
    const Ref<HallowsLogic> logic = HallowsLogic::instance.lock();
    switch (action) {
        case MSG_FABLE_BASE: {
            // Fields are read in wire order, and before logic is tested: the scripts continue from
            // the current position, so the bytes must be consumed even when there is no logic.
            const int32_t level = data.readByte();
            const auto bless = static_cast<int32_t>(data.readUInt());
            const int32_t gods = data.readUShort();
            const int32_t demons = data.readUShort();
            const auto soul = static_cast<int32_t>(data.readUInt());
            const int64_t blessTime = data.readInt64();
            if (logic) logic->OnBaseAction(level, bless, gods, demons, soul, blessTime);
            break;
        }
        case MSG_FABLE_MAGIC: {
            // Six levels of one byte each, in the order the logic receives them.
            std::array<int32_t, 6> levels{};
            for (int32_t& level : levels) level = data.readByte();
            if (logic) logic->OnSkillAction(levels);
            break;
        }
        case MSG_FABLE_MULTI: {
            const int32_t multi = data.readInt();
            if (logic) logic->OnWingMulti(multi);
            break;
        }
        // Unknown actions keep their whole body unread for the scripts.
        default: break;
    }
    luaOnMsgHallows_(action, data);
}

}  // namespace jade
