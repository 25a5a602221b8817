/*
 * Fills item records from two sources: the bytes of a server message, and the worn equipment of
 * another player. The byte readers consume the stream as they go, so each depends on reading the
 * fields in exactly the order in which they were sent.
 */
#include "items/model/item_records.h"

#include "assets/data/my_json.h"
#include "core/time/date_time.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "meta/profile/other_records.h"
#include "net/byte_array.h"

namespace jade {

ItemInfoActionInfo ItemInfoActionInfo::fromBytes(ByteArray& bytes) {
    // Braced initializers run from left to right, so the order of the fields is the order of the
    // reads. The seconds are widened to 64 bits before the multiplication, as a present-day time
    // in milliseconds does not fit in 32.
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

std::optional<ItemInfoActionInfo> ItemInfoActionInfo::CopyOthers(uint64_t playerID, const OtherEquips& equip) {
    const Ref<Row> row = ItemUtils::GetItemData(equip.baseItem.itemTypeID);
    if (!row) return std::nullopt;
    return ItemInfoActionInfo{.id = ITEMINFO_OTHERPLAYER_EQUIPMENT,
                              .itemId = static_cast<uint32_t>(equip.baseItem.itemTypeID),
                              .ownerId = playerID,
                              .type = static_cast<uint32_t>(equip.baseItem.itemTypeID),
                              .amount = 1,
                              .position = static_cast<uint8_t>(MyJson::GetUInt(row, "equipposition")),
                              .flag = ItemInfo::ITEMFLAG_BIND,
                              .param = equip.baseItem.param};
}

OtherItemInfo OtherItemInfo::FromBytes(ByteArray& bytes) {
    OtherItemInfo info{.itemID = bytes.readObjectId(), .itemTypeID = bytes.readInt()};
    for (uint32_t& id : info.param) id = bytes.readUInt();
    // The flag follows the five property ids on the wire, so it can't move into the initializer
    // above.
    info.flag = bytes.readUInt();
    info.toGoldType = bytes.readUInt();
    return info;
}

}  // namespace jade
