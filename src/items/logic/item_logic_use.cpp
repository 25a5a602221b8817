// From the player's wish to use, drop or merge an item to the request. The server decides what comes of it.

#include "assets/data/my_json.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "hud/gate/distribute_utils.h"
#include "hud/main/world_logic.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "hud/notices/remind_data.h"
#include "items/logic/item_info_logic.h"
#include "items/logic/item_logic.h"
#include "items/logic/msg_item.h"
#include "items/model/item_strings.h"
#include "items/model/item_utils.h"
#include "items/panels/fast_use_items_tip.h"
#include "net/messages/msg_action.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

/// A stack of this size is never merged, whatever its type allows.
constexpr uint32_t FULL_STACK = 999;

constexpr auto NOT_USABLE = SystemStrings::STRING_TIPS_ARRAY[5];
constexpr auto NOT_DROPPABLE = SystemStrings::STRING_TIPS_ARRAY[6];
constexpr auto OPEN_FOR_GOLD = SystemStrings::STRING_TIPS_ARRAY[11];
constexpr auto NEEDS_MOUNT_LEVEL = "坐骑{0}阶才可使用";

/// The pills that raise a mount by a star, and the level that it needs for each.
constexpr auto DIRECT_UPSTAR_PILLS =
    constMap<int, int>({{95001374, 5}, {95001394, 6}, {95001375, 7}, {95001395, 8}, {95001376, 9}});

struct PillRule {
    // Points to a callback inside Growth, so one rule type serves both mounts and wings. refusalOf
    // applies it to its own growth and then calls the result.
    Callback<int()> ItemLogic::Growth::*level;
    int needed;
    const char* refusal;
};
// Keyed by item type. The hero must have reached at least the needed level, otherwise the refusal
// is shown as it stands.
constexpr auto PILL_RULES = constMap<int, PillRule>({
    {95001045, {&ItemLogic::Growth::mountLevel, 6, "坐骑6阶才可使用坐骑入魔丹！"}},
    {95001046, {&ItemLogic::Growth::mountLevel, 4, "坐骑4阶才可使用坐骑神化丹！"}},
    {95001047, {&ItemLogic::Growth::wingLevel, 6, "神翼6阶才可使用神翼入魔丹"}},
    {95001048, {&ItemLogic::Growth::wingLevel, 4, "神翼4阶才可使用神翼神化丹！"}},
});

/// The "type" of a special use: what the item gives.
enum SpecialKind {
    // The values are those of the "type" column, so they must not be renumbered. A kind that is
    // not listed is handed to the Lua handler by specailUseHandle.
    GOD_WEAPON = 1,
    PET_STAR = 3,
    WING_SKIN_STAR = 4,
    MOUNT_SKIN_STAR = 5,
    PET = 6,
    WING_SKIN = 7,
    MOUNT_SKIN = 8,
};

bool isHandled(const Value& answer) {
    // A script that returns nothing, or something other than a Bool, counts as not having handled
    // the item, so the code here carries on.
    return answer.kind() == Value::Kind::Bool && answer.asBool();
}

bool isAmong(const std::array<uint32_t, 6>& types, const ItemInfo& item) {
    return std::ranges::count(types, static_cast<uint32_t>(item.itemTypeId())) > 0;
}

/// The number with which a column of several fields begins; 0 when it does not.
int firstField(const Ref<Row>& row, std::string_view column, char separator) {
    // With '|' as separator, "1|20" gives 1.
    return tryParseNumber(split(MyJson::GetString(row, column), separator).front()).value_or(0);
}

std::string conversionText(const ItemInfo& item, const Ref<Row>& special) {
    const int givenType = MyJson::GetInt(special, "itemtype");
    // No type given means that nothing is converted, and the text stays empty.
    if (givenType == 0) return "";
    // A god weapon item is converted as a whole stack: an itemcount of 10 and a stack of 3
    // announce 30. The other kinds use up one item and announce 10.
    const uint32_t times = MyJson::GetInt(special, "type") == GOD_WEAPON ? item.amount : 1;
    return formatText(ItemStrings::USE_ITEM_TIPS, ItemUtils::coloredName(item),
                      ItemUtils::coloredName(*ItemInfo::FromTypeID(givenType)),
                      MyJson::GetLong(special, "itemcount") * times);
}

void askThen(const std::string& question, const Action& onConfirmed) {
    // The box answers after this function has returned, so the action is captured by value. A
    // refusal ends the matter without a call.
    MessageBox5::instance()->ShowRechargeConfirm(question, unowned([onConfirmed](bool confirmed) {
                                                     if (confirmed) onConfirmed();
                                                 }));
}

bool canMerge(const Ref<ItemInfo>& source, const Ref<ItemInfo>& target) {
    // The limit is read from the source alone, which is enough because both must be of the same
    // type for the merge to be allowed.
    const int64_t stack = MyJson::GetLong(source->typeData(), "overlapamount");
    // Both conditions must hold: where the type allows 5000, a stack of 998 still has room but one
    // of 999 does not.
    const auto hasRoom = [stack](const ItemInfo& item) { return item.amount < stack && item.amount != FULL_STACK; };
    return source->itemTypeId() == target->itemTypeId() && source->IsOverlapEnable() &&
           source->isBound() == target->isBound() && hasRoom(*source) && hasRoom(*target);
}

}  // namespace

void ItemLogic::UseItem(const Ref<ItemInfo>& item, uint64_t targetID, int number) {
    // The Lua handler has the first word, then the special uses, then the registered handlers.
    // Whoever reports the item as handled ends the use here, before refusalOf is asked, so a
    // handler has to make its own checks.
    if (isHandled(luaWorldLogicUseItem_(item, targetID, number)) || specailUseHandle(item, targetID, number)) return;
    const auto handler = userItemHandlers_.find(item->itemTypeId());
    if (handler != userItemHandlers_.end() && handler->second(item, targetID, number)) return;

    // A refusal comes before the link, so an expired item or one of too high a level does not open
    // a dialog either.
    if (const std::string refusal = refusalOf(*item); !refusal.empty()) {
        MessageLogic::ShowErrorMessage(refusal);
    } else if (const int funID = firstField(item->typeData(), "linktype", SystemConst::HYPHEN)) {
        // When the function is not open yet, the use ends here and does not fall through to the
        // bag.
        if (DistributeUtils::CheckOpenTagByFunID(funID, true)) useLinkItem(funID, item, targetID);
    } else if (item->equipposition() != 0) {
        // A piece with an equipment position goes straight to the server, without the checks of
        // flag and profession in useFromBag.
        MsgItem::useItem(item->id, targetID, item->equipposition());
    } else {
        useFromBag(item, targetID);
    }
}

void ItemLogic::BatchUseItem(const Ref<ItemInfo>& item, uint64_t targetID) {
    // The number reaches the Lua and registered handlers; the rest of UseItem does not look at it.
    UseItem(item, targetID, static_cast<int>(item->amount));
}

void ItemLogic::FastUseItem(const Ref<ItemInfo>& item, uint64_t targetID) {
    FastUseItemsTip::Show(item, {this, &ItemLogic::useItemImmediately}, targetID);
}

void ItemLogic::RegisiterUseItem(int itemTypeID, const UseHandler& handler) {
    // The first handler registered for a type stays, and a later one for the same type is ignored.
    userItemHandlers_.try_emplace(itemTypeID, handler);
}

bool ItemLogic::IsMyProfession(const Ref<ItemInfo>& item) {
    // Profession 1 is bit 0, so a mask of 5 admits professions 1 and 3. Profession 0 wraps round
    // to a huge bit number, which the test below keeps out of the shift.
    const uint32_t bit = GameMain::playerInfo->profession - 1;
    return item->profmask() == 0 || (bit < 32 && (item->profmask() >> bit & 1));
}

/// Empty when nothing speaks against the use.
std::string ItemLogic::refusalOf(const ItemInfo& item) const {
    // The first reason that applies is the one shown, so the order of the tests decides which
    // message the player sees.
    PlayerInfo& hero = *GameMain::playerInfo;
    if (item.IsDiableByTime()) return ItemStrings::ITEM_OUT_IF_TIME;
    if (isAmong(ITEM_BANK_TYPE, item) && hero.userLifeBank() >= WorldLogic::BLOOD_BANK_MAX)
        return SystemStrings::BLOOD_BANK_NOTICE;
    if (isAmong(ITEM_MEDICINE_TYPE, item)) {
        // Full life is tested before the cooldown, so a hero who needs no medicine is not told to
        // wait for it.
        if (hero.serverlife() >= hero.life()) return SystemStrings::BLOOD_MEDIC_NOTICE;
        if (WorldLogic::medicCD() > 0) return SystemStrings::BLOOD_MEDIC_INCD;
    }
    // Null for items that are not such pills. For 95001374 it points to 5, and a mount at level 4
    // is refused with that number in the text.
    const int* mountLevel = DIRECT_UPSTAR_PILLS.find(item.itemTypeId());
    if (mountLevel && growth.mountLevel() < *mountLevel) return formatText(NEEDS_MOUNT_LEVEL, *mountLevel);
    if (item.reqLevel() > hero.level()) return ItemStrings::LEVEL_NOT_ENOUGH_TO_USE;
    const PillRule* pill = PILL_RULES.find(item.itemTypeId());
    return pill && (growth.*pill->level)() < pill->needed ? pill->refusal : "";
}

void ItemLogic::useFromBag(const Ref<ItemInfo>& item, uint64_t targetID) {
    if (!(item->typeFlag() & ItemInfo::ITEMTYPEFLAG_USE_ABLE)) return MessageLogic::ShowErrorMessage(NOT_USABLE);
    if (!IsMyProfession(item)) return MessageLogic::ShowErrorMessage(RemindStrings::PROFESSION_NOT_MATCH_TO_USE);
    // The first field of "batch" chooses the way: a tip that calls useItemImmediately later, one
    // request for the whole stack, or immediate use.
    switch (firstField(item->typeData(), "batch", SystemConst::VERTICAL)) {
        case RemindConst::NEED_FAST_REMIND: return FastUseItem(item, targetID);
        case RemindConst::NEED_BATCH_USE_REMIND: return MsgAction::batchUse(item->id, item->itemTypeId(), item->amount);
        default: return useItemImmediately(item->id, targetID, item->typeData());
    }
}

void ItemLogic::useLinkItem(int funID, const Ref<ItemInfo>& item, uint64_t targetID) {
    // Fashion is used like an ordinary item although it has a link; other links open their dialog
    // and send no use request from here.
    if (funID == GameFunID::FASHION_DRESS) return useItemImmediately(item->id, targetID, item->typeData());
    const int target = MyJson::GetInt(ItemUtils::GetSpecialuseData(item->itemTypeId()), "target");
    // A target of 0 is passed as an empty Value, so the dialog can tell no target from a real one.
    DialogUtils::OpenDialog(funID, target != 0 ? Value(target) : Value());
}

// Takes the id and the row instead of the item, which lets FastUseItem hand this method over as
// the callback of its tip.
void ItemLogic::useItemImmediately(uint64_t itemID, uint64_t targetID, const Ref<Row>& itemData) {
    const Ref<Row> cost = ItemUtils::GetItemDeductionData(MyJson::GetLong(itemData, "id"));
    if (!CheckPackageCount(MyJson::GetInt(cost, "packagecount"), true, TIPS_ALWAYS)) return;

    const uint32_t slot = MyJson::GetUInt(itemData, "equipposition");
    // Holds copies of what the request needs, because it may run only after the player has
    // confirmed the price.
    const Action use = unowned([=] { MsgItem::useItem(itemID, targetID, slot); });
    const int64_t gold = MyJson::GetLong(cost, "emoney");
    // Without a price the item is used at once. With one, too little gold opens the shortage
    // dialog, and enough gold leads to a question first.
    if (gold <= 0) return use();
    if (GameMain::playerInfo->emoney() < gold) return EmoneyShortageDialog::Instance()->Open();
    const char* color = ItemUtils::colorCode(MyJson::GetUInt(itemData, "color"));
    askThen(formatText(OPEN_FOR_GOLD, gold, color, MyJson::GetString(itemData, "name")), use);
}

/// An item that gives what the hero already has turns into something else, which the player must agree to.
bool ItemLogic::specailUseHandle(const Ref<ItemInfo>& item, uint64_t targetID, int number) {
    const Ref<Row> special = ItemUtils::GetSpecialuseData(item->itemTypeId());
    const int target = MyJson::GetInt(special, "target");
    // An item without a target is no special use; UseItem then goes on with its handlers and
    // checks.
    if (target == 0) return false;
    const int kind = MyJson::GetInt(special, "type");
    const std::string text = conversionText(*item, special);
    // Asked before the switch, so isSpare needs an entry for the kinds that are left to the script
    // as well.
    const bool isSpare = growth.isSpare[kind](target);
    const Action use{this, [this, item, targetID] { useItemImmediately(item->id, targetID, item->typeData()); }};
    switch (kind) {
        case GOD_WEAPON:
            // The first god weapon is no spare: false sends the item back to UseItem for the
            // ordinary way.
            if (!isSpare) return false;
            // On consent the stack is exchanged through growth instead of being used. The amount
            // is the one at the time of the question, to match the number in the text.
            askThen(text,
                    {this, [this, target, amount = item->amount] { growth.changeUpgradeStarStone(target, amount); }});
            return true;
        case PET_STAR:
        case WING_SKIN_STAR:
        case MOUNT_SKIN_STAR:
            // A star item that is still of use returns false and goes through the checks of
            // UseItem; a spare one waits for the player's consent.
            if (isSpare) askThen(text, use);
            return isSpare;
        case PET:
        case WING_SKIN:
        // These kinds end here in both cases, so refusalOf is not asked for them. A spare one
        // needs consent, a new one is used at once.
        case MOUNT_SKIN: isSpare ? askThen(text, use) : use(); return true;
        default:
            return isHandled(
                luaWorldLogicUseSpecailItem_(item, targetID, number, kind, target, text, item->typeData()));
    }
}

void ItemLogic::DropItem(const Ref<ItemInfo>& item) {
    // The player has just confirmed the drop: without a word the item would seem to stay by mistake.
    if (item->typeFlag() & ItemInfo::ITEMTYPEFLAG_DROP_DISABLE) return MessageLogic::ShowErrorMessage(NOT_DROPPABLE);
    MsgItem::dropItem(item->id);
}

// Asks for at most one merge per call and answers whether it did, so the caller has to call again
// to merge the rest.
bool ItemLogic::AutoOverlapItem(int grid) {
    std::vector<Ref<ItemInfo>> items;
    for (const auto& [id, item] : grid == GRID_PACKAGE ? itemPack : itemStorage) items.push_back(item);
    // So no stack of the other binding, and no full one, stands between two that could be merged.
    std::ranges::stable_sort(items, {}, [](const Ref<ItemInfo>& item) {
        // Within a type and binding the smaller stacks come first and those of 999 last: 40, 999
        // and 20 become 20, 40, 999, and the first two are merged.
        return std::tuple(item->itemTypeId(), item->isBound(), item->amount == FULL_STACK, item->amount);
    });

    // Taken out and emptied at once, so that finding the same pair again stops for one call only;
    // the call after that may try it anew.
    const std::optional<Merge> last = std::exchange(lastMerge_, std::nullopt);
    const auto pair = std::ranges::adjacent_find(items, &canMerge);
    if (pair == items.end()) return false;
    const Merge merge{pair[0]->id, pair[1]->id, pair[0]->amount, pair[1]->amount};
    // The same ids with the same amounts mean that the last request has changed nothing yet, and
    // repeating it at once could go on without end. Other amounts make it a new merge.
    if (merge == last) return false;
    lastMerge_ = merge;
    overlapItem(pair[0], pair[1]);
    return true;
}

void ItemLogic::overlapItem(const Ref<ItemInfo>& source, const Ref<ItemInfo>& target) {
    if (source->amount == FULL_STACK || target->amount == FULL_STACK) return;
    // Set before the request goes out, so it is in place when the answer arrives. ItemInfoLogic
    // must exist by then, as it is not tested here.
    ItemInfoLogic::instance->splitItemType = source->itemTypeId();
    MsgItem::overDrapItem(source->id, target->id);
}

}  // namespace jade
