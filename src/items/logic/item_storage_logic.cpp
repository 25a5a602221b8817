/*
 * Applies the server's storage messages to containers held by ItemLogic: the storage table, the
 * hero's own items and the list of sold items. onItemStorage picks a handler by the action id; the
 * handler picks the container by the pack type, or hands divination items on to DivinationLogic.
 * Lists arrive in pages, and a page that says more is to come makes its handler ask for the next.
 * Signals and calls to GoodsLogic follow the change of the container, so whoever reads it then
 * sees the new state.
 */
#include "items/logic/item_storage_logic.h"
#include "meta/divination/divination_logic.h"

#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/logic/goods_logic.h"
#include "items/logic/item_info_logic.h"
#include "items/logic/item_logic.h"
#include "items/logic/msg_item.h"
#include "items/model/item_events.h"
#include "social/messages/message_logic.h"

namespace jade {
namespace {

constexpr uint8_t STORAGE = ItemPackAction::MSGPACKAGE_TYPE_STORAGE;
constexpr uint8_t SOLD = ItemPackAction::MSGPACKAGE_TYPE_SELLED;
constexpr uint8_t DIVINATION = ItemPackAction::MSGPACKAGE_TYPE_DIVINATION;

constexpr auto SOLD_FOR = SystemStrings::DLG_SHOP_NOTICE[2];
constexpr auto BOUGHT_BACK_FOR = SystemStrings::DLG_SHOP_NOTICE[3];
/// The shop pays this part of the price.
constexpr int SALE_DIVISOR = 10;

// Widened before multiplying: 100000 pieces at 50000 make 5000000000, more than 32 bits hold.
uint64_t priceOf(const ItemInfo& stack) {
    return uint64_t{stack.amount} * stack.price();
}

}  // namespace

void ItemStorageLogic::constructed() {
    instance = this;
    GameMain::evtMgr->listen(ItemEvents::ITEM_STORAGE, this, &ItemStorageLogic::onItemStorage);
}

void ItemStorageLogic::onItemStorage(const ItemPackAction& action) {
    switch (action.id) {
        case ItemPackAction::MSGPACKAGE_QUERYLISTRETURN: return onQueryItemStorage(action);
        case ItemPackAction::MSGPACKAGE_CHECKIN: return checkInItem(action.type, ItemInfo::FromBuff(action.itembuf));
        case ItemPackAction::MSGPACKAGE_CHECKOUT: return checkOutItem(action.type, action.itemId);
        default: return;
    }
}

void ItemStorageLogic::onQueryItemStorage(const ItemPackAction& page) {
    for (const std::string& text : splitNonEmpty(page.itembuf, *SystemConst::KEY_ESC)) {
        // Null for a text that cannot be read; that piece is skipped and the rest of the page
        // still counts.
        const Ref<ItemInfo> item = ItemInfo::FromBuff(text);
        if (item && page.type == SOLD) addSold(item);
        if (item && page.type == STORAGE) store(item);
        if (item && page.type == DIVINATION && DivinationLogic::instance) DivinationLogic::instance->onUpdateItem(item);
    }
    if (!page.needQuery) return;
    // The answer carries its page number in `data`: after page 2 this asks for page 3. Divination
    // pages get no follow-up here.
    const uint32_t next = static_cast<uint32_t>(page.data) + 1;
    if (page.type == SOLD) MsgItem::queryShopItems(GoodsLogic::instance->idNPC, SOLD, next);
    if (page.type == STORAGE) MsgItem::queryStorageItems(idNPC, STORAGE, next);
}

void ItemStorageLogic::checkInItem(uint8_t packType, const Ref<ItemInfo>& item) {
    if (!item) return;
    if (packType == STORAGE) {
        store(item);
    } else if (packType == SOLD) {
        addSold(item);
        // Only a single sale is announced; pages fill the list silently. Three pieces at 250 make
        // 750, so 75 is shown; the division drops any remainder.
        MessageLogic::ShowErrorMessage(formatText(SOLD_FOR, priceOf(*item) / SALE_DIVISOR));
    }
}

void ItemStorageLogic::checkOutItem(uint8_t packType, uint64_t itemID) {
    if (packType == SOLD) return removeSold(itemID);
    if (packType == DIVINATION && DivinationLogic::instance) return DivinationLogic::instance->onOutItem(itemID);
    if (packType != STORAGE) return;
    if (!remove(itemID)) return logWarning("check-out of item {}, which is gone", itemID);
    // Reached only when the item was in the storage, so an unknown id leaves the former value.
    ItemInfoLogic::instance->itemFromStorage = itemID;
}

void ItemStorageLogic::store(const Ref<ItemInfo>& item) {
    ItemLogic& items = *ItemLogic::instance;
    // One that the hero's table knows from the login stays one object in both.
    if (items.itemStorage.count(item->id) && items.itemOwn.count(item->id)) items.itemOwn[item->id] = item;
    items.itemStorage[item->id] = item;
    OnAddItem(item);
}

bool ItemStorageLogic::remove(uint64_t itemID) {
    ItemLogic& items = *ItemLogic::instance;
    if (!items.itemStorage.erase(itemID)) return false;
    // While the hero's table holds it, its arrival in the bag would be taken for a repetition.
    if (!items.itemPack.count(itemID)) items.itemOwn.erase(itemID);
    OnDropItem(itemID);
    return true;
}

void ItemStorageLogic::addSold(const Ref<ItemInfo>& item) {
    auto& sold = ItemLogic::instance->itemShopOwn;
    // An item sent twice moves to the front instead of being listed twice.
    std::erase_if(sold, [&](const Ref<ItemInfo>& listed) { return listed->id == item->id; });
    sold.insert(sold.begin(), item);
    // Newest come first, so the cut takes the oldest: a 37th item pushes out the last one.
    if (sold.size() > MAX_SHOP_ITEM) sold.resize(MAX_SHOP_ITEM);
    GoodsLogic::instance->OwnGoodsShop();
}

void ItemStorageLogic::removeSold(uint64_t itemID) {
    auto& sold = ItemLogic::instance->itemShopOwn;
    const auto found = std::ranges::find(sold, itemID, [](const Ref<ItemInfo>& item) { return item->id; });
    if (found == sold.end()) return logWarning("buying back of item {}, which is gone", itemID);
    // Read before the erasure, which invalidates `found` and may release the item.
    const uint64_t price = priceOf(**found);
    sold.erase(found);
    GoodsLogic::instance->OwnGoodsShop();
    // Announced only if this client asked for it through MsgItem::buyItemOwn(); erasing the id
    // also ends that request.
    if (playerBuyOwnItemIDs.erase(itemID)) MessageLogic::ShowErrorMessage(formatText(BOUGHT_BACK_FOR, price));
}

}  // namespace jade
