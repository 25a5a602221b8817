/*
 * Decodes, copies and compares player entries. A full record replaces the main fields, while
 * `UpdateInfo` unpacks a single number into four of them; both mark the level as known.
 */
#include "social/friends/friend_info.h"

#include <tuple>

#include "net/byte_array.h"

namespace jade {
namespace {

// Ties references to the fields, so this one list serves assignment and comparison alike, for
// const entries too. A field added here also needs a read in `FromBytes`, or it would be reset to
// its default there.
template <class Info>
auto recordOf(Info& info) {
    return std::tie(info.id, info.name, info.level, info.vip, info.profession, info.sex, info.relation, info.isOnline,
                    info.time, info.bnVip);
}

}  // namespace

Ref<FriendInfo> FriendInfo::FromBytes(ByteArray& data, uint64_t id, Ref<FriendInfo> known) {
    // Read aside, so that a packet that is cut short leaves the entry as it was.
    const Ref<FriendInfo> read = make<FriendInfo>();
    read->id = id;
    read->name = data.readNameString();
    read->level = static_cast<uint32_t>(data.readShort());
    read->vip = data.readByte();
    read->profession = data.readByte();
    read->sex = data.readByte();
    read->relation = relationOf(data.readByte());
    read->isOnline = data.readBool();
    read->time = data.readUInt();
    read->bnVip = data.readInt();

    // A known entry keeps its identity, and `hasMessage` survives because it is outside the
    // record.
    const Ref<FriendInfo> info = known ? known : read;
    recordOf(*info) = recordOf(*read);
    info->isLevelKnown = true;
    for (int32_t* optional : {&info->fightPower, &info->intimacy}) {
        // Each value is read only if its four bytes are left; otherwise the entry keeps what it
        // had.
        if (data.bytesAvailable() >= static_cast<int>(sizeof *optional)) *optional = data.readInt();
    }
    return info;
}

Ref<FriendInfo> FriendInfo::clone(const FriendInfo& data) {
    const Ref<FriendInfo> copy = make<FriendInfo>();
    recordOf(*copy) = recordOf(data);
    copy->isLevelKnown = data.isLevelKnown;
    return copy;
}

bool FriendInfo::isEqual(const FriendInfo& a, const FriendInfo& b) {
    return recordOf(a) == recordOf(b);
}

void FriendInfo::UpdateInfo(uint64_t data) {
    // For example, 3048071 gives `bnVip` 3, level 48, `vip` 7 and online.
    bnVip = static_cast<int32_t>(data / 1'000'000);
    level = static_cast<uint32_t>(data % 1'000'000 / 1000);
    vip = static_cast<uint32_t>(data % 1000 / 10);
    isOnline = data % 10 != 0;
    isLevelKnown = true;
}

}  // namespace jade
