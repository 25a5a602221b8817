/*
 * Decodes one rank list entry by reading its fields in wire order. The reads carry no tags, so
 * their sequence and widths are the format itself.
 */
#include "meta/rankings/rank_info.h"

#include "net/byte_array.h"

namespace jade {

RankInfo RankInfo::fromBytes(ByteArray& bb) {
    RankInfo info;
    info.idKey = bb.readUint64();
    info.name = bb.readNameString();
    info.dwData1 = bb.readUInt();
    info.dwData2 = bb.readUInt();
    info.dwData3 = bb.readUInt();
    info.dwData4 = bb.readUInt();
    info.country = bb.readByte();
    info.u64Info1 = bb.readInt64();
    info.otherNameInfo = bb.readNameString();
    info.vip = bb.readByte();
    info.bnVip = bb.readInt();
    return info;
}

}  // namespace jade
