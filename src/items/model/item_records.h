#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace jade {

class ByteArray;
struct OtherEquips;

/// The ids of an item's five random properties; 0 is none.
using RandomAttrs = std::array<uint32_t, 5>;

/// An attribute that the server attaches to an item.
struct ItemAttrib {
    int32_t attribtype = 0;
    int32_t attribvalue = 0;
};
using ItemAttribs = std::array<ItemAttrib, 6>;

/// The server describes one item (command 1011).
struct ItemInfoActionInfo {
    static constexpr uint8_t ITEMINFO_NONE = 0;
    static constexpr uint8_t ITEMINFO_ADDITEM = 1;
    static constexpr uint8_t ITEMINFO_OTHERPLAYER_EQUIPMENT = 2;
    static constexpr uint8_t ITEMINFO_UPDATE = 3;
    static constexpr uint8_t ITEMINFO_OTHERPLAYER_ITEM = 4;
    static constexpr uint8_t ITEMINFO_TRANSACTION = 5;
    static constexpr uint8_t ITEMINFO_XIANMENG = 6;

    uint8_t id = ITEMINFO_NONE;  ///< Why it is sent.
    uint64_t itemId = 0;
    uint64_t ownerId = 0;
    uint32_t type = 0;
    uint16_t amount = 0;
    uint8_t position = 0;
    uint32_t flag = 0;
    uint64_t time = 0;  ///< Milliseconds; seconds on the wire.
    uint64_t equipLock = 0;
    RandomAttrs param{};
    ItemAttribs attribs{};

    static ItemInfoActionInfo fromBytes(ByteArray& bytes);
    /// Another player's worn piece, as if the server had sent it: one, bound, in its type's slot. None for a type
    /// that the item table lacks.
    static std::optional<ItemInfoActionInfo> CopyOthers(uint64_t playerID, const OtherEquips& equip);
};

/// An item of another player, as the answers about that player carry it.
struct OtherItemInfo {
    uint64_t itemID = 0;
    int32_t itemTypeID = 0;
    RandomAttrs param{};
    uint32_t flag = 0;
    uint32_t toGoldType = 0;

    static OtherItemInfo FromBytes(ByteArray& bytes);
};

}  // namespace jade
