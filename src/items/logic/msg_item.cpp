/*
 * Translates between the item protocol and the rest of the client. The constructor ties incoming
 * commands to an event and the parser for its record. In the other direction, the named static
 * requests choose an action and pass their arguments to a few sendMsg builders, which alone fix
 * the order and width of the fields. The requests change no item tables; buyItemOwn is the one
 * that also leaves a note, in ItemStorageLogic.
 */
#include "items/logic/msg_item.h"

#include "core/game_main.h"
#include "items/equip/equip_part_logic.h"
#include "items/logic/item_storage_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_records.h"

namespace jade {

MsgItem::MsgItem() {
    raise(Commands::MSG_ITEM, ItemEvents::ITEM_ACTION, &ItemAction::fromBytes);
    raise(Commands::MSG_ITEMINFO, ItemEvents::ITEM_INFO, &ItemInfoActionInfo::fromBytes);
    raise(Commands::MSG_PACKAGE, ItemEvents::ITEM_STORAGE, &ItemPackAction::fromBytes);
    raise(Commands::MSG_GOODS, ItemEvents::ITEM_GOODS, &ItemGoodsAction::FromBytes);
    raise(Commands::MSG_EQUIPFORGE, ItemEvents::EQUIP_FORGE, &EquipForgeAction::FromBytes);
    // This event carries a vector of parts, where the others carry one record.
    raise(Commands::MSG_EQUIPPART, ItemEvents::EQUIP_PARTINFO, &EquipPartInfo::FromBytes);
}

void MsgItem::dropItem(uint64_t itemId) {
    sendMsgItem(ItemAction::ITEMACT_DROP, itemId);
}

void MsgItem::useItem(uint64_t itemId, uint64_t idTarget, uint32_t position) {
    sendMsgItem(ItemAction::ITEMACT_USE, itemId, idTarget, position);
}

// The generic fields are reused: the NPC goes where other actions put the item, the item type
// where they put the target.
void MsgItem::buyItem(uint64_t idnpc, uint32_t itemtype, uint32_t amount) {
    sendMsgItem(ItemAction::ITEMACT_BUY, idnpc, itemtype, amount);
}

// No item is named: the id is 0, and the role and the position tell what to take off.
void MsgItem::unEquip(uint64_t idRole, uint32_t position) {
    sendMsgItem(ItemAction::ITEMACT_UNEQUIP, 0, idRole, position);
}

void MsgItem::decompose(uint64_t id, uint64_t roleid) {
    sendMsgItem(ItemAction::ITEMACT_DECOMPOSE, id, roleid);
}

void MsgItem::overDrapItem(uint64_t dragID, uint64_t targetID) {
    sendMsgItem(ItemAction::ITEMACT_OVERLAPITEM, dragID, targetID);
}

void MsgItem::split(uint64_t id, uint64_t roleid, uint32_t count) {
    sendMsgItem(ItemAction::ITEMACT_SPLIT, id, roleid, count);
}

// The target field carries the hero's own id, so only the item has to be given.
void MsgItem::equipLock(uint64_t id) {
    sendMsgItem(ItemAction::ITEMACT_EQUIPLOCK, id, GameMain::heroId());
}

// `itemidx` is the page wanted and travels in the 64-bit data field, where check-in and check-out
// put an item id. ItemStorageLogic handles the answer and asks for further pages.
void MsgItem::queryStorageItems(uint64_t idnpc, uint8_t packType, uint32_t itemidx) {
    sendMsgPackage(ItemPackAction::MSGPACKAGE_QUERYLIST, idnpc, packType, itemidx);
}

void MsgItem::queryShopItems(uint64_t idnpc, uint8_t packType, uint32_t itemidx) {
    queryStorageItems(idnpc, packType, itemidx);
}

void MsgItem::sendCheckIn(uint64_t idnpc, uint8_t packType, uint64_t itemid) {
    sendMsgPackage(ItemPackAction::MSGPACKAGE_CHECKIN, idnpc, packType, itemid);
}

void MsgItem::sendCheckOut(uint64_t idnpc, uint8_t packType, uint64_t itemid) {
    sendMsgPackage(ItemPackAction::MSGPACKAGE_CHECKOUT, idnpc, packType, itemid);
}

// The id is noted before the request leaves, so that it is there when the confirmation arrives. A
// set keeps it once, even if the player asks twice. Other pack types are not noted.
void MsgItem::buyItemOwn(uint64_t idnpc, uint64_t itemid, uint8_t packType) {
    if (packType == ItemPackAction::MSGPACKAGE_TYPE_SELLED)
        ItemStorageLogic::instance->playerBuyOwnItemIDs.insert(itemid);
    sendCheckOut(idnpc, packType, itemid);
}

void MsgItem::sendForgeInit() {
    sendMsgEquip(ItemAction::EQUIPFORGE_INIT);
}

void MsgItem::Strengthen(uint32_t part, bool autoBuy, uint64_t protectItemID) {
    sendMsgEquip(ItemAction::EQUIPFORGE_STRENGTHEN, part, autoBuy, protectItemID);
}

void MsgItem::Add(uint32_t part, bool autoBuy) {
    sendMsgEquip(ItemAction::EQUIPFORGE_ADD, part, autoBuy);
}

void MsgItem::Bless(uint32_t part) {
    sendMsgEquip(ItemAction::EQUIPFORGE_BLESS, part);
}

void MsgItem::Extraction(uint64_t itemId, int32_t type) {
    // Widened with its sign, so -1 is sent as 64 one bits.
    sendMsgEquip(ItemAction::EQUIPFORGE_EXTRACT, itemId, static_cast<uint64_t>(int64_t{type}));
}

void MsgItem::enchant(uint64_t index, uint64_t dataIndex) {
    sendMsgEquip(ItemAction::EQUIPFORGE_ENCHANT, index, dataIndex);
}

void MsgItem::Transfer(uint64_t itemId1, uint64_t itemId2) {
    sendMsgEquip(ItemAction::EQUIPFORGE_TRANSFER, itemId1, itemId2);
}

void MsgItem::RequestEquipParts() {
    constexpr int16_t QUERY_PARTS = 1;
    send(request(Commands::MSG_EQUIPPART).writeShort(QUERY_PARTS));
}

void MsgItem::sendMsgItem(uint16_t itemAct, uint64_t id, uint64_t idTarget, uint32_t data) {
    send(request(Commands::MSG_ITEM).writeUShort(itemAct).writeObjectId(id).writeObjectId(idTarget).writeUInt(data));
}

// The index has a single byte, so 255 is the highest that can be asked for.
void MsgItem::sendMsgGoods(uint32_t npcId, uint8_t index) {
    send(request(Commands::MSG_GOODS).writeUInt(npcId).writeByte(index));
}

void MsgItem::sendMsgPackage(uint8_t packAct, uint64_t id, uint8_t packType, uint64_t data, uint8_t needQuery,
                             uint8_t itemNum) {
    ByteArray& bytes = request(Commands::MSG_PACKAGE).writeByte(packAct).writeObjectId(id).writeByte(packType);
    send(bytes.writeUInt64(data).writeByte(needQuery).writeByte(itemNum));
}

// All four parameters are written, unused ones as 0, so the message has one length for every
// action. Strengthen(3, true, 0) sends 3, 1, 0, 0 after the action.
void MsgItem::sendMsgEquip(uint8_t action, uint64_t p1, uint64_t p2, uint64_t p3, uint64_t p4) {
    ByteArray& bytes = request(Commands::MSG_EQUIPFORGE).writeByte(action);
    send(bytes.writeUInt64(p1).writeUInt64(p2).writeUInt64(p3).writeUInt64(p4));
}

}  // namespace jade
