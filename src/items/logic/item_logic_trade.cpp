// The requests that move items between the bag and the storage or the shop.

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "items/logic/goods_logic.h"
#include "items/logic/item_logic.h"
#include "items/logic/item_storage_logic.h"
#include "items/logic/msg_item.h"
#include "meta/shops/shop_utils.h"
#include "social/messages/message_logic.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr uint8_t STORAGE = ItemPackAction::MSGPACKAGE_TYPE_STORAGE;
constexpr uint8_t SOLD = ItemPackAction::MSGPACKAGE_TYPE_SELLED;

constexpr auto LACKS_MONEY = SystemStrings::STRING_TIPS_ARRAY[1];
constexpr auto NOT_SELLABLE = SystemStrings::STRING_TIPS_ARRAY[2];
constexpr auto STORAGE_FULL = SystemStrings::STRING_TIPS_ARRAY[3];
constexpr auto NOT_STORABLE = SystemStrings::STRING_TIPS_ARRAY[4];
constexpr auto CANNOT_AFFORD = SystemStrings::DLG_SHOP_NOTICE[1];

}  // namespace

void ItemLogic::initReConnect() {
    // Answers still awaited are lost with the line. Without the reset the count would stay above 0
    // and OpenMasterKey would keep returning at once.
    unlocksAsked_ = 0;
    // The storage's list, or the answer to a check-in or check-out, may have been lost with the line, and the list
    // is asked for once a login: a storage once asked for is asked for whole again.
    if (!std::exchange(isQueryStorage_, false)) return;
    // The ids are gathered first, so that remove can take items out of itemStorage without
    // disturbing a loop over it.
    std::vector<uint64_t> stored;
    for (const auto& [id, item] : itemStorage) stored.push_back(id);
    for (const uint64_t id : stored) storageLogic_->remove(id);
    // The exchange above has cleared the flag, so this call does send the request.
    QueryStorage();
}

void ItemLogic::QueryStorage() {
    // The flag is set with the request, not with its answer, so opening the storage again while
    // the list is under way asks for nothing more.
    if (!std::exchange(isQueryStorage_, true)) MsgItem::queryStorageItems(storageLogic_->idNPC, STORAGE, 0);
}

void ItemLogic::PutItemInStorage(const Ref<ItemInfo>& itemInfo) {
    if (!itemInfo) return;
    // An item that may not be stored is refused for that reason even when the storage is full as
    // well.
    if (itemInfo->typeFlag() & ItemInfo::ITEMTYPEFLAG_STORE_DISABLE) {
        MessageLogic::ShowErrorMessage(NOT_STORABLE);
    } else if (std::ssize(itemStorage) >= GameMain::playerInfo->storageCount()) {
        MessageLogic::ShowErrorMessage(formatText(STORAGE_FULL, 1));
    } else {
        MsgItem::sendCheckIn(storageLogic_->idNPC, STORAGE, itemInfo->id);
    }
}

void ItemLogic::GetItemFromStorage(const Ref<ItemInfo>& itemInfoStorage) {
    // One free slot is required even if the item could join a stack in the bag, because it is
    // checked out first and merged afterwards.
    if (!CheckPackageCount(1, true, TIPS_ALWAYS)) return;
    MsgItem::sendCheckOut(storageLogic_->idNPC, STORAGE, itemInfoStorage->id);
    // The check-out must go out before these requests, since they name the taken item as the
    // target of the merge. Bound and unbound items are kept apart.
    for (const auto& [id, item] : itemPack) {
        if (item->itemTypeId() == itemInfoStorage->itemTypeId() && item->isBound() == itemInfoStorage->isBound()) {
            MsgItem::overDrapItem(id, itemInfoStorage->id);
        }
    }
}

void ItemLogic::QueryShopItems() {
    // Emptied before the request, so goods from an earlier visit do not mix with the answer; until
    // it arrives the list is empty.
    itemShop.clear();
    MsgItem::queryShopGoods(goodsLogic_->idNPC, 0);
}

void ItemLogic::QueryMyShopItems() {
    itemShopOwn.clear();
    MsgItem::queryShopItems(goodsLogic_->idNPC, SOLD, 0);
}

bool ItemLogic::checkItemIsInShop(int itemId) {
    const RowList& goods = ShopUtils::GetShoppingMallData();
    return std::ranges::any_of(goods, [&](const Ref<Row>& row) { return MyJson::GetInt(row, "itemtype") == itemId; });
}

void ItemLogic::BuyItem(uint32_t itemTypeID, uint32_t amount, int price) {
    if (!CheckItemCanPutInPackage(itemTypeID, amount, true)) return;
    // Widened before multiplying: 100000 pieces at 50000 cost 5000000000, which does not fit into
    // 32 bits.
    if (!GameMain::playerInfo->HasEnoughMoney(int64_t{amount} * price)) {
        return MessageLogic::ShowErrorMessage(CANNOT_AFFORD);
    }
    MsgItem::buyItem(goodsLogic_->idNPC, itemTypeID, amount);
}

// The lot is bought whole, as the request carries its id and no amount. The amount serves to work
// out the total, and one free slot is enough whatever its size.
void ItemLogic::BuyItemOwn(uint64_t id, uint32_t amount, uint32_t price) {
    if (!CheckPackageCount(1, true, TIPS_ALWAYS)) return;
    const int64_t total = int64_t{amount} * price;
    if (!GameMain::playerInfo->HasEnoughMoney(total))
        return MessageLogic::ShowErrorMessage(formatText(LACKS_MONEY, total));
    MsgItem::buyItemOwn(goodsLogic_->idNPC, id, SOLD);
}

void ItemLogic::SellItem(const Ref<ItemInfo>& item) {
    if (!item) return;
    // The refusal is given here, so no request goes out for an item that cannot be sold.
    if (!item->sellable()) return MessageLogic::ShowErrorMessage(NOT_SELLABLE);
    MsgItem::sellItem(goodsLogic_->idNPC, item->id, SOLD);
}

}  // namespace jade
