/*
 * Files the items that the server describes into the shared maps of ItemLogic, chosen by kind of
 * report, owner and position, and tells the bag, the windows and the earnings display. After a
 * reconnection it compares the newly described set with the bag: initReConnect notes the known
 * ids, addItem strikes off those that arrive, and OnItemSetEnded drops the rest. The On... methods
 * are the common way to announce a bag change, also used by ItemActionLogic, and expect the maps
 * or amounts to be changed already.
 */
#include "items/logic/item_info_logic.h"

#include "combat/auto/auto_fight_logic.h"
#include "combat/auto/hook_earning_logic.h"
#include "core/constants/system_strings.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/base/log.h"
#include "hud/panels/jump_item_render.h"
#include "hud/settings/system_set_logic.h"
#include "items/logic/item_logic.h"
#include "items/logic/item_storage_logic.h"
#include "items/logic/msg_item.h"
#include "items/model/item_events.h"
#include "items/model/item_utils.h"
#include "net/messages/msg_action.h"
#include "social/guild/xianmeng_const.h"
#include "social/messages/message_logic.h"

namespace jade {
namespace {

using Position = ItemPositions;

constexpr int USE_REMINDER_DELAY = 500;
/// A gain of this "sort" is told in words, where others fly to the bag.
constexpr uint32_t SORT_CONGRATULATED = 3;
constexpr uint32_t COLOR_PURPLE = 3;

bool isWornPosition(uint32_t position) {
    return ItemLogic::CheckIsEquipPosition(static_cast<int>(position)) || position == Position::ITEMPOSITION_DAOYIN;
}

bool isYuanGodPosition(uint32_t position) {
    return position >= Position::ITEMPOSITION_YUANGOD_HEADRING &&
           position <= Position::ITEMPOSITION_YUANGOD_SPIRITSTONES;
}

/// The day, from 1, that an item spends in the guild's depot; all from the fifth on count as that. Its time is UTC,
/// so it is counted against the servers' clock without their zone.
uint32_t depotDayOf(const ItemInfo& item) {
    // The item's time lies one depot term after the deposit, so subtracting the term gives the
    // moment of deposit.
    const int64_t deposited = static_cast<int64_t>(item.time) - XianmengConst::autoDeleteDepotTime;
    const double now = GameMain::timerMgr->serverTime() - GameMain::timerMgr->serverZone();
    const int days = TimeUtils::GetBetweenDays(truncateTo<int64_t>(now), deposited);
    // Two days between count as day 3, and -1 as day 1. Anything past the price table is cut to
    // its size, so with five entries nine days give 5 instead of 10.
    return days == -1 ? 1 : std::min<uint32_t>(days + 1, XianmengConst::exchangePriceInfo.size());
}

// Looks the item up again by id, because it may have been used or dropped during the delay.
void offerIfStillThere(uint64_t itemID) {
    ItemLogic& items = *ItemLogic::instance;
    if (const Ref<ItemInfo> item = ItemLogic::find(items.itemOwn, itemID)) items.itemcountAdd(item);
}

}  // namespace

void ItemInfoLogic::init() {
    instance = this;
    evtMgr->listen(ItemEvents::ITEM_INFO, this, &ItemInfoLogic::onItemInfo);
}

// The ids are noted before the request, so that the answers find them. If the bag held 7, 8 and 9
// and only 7 and 9 are described again, 8 is dropped at the end of the set.
void ItemInfoLogic::initReConnect() {
    describedAgain_.clear();
    for (const auto& entry : ItemLogic::instance->itemPack) describedAgain_.insert(entry.first);
    requestItems();
}

// Marks left from the previous login could make an unrelated item pass for a split or withdrawn
// one.
void ItemInfoLogic::onRelogin() {
    splitItemType = 0;
    itemFromStorage = 0;
    describedAgain_.clear();
}

void ItemInfoLogic::requestItems() {
    MsgAction::QueryMyEquip();
    MsgAction::queryItemSet();
    MsgAction::QueryMasterKey();
    MsgItem::sendForgeInit();
}

void ItemInfoLogic::onItemInfo(const ItemInfoActionInfo& info) {
    const Ref<ItemInfo> item = ItemInfo::FromAction(info);
    // An unknown type is logged, yet the item is still filed below.
    if (!item->typeData()) logWarning("item {} is of the unknown type {}", info.itemId, info.type);
    switch (info.id) {
        case ItemInfoActionInfo::ITEMINFO_ADDITEM:
        case ItemInfoActionInfo::ITEMINFO_OTHERPLAYER_EQUIPMENT: return addItem(item);
        case ItemInfoActionInfo::ITEMINFO_UPDATE: return updateItem(*item);
        case ItemInfoActionInfo::ITEMINFO_OTHERPLAYER_ITEM: return addOtherItem(item);
        case ItemInfoActionInfo::ITEMINFO_XIANMENG: return addXianmengItem(item);
        default: return;
    }
}

// Another player's equipment comes through here as well, so ownership is checked before the hero's
// maps are touched.
void ItemInfoLogic::addItem(const Ref<ItemInfo>& item) {
    ItemLogic& items = *ItemLogic::instance;
    const bool isOwn = item->ownerid == GameMain::heroId();
    if (isOwn && items.itemOwn.count(item->id)) {
        // A known item is not added twice. The erase succeeds once per id noted at the
        // reconnection, and just then is the stack compared with the fresh description.
        if (describedAgain_.erase(item->id)) refreshBagStack(*item);
        return;
    }
    if (isOwn && item->position != Position::ITEMPOSITION_PACK_END) items.itemOwn[item->id] = item;

    // An item taken out of storage or split off a stack is no gain. Both marks serve a single
    // addition: with splitItemType 500, the first item of type 500 is not new, but the next one
    // is. They are cleared whatever item arrives.
    const bool isNew = itemFromStorage != item->id && splitItemType != item->itemTypeId();
    splitItemType = 0;
    itemFromStorage = 0;

    if (isWornPosition(item->position)) {
        addWornItem(item);
    } else if (isYuanGodPosition(item->position)) {
        addYuanGodItem(item);
    } else if (item->position == Position::ITEMPOSITION_PACK_END) {
        if (item->isYuanGod()) onYuanGodEquipAdd_(item);
    } else if (isOwn && item->position == Position::ITEMPOSITION_NORMALPACK) {
        items.itemPack[item->id] = item;
        OnAddItem(item, isNew);
    } else if (isOwn && item->position == Position::ITEMPOSITION_STORAGE) {
        items.itemStorage[item->id] = item;
    } else if (isOwn) {
        logWarning("item {} lies at position {}, which no window shows", item->id, item->position);
    }
}

void ItemInfoLogic::OnItemSetEnded() {
    ItemLogic& items = *ItemLogic::instance;
    // The exchange empties the member before the loop, so listeners called from it see no
    // reconciliation pending.
    for (const uint64_t itemID : std::exchange(describedAgain_, {})) {
        const Ref<ItemInfo> item = ItemLogic::find(items.itemPack, itemID);
        // An item that has left the bag since the reconnection, for example by being put on, needs
        // no drop.
        if (!item) continue;
        items.itemPack.erase(itemID);
        items.itemOwn.erase(itemID);
        OnDropItem(item);
        evtMgr->dispatch(ItemEvents::ITEM_CLIENT_DROPED, item);
    }
}

// The item must be in itemOwn, which addItem has checked. Nothing happens unless it lies in the
// bag and its amount differs: 12 against a fresh 9 is updated, 12 against 12 is not.
void ItemInfoLogic::refreshBagStack(const ItemInfo& fresh) {
    const Ref<ItemInfo> item = ItemLogic::find(ItemLogic::instance->itemOwn, fresh.id);
    const bool inBag = item->position == Position::ITEMPOSITION_NORMALPACK;
    if (!inBag || fresh.position != item->position || fresh.amount == item->amount) return;
    // Copying into the existing object lets holders of the reference see the new values.
    item->copy(fresh);
    OnUpdateItem(item);
}

void ItemInfoLogic::addWornItem(const Ref<ItemInfo>& item) {
    ItemLogic& items = *ItemLogic::instance;
    items.equipedItem[item->ownerid][item->position] = item;
    // For other owners the piece is merely recorded; properties and events below concern the
    // hero's own set.
    if (item->ownerid != GameMain::heroId()) return;
    items.EquipBuildProperty(item);
    items.markWornChanged();
    evtMgr->dispatch(ItemEvents::ITEM_EQUIP, item);
}

void ItemInfoLogic::addYuanGodItem(const Ref<ItemInfo>& item) {
    ItemLogic& items = *ItemLogic::instance;
    if (item->isYuanGod()) onYuanGodEquipAdd_(item);
    // The extract frees the slot and hands over the old piece in one step. A slot that was empty
    // gives an empty handle, and so no event of removal.
    if (const auto replaced = items.equipedItem[GameMain::heroId()].extract(item->position)) {
        evtMgr->dispatch(ItemEvents::ITEM_UN_EQUIP, replaced.mapped());
    }
    item->ownerid = GameMain::heroId();
    items.equipedItem[item->ownerid][item->position] = item;
    evtMgr->dispatch(ItemEvents::ITEM_EQUIP, item);
    items.itemPack.erase(item->id);
}

void ItemInfoLogic::updateItem(const ItemInfo& update) {
    ItemLogic& items = *ItemLogic::instance;
    const bool isStored = update.position == Position::ITEMPOSITION_STORAGE;
    const Ref<ItemInfo> item = ItemLogic::find(isStored ? items.itemStorage : items.itemOwn, update.id);
    if (!item) return logWarning("update of item {}, which is gone", update.id);
    // Has to be taken before the copy overwrites the old amount. From 5 to 8 the gain is 3; from 5
    // to 3 it is -2, which processItemEarning ignores.
    const auto gain = static_cast<int>(update.amount - item->amount);
    item->copy(update);
    // Stored items end here, without earnings or a reminder.
    if (isStored) return ItemStorageLogic::instance->OnUpdateItem(item);

    if (isLoginOk()) processItemEarning(item, gain);
    if (isWornPosition(item->position)) {
        items.EquipBuildProperty(item);
        items.markWornChanged();
        evtMgr->dispatch(ItemEvents::EQUIP_UPDATE, item->position);
    } else if (item->position == Position::ITEMPOSITION_NORMALPACK) {
        OnUpdateItem(item);
    }
    // Captures the id and not the item, so the pending timer does not keep a used-up item alive.
    timerMgr->setTimeout({this, [id = item->id] { offerIfStillThere(id); }}, USE_REMINDER_DELAY);
}

// Keyed by item id within the owner, unlike equipedItem, which is keyed by slot.
void ItemInfoLogic::addOtherItem(const Ref<ItemInfo>& item) {
    ItemLogic::instance->otherEquipedItem[item->ownerid][item->id] = item;
    evtMgr->dispatch(ItemEvents::ITEM_OTHER_ITEM, item);
}

void ItemInfoLogic::addXianmengItem(const Ref<ItemInfo>& item) {
    // The day is stored first because the price below is looked up by it. A cost of 50 at a factor
    // of 0.75 gives 37, the fraction being cut off.
    item->param1 = depotDayOf(*item);
    const auto worth = static_cast<float>(XianmengConst::exchangeCost(item->reqLevel(), item->color()));
    item->param2 = truncateTo<uint32_t>(XianmengConst::exchangePriceInfo.at(item->param1) * worth);

    ItemLogic& items = *ItemLogic::instance;
    switch (item->position) {
        case Position::ITEMPOSITION_XIANMENG_DEPOTITEM: items.xianmengDepotItems[item->id] = item; break;
        case Position::ITEMPOSITION_XIANMENG_DEPOTEQUIP: items.xianmengDepotEquips[item->id] = item; break;
        case Position::ITEMPOSITION_XIANMENG_EXCHANGE: items.xianmengExchangeItems[item->id] = item; break;
        default: break;
    }
    evtMgr->dispatch(ItemEvents::XIANMENG_ITEMADD, item);
}

// The bag is brought up to date before the events, so listeners find the item in it. With isNew
// false, as for a piece taken off, the notices of better equipment and of earnings are skipped.
void ItemInfoLogic::OnAddItem(const Ref<ItemInfo>& item, bool isNew) {
    ItemLogic& items = *ItemLogic::instance;
    items.bag.added(item);
    if (isNew) items.checkEquipNeedNotify(item);
    // Items that arrive before the login is complete are the existing stock, not gains.
    if (isNew && isLoginOk()) processItemEarning(item, static_cast<int>(item->amount));
    evtMgr->dispatch(ItemEvents::ITEM_CLIENT_ADDED, item);
    evtMgr->dispatch(ItemEvents::ITEM_COUNT_CHANGE, item);
    const bool extracts =
        AutoFightLogic::isAutoFighting() && SystemSetLogic::instance && SystemSetLogic::instance->isAutoCuiqu;
    // Comes last, once the item has been announced, and does not depend on isNew.
    if (extracts && items.GetCanExtraction(item, true) && !items.CheckBeastKunEquipExtraction(item)) {
        items.ExtractionItem(item->id, 1);
    }
}

void ItemInfoLogic::OnUpdateItem(const Ref<ItemInfo>& item) {
    ItemLogic::instance->bag.updated(item);
    evtMgr->dispatch(ItemEvents::ITEM_COUNT_CHANGE, item);
}

void ItemInfoLogic::OnDropItem(const Ref<ItemInfo>& item) {
    ItemLogic::instance->bag.dropped(item);
    evtMgr->dispatch(ItemEvents::ITEM_COUNT_CHANGE, item);
}

// Expects the gained amount, not the total, and ignores anything below 1.
void ItemInfoLogic::processItemEarning(const Ref<ItemInfo>& item, int earningAmount) {
    if (earningAmount < 1) return;
    earned(item, earningAmount);
    // Items without an equip position, and those in storage, count by amount as props. Of the
    // remaining equipment just the purple pieces are counted, one per call, though the others are
    // still shown below.
    if (item->equipposition() == 0 || ItemLogic::instance->itemStorage.contains(item->id)) {
        HookEarningLogic::AddPropsCount(earningAmount);
    } else if (item->color() == COLOR_PURPLE) {
        HookEarningLogic::AddEquipCount();
    }
    if (item->sort() == SORT_CONGRATULATED) {
        MessageLogic::ShowUserInfoMessage(formatText(SystemStrings::EQUIP_PROPS_ADD, item->name(), earningAmount,
                                                     ItemUtils::colorCode(item->color())));
    } else {
        JumpItemRender::Request(item, earningAmount);
    }
}

}  // namespace jade
