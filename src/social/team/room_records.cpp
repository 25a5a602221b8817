/*
 * Turns the bytes of the room messages into records, and the requests back into bytes. The fields
 * carry no tags: the order of the reads and writes is the wire layout, so a moved, dropped or
 * resized read shifts what follows it. Room information and list pages build their entries through
 * the entry readers, and static helpers pack a dungeon step and a room type into one number.
 */
#include "social/team/room_records.h"

#include <algorithm>

#include "net/byte_array.h"

namespace jade {

RoomAction RoomAction::fromBytes(ByteArray& data) {
    RoomAction action;
    action.action = data.readByte();
    action.param1 = data.readUint64();
    action.param2 = data.readUint64();
    action.param3 = data.readUint64();
    action.roomType = data.readUint64();
    return action;
}

void RoomAction::toBytes(ByteArray& data) const {
    data.writeByte(static_cast<uint8_t>(action)).writeUInt64(param1).writeUInt64(param2).writeUInt64(param3);
    data.writeUInt64(roomType).writeString(password);
}

Ref<RoomMemberInfo> RoomMemberInfo::fromByte(ByteArray& data) {
    auto member = make<RoomMemberInfo>();
    member->id = data.readUint64();
    // Eight bytes on the wire, narrowed to 32 bits here; a four-byte read would misplace the level
    // and what follows.
    member->power = static_cast<int32_t>(data.readUint64());
    member->level = data.readShort();
    member->curlife = data.readInt();
    member->maxlife = data.readInt();
    member->prof = data.readByte();
    member->isReady = data.readByte() == 1;
    member->name = data.readNameString();
    return member;
}

// Members come without a count: they are read until the message is used up, so a new field has to
// go before them. A room without members gives an empty list.
Ref<RoomInfoAction> RoomInfoAction::fromBytes(ByteArray& data, uint64_t roomID) {
    auto room = make<RoomInfoAction>();
    room->fullID = roomID;
    room->id = static_cast<int32_t>(static_cast<uint32_t>(roomID));
    room->typeID = data.readInt();
    room->powerLimit = data.readUint64();
    room->leaderID = data.readUint64();
    room->isAutoStart = data.readByte() == 1;
    room->allotType = data.readByte();
    room->hasPassword = data.readByte() == 1;
    room->roomType = static_cast<int32_t>(data.readUint64());
    while (data.bytesAvailable() > 0) room->roomMember.push_back(RoomMemberInfo::fromByte(data));
    return room;
}

int64_t RoomInfoAction::getTeamTypeID(int64_t duplicateID, int difficulty, int roomType, int step) {
    // Dungeon 12, difficulty 3, step 4 and room type 1 give 1203004, then 120300401. Step must
    // stay below 1000 and difficulty and room type below 100, or they run into the next part.
    return (duplicateID * 100000 + int64_t{difficulty} * 1000 + step) * 100 + roomType;
}

int64_t RoomInfoAction::getTeamTypeIDByDuplicateID(int64_t duplicateType, int roomType) {
    // Takes a whole step config id, not the bare dungeon: 1203004 with room type 1 gives
    // 120300401, as above.
    return duplicateType * 100 + roomType;
}

Ref<RoomMemberInfo> RoomInfoAction::member(uint64_t playerID) const {
    const auto found = std::find_if(roomMember.begin(), roomMember.end(),
                                    [playerID](const Ref<RoomMemberInfo>& m) { return m->id == playerID; });
    return found == roomMember.end() ? nullptr : *found;
}

RoomListInfo RoomListInfo::fromBytes(ByteArray& data) {
    RoomListInfo room;
    room.id = data.readUint64();
    room.count = data.readByte();
    room.powerLimit = data.readUint64();
    room.hasPassword = data.readByte() == 1;
    room.leaderName = data.readNameString();
    room.prof = data.readByte();
    return room;
}

RoomListAction RoomListAction::fromBytes(ByteArray& data) {
    RoomListAction page;
    page.type = data.readInt();
    page.num = data.readByte();
    page.flag = data.readByte();
    page.page = data.readByte();
    page.roomType = static_cast<int32_t>(data.readUint64());
    // The count must already be read.
    page.infos = data.readList<RoomListInfo>(page.num);
    for (RoomListInfo& room : page.infos) {
        room.type = page.type;
        room.roomType = page.roomType;
    }
    return page;
}

// Not the mirror of the reply, which begins with the type and has the count before flag and page.
void RoomListAction::toBytes(ByteArray& data) const {
    data.writeByte(static_cast<uint8_t>(page))
        .writeByte(static_cast<uint8_t>(flag))
        .writeByte(static_cast<uint8_t>(num));
}

}  // namespace jade
