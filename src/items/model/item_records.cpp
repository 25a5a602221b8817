#include "items/model/item_records.h"

#include "core/time/date_time.h"
#include "net/byte_array.h"

namespace jade {

ItemInfoActionInfo ItemInfoActionInfo::fromBytes(ByteArray& bytes) {
    ItemInfoActionInfo info{.id = bytes.readByte(),
                            .itemId = bytes.readObjectId(),
                            .ownerId = bytes.readObjectId(),
                            .type = bytes.readUInt(),
                            .amount = bytes.readUShort(),
                            .position = bytes.readByte(),
                            .flag = bytes.readUInt(),
                            .time = uint64_t{bytes.readUInt()} * MS_PER_SECOND,
                            .equipLock = bytes.readUInt()};
    for (uint32_t& id : info.param) id = bytes.readUInt();
    for (ItemAttrib& attrib : info.attribs) attrib = {bytes.readByte(), bytes.readInt()};
    return info;
}

OtherItemInfo OtherItemInfo::FromBytes(ByteArray& bytes) {
    OtherItemInfo info{.itemID = bytes.readObjectId(), .itemTypeID = bytes.readInt()};
    for (uint32_t& id : info.param) id = bytes.readUInt();
    info.flag = bytes.readUInt();
    info.toGoldType = bytes.readUInt();
    return info;
}

}  // namespace jade
