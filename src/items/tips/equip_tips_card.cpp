/*
 * Fills one card of an equipment tip with what is known about a piece: power, base and
 * strengthened values, stones, random properties, blessing, gems, suit and price. `Update` writes
 * it section by section and hides sections that do not apply. It sets the worn tag early, and that
 * tag is the state which the gem section and `showButtons` read. `fitContent` has to wait until
 * the texts are in, and `setRandomEffect` relies on the properties that `Update` left on the
 * lines. `release` gives back the number panel, and the next `Update` requests one again.
 */
#include "items/tips/equip_tips_card.h"

#include "assets/data/my_json.h"
#include "combat/skills/skill_utils.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "items/equip/equip_part_logic.h"
#include "items/equip/equip_string.h"
#include "items/equip/equip_utils.h"
#include "items/gems/gem_info.h"
#include "items/logic/item_logic.h"
#include "social/guild/xianmeng_const.h"
#include "social/messages/message_utils.h"
#include "ui/controls/roll_number_panel.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/panel.h"

namespace jade {
namespace {

constexpr auto& TIPS = EquipString::ITEM_TIPS_STRING;
constexpr auto STRENGTHENED = TIPS[19], PLUS = TIPS[31], BASE = TIPS[36], OPENS_WITH = TIPS[47];
constexpr auto STRENGTH_STONE = TIPS[48], ADDITION_STONE = TIPS[49], SUIT_PIECES = TIPS[51], SUIT_COUNT = TIPS[61];
constexpr auto LEVEL = TIPS[73], BONUS = TIPS[74], NAME_AND_LEVEL = TIPS[75], LISTED = TIPS[76];
constexpr auto SUIT_BONUS = TIPS[77], GRADE = TIPS[78];
constexpr auto ADDITION = EquipString::EQUIP_FORGE_TAB_STRINGS[0], BLESS = EquipString::EQUIP_FORGE_TAB_STRINGS[4];
constexpr auto EXCHANGE_YIELD = "[edc790]贡献可得：{0}仙盟银票[-]";
constexpr auto EXCHANGE_PRICE = "[edc790]兑换价格：{0}仙盟银票[-]";

constexpr auto ACTIVE_COLOR = "6bff1b", UN_ACTIVE_COLOR = "8f8f8f", WORN_COLOR = "ffffff";
constexpr auto ACTIVE_NUM_COLOR = "edc790", UN_ACTIVE_NUM_COLOR = "6bff1b";
constexpr auto STRENGTHENED_COLOR = SystemConst::SYSTEM_COLOR_STRING[9];
constexpr auto SUIT_NAME_COLOR = SystemConst::SYSTEM_COLOR_STRING[7];

constexpr int SLOT_DEPTH = 15;
/// The random properties from this row on come with a colour, and always look like the best.
constexpr size_t FIRST_FIXED_ROW = 3;
constexpr int SHINING_PROPERTY_TYPE = 20;
constexpr int SUIT_SKILL = 7901;

std::string colored(std::string_view color, std::string_view text) {
    return formatText(SystemStrings::COLOR_STRING_MODEL, color, text);
}

std::string baseName(const ItemInfo& item) {
    return PropertyUtils::property(item.basePropertyType());
}

/// "name   3级   攻击 +12", or no line at all.
void showLevelLine(PropertyRender& line, bool shown, std::string_view name, int64_t level, const ItemInfo& item,
                   int64_t bonus) {
    // The texts are written even for a hidden line, so the arguments must be valid in both cases.
    line.node()->setActive(shown);
    line.SetAttrName(name);
    line.SetAttrValue(formatText(LEVEL, level));
    line.SetAddAttrValue(formatText(BONUS, baseName(item), bonus));
}

void showProperty(PropertyRender& line, const Ref<Row>& property, size_t index) {
    constexpr auto& COLORS = SystemConst::PROPERTY_RANDOM_COLOR;
    const size_t rank = MyJson::GetUInt(property, "rank");
    // Ranks pick the colour in the first three rows; later rows and ranks beyond the table take
    // the last colour. Rank 1 gives COLORS[1] at index 2 but the last colour at index 3.
    const char* color = index >= FIRST_FIXED_ROW || rank >= COLORS.size() ? COLORS.back() : COLORS[rank];
    line.data = property;
    line.SetAttrName(colored(
        color, formatText(NAME_AND_LEVEL, MyJson::GetString(property, "name"), MyJson::GetInt(property, "level"))));
    line.SetAttrValue(colored(color, MyJson::GetString(property, "des")));
}

/// The set's slots, of which those are bright in which the item's owner wears a piece of it.
std::string suitSlots(const Ref<Row>& suit, const ItemInfo& item, bool isWorn) {
    const std::vector<std::string> slots = split(MyJson::GetString(suit, "equipposition"), '|');
    std::string list;
    for (size_t i = 0; i < slots.size(); ++i) {
        // Text that is no number counts as slot 0 instead of failing.
        const uint32_t slot = tryParseNumber<uint32_t>(slots[i]).value_or(0);
        // A slot is bright when the owner wears there a piece of this very suit, not just any
        // piece.
        const bool hasPiece = isWorn && ItemLogic::instance->GetEquipSuitId(item.ownerid, slot) == item.suitTypeID();
        const char* color = hasPiece ? WORN_COLOR : UN_ACTIVE_COLOR;
        const std::string name = colored(color, EquipString::positionName(slot));
        list += i + 1 < slots.size() ? formatText(LISTED, color, name) : name;
    }
    return list;
}

}  // namespace

void EquipTipsGemRender::setState(State state) {
    state_ = state;
    imgLockTag->setActive(state == State::LOCKED);
    txtCount->node()->setActive(state == State::HAS_GEM);
    texIcon->node()->setActive(state == State::HAS_GEM);
    // Cleared in every state, even HAS_GEM, so that the former gem is not seen while the new icon
    // loads.
    clearTexture(*texIcon);
}

void EquipTipsGemRender::SetGemInfo(const Ref<Row>& gem) {
    // Goes first, because it clears the texture that is asked for below.
    setState(State::HAS_GEM);
    txtCount->setText(toText(MyJson::GetInt(gem, "level")));
    showTexture(*texIcon, MyJson::GetString(gem, "rid"), TEXTURE_TYPE::ICON);
}

void EquipTipsCard::onBound() {
    scrollView->onDragFinished.connect(this, [this] { onDragScrollFinished(); });
    for (size_t i = 0; i < gemList.size(); ++i) {
        PointerListener::of(gemList[i]->node())->onClick.connect(this, [this, i] {
            // Another player's gems can be looked at but not opened, and an empty or locked hole
            // does not react.
            if (!othersGems_ && gemList[i]->state() == EquipTipsGemRender::State::HAS_GEM) {
                onGem(static_cast<int>(i) + 1);
            }
        });
    }
}

void EquipTipsCard::Update(const RenderData& renderData, OPERATION_TYPE type) {
    const ItemInfo& item = *renderData.info;
    putAway();
    showSlot(renderData, SLOT_DEPTH);
    // Compares the objects, not the types: a second piece of the same type in the bag is not worn.
    const bool worn = ItemLogic::instance->wornAt(item.equipposition()) == renderData.info;
    // Must precede `setGemInfo` below, which reads the tag instead of asking again.
    imgEquipedTag->setActive(worn);
    showName(item.typeData());
    showKind(EquipString::positionName(item.equipposition()));
    showProfession(item.profmask(), true);
    showLevel(static_cast<int>(item.reqLevel()));
    if (!fightPowerRender_) fightPowerRender_ = RollNumberPanel::Request(fightPower, "fp_");
    fightPowerRender_->Update(renderData.info->fightPower(), 0);

    setBaseStrengthInfo(item);
    setGodStoneStrengthInfo(item);
    setAddtionInfo(item);
    setRandomInfo(item);
    setBlessInfo(item);
    setGemInfo(item);
    setSuitInfo(item);
    setSuitSkill(item);
    showPrice(item, type, worn);
}

void EquipTipsCard::showButtons(OPERATION_TYPE type, bool isOnlyTips) const {
    // A tip that is for reading, or one of the exchange, offers neither wearing nor dropping.
    const bool isOwn = type == OPERATION_TYPE::NORMAL && !isOnlyTips;
    const bool isWorn = imgEquipedTag->activeSelf();
    btnSell->node()->setActive(type == OPERATION_TYPE::EXCHARGE_SELL_EQUIP);
    btnBuy->node()->setActive(type == OPERATION_TYPE::EXCHARGE_BUY_EQUIP);
    btnUnEquip->node()->setActive(isOwn && isWorn);
    btnUseEquip->node()->setActive(isOwn && !isWorn);
    btnDrop->node()->setActive(isOwn && !isWorn);
}

void EquipTipsCard::fitContent() {
    // Inner tables first: an outer one measures them.
    const std::vector<Ref<Table>> tables = contentTable->node()->getAllInChildren<Table>();
    for (auto table = tables.rbegin(); table != tables.rend(); ++table) (*table)->Reposition();
    // Measured after the tables have moved their rows; a fraction is rounded up so that the last
    // line is not cut.
    const int height = static_cast<int>(std::ceil(scrollView->bounds().size().y));
    place(std::min(height, MAX_CONTENT_HEIGHT));
    // The hint to scroll appears when the content is higher than the card allows; at exactly the
    // limit it stays hidden.
    objHotsPot->setActive(height > MAX_CONTENT_HEIGHT);
}

void EquipTipsCard::setRandomEffect() const {
    for (const Ref<PropertyRender>& line : randomPropertyRenderList) {
        const bool shines = MyJson::GetInt(line->data, "type") == SHINING_PROPERTY_TYPE;
        if (shines && line->node()->activeInHierarchy()) line->ShowEffect();
    }
}

void EquipTipsCard::release() {
    clear();
    // The member is emptied as the panel is given back, so a second release does nothing to it and
    // the next `Update` requests a new one.
    if (fightPowerRender_) RollNumberPanel::Release(std::exchange(fightPowerRender_, nullptr));
    for (const Ref<EquipTipsGemRender>& hole : gemList) hole->setState(EquipTipsGemRender::State::NONE);
}

void EquipTipsCard::onDragScrollFinished() const {
    const float scrolled = std::abs(scrollView->node()->localPosition().y - scrollView->home().y);
    // Scrolled distance plus visible height is the lower edge of what is seen. With 900 of
    // content, 500 visible and a margin of 100, the hint goes at 300.
    if (scrolled + scrollView->panel()->height() >= scrollView->bounds().size().y - endMargin) {
        // Scrolling back up does not bring it back; the next `fitContent` can.
        objHotsPot->setActive(false);
    }
}

void EquipTipsCard::showPrice(const ItemInfo& item, OPERATION_TYPE type, bool worn) const {
    if (type == OPERATION_TYPE::NORMAL) return showSellingPrice(item.typeData());
    iconMoney->setActive(false);
    // The piece worn beside the one given to the guild depot or taken from it is neither: it has no price there.
    if (worn) {
        txtSell->setText("");
    } else {
        // The price for taking a piece is stored in it, while the yield for giving one is worked
        // out from its level and colour.
        txtSell->setText(type == OPERATION_TYPE::EXCHARGE_BUY_EQUIP
                             ? formatText(EXCHANGE_PRICE, item.param2)
                             : formatText(EXCHANGE_YIELD, XianmengConst::exchangeCost(item.reqLevel(), item.color())));
    }
}

void EquipTipsCard::setBaseStrengthInfo(const ItemInfo& item) const {
    PropertyRender& line = *strengthenPropertyRender;
    line.SetAttrName(formatText(SystemStrings::COMBIN_MODEL, BASE, baseName(item)));
    line.SetAttrValue(formatText(PLUS, item.GetPropertyBase()));
    const int bonus = item.isYuanGodItem()    ? item.GetYuanGodStrengthenProperty()
                      : item.isGodSwordItem() ? item.GetGodSwordStrengthenProperty()
                                              : item.GetPropertyStrengthen();
    bonus != 0 ? line.SetAddAttrValue(formatText(STRENGTHENED, STRENGTHENED_COLOR, bonus)) : line.HideAddAttr(true);
}

void EquipTipsCard::setGodStoneStrengthInfo(const ItemInfo& item) const {
    const int stones = ItemLogic::instance->usedStrengthStoneNum;
    // The two kinds with a strengthening of their own gain nothing from these stones, so their
    // line is hidden.
    const bool counts = stones > 0 && !item.isYuanGodItem() && !item.isGodSwordItem();
    const int slot = static_cast<int>(item.equipposition());
    showLevelLine(*strengthenGodStoneProperty, counts, STRENGTH_STONE, stones, item,
                  counts ? ItemLogic::GetGodStoneStrengthPartProperty(slot, stones) : 0);
}

void EquipTipsCard::setAddtionInfo(const ItemInfo& item) const {
    addtionPanel->setActive(item.add() != 0);
    if (item.add() == 0) return;
    showLevelLine(*addtionProperty, item.GetPropertyAdd() != 0, ADDITION, item.add(), item, item.GetPropertyAdd());
    const int64_t stones = ItemLogic::instance->usedAdditionStoneNum;
    // The slot's bonus counts once per stone: 3 stones at 40 give 120.
    showLevelLine(*addtionGodStoneProperty, stones > 0, ADDITION_STONE, stones, item,
                  stones * EquipPartLogic::GetPartAdditionProperty(static_cast<int>(item.equipposition())));
}

void EquipTipsCard::setRandomInfo(const ItemInfo& item) const {
    // How many random properties this colour opens; a colour beyond the table opens none.
    const size_t open = item.color() < Property::RANK_OPEN_COUNT.size() ? Property::RANK_OPEN_COUNT[item.color()] : 0;
    const size_t count = item.propertyList.size();
    const size_t shown = std::min(count, open);
    // The hint needs a piece that has exactly as many properties as its colour opens, and a next
    // entry in the table. The size check covers the index `count + 1` below, because count equals
    // open here.
    const bool hintsAtNext = open > 0 && count == open && open + 1 < Property::STRING_OPEN_COUNT.size();
    for (size_t i = 0; i < randomPropertyRenderList.size(); ++i) {
        PropertyRender& line = *randomPropertyRenderList[i];
        // The hint takes one row more: 3 properties with 3 open fill rows 0 to 2, and row 3 names
        // the grade that opens the 4th. With 2 of 3 there are two rows and no hint.
        line.node()->setActive(i < shown + hintsAtNext);
        // A reused line must not keep the property of the former piece.
        line.data.reset();
        if (i < shown) {
            showProperty(line, item.propertyList[i].propertyData, i);
        } else if (i == shown && hintsAtNext) {
            const char* grade = EquipString::STRENGTH_COLOR[Property::STRING_OPEN_COUNT[count + 1]];
            line.SetAttrName(formatText(OPENS_WITH, formatText(GRADE, grade), count + 1));
            line.SetAttrValue("");
        }
    }

    const uint64_t power = item.CalcFightPower();
    randomPanel->setActive(shown > 0 || power != 0);
    labelFight->setActive(power != 0);
    txtFight->node()->setActive(power != 0);
    txtFight->setText(toText(power) + " )");
}

void EquipTipsCard::setBlessInfo(const ItemInfo& item) const {
    const Ref<Row> bless = EquipUtils::GetEquipBlessData(item.bless());
    blessPanel->setActive(static_cast<bool>(bless));
    // The type of the base property names the column that holds the bonus; a type without a column
    // adds 0.
    const auto* column = PropertyUtils::PROPERTY_INDEX2NAME.find(item.basePropertyType());
    showLevelLine(*blessProperty, true, BLESS, item.bless(), item, column ? MyJson::GetInt(bless, *column) : 0);
}

/// Gems belong to the hero's slot, so only the piece that is worn there shows them; a piece that another player
/// wears shows the gems that his record set in it, in their order.
void EquipTipsCard::setGemInfo(const ItemInfo& item) const {
    using State = EquipTipsGemRender::State;
    const uint32_t slot = item.equipposition();
    // Three conditions: the piece has an owner, who is not the hero, and this very object is what
    // he wears in the slot. A piece that merely belongs to another player is handled like the
    // hero's.
    othersGems_ = item.ownerid != 0 && item.ownerid != GameMain::heroId() &&
                  ItemLogic::instance->wornAt(slot, item.ownerid).get() == &item;
    for (size_t i = 0; i < gemList.size(); ++i) {
        if (othersGems_) {
            const Ref<Row> gem = i < item.gems.size() ? GemUtils::GetGemData(item.gems[i]) : nullptr;
            if (gem) {
                gemList[i]->SetGemInfo(gem);
            } else {
                // An empty hole shows no lock, as the list tells gems but not unlocking.
                gemList[i]->setState(State::NONE);
            }
            continue;
        }
        const EquipTips::GemHole hole = EquipTips::gemHole(slot, static_cast<int>(i) + 1);
        // The tag keeps the gems off an unworn piece: its unlocked holes look empty even when the
        // slot has gems.
        if (hole.isUnlocked && hole.gem && imgEquipedTag->activeSelf()) {
            gemList[i]->SetGemInfo(hole.gem);
        } else {
            gemList[i]->setState(hole.isUnlocked ? State::NONE : State::LOCKED);
        }
    }
}

void EquipTipsCard::setSuitInfo(const ItemInfo& item) const {
    const Ref<Row> suit = EquipUtils::GetEquipSuitData(item.suitTypeID());
    suitPanel->setActive(static_cast<bool>(suit));
    if (!suit) return;
    const bool isWorn = ItemLogic::instance->IsEquipPosition(item.ownerid, static_cast<int>(item.equipposition()));
    // A count of 0 greys out every bonus below.
    const uint32_t worn = isWorn ? ItemLogic::instance->GetEquipSuitCount(item.ownerid, item.suitTypeID()) : 0;
    txtSuitName->setText(formatText("{0}({1})", colored(SUIT_NAME_COLOR, MyJson::GetString(suit, "name")),
                                    suitSlots(suit, item, isWorn)));

    for (size_t bonus = 1; bonus <= suitPropertyList.size(); ++bonus) {
        // The first bonus needs two pieces: with 3 worn, bonuses 1 and 2 are bright and the third
        // is grey. Columns count with the bonus, so bonus 2 reads property2 and power2.
        const size_t pieces = bonus + 1;
        const char* color = worn >= pieces ? ACTIVE_COLOR : UN_ACTIVE_COLOR;
        const int type = MyJson::GetInt(suit, formatText("property{0}", bonus));
        const std::string name = PropertyUtils::property(type);
        PropertyRender& line = *suitPropertyList[bonus - 1];
        line.SetAttrName(formatText(SUIT_PIECES, color, pieces));
        // A property type without a name shows its number.
        line.SetAttrValue(formatText(SUIT_BONUS, color, name.empty() ? toText(type) : name,
                                     MyJson::GetInt(suit, formatText("power{0}", bonus))));
    }
}

void EquipTipsCard::setSuitSkill(const ItemInfo& item) const {
    const Ref<Row> skill = SkillUtils::GetSkillRecord(SUIT_SKILL, 1);
    const Ref<Row> effect = SkillUtils::GetSkillEffectData(SUIT_SKILL);
    suitSkillPanel->setActive(skill && effect && item.color() >= ItemConst::EQUIP_COLOR_RED);
    if (!suitSkillPanel->activeSelf()) return;
    const size_t worn = ItemLogic::instance->GetEquipedCountByColor(ItemConst::EQUIP_COLOR_RED);
    const size_t total = ItemLogic::EQUIPPART_INDEX.size();
    // The count does not depend on the piece shown; the number changes colour once it reaches the
    // total.
    txtSuitCount->setText(formatText(SUIT_COUNT, worn < total ? UN_ACTIVE_NUM_COLOR : ACTIVE_NUM_COLOR, worn, total));
    txtSuitSkillDiscription->setText(formatText("{0}：{1}", MyJson::GetString(effect, "name"),
                                                MessageUtils::FormatString(MyJson::GetString(skill, "desc"))));
}

}  // namespace jade
