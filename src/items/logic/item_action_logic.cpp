/*
 * Turns the server's item reports into changes of the shared maps in ItemLogic: itemPack for the
 * bag, itemOwn for what the hero owns, equipedItem for worn pieces by owner and slot. Each change
 * is passed on to the bag or storage and, for most, announced as an event. Wearing and removal
 * share takeOff, which empties a slot, and putInBag, which gives the piece a place in the bag
 * again.
 */
#include "items/logic/item_action_logic.h"

#include "engine/base/log.h"
#include "items/forge/equip_gather_panel.h"
#include "items/logic/item_actions.h"
#include "items/logic/item_info_logic.h"
#include "items/logic/item_logic.h"
#include "items/logic/item_storage_logic.h"
#include "items/model/item_events.h"
#include "net/system_client_control_logic.h"

namespace jade {
namespace {

// Slots from this bound on are worn without the bag being told of it.
bool isShownInBag(uint32_t slot) {
    return slot < ItemPositions::ITEMPOSITION_RIDING_END;
}

}  // namespace

void ItemActionLogic::init() {
    evtMgr->listen(ItemEvents::ITEM_ACTION, this, &ItemActionLogic::onItemAction);
}

void ItemActionLogic::onItemAction(const ItemAction& action) {
    const uint64_t ownerID = action.targetId != 0 ? action.targetId : GameMain::heroId();
    switch (action.id) {
        case ItemAction::ITEMACT_DROP: return dropItem(action.itemId);
        case ItemAction::ITEMACT_SYNCHRO_AMOUNT: return updateItemAmount(action.itemId, action.data);
        case ItemAction::ITEMACT_EQUIP: return equipItem(action.itemId, ownerID, action.data);
        case ItemAction::ITEMACT_UNEQUIP: return unEquip(ownerID, action.data);
        case ItemAction::ITEMACT_DROPEQUIPMENT: dropEquip(ownerID, action.data); return;
        default: return;
    }
}

// Looks in the bag first and then in the storage; the warning comes when neither held the item.
// The local reference keeps the item alive for the notices after both maps have let go of it.
void ItemActionLogic::dropItem(uint64_t itemID) {
    ItemLogic& items = *ItemLogic::instance;
    if (const Ref<ItemInfo> item = ItemLogic::find(items.itemPack, itemID)) {
        items.itemPack.erase(itemID);
        items.itemOwn.erase(itemID);
        ItemInfoLogic::instance->OnDropItem(item);
        evtMgr->dispatch(ItemEvents::ITEM_CLIENT_DROPED, item);
    } else if (!ItemStorageLogic::instance->remove(itemID)) {
        logWarning("drop of item {}, which is gone", itemID);
    }
}

// The amount is the new total, not a difference: a stack of 5 reported with 3 holds 3 afterwards.
void ItemActionLogic::updateItemAmount(uint64_t itemID, uint32_t amount) {
    if (const Ref<ItemInfo> item = ItemLogic::find(ItemLogic::instance->itemPack, itemID)) {
        item->amount = amount;
        ItemInfoLogic::instance->OnUpdateItem(item);
    } else if (const Ref<ItemInfo> stored = ItemLogic::find(ItemLogic::instance->itemStorage, itemID)) {
        stored->amount = amount;
        ItemStorageLogic::instance->OnUpdateItem(stored);
    } else {
        logWarning("amount of item {}, which is gone", itemID);
    }
}

// Accepts bag items alone, and slots from 1 up to just below ITEMPOSITION_PACK_BEGIN. The checks
// come before any change, so a refused report leaves everything as it was.
void ItemActionLogic::equipItem(uint64_t itemID, uint64_t ownerID, uint32_t slot) {
    ItemLogic& items = *ItemLogic::instance;
    const Ref<ItemInfo> item = ItemLogic::find(items.itemPack, itemID);
    if (!item) return logWarning("wearing of item {}, which is gone", itemID);
    if (slot == 0 || slot >= ItemPositions::ITEMPOSITION_PACK_BEGIN) {
        return logWarning("wearing of item {} in slot {}, which does not exist", itemID, slot);
    }

    item->position = slot;
    // The slot is cleared before the new piece is stored; otherwise the assignment below would
    // overwrite the old piece, and it would reach neither the bag nor the release of its
    // properties.
    if (const Ref<ItemInfo> replaced = takeOff(ownerID, slot)) putInBag(replaced);
    item->ownerid = ownerID;
    items.EquipBuildProperty(item);
    items.equipedItem[ownerID][slot] = item;
    // Leaves itemPack but stays in itemOwn, since a worn piece is still the hero's to look up.
    items.itemPack.erase(itemID);
    items.markWornChanged();
    ItemInfoLogic::instance->OnDropItem(item);
    evtMgr->dispatch(ItemEvents::ITEM_EQUIP, item);

    if (isShownInBag(slot)) items.bag.equipped(item);
    if (ownerID == GameMain::heroId()) EquipGatherPanel::ShowFor(slot);
    SystemClientControlLogic::Query(ClientControlAction::TYPE_EQUIP_PROPERTY_COUNT);
}

void ItemActionLogic::unEquip(uint64_t ownerID, uint32_t slot) {
    if (const Ref<ItemInfo> piece = dropEquip(ownerID, slot)) putInBag(piece);
}

// Removes the piece without returning it to the bag, as a destroyed one needs; unEquip takes the
// result and puts it there.
Ref<ItemInfo> ItemActionLogic::dropEquip(uint64_t ownerID, uint32_t slot) {
    const Ref<ItemInfo> piece = takeOff(ownerID, slot);
    if (!piece) {
        logWarning("removal of the piece in slot {}, which is empty", slot);
    } else if (isShownInBag(slot)) {
        ItemLogic::instance->bag.unequipped(piece);
    }
    return piece;
}

/// Null when the slot is empty.
Ref<ItemInfo> ItemActionLogic::takeOff(uint64_t ownerID, uint32_t slot) {
    // The slot is emptied before the event goes out, so listeners that look at it find it free.
    // The properties are released after that.
    ItemLogic& items = *ItemLogic::instance;
    const Ref<ItemInfo> piece = items.wornAt(slot, ownerID);
    if (!piece) return nullptr;
    items.equipedItem[ownerID].erase(slot);
    items.markWornChanged();
    evtMgr->dispatch(ItemEvents::ITEM_UN_EQUIP, piece);
    piece->SetParent(nullptr);
    ItemLogic::EquipReleaseProperty(piece);
    return piece;
}

// Position and owner are set first because the bag and the listeners are told at the end. Passing
// false keeps a piece that was merely taken off from being counted as a gain.
void ItemActionLogic::putInBag(const Ref<ItemInfo>& piece) {
    piece->position = ItemPositions::ITEMPOSITION_NORMALPACK;
    piece->ownerid = GameMain::heroId();
    ItemLogic::instance->itemPack[piece->id] = piece;
    ItemLogic::instance->itemOwn[piece->id] = piece;
    ItemInfoLogic::instance->OnAddItem(piece, false);
}

}  // namespace jade
