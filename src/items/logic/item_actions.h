#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace jade {

class ByteArray;

/// A request about an item, or the server's report of what became of one (command 1012).
struct ItemAction {
    static constexpr uint16_t ITEMACT_DROP = 1;
    static constexpr uint16_t ITEMACT_USE = 2;
    static constexpr uint16_t ITEMACT_EQUIP = 3;
    static constexpr uint16_t ITEMACT_BUY = 4;
    static constexpr uint16_t ITEMACT_SELL = 5;
    static constexpr uint16_t ITEMACT_UNEQUIP = 6;
    static constexpr uint16_t ITEMACT_SYNCHRO_AMOUNT = 13;
    static constexpr uint16_t ITEMACT_DROPEQUIPMENT = 14;
    static constexpr uint16_t ITEMACT_DECOMPOSE = 55;
    static constexpr uint16_t ITEMACT_OVERLAPITEM = 60;
    static constexpr uint16_t ITEMACT_SPLIT = 63;
    static constexpr uint16_t ITEMACT_EQUIPLOCK = 64;

    // The actions of an EquipForgeAction
    static constexpr uint8_t EQUIPFORGE_INIT = 0;
    static constexpr uint8_t EQUIPFORGE_STRENGTHEN = 1;
    static constexpr uint8_t EQUIPFORGE_ADD = 2;
    static constexpr uint8_t EQUIPFORGE_BLESS = 3;
    static constexpr uint8_t EQUIPFORGE_GODDAN = 4;
    static constexpr uint8_t EQUIPFORGE_EXTRACT = 5;
    static constexpr uint8_t EQUIPFORGE_ENCHANT = 6;
    static constexpr uint8_t EQUIPFORGE_TRANSFER = 7;
    static constexpr uint8_t EQUIPFORGE_CHANGE = 8;
    static constexpr uint8_t EQUIPFORGE_UPGRADELEVEL = 9;

    uint16_t id = 0;
    uint64_t itemId = 0;
    uint64_t targetId = 0;  ///< In a report: whose worn set is meant; 0 is the hero's.
    uint32_t data = 0;      ///< An amount or a slot.

    static ItemAction fromBytes(ByteArray& bytes);
};

/// What a shop sells (command 1013).
struct ItemGoodsAction {
    uint64_t npcID = 0;
    uint8_t shopID = 0;
    std::vector<uint64_t> goodsIDs{};  ///< Item types.

    static ItemGoodsAction FromBytes(ByteArray& bytes);
};

/// A page of a list of items that the server keeps beside the bag, or one move into or out of it (command 1016).
struct ItemPackAction {
    static constexpr uint8_t MSGPACKAGE_QUERYLIST = 1;
    static constexpr uint8_t MSGPACKAGE_QUERYLISTRETURN = 2;
    static constexpr uint8_t MSGPACKAGE_CHECKIN = 3;
    static constexpr uint8_t MSGPACKAGE_CHECKOUT = 4;

    static constexpr uint8_t MSGPACKAGE_TYPE_NONE = 0;
    static constexpr uint8_t MSGPACKAGE_TYPE_STORAGE = 10;
    static constexpr uint8_t MSGPACKAGE_TYPE_DIVINATION = 11;
    static constexpr uint8_t MSGPACKAGE_TYPE_SELLED = 20;

    uint8_t id = 0;
    uint64_t itemId = 0;  ///< The item that is taken out.
    uint8_t type = MSGPACKAGE_TYPE_NONE;
    uint64_t data = 0;      ///< The page.
    uint8_t needQuery = 0;  ///< Not 0 when more pages follow.
    uint8_t count = 0;
    std::string itembuf{};  ///< Item texts, with the escape character between them.

    static ItemPackAction fromBytes(ByteArray& bytes);
};

/// A request to the forge, or its reply (command 1120). What the values mean depends on the action.
struct EquipForgeAction {
    uint8_t action = ItemAction::EQUIPFORGE_INIT;
    uint64_t data0 = 0;
    uint64_t data1 = 0;
    uint64_t data2 = 0;
    uint64_t data3 = 0;

    static EquipForgeAction FromBytes(ByteArray& bytes);
};

}  // namespace jade
