/*
 * Decodes achievement records from the byte stream, singly or as a list with its count in front.
 */
#include "meta/achievements/achieve_info.h"

namespace jade {

AchieveInfo AchieveInfo::FromBytes(ByteArray& data) {
    AchieveInfo info;
    // The reads follow the wire order, 2, 1, 4 and 1 bytes; swapping two would garble the record.
    info.type = data.readUShort();
    info.level = data.readByte();
    info.value = data.readUInt();
    info.state = data.readByte();
    return info;
}

void AchieveInfo::Copy(const AchieveInfo* other) {
    if (other) *this = *other;
}

AchieveAction AchieveAction::fromBytes(ByteArray& data) {
    const int count = data.readByte();
    return {.achieves = data.readList<AchieveInfo>(count, &AchieveInfo::FromBytes)};
}

}  // namespace jade
