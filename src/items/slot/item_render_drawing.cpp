/*
 * Redraws a slot from its record. `Update` first strips the slot to a plain frame, then draws the
 * mark of an empty place, the lock with its countdown, or the item. An item comes as an object or
 * as a table row; `describeItem` turns both into one `Shown`, and marks that need the object
 * itself are drawn from it apart. The icon arrives through a callback and outlives a redraw while
 * the type stays the same. The Lua hook runs last, on the finished drawing.
 */
#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "core/game_main.h"
#include "core/lua/lua_hook.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/model/item_strings.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "items/slot/item_render_fields.h"
#include "widgets/tween/tween.h"
#include "world/hero/player_info.h"

namespace jade {

/// What is drawn of an item, whether it comes as an object or as a row.
struct ItemRender::Shown {
    int typeID;
    uint32_t color;
    int64_t amount;
    bool bound;
    // A mask of the professions that may use the item; 0 lets everyone.
    uint32_t professions;
    uint32_t reqLevel;
    uint32_t bodySlot;
};

namespace {

constexpr int BLINK_MS = 300;
constexpr uint32_t FIRST_GLOWING_COLOR = 4;
constexpr uint32_t FIRST_TAGGED_COLOR = 6;
// Indexed by colour less 6: colour 6 takes the first tag, 8 the third, and 9 has none.
constexpr std::array COLOR_TAGS{"equip_color_jin", "equip_color_mo", "equip_color_god"};
constexpr auto PLAIN_FRAME = "item_white_bg";
constexpr float ROUND_ICON_SCALE = 0.8f;
constexpr uint32_t HUNDRED_MILLION = 100'000'000;
/// The body slots of the god sword's parts.
constexpr std::array NotDisplayColorTag{27u, 28u, 29u, 30u};
/// These can be worn at any level, and compare as if they were of level 60.
constexpr std::array EARLY_PIECES{10124101, 10124201, 10124401, 10124801};
constexpr uint32_t EARLY_PIECE_LEVEL = 60;

const LuaHook luaItemRenderUpdate{"luaItemRenderUpdate"};

template <class List, class T>
bool isOneOf(const T& value, const List& list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void show(const Ref<Node>& mark, bool shown) {
    if (mark) mark->setActive(shown);
}

void show(const Ref<Component>& mark, bool shown) {
    if (mark) mark->node()->setActive(shown);
}

void showAs(const Ref<Sprite>& mark, std::string_view sprite) {
    if (mark) mark->setSpriteName(sprite);
    show(mark, true);
}

bool isUserEquipOf(int typeID) {
    constexpr int SORT_STEP = 10'000'000;
    // Integer division drops the last seven digits, so 10124101 is of sort 1.
    return typeID / SORT_STEP == ItemInfo::ITEMSORT_USER_EQUIP;
}

Ref<Row> rowOf(int typeID) {
    return VirtualitemUtils::IsSpecialID(typeID) ? VirtualitemUtils::GetVirtualitemData(typeID)
                                                 : ItemUtils::GetItemData(typeID);
}

bool heroMayUse(uint32_t professions) {
    return professions == 0 || Profession::matchProfession(professions, GameMain::playerInfo->profession);
}

uint32_t comparedLevel(int typeID, uint32_t reqLevel) {
    return isOneOf(typeID, EARLY_PIECES) ? EARLY_PIECE_LEVEL : reqLevel;
}

std::string amountText(int typeID, int64_t amount, int needed) {
    // A cost turns the text into owned/needed: 3 of 5 gives 3/5 with the 3 in red, and from 5 on
    // that number is green.
    if (needed >= 1) {
        return formatText(amount >= needed ? "[72f256]{0}[-][d8d8d8]/{1}[-]" : "[f53914]{0}[-][d8d8d8]/{1}[-]", amount,
                          needed);
    }
    // Without a cost, a single item shows no number.
    if (amount < 2) return "";
    if (!VirtualitemUtils::IsSpecialID(typeID)) return toText(amount);
    return StringsCommonUtils::DigitToReferedMeasurement(static_cast<double>(amount), HUNDRED_MILLION, 1);
}

/// The levels of the worn piece's slot stay with the hero, so ordinary pieces are compared without them.
bool isStronger(ItemInfo& candidate, const Ref<ItemInfo>& worn) {
    const bool asWorn = candidate.isDaoyin() || candidate.isGodSwordItem() || candidate.isYuanGod();
    return candidate.fightPower() > (asWorn ? worn : ItemUtils::GetCompareItemInfo(worn))->fightPower();
}

}  // namespace

void ItemRender::Update() {
    if (!fields_) return;
    clearMarks();
    drawPlaceMark();
    // An item's icon is left alone here, so that `setItemIcon` can keep it when the type is
    // unchanged.
    if (!holdsItem()) clearIcon();
    if (data.id == RenderData::STATE_LOCKED) drawLocked();
    if (!holdsItem()) return;

    const std::optional<Shown> item = describeItem();
    if (!item) return;
    if (data.info) drawOwnedMarks(*data.info);
    drawItem(*item);
    luaItemRenderUpdate(this);
}

void ItemRender::clearMarks() {
    const ItemRenderFields& f = *fields_;
    for (const Ref<Node>& mark :
         std::initializer_list<Ref<Node>>{f.iconBind, f.iconLock, f.iconDown, f.iconUp, f.banUseObject, f.iconOpenLock,
                                          f.imgSelectedArrowhead, f.imgSelected}) {
        show(mark, false);
    }
    for (const Ref<Component>& mark : std::initializer_list<Ref<Component>>{
             f.iconTimeLimit, f.mask, f.iconEquipColorTag, f.iconEquipPlaceMark, f.imgArrowhead, f.effect, f.phase}) {
        show(mark, false);
    }
    f.imgBackground->setSpriteName(PLAIN_FRAME);
    f.txtAmount->setText("");
    // Left running, the countdown would go on changing the mask, and the timer would go on
    // toggling the open lock on a slot that now shows something else.
    Tween::stop(cdTween_);
    lockTimeLoop_.clear();
}

void ItemRender::drawPlaceMark() {
    if (!fields_->iconEquipPlaceMark || data.equipPlaceIndex == 0 || data.id != RenderData::STATE_NONE_DATA) return;
    showAs(fields_->iconEquipPlaceMark, formatText("equip_place_mark{0}", data.equipPlaceIndex));
    fields_->imgBackground->setSpriteName("bag-frame-zhuangbei bg");
}

void ItemRender::drawLocked() {
    if (data.lockTime == RenderData::NO_LOCK_TIME) return show(fields_->iconLock, true);
    show(fields_->iconOpenLock, true);
    const auto remainingMs =
        static_cast<int64_t>(static_cast<double>(data.lockTime) - GameMain::timerMgr->serverTime());
    if (remainingMs <= 0) return startBlinking();

    const Ref<Sprite> mask = fields_->mask;
    if (!mask) return;
    show(mask, true);
    // The larger of the two is the whole, which keeps the fill within 1: 30000 ms left of 60000
    // starts at 0.5, while a total smaller than the time left starts at 1.
    mask->setFillAmount(static_cast<float>(remainingMs) /
                        static_cast<float>(std::max(data.totalLockTime, remainingMs)));
    const auto get = [this] { return fields_->mask->fillAmount(); };
    const auto set = [this](double fill) { fields_->mask->setFillAmount(static_cast<float>(fill)); };
    const auto unlockable = [this] {
        data.lockTime = data.totalLockTime = RenderData::NO_LOCK_TIME;
        startBlinking();
    };
    // The tween counts in seconds, so 30000 ms runs the fill down to 0 in 30.
    cdTween_ = Tween::value({this, get}, {this, set}, 0, static_cast<float>(remainingMs) / 1000)
                   ->ease(Ease::Linear)
                   ->onComplete({this, unlockable});
}

void ItemRender::startBlinking() {
    if (!fields_->iconOpenLock) return;
    lockTimeLoop_.setInterval({this, [this] { show(fields_->iconOpenLock, !fields_->iconOpenLock->activeSelf()); }},
                              BLINK_MS);
}

// The object wins over the row, as it knows the piece's own amount and binding. An empty result
// means that the type has no row, and the caller then draws no item.
std::optional<ItemRender::Shown> ItemRender::describeItem() {
    if (const Ref<ItemInfo>& item = data.info) {
        return Shown{.typeID = item->itemTypeId(),
                     .color = item->color(),
                     .amount = item->amount,
                     .bound = (item->flag & ItemInfo::ITEMFLAG_BIND) != 0,
                     .professions = item->profmask(),
                     .reqLevel = item->reqLevel(),
                     .bodySlot = item->equipposition()};
    }
    // The row is looked up once and kept in the record. From then on the row, not `id`, decides
    // what is drawn, so a record reused for another type must drop it.
    if (!data.data) data.data = rowOf(data.id);
    if (!data.data) return std::nullopt;
    const auto column = [this](const char* name) { return static_cast<uint32_t>(MyJson::GetInt(data.data, name)); };
    return Shown{.typeID = MyJson::GetInt(data.data, "id"),
                 .color = column("color"),
                 .amount = data.amount,
                 .bound = data.isShowBind,
                 .professions = column("profmask"),
                 .reqLevel = column("reqlevel"),
                 .bodySlot = column("equipposition")};
}

void ItemRender::drawOwnedMarks(const ItemInfo& item) {
    if (item.time != 0) {
        // Start in milliseconds plus duration in seconds. Widening before the multiplication
        // matters, because a 32-bit product would overflow past 4294967 seconds, about 49 days.
        const uint64_t end = item.time + uint64_t{item.duration()} * 1000;
        showAs(fields_->iconTimeLimit,
               GameMain::timerMgr->serverTime() > static_cast<double>(end) ? "time_disable" : "time_limit");
    }
    const bool ranked = isShowPhase || item.isGodSwordItem() || item.isYuanGod() || item.isPetEquip();
    // The required level serves as the index of the phase name; 0 has none, and the size check
    // keeps larger levels out of the array.
    if (fields_->phase && ranked && item.reqLevel() != 0 && item.reqLevel() < ItemStrings::PHASE_NAMES.size()) {
        fields_->phase->setText(ItemStrings::PHASE_NAMES[item.reqLevel()]);
        show(fields_->phase, true);
    }
}

void ItemRender::drawItem(const Shown& item) {
    setItemIcon(item.typeID);
    show(fields_->imgSelectedArrowhead, data.isSelectedArrowhead);
    show(fields_->iconBind, item.bound);
    fields_->txtAmount->setText(amountText(item.typeID, item.amount, data.costAmount));
    show(fields_->txtAmount, isShowAmount);
    setColorBgBy(item.color);
    if (!isUserEquipOf(item.typeID)) return;
    setEquipColorTagBy(item.color);
    show(fields_->banUseObject, data.isCheckProMask && !heroMayUse(item.professions));
    if (data.isCompareEquip) setCompareEquipArrowhead(item);
}

void ItemRender::setItemIcon(int typeID) {
    // A hidden icon of the same type is still loading or failed to load, so it is asked for again.
    if (typeID == currentItemTypeId_ && fields_->icon->node()->activeSelf()) return;
    currentItemTypeId_ = typeID;
    // Hides the former item's picture while the new one is on its way.
    show(fields_->icon, false);
    const auto onLoaded = [this](const Ref<Texture>& texture) {
        fields_->icon->setMainTexture(texture);
        // A null texture leaves the icon hidden, which lets the next redraw try again.
        show(fields_->icon, bool(texture));
    };
    const Ref<Row> row = rowOf(typeID);
    if (!row) return clearIcon();
    iconTexture_.load(MyJson::GetString(row, "rid"), TEXTURE_TYPE::ICON, {this, onLoaded});
}

void ItemRender::clearIcon() {
    currentItemTypeId_ = 0;
    iconTexture_.clear();
    fields_->icon->setMainTexture(nullptr);
    show(fields_->icon, false);
}

void ItemRender::setColorBgBy(uint32_t color) {
    const bool round = data.isCircleColorBg;
    // Both are set for either shape, since the slot may have shown the other one before.
    fields_->txtAmount->setAlignment(round ? TextAlign::Center : TextAlign::Right);
    fields_->icon->node()->setLocalScale(Vec3(round ? ROUND_ICON_SCALE : 1));
    // A colour without a name keeps the plain frame that `clearMarks` set.
    if (color >= ItemUtils::colorNames.size()) return;
    const char* word = ItemUtils::colorNames[color];
    fields_->imgBackground->setSpriteName(formatText(round ? "item_{0}_circle_bg" : "item_{0}_bg", word));
    if (round || color < FIRST_GLOWING_COLOR || !fields_->effect) return;
    fields_->effect->setNamePrefix(word);
    ShowEffect(true);
}

void ItemRender::setEquipColorTagBy(uint32_t color) {
    if (data.info && isOneOf(data.info->equipposition(), NotDisplayColorTag)) return;
    if (color < FIRST_TAGGED_COLOR || color - FIRST_TAGGED_COLOR >= COLOR_TAGS.size()) return;
    showAs(fields_->iconEquipColorTag, COLOR_TAGS[color - FIRST_TAGGED_COLOR]);
}

// No arrow appears unless the piece suits the hero's profession and beats what is worn in its
// slot; an empty slot is beaten by any such piece.
void ItemRender::setCompareEquipArrowhead(const Shown& item) {
    if (!heroMayUse(item.professions)) return;
    const uint32_t level = comparedLevel(item.typeID, item.reqLevel);
    if (const Ref<ItemInfo> worn = ItemLogic::instance->wornAt(item.bodySlot)) {
        if (level < comparedLevel(worn->itemTypeId(), worn->reqLevel()) || item.color < worn->color()) return;
        // A row has no fight power, so it can get an arrow against an empty slot only.
        if (!data.info || !isStronger(*data.info, worn)) return;
    }
    // Green can be worn now, yellow must wait: a level 70 piece is yellow for a level 65 hero,
    // while an early piece is green at any level.
    const bool wearable = GameMain::playerInfo->level() >= level || isOneOf(item.typeID, EARLY_PIECES);
    showAs(fields_->imgArrowhead, wearable ? "equip_arrowhead_green" : "equip_arrowhead_yellow");
}

}  // namespace jade
