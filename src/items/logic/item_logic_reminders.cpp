// Which received items the player is invited to use or to wear.

#include "assets/data/my_json.h"
#include "core/constants/system_const.h"
#include "core/text/text.h"
#include "hud/notices/notify_logic.h"
#include "items/equip/equip_string.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "social/messages/message_logic.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr auto WRONG_PROFESSION = EquipString::DLG_EQUIP_FORGE_STRINGS[4];
constexpr auto LEVEL_TOO_LOW = EquipString::DLG_EQUIP_FORGE_STRINGS[27];

/// An orange piece of level 1 is a gift that serves until this level.
constexpr uint32_t GIFT_OUTGROWN_LEVEL = 60;

// Leads from the kind in the "batch" column to the reminder's extID. A kind that is not listed
// gets 0 in itemcountAdd.
constexpr auto USE_REMINDERS = constMap<int, int>({
    {RemindConst::NEED_NORMAL_USE_REMIND, RemindConst::ITEM_NORMAL_USE_REMIND},
    {RemindConst::NEED_BATCH_USE_REMIND, RemindConst::ITEM_BATCH_USE_REMIND},
    {RemindConst::NEED_FAST_REMIND, RemindConst::ITEM_FAST_USE_REMIND},
});

/// A template's column "batch".
struct UseRule {
    int kind;
    int minAmount;
    int minLevel;
    int maxLevel;
};

// The fields 2, 5, 10 and 60 mean kind 2, at least 5 in the stack, and hero levels 10 to 60
// inclusive. Fewer than four fields mean no rule, while an unreadable number counts as 0.
std::optional<UseRule> useRuleOf(const ItemInfo& item) {
    const auto fields = split(MyJson::GetString(item.typeData(), "batch"), SystemConst::VERTICAL);
    if (fields.size() < 4) return std::nullopt;
    const auto number = [&](size_t index) { return tryParseNumber(fields[index]).value_or(0); };
    return UseRule{number(0), number(1), number(2), number(3)};
}

bool isGift(const ItemInfo& piece) {
    return piece.reqLevel() == 1 && piece.color() == ItemConst::EQUIP_COLOR_ORANGE;
}

/// Whether a piece beats another, where their levels and colours alone tell.
std::optional<bool> beatsByGrade(const ItemInfo& piece, const ItemInfo& other) {
    // Against a piece of level 59 the gift wins, against one of level 60 it loses, whatever their
    // fight power. This test comes first because the comparison below would always reject a level
    // 1 piece for its level.
    if (isGift(piece)) return other.reqLevel() < GIFT_OUTGROWN_LEVEL;
    if (isGift(other) && piece.reqLevel() < GIFT_OUTGROWN_LEVEL) return false;
    if (piece.reqLevel() < other.reqLevel() || piece.color() < other.color()) return false;
    // No verdict: the piece is at least equal in level and colour, and the caller decides by its
    // own rule.
    return std::nullopt;
}

using ReplaceRule = bool (*)(const Ref<ItemInfo>& queued, const Ref<ItemInfo>& incoming);

/// The bag's stack of an offered one as it is now: 整理 may have merged the offered stack into another of its kind, and
/// nobody would take a use of a stack that is gone, nor of more than it holds.
Ref<ItemInfo> stackNow(const Ref<ItemInfo>& offered) {
    const ItemLogic& items = *ItemLogic::instance;
    if (const Ref<ItemInfo> same = ItemLogic::find(items.itemPack, offered->id)) return same;
    // Pieces of equipment are not interchangeable like stacks, so another one of the same type
    // must not be used in place of the offered one.
    if (offered->equipposition() != 0) return offered;
    const Ref<ItemInfo> other = items.GetItemByType(offered->itemTypeId());
    return other ? other : offered;
}

Ref<RemindData> remindOf(const Ref<ItemInfo>& item, bool isBatch, ReplaceRule replaces) {
    const auto remind = make<RemindData>();
    remind->item = item;
    // Keeps the item itself and the hero of this moment for the callback, apart from remind->item,
    // which itemcountAdd replaces with a copy.
    remind->callbackParams = {item, GameMain::heroId()};
    remind->callback = unowned([isBatch](const ValueList& params) {
        const Ref<ItemInfo> offered = stackNow(params.at(0).as<Ref<ItemInfo>>());
        // The amount is read when the player accepts, not when the reminder was made: a batch
        // offered at 5 that has grown to 8 uses 8.
        ItemLogic::instance->UseItem(offered, params.at(1).as<uint64_t>(), isBatch ? offered->amount : 1);
    });
    remind->replaceFun = unowned([replaces](const Ref<RemindData>& queued, const Ref<RemindData>& incoming) {
        return replaces(queued->item, incoming->item);
    });
    return remind;
}

}  // namespace

void ItemLogic::itemcountAdd(const Ref<ItemInfo>& item) {
    const std::optional<UseRule> rule = useRuleOf(*item);
    if (!isLoginOk() || !rule) return;
    const int level = GameMain::playerInfo->level();
    // cmp_less compares correctly across signed and unsigned, so a negative minimum is not taken
    // for a huge one. Both level bounds are inclusive.
    if (level < rule->minLevel || level > rule->maxLevel || std::cmp_less(item->amount, rule->minAmount)) return;
    const uint32_t type = item->itemTypeId();
    // A god stone whose uses are spent would only be refused, so it is not offered.
    if ((type == GODSTONE_STRENGTH_ITEMID || type == GODSTONE_ADDITION_ITEMID) && !mayUseGodStone(type)) return;

    const auto remind = remindOf(item, rule->kind == RemindConst::NEED_BATCH_USE_REMIND, &checkReplace);
    remind->remindType = NotifyLogic::REMIND_TYPE_ITEM;
    remind->extID = USE_REMINDERS.contains(rule->kind) ? USE_REMINDERS.at(rule->kind) : 0;
    remind->mainID = remind->extID + item->itemTypeId();
    remind->text = RemindStrings::USE_NOW;
    remind->isNeedCheckBox = true;
    // The stack as it is now, which a later and larger one replaces.
    remind->item = make<ItemInfo>();
    // checkReplace needs the old amount. When a stack grows from 3 to 5, the queued copy still
    // says 3 and gives way; two reminders sharing one live item would compare 5 with 5 and keep
    // the old one.
    remind->item->copy(*item);
    NotifyLogic::instance->showRemind(remind);
}

void ItemLogic::checkEquipNeedNotify(const Ref<ItemInfo>& item) {
    if (!CheckEquip(item)) return;
    const auto remind = remindOf(item, false, &checkEquipRemindReplace);
    remind->remindType = NotifyLogic::REMIND_TYPE_EQUIP;
    // Built from the slot, so reminders for the same slot share this id, and
    // checkEquipRemindReplace chooses between their pieces.
    remind->mainID = GameFunID::EQUIP_BASE + static_cast<int>(item->equipposition());
    // A daoyin piece is identified by its own id, so two of the same type stay distinct. For the
    // others the type is enough.
    remind->extID = item->isDaoyin() ? static_cast<int>(item->id) : item->itemTypeId();
    remind->text = RemindStrings::EQUIP_NOW;
    NotifyLogic::instance->showRemind(remind);
}

bool ItemLogic::CheckEquipItem(const Ref<ItemInfo>& item, bool showMessage) const {
    // Not a wearable thing at all, so no message is shown even when one was asked for.
    if (!item || item->equipposition() == 0) return false;
    const auto refuse = [showMessage](const char* why) {
        if (showMessage) MessageLogic::ShowErrorMessage(why);
        return false;
    };
    // Riding gear is exempt from the time check. An expired piece is refused without a message.
    if (!item->isRidingGear() && item->IsDiableByTime()) return false;
    if (GameMain::playerInfo->level() < item->reqLevel()) return refuse(LEVEL_TOO_LOW);
    // Riding gear is decided here and never reaches the profession check. refuse returns false, so
    // the message appears just when the hero has no mount.
    if (item->isRidingGear()) return growth.hasMount() || refuse(EquipString::EQUIP_RIDING_NO_NOTICE);
    return IsMyProfession(item) || refuse(WRONG_PROFESSION);
}

// Answers whether wearing the piece would be an improvement, not merely whether it is allowed. An
// empty slot makes any wearable piece one.
bool ItemLogic::CheckEquip(const Ref<ItemInfo>& item) const {
    if (!CheckEquipItem(item, false)) return false;
    const Ref<ItemInfo> worn = wornAt(item->equipposition());
    if (!worn) return true;
    // These kinds are ranked by fight power alone, and a tie keeps the worn piece.
    if (item->isYuanGod() || item->isDaoyin() || item->isGodSwordItem()) return worn->fightPower() < item->fightPower();
    if (const auto verdict = beatsByGrade(*item, *worn)) return *verdict;
    // The worn side is measured through GetCompareItemInfo, not by its own fight power as in the
    // branch above.
    return ItemUtils::GetCompareItemInfo(worn)->fightPower() < item->fightPower();
}

bool ItemLogic::checkEquipRemindReplace(const Ref<ItemInfo>& queued, const Ref<ItemInfo>& incoming) {
    // Here a tie goes to the newcomer, unlike the strict comparison for other equipment of equal
    // grade.
    if (queued->isRidingGear()) return incoming->fightPower() >= queued->fightPower();
    if (const auto verdict = beatsByGrade(*incoming, *queued)) return *verdict;
    // Without a verdict the incoming piece is no lower in level or colour, so a difference means
    // it is higher. Level 70 thus replaces level 60 of the same colour even with less fight power;
    // at equal grade it must be strictly stronger.
    return incoming->reqLevel() != queued->reqLevel() || incoming->color() != queued->color() ||
           queued->fightPower() < incoming->fightPower();
}

bool ItemLogic::checkReplace(const Ref<ItemInfo>& queued, const Ref<ItemInfo>& incoming) {
    // An equal or smaller stack leaves the queued reminder in place.
    return queued->amount < incoming->amount;
}

}  // namespace jade
