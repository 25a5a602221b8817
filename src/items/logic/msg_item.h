#pragma once

#include "items/logic/item_actions.h"
#include "net/msg_base.h"

namespace jade {

/// The item protocol. Its messages are raised as the events of ItemEvents. Its requests check nothing: most have a
/// counterpart in ItemLogic that does.
class MsgItem final : public MsgBase {
public:
    MsgItem();

    static void dropItem(uint64_t itemId);
    static void useItem(uint64_t itemId, uint64_t idTarget, uint32_t position);
    static void buyItem(uint64_t idnpc, uint32_t itemtype, uint32_t amount);
    static void unEquip(uint64_t idRole, uint32_t position);
    static void decompose(uint64_t id, uint64_t roleid);
    /// Moves as much of one stack onto another as that takes.
    static void overDrapItem(uint64_t dragID, uint64_t targetID);
    static void split(uint64_t id, uint64_t roleid, uint32_t count);
    static void equipLock(uint64_t id);

    static void queryShopGoods(uint32_t idnpc, uint8_t idx) { sendMsgGoods(idnpc, idx); }

    static void queryStorageItems(uint64_t idnpc, uint8_t packType, uint32_t itemidx);
    static void queryShopItems(uint64_t idnpc, uint8_t packType, uint32_t itemidx);
    static void sendCheckIn(uint64_t idnpc, uint8_t packType, uint64_t itemid);
    static void sendCheckOut(uint64_t idnpc, uint8_t packType, uint64_t itemid);
    static void sellItem(uint64_t idnpc, uint64_t itemid, uint8_t packType) { sendCheckIn(idnpc, packType, itemid); }
    /// Also notes the item, so that the confirmation tells the player what it cost.
    static void buyItemOwn(uint64_t idnpc, uint64_t itemid, uint8_t packType);

    static void sendForgeInit();
    static void Strengthen(uint32_t part, bool autoBuy, uint64_t protectItemID);
    static void Add(uint32_t part, bool autoBuy);
    static void Bless(uint32_t part);
    static void Extraction(uint64_t itemId, int32_t type);
    static void enchant(uint64_t index, uint64_t dataIndex);
    static void Transfer(uint64_t itemId1, uint64_t itemId2);
    /// `action` is EQUIPFORGE_CHANGE or EQUIPFORGE_UPGRADELEVEL.
    static void Change(uint8_t action, uint64_t itemId) { sendMsgEquip(action, itemId); }

    static void RequestEquipParts();

    static void sendMsgItem(uint16_t itemAct, uint64_t id, uint64_t idTarget = 0, uint32_t data = 0);
    static void sendMsgGoods(uint32_t npcId, uint8_t index);
    static void sendMsgPackage(uint8_t packAct, uint64_t id, uint8_t packType, uint64_t data, uint8_t needQuery = 0,
                               uint8_t itemNum = 0);
    static void sendMsgEquip(uint8_t action, uint64_t p1 = 0, uint64_t p2 = 0, uint64_t p3 = 0, uint64_t p4 = 0);
};

}  // namespace jade
