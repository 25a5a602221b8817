/*
 * Reads the guild's messages from a byte stream into records and copies them into the shared
 * objects that the rest of the client holds. The stream has no field names, so the order and width
 * of the reads are the format itself: a read moved, added or dropped shifts whatever follows. A
 * guild goes from XianmengInfo to XianmengInfomation through fromInfo, and updateInfo then
 * refreshes an existing object in place. Record pages are gathered in a holder that the caller
 * passes in.
 */
#include "social/guild/xianmeng_records.h"

#include "net/byte_array.h"

namespace jade {

XianmengAction XianmengAction::fromBytes(ByteArray& data) {
    XianmengAction record{.action = data.readByte()};
    record.data1 = data.readInt64();
    record.data2 = data.readInt64();
    record.data3 = data.readInt64();
    // Takes whatever is left of the message, so it has to stay the last read.
    record.other = data.readRestString();
    return record;
}

XianmengInfo XianmengInfo::fromBytes(ByteArray& data) {
    XianmengInfo info{.action = data.readByte()};
    info.id = data.readInt64();
    info.position = data.readShort();
    info.name = data.readNameString();
    info.bossid = data.readUint64();
    info.bossname = data.readNameString();
    info.bossdata = data.readUInt();
    info.level = data.readByte();
    info.exp = data.readUInt();
    info.member = data.readUInt();
    // Read as unsigned and cast: the same 32 bits, kept as a signed number.
    info.join = static_cast<int32_t>(data.readUInt());
    info.camp = data.readByte();
    info.godanimallevel = data.readByte();
    info.duplicateCount = data.readByte();
    info.lastDuplicateDate = data.readUInt();
    info.fightPower = data.readInt64();
    info.bnVip = data.readInt();
    // The notice takes the remaining bytes; a new field has to be read before it.
    info.notice = data.readRestString();
    return info;
}

// Builds a new object from the wire form. The fight power changes its name to fightNumber, the two
// duplicate fields are not carried over, and joinTime is left as make created it.
Ref<XianmengInfomation> XianmengInfomation::fromInfo(const XianmengInfo& info) {
    const Ref<XianmengInfomation> record = make<XianmengInfomation>();
    record->id = info.id;
    record->position = info.position;
    record->name = info.name;
    record->bossid = info.bossid;
    record->bossname = info.bossname;
    record->bossdata = info.bossdata;
    record->level = info.level;
    record->exp = info.exp;
    record->member = info.member;
    record->join = info.join;
    record->camp = info.camp;
    record->godanimallevel = info.godanimallevel;
    record->fightNumber = info.fightPower;
    record->notice = info.notice;
    record->bnVip = info.bnVip;
    return record;
}

void XianmengInfomation::updateInfo(const XianmengInfomation& other) {
    // Fight number and join time belong to this object and survive the update. An object made by
    // fromInfo has no join time from the message, so copying it would wipe the known one.
    const int64_t keptFightNumber = fightNumber;
    const uint32_t keptJoinTime = joinTime;
    id = other.id;
    position = other.position;
    name = other.name;
    bossid = other.bossid;
    bossname = other.bossname;
    bossdata = other.bossdata;
    level = other.level;
    exp = other.exp;
    member = other.member;
    join = other.join;
    camp = other.camp;
    godanimallevel = other.godanimallevel;
    notice = other.notice;
    bnVip = other.bnVip;
    fightNumber = keptFightNumber;
    joinTime = keptJoinTime;
}

// Watch the mixed widths: con is read as 32 bits, but allcon and lastlogouttime as 64.
Ref<XianmengMemberInfomation> XianmengMemberInfomation::fromBytes(ByteArray& data) {
    const Ref<XianmengMemberInfomation> member = make<XianmengMemberInfomation>();
    member->id = data.readUint64();
    member->vip = data.readByte();
    member->level = data.readShort();
    member->post = data.readByte();
    member->sex = data.readByte();
    member->online = data.readByte();
    member->con = data.readUInt();
    member->allcon = data.readInt64();
    member->lastlogouttime = data.readInt64();
    member->fightPower = data.readUInt();
    member->profession = data.readByte();
    member->name = data.readNameString();
    member->joinTime = data.readUInt();
    member->bnVip = data.readInt();
    return member;
}

// Despite the name, this copies the present member into a new object, so later changes to one
// don't show in the other.
Ref<XianmengMemberInfomation> XianmengMemberInfomation::fromInfo() const {
    const Ref<XianmengMemberInfomation> copy = make<XianmengMemberInfomation>();
    copy->updateInfo(*this);
    return copy;
}

// Overwrites the join time and fight power as well, unlike the guild's updateInfo. fromInfo relies
// on this list, so a new field must be added here or copies will lack it.
void XianmengMemberInfomation::updateInfo(const XianmengMemberInfomation& other) {
    id = other.id;
    vip = other.vip;
    level = other.level;
    post = other.post;
    sex = other.sex;
    online = other.online;
    con = other.con;
    allcon = other.allcon;
    lastlogouttime = other.lastlogouttime;
    fightPower = other.fightPower;
    profession = other.profession;
    name = other.name;
    joinTime = other.joinTime;
    bnVip = other.bnVip;
}

XianmengMemberListInfo XianmengMemberListInfo::fromBytes(ByteArray& data) {
    XianmengMemberListInfo list{.action = data.readByte()};
    // A single byte, so one message carries at most 255 members.
    const uint8_t num = data.readByte();
    list.memberlist = data.readList<Ref<XianmengMemberInfomation>>(num, &XianmengMemberInfomation::fromBytes);
    return list;
}

XianmengFightRecord XianmengFightRecord::fromBytes(ByteArray& data) {
    XianmengFightRecord record{.name = data.readNameString()};
    record.vip = data.readByte();
    record.post = data.readByte();
    record.level = data.readUShort();
    record.fightNumber = data.readUInt();
    record.profession = data.readByte();
    record.score = data.readUInt();
    record.bnVip = data.readUInt();
    return record;
}

XianmengMemberRecord XianmengMemberRecord::fromBytes(ByteArray& data) {
    XianmengMemberRecord record{.type = data.readByte()};
    record.time = data.readUInt();
    record.targetPost = data.readByte();
    record.targetName = data.readNameString();
    record.sourcePost = data.readByte();
    record.sourceName = data.readNameString();
    // The meaning depends on type: the record panel reads it as an item type when equipment was
    // gained.
    record.exp = data.readUInt();
    record.bnVip = data.readUInt();
    return record;
}

XianmengDonateRecord XianmengDonateRecord::fromBytes(ByteArray& data) {
    XianmengDonateRecord record{.type = data.readByte()};
    record.time = data.readUInt();
    record.name = data.readNameString();
    record.con = data.readUInt();
    record.money = data.readUInt();
    record.emoney = data.readUInt();
    record.emoney2 = data.readUInt();
    record.exp = data.readUInt();
    // Signed from here on, unlike the amounts before it.
    record.supplies = data.readInt();
    record.platformVip = data.readInt();
    return record;
}

namespace {

template <class Record>
void append(std::vector<Record>& list, ByteArray& data, int count) {
    // Adds to the end and leaves earlier entries in place. Starting a fresh list is up to the
    // holder's owner.
    std::vector<Record> page = data.readList<Record>(count);
    list.insert(list.end(), page.begin(), page.end());
}

}  // namespace

void XianmengRecordInfomation::fromBytes(ByteArray& data, XianmengRecordInfomation& holder) {
    const uint8_t type = data.readByte();
    const uint8_t num = data.readByte();
    // The total for the kind, from which the panel works out its pages; num counts just the
    // entries in this message.
    const int16_t recordnumber = data.readShort();
    switch (type) {
        case XIANMENG_RECORD_TYPE_ONE: append(holder.xianmengFightRecordList, data, num); break;
        case XIANMENG_RECORD_TYPE_TWO: append(holder.xianmengMemberRecordList, data, num); break;
        case XIANMENG_RECORD_TYPE_THREE: append(holder.xianmengDonateRecordList, data, num); break;
        // The entries of an unknown type stay unread, yet the header values below are still
        // stored.
        default: break;
    }
    holder.type = type;
    holder.num = num;
    holder.recordnumber = recordnumber;
}

}  // namespace jade
