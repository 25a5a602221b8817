/*
 * Decodes item messages by reading their fields in sequence. Braced initialisers are evaluated
 * from left to right, so the order of the reads is the order of the bytes: moving one shifts all
 * that follow.
 */
#include "items/logic/item_actions.h"

#include "core/constants/system_const.h"
#include "core/text/text.h"
#include "net/byte_array.h"

namespace jade {

ItemAction ItemAction::fromBytes(ByteArray& bytes) {
    return {bytes.readUShort(), bytes.readObjectId(), bytes.readObjectId(), bytes.readUInt()};
}

ItemGoodsAction ItemGoodsAction::FromBytes(ByteArray& bytes) {
    ItemGoodsAction goods{.npcID = bytes.readObjectId(), .shopID = bytes.readByte()};
    // Takes the rest of the message, so it has to come last. Empty parts are skipped; order and
    // duplicates are kept.
    for (const std::string& id : splitNonEmpty(bytes.readRestString(), SystemConst::BLANK)) {
        goods.goodsIDs.push_back(parseNumber<uint64_t>(id));
    }
    return goods;
}

ItemPackAction ItemPackAction::fromBytes(ByteArray& bytes) {
    return {.id = bytes.readByte(),
            .itemId = bytes.readObjectId(),
            .type = bytes.readByte(),
            .data = bytes.readUint64(),
            .needQuery = bytes.readByte(),
            .count = bytes.readByte(),
            .itembuf = bytes.readRestString()};
}

EquipForgeAction EquipForgeAction::FromBytes(ByteArray& bytes) {
    return {bytes.readByte(), bytes.readUint64(), bytes.readUint64(), bytes.readUint64(), bytes.readUint64()};
}

}  // namespace jade
