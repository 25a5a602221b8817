/*
 * Sets the item logic up, resets it between logins and answers what the bag holds and has room
 * for. Start-up hooks server replies, attribute nodes, panels and change events to the one
 * instance; a login attaches the listener on equipment power, and a relogin detaches it and
 * empties the tables. The counting and lookup functions scan `itemPack` on every call, so they
 * keep no totals that could fall behind the server's reports. The room check is a chain: an amount
 * becomes a number of slots, which is then compared with the open slots that no stack occupies.
 */
#include "items/logic/item_logic.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/bag/package_dialog.h"
#include "items/bag/package_equip_panel.h"
#include "items/bag/package_panel.h"
#include "items/bag/storage_panel.h"
#include "items/equip/equip_attribute.h"
#include "items/forge/equip_player_panel.h"
#include "items/forge/equip_upgrade_level_panel.h"
#include "items/forge/equip_upgrade_quality_panel.h"
#include "items/forge/god_stone_attribute.h"
#include "items/logic/goods_logic.h"
#include "items/logic/item_storage_logic.h"
#include "items/logic/msg_item.h"
#include "items/model/item_events.h"
#include "items/model/item_grid_attribute.h"
#include "items/model/item_utils.h"
#include "meta/achievements/achieve_panel.h"
#include "meta/fashion/fashion_dress_panel.h"
#include "meta/profile/profile_panel.h"
#include "meta/shops/shop_panel.h"
#include "meta/titles/profile_title_panel.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_utils.h"
#include "net/system_client_control_logic.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int FULL_TIP_PAUSE = 30000;

// Passes the item on as an event only; none of the tables takes it in.
void onOtherPlayersItem(ByteArray& data) {
    const Ref<ItemInfo> item = ItemInfo::FromOtherEquipItemInfo(OtherItemInfo::FromBytes(data));
    GameMain::evtMgr->dispatch(ItemEvents::ITEM_OTHER_ITEM, item);
}

// Compares by value whatever the signs of the two types: with a plain ==, a signed -1 would equal
// the unsigned 4294967295.
bool isOfType(const ItemInfo& item, uint32_t itemTypeID) {
    return std::cmp_equal(item.itemTypeId(), itemTypeID);
}

}  // namespace

void ItemLogic::init() {
    instance = this;
    GameMain::commander->regisiter<MsgItem>();
    MsgAction::route(MsgAction::ACTION_USE_MASTER_KEY, {this, &ItemLogic::onMasterKey});
    MsgUtils::routeOther(OtherAction::QUERYOTHER_ITEM, &onOtherPlayersItem);

    // Hands over a way to fetch the hero's set, not the set itself, because `onRelogin` clears the
    // map that holds it.
    equipAttribute = make<EquipAttribute>(WornSetSource(this, [this] { return wornBy(); }));
    godStoneAttribute = make<GodStoneAttribute>();
    equipAttribute->addPart(godStoneAttribute);
    itemGridAttribute = make<ItemGridAttribute>();
    PlayerBaseAttribute::addSource({this, [this] { return equipAttribute; }});
    PlayerBaseAttribute::addSource({this, [this] { return itemGridAttribute; }});

    goodsLogic_ = make<GoodsLogic>();
    storageLogic_ = make<ItemStorageLogic>();
    listenForChanges();

    DialogUtils::Register<PackageDialog>(GameFunID::PACAKGE_BASE);
    DialogUtils::RegisterPanel<PackagePanel>(GameFunID::PACAKGE_PANEL);
    DialogUtils::RegisterPanel<PackageEquipPanel>(GameFunID::PACAKGE_EQUIP);
    DialogUtils::RegisterPanel<StoragePanel>(GameFunID::PACAKGE_STORAGE);
    DialogUtils::RegisterPanel<ShopPanel>(GameFunID::PACAKGE_SHOP);
    DialogUtils::RegisterPanel<FashionDressPanel>(GameFunID::FASHION_DRESS);
    DialogUtils::RegisterPanel<ProfileTitlePanel>(GameFunID::TITLE);
    DialogUtils::RegisterPanel<AchievePanel>(GameFunID::ACHIEVE);
    DialogUtils::RegisterPanel<ProfilePanel>(GameFunID::PROFILE);
    DialogUtils::RegisterPanel<EquipPlayerPanel>(GameFunID::EQUIP_PLAYER);
    DialogUtils::RegisterPanel<EquipUpgradeLevelPanel>(GameFunID::EQUIP_UPGRADE_LEVEL);
    DialogUtils::RegisterPanel<EquipUpgradeQualityPanel>(GameFunID::EQUIP_UPGRADE_QUALITY);
}

void ItemLogic::listenForChanges() {
    using PlayerEvents::PLAYER_ATTRIBUTE_CHANGE;
    evtMgr->listen(ItemEvents::EQUIP_FORGE, this, &ItemLogic::onEquipForge);
    evtMgr->listen(ItemEvents::ITEM_CLIENT_ADDED, this, &ItemLogic::itemcountAdd);
    evtMgr->listen(ItemEvents::ITEM_COUNT_CHANGE, this, &ItemLogic::onCheckEquipNotify);
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_FIGHT_CHANGE, this, &ItemLogic::onCheckEquipNotify);
    // The red points depend on what the hero can pay as well as on the items, so a change of these
    // currencies asks for the same check as a change of an item count.
    for (const int32_t currency : {PlayerInfo::ATTRIB_ESSENCE, PlayerInfo::ATTRIB_MONEY, PlayerInfo::ATTRIB_MONEY2}) {
        evtMgr->listen(PLAYER_ATTRIBUTE_CHANGE(currency), this, &ItemLogic::onCheckEquipNotify);
    }
    evtMgr->listen(PLAYER_ATTRIBUTE_CHANGE(PlayerInfo::ATTRIB_PACKAGECOUNT), this,
                   [this] { UpdateCount(GRID_PACKAGE); });
    evtMgr->listen(PLAYER_ATTRIBUTE_CHANGE(PlayerInfo::ATTRIB_STORAGECOUNT), this,
                   [this] { UpdateCount(GRID_STORAGE); });
}

void ItemLogic::LoginOK() {
    // The flag keeps a repeated login confirmation from attaching the listener twice; `onRelogin`
    // lowers it again, so the next login attaches anew.
    if (!std::exchange(equipPowerListening_, true))
        equipAttribute->AddListener(AttribEvent::ATTRIB_CHANGED, {this, &ItemLogic::onEquipAttriChange});
    saveCurrentSuitLevel();
    SystemClientControlLogic::Query(ClientControlAction::TYPE_EQUIP_EXTRACTION);
}

// The order matters: the power listener goes and its watch is reset before the worn sets are
// emptied, so that the loss of all pieces is not taken for a change of the hero's power. The nodes
// are told of the change only after the data has been cleared.
void ItemLogic::onRelogin() {
    if (std::exchange(equipPowerListening_, false))
        equipAttribute->RemoveListener(AttribEvent::ATTRIB_CHANGED, {this, &ItemLogic::onEquipAttriChange});
    equipPowerWatch_->reset();
    for (ItemTable* table :
         {&itemOwn, &itemPack, &itemStorage, &xianmengDepotItems, &xianmengDepotEquips, &xianmengExchangeItems}) {
        table->clear();
    }
    equipedItem.clear();
    otherEquipedItem.clear();
    itemShop.clear();
    itemShopOwn.clear();
    starDust = spirit = usedStrengthStoneNum = usedAdditionStoneNum = 0;
    godStoneAttribute->DataChanged();
    packageLockTime = -1;
    unlocksAsked_ = 0;
    isNeedShowAddtionErrorMessage = true;
    isQueryStorage_ = false;
    lastMerge_.reset();
    delayCheck_.clear();
    fullTipPause_.clear();
    markWornChanged();
    itemGridAttribute->DataChanged();
}

Ref<ItemInfo> ItemLogic::find(const ItemTable& table, uint64_t itemID) {
    const auto found = table.find(itemID);
    return found != table.end() ? found->second : nullptr;
}

// Expired stacks count too, unlike in `GetItemUnDisabaleByType`. Stacks of 30 and 12 give 42.
uint32_t ItemLogic::CheckItemCountInPackage(int itemTypeID) const {
    if (VirtualitemUtils::IsSpecialID(itemTypeID)) return CheckSpecialItemCount(itemTypeID);
    uint32_t count = 0;
    for (const auto& [id, item] : itemPack) {
        if (item->itemTypeId() == itemTypeID) count += item->amount;
    }
    return count;
}

// A virtual item other than these three counts as 0, so `holds` finds any positive amount of it
// lacking.
uint32_t ItemLogic::CheckSpecialItemCount(uint32_t id) {
    switch (id) {
        case ItemConst::SPECIAL_MONEY2: return GameMain::playerInfo->money2();
        case ItemConst::SPECIAL_EMONEY2: return GameMain::playerInfo->emoney2();
        case ItemConst::SPECIAL_EMONEY: return GameMain::playerInfo->emoney();
        default: return 0;
    }
}

uint32_t ItemLogic::checkItemCountInPackage2(uint64_t itemID) const {
    const Ref<ItemInfo> item = find(itemPack, itemID);
    return item ? item->amount : 0;
}

// An id below 1 means that the row asks for no item, which is always met. An amount of 0 is met by
// an empty bag too.
bool ItemLogic::holds(const Ref<Row>& row, std::string_view itemColumn, std::string_view amountColumn) const {
    const int itemTypeID = MyJson::GetInt(row, itemColumn);
    return itemTypeID < 1 || CheckItemCountInPackage(itemTypeID) >= MyJson::GetLong(row, amountColumn);
}

Ref<ItemInfo> ItemLogic::GetItemByType(uint32_t itemTypeID) const {
    for (const auto& [id, item] : itemPack) {
        if (isOfType(*item, itemTypeID)) return item;
    }
    return nullptr;
}

Ref<ItemInfo> ItemLogic::GetItemUnDisabaleByType(uint32_t itemTypeID) const {
    for (const auto& [id, item] : itemPack) {
        if (isOfType(*item, itemTypeID) && !item->IsDiableByTime()) return item;
    }
    return nullptr;
}

// Works as if the type's stacks were merged into full ones and at most one begun. With stacks of
// 99 and 250 in the bag, 52 lie in the begun stack and leave room for 47: 60 more need one slot
// for the other 13, while 40 more need none.
uint32_t ItemLogic::checkItemNeedCount(uint32_t itemTypeID, uint32_t amount) const {
    const Ref<Row> row = ItemUtils::GetItemData(itemTypeID);
    // What does not stack takes one slot apiece.
    if (!(MyJson::GetUInt(row, "flag") & ItemInfo::ITEMTYPEFLAG_OVERLAP_ABLE)) return amount;
    const int64_t stack = MyJson::GetLong(row, "overlapamount");
    // Also guards the remainder and the division below against a zero. Such a type is treated as
    // one that does not stack.
    if (stack < 1) {
        logWarning("item type {} stacks up to {}", itemTypeID, stack);
        return amount;
    }
    const int64_t begun = CheckItemCountInPackage(static_cast<int>(itemTypeID)) % stack;
    // A total of exactly 198 leaves no begun stack. Without the test for 0, the room would come
    // out as a whole stack of 99 that no slot holds yet.
    const int64_t room = begun > 0 ? stack - begun : 0;
    // Adding `stack - 1` rounds up, so that a remainder of 1 still takes a slot. The lower bound
    // of 0 covers an amount that fits into the begun stack.
    return static_cast<uint32_t>((std::max<int64_t>(amount - room, 0) + stack - 1) / stack);
}

bool ItemLogic::CheckItemCanPutInPackage(uint32_t itemTypeID, uint32_t amount, bool needTips) {
    // Capped because a larger number would turn negative as an int, and `CheckPackageCount` lets a
    // negative count pass.
    const uint32_t slots = std::min<uint32_t>(checkItemNeedCount(itemTypeID, amount), INT32_MAX);
    return CheckPackageCount(static_cast<int>(slots), needTips, TIPS_ALWAYS);
}

// With 40 open slots and 43 stacks the free count is taken as 0, not -3, so a count of 0 still
// passes and 1 is refused.
bool ItemLogic::CheckPackageCount(int count, bool needTips, int tipsType) {
    // The server may fill the bag beyond its open slots.
    if (count <= std::max<int64_t>(GameMain::playerInfo->packageCount() - std::ssize(itemPack), 0)) return true;
    if (!needTips) return false;
    if (tipsType == TIPS_RATE_LIMITED) {
        // The timer serves only as a flag, hence its empty callback. `TIPS_ALWAYS` neither heeds
        // the pause nor starts one.
        if (fullTipPause_.pending()) return false;
        fullTipPause_.setTimeout({this, [] {}}, FULL_TIP_PAUSE);
    }
    MessageLogic::ShowErrorMessage(formatText(SystemStrings::SYS_NOTICE_PACKAGE_NOT_ENOUGH, count));
    return false;
}

// Other grid numbers are ignored. The windows are told first, then the attribute node that depends
// on the open slots.
void ItemLogic::UpdateCount(int grid) {
    if (grid != GRID_PACKAGE && grid != GRID_STORAGE) return;
    bag.slotsChanged(grid);
    grid == GRID_PACKAGE ? itemGridAttribute->OnPackageGridChanged() : itemGridAttribute->OnStorageGridChanged();
}

void ItemLogic::onEquipAttriChange() {
    equipPowerWatch_->changed(equipAttribute);
}

}  // namespace jade
