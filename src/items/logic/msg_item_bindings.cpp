/*
 * Makes the item requests of MsgItem and the fields of four message records available to Lua.
 * Scripts can thus send requests as well as read the records that the item events carry.
 */
#include "core/lua/lua_binder.h"
#include "items/logic/msg_item.h"

namespace jade {

LUA_CLASS(MsgItem) {
    LUA_MEMBER(dropItem);
    LUA_MEMBER(useItem);
    LUA_MEMBER(buyItem);
    LUA_MEMBER(unEquip);
    LUA_MEMBER(decompose);
    LUA_MEMBER(overDrapItem);
    LUA_MEMBER(split);
    LUA_MEMBER(equipLock);
    LUA_MEMBER(queryShopGoods);
    LUA_MEMBER(queryStorageItems);
    LUA_MEMBER(queryShopItems);
    LUA_MEMBER(sendCheckIn);
    LUA_MEMBER(sendCheckOut);
    LUA_MEMBER(sellItem);
    LUA_MEMBER(buyItemOwn);
    LUA_MEMBER(sendForgeInit);
    LUA_MEMBER(Strengthen);
    LUA_MEMBER(Add);
    LUA_MEMBER(Bless);
    LUA_MEMBER(Extraction);
    LUA_MEMBER(enchant);
    LUA_MEMBER(Transfer);
    LUA_MEMBER(Change);
    LUA_MEMBER(RequestEquipParts);
    // The raw builders are bound too. A script that uses them must itself put each value into the
    // field that its action expects.
    LUA_MEMBER(sendMsgItem);
    LUA_MEMBER(sendMsgGoods);
    LUA_MEMBER(sendMsgPackage);
    LUA_MEMBER(sendMsgEquip);
}

LUA_CLASS(ItemAction) {
    LUA_MEMBER(id);
    LUA_MEMBER(itemId);
    LUA_MEMBER(targetId);
    LUA_MEMBER(data);
}

LUA_CLASS(ItemGoodsAction) {
    LUA_MEMBER(npcID);
    LUA_MEMBER(shopID);
    LUA_MEMBER(goodsIDs);
}

// `type` tells which container is meant. `data` is the page number in a list's answer, and
// `itemId` names the item of a check-out.
LUA_CLASS(ItemPackAction) {
    LUA_MEMBER(id);
    LUA_MEMBER(itemId);
    LUA_MEMBER(type);
    LUA_MEMBER(data);
    LUA_MEMBER(needQuery);
    LUA_MEMBER(count);
    LUA_MEMBER(itembuf);
}

LUA_CLASS(EquipForgeAction) {
    LUA_MEMBER(action);
    LUA_MEMBER(data0);
    LUA_MEMBER(data1);
    LUA_MEMBER(data2);
    LUA_MEMBER(data3);
}

}  // namespace jade
