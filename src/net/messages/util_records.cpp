/*
 * Turns the records into packet bytes and back. The order of the reads and writes is the wire
 * layout, so it can't be changed on the client alone.
 */
#include "net/messages/util_records.h"

namespace jade {

OtherAction OtherAction::FromBytes(ByteArray& bytes) {
    // The kind is read before the packet is stored, because braced initializers run left to right;
    // that leaves data behind the kind's byte.
    return {.ucAct = bytes.readByte(), .data = bytes};
}

ByteArray& OtherAction::ToByte(ByteArray& bytes) const {
    return bytes.writeByte(static_cast<uint8_t>(ucAct)).writeObjectId(playerID).writeUInt64(param);
}

LuckyListInfo LuckyListInfo::fromBytes(ByteArray& data) {
    return {.id = data.readInt64(),
            .name = data.readNameString(),
            .data1 = data.readInt64(),
            .data2 = data.readInt64(),
            .data3 = data.readInt64(),
            .data4 = data.readInt64()};
}

LuckyListAction LuckyListAction::fromBytes(ByteArray& data) {
    LuckyListAction action{.type = data.readByte(), .num = data.readByte(), .isFinish = data.readByte()};
    // num must be read first, since it sets how many entries are taken.
    action.list = data.readList<LuckyListInfo>(action.num);
    return action;
}

ClientControlAction ClientControlAction::fromBytes(ByteArray& data) {
    return {.act = data.readByte(), .type = data.readInt(), .buf = data.readString(BUFF_SIZE)};
}

ByteArray& ClientControlAction::toBytes(ByteArray& data) const {
    return data.writeByte(static_cast<uint8_t>(act)).writeInt(type).writeString(buf, BUFF_SIZE);
}

}  // namespace jade
