/*
 * Fills three pop-up tips about a player's equipment: the levels of its three suits, its
 * enhancement step and the bonuses of its god stones. The suit and god stone tips receive their
 * numbers through their own Open, which stores them and then runs the ordinary opening, while the
 * enhancement tip reads a single integer from its open data. Once open, a tip looks up the
 * matching configuration rows and writes them into labels that the layout already holds. No label
 * is created here, so the layout sets how many lines can appear.
 */
#include "meta/rankings/rank_equip_tips.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/constants/property_utils.h"
#include "core/text/text.h"
#include "items/equip/equip_part_logic.h"
#include "items/equip/equip_string.h"
#include "items/equip/equip_utils.h"
#include "items/logic/item_logic.h"
#include "items/model/item_positions.h"
#include "meta/rankings/rank_strings.h"
#include "ui/controls/property_render.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

// SetInfo uses one index for this array, for PropertyUtils::PROPERTY_TWO and for the children of
// an attribute list, so the order of all three must agree.
constexpr std::array SUIT_COLUMNS{"atk", "def", "life"};
constexpr auto WORN_COLOR = "bdd6ea";
constexpr auto BARE_COLOR = "666666";

// The handlers refer to the caller's tip, not to this function's parameter, so they still work
// after it returns. The tip is also given as the owner of each connection.
template <class Tip>
void closeOnTaps(Tip& tip, std::initializer_list<Ref<Button>> buttons, const Ref<Node>& backdrop) {
    for (const Ref<Button>& button : buttons) button->onClick.connect(&tip, [&tip] { tip.Close(); });
    PointerListener::of(backdrop)->onClick.connect(&tip, [&tip] { tip.Close(); });
}

}  // namespace

// The values are stored before CoreUI::Open because onOpened reads them; the other way round, the
// tip could be filled from the previous player's numbers.
void RankEquipSuitTips::Open(int addition, int strength, int bless, uint64_t id) {
    additionSuit = addition;
    strengthSuit = strength;
    blessSuit = bless;
    playerID = id;
    CoreUI::Open();
}

void RankEquipSuitTips::onUIReady() {
    closeOnTaps(*this, {fields->btnClose1}, fields->closeHandler);
}

void RankEquipSuitTips::onOpened() {
    using namespace EquipString;
    SetInfo(STRENGTH_SUIT, strengthSuit, EquipUtils::GetEquipStrengthSuitData(strengthSuit),
            EQUIP_STRENGTH_SUIT_TIPS_IN_RANK);
    fields->strengthContentList->Reposition();
    SetInfo(ADDITION_SUIT, additionSuit, EquipUtils::GetEquipAddSuitData(additionSuit), EQUIP_ADD_SUIT_TIPS_IN_RANK);
    SetInfo(BLESS_SUIT, blessSuit, EquipUtils::GetEquipBlessSuitData(blessSuit), EQUIP_BLESS_SUIT_TIPS_IN_RANK);
    fields->blessContentList->Reposition();
}

// The type picks the labels, and whatever is neither strength nor addition goes to bless. The text
// list needs three templates in this order: level, condition, attribute line.
void RankEquipSuitTips::SetInfo(EQUIP_SUIT_TYPE type, int count, const Ref<Row>& row,
                                std::span<const char* const> textList) {
    RankEquipSuitTipsFields& f = *fields;
    Label& level = type == STRENGTH_SUIT   ? *f.txtStrengthCurrentLevel
                   : type == ADDITION_SUIT ? *f.txtAdditionCurrentLevel
                                           : *f.txtBlessCurrentLevel;
    Label& condition = type == STRENGTH_SUIT   ? *f.txtStrengthCurrentCondition
                       : type == ADDITION_SUIT ? *f.txtAdditionCurrentCondition
                                               : *f.txtBlessCurrentCondition;
    Table& attrs = type == STRENGTH_SUIT   ? *f.currentStrengthAttrList
                   : type == ADDITION_SUIT ? *f.currentAdditionAttrList
                                           : *f.currentBlessAttrList;
    level.setText(formatText(textList[0], count));
    condition.setText(formatText(textList[1], count));
    for (size_t i = 0; i < SUIT_COLUMNS.size(); ++i) {
        // Without a row for the level, the three lines are still written and read zero, so no
        // numbers remain from an earlier opening.
        const int value = row ? MyJson::GetInt(row, SUIT_COLUMNS[i]) : 0;
        const Ref<Label> label = attrs.node()->child(static_cast<int>(i))->get<Label>();
        label->setText(formatText(textList[2], PropertyUtils::property(PropertyUtils::PROPERTY_TWO[i]), value));
        label->node()->setActive(true);
    }
    attrs.Reposition();
}

void RankEnhanceAttrTips::onUIReady() {
    closeOnTaps(*this, {fields->btnClose}, fields->closeHandler);
}

void RankEnhanceAttrTips::onOpened() {
    // Open data that is not an integer counts as no lines at all.
    count = data.isInteger() ? static_cast<int>(data.asInteger()) : 0;
    refreshData();
}

// The head tells whether the count meets the step, and the same test picks the style of the lines.
// A null row requires 0 and hides every line.
int RankEnhanceAttrTips::showStep(Label& head, const Ref<Node>& lines, const Ref<Row>& row) {
    const int required = row ? MyJson::GetInt(row, "id") : 0;
    const bool met = count >= required;
    using RankStrings::RANK_STRINGS;
    head.setText(formatText(RANK_STRINGS[met ? RankStrings::ENHANCE_HEAD_MET : RankStrings::ENHANCE_HEAD_SHORT],
                            required, count, required));
    int next = 0;
    for (size_t k = 0; k < pros.size() && row; ++k) {
        const int value = MyJson::GetInt(row, pros[k]);
        // Bonuses of zero take no line, so the filled ones close up: life 5, atk 0, def 3 puts
        // life in child 0 and def in child 1. Bonuses beyond the last child are dropped.
        if (value <= 0 || next >= lines->childCount()) continue;
        const Ref<Label> label = lines->child(next++)->get<Label>();
        label->setText(formatText(RANK_STRINGS[met ? RankStrings::ENHANCE_LINE_ON : RankStrings::ENHANCE_LINE_OFF],
                                  PropertyUtils::property(proword[k]), value));
        label->node()->setActive(true);
    }
    // A step with fewer bonuses than the last leaves no stale line behind.
    for (int k = next; k < lines->childCount(); ++k) lines->child(k)->setActive(false);
    return required;
}

Ref<Row> RankEnhanceAttrTips::stepReached() const {
    const RowList steps = EquipUtils::equipRandomSuitDatasbyId();
    Ref<Row> reached = steps.empty() ? nullptr : steps.front();
    // The last match in table order wins, which is the highest step reached only while the ids
    // rise. With ids 2, 4 and 6, a count of 5 ends at 4, and a count of 1 keeps the first row.
    for (const Ref<Row>& row : steps) {
        if (MyJson::GetInt(row, "id") <= count) reached = row;
    }
    return reached;
}

void RankEnhanceAttrTips::refreshData() {
    const int required = showStep(*fields->txtCurrAttrName, fields->txtCurrAttrs, stepReached());
    // The steps need not lie two lines apart: the next is the first beyond this one.
    Ref<Row> next;
    // Short of the first step, that step is already on show as the goal, so there is no next one.
    // With ids 2, 4 and 6, count 1 shows 2 alone, count 5 shows 4 and then 6, and count 6 shows 6
    // alone.
    if (count >= required) {
        const RowList steps = EquipUtils::equipRandomSuitDatasbyId();
        const auto beyond =
            std::ranges::find_if(steps, [&](const Ref<Row>& row) { return MyJson::GetInt(row, "id") > required; });
        if (beyond != steps.end()) next = *beyond;
    }
    fields->nextAttrPanel->setActive(next != nullptr);
    if (next) showStep(*fields->txtNextAttrName, fields->txtNextAttrs, next);
    // Laid out last, because the next panel may just have appeared or gone.
    fields->contents->Reposition();
}

// Addition comes before strength here, and both are plain ints, so swapped arguments would compile
// unnoticed.
void RankGodStoneTips::Open(int useAddition, int useStrength, uint64_t id) {
    useAdditionGodStoneCount = useAddition;
    useStrengthGodStoneCount = useStrength;
    playerID = id;
    CoreUI::Open();
}

void RankGodStoneTips::onUIReady() {
    closeOnTaps(*this, {fields->btnClose1}, fields->closeHandler);
}

void RankGodStoneTips::onOpened() {
    refreshAdditionGodStoneData(useAdditionGodStoneCount);
    RefreshStrengthGodStoneData(useStrengthGodStoneCount);
}

void RankGodStoneTips::refreshAdditionGodStoneData(int used) {
    refreshSection(fields->additionGodStoneAttrs, fields->additionGodStoneMaxConditions, used, true);
}

void RankGodStoneTips::RefreshStrengthGodStoneData(int used) {
    refreshSection(fields->strengthGodStoneAttrs, fields->strengthGodStoneMaxConditions, used, false);
}

// Writes one row for each equipment slot, then the list of how many stones each step allows. Both
// sections of the tip share it; the flag picks the formula, the step table and the text.
void RankGodStoneTips::refreshSection(const Ref<Node>& attrs, const Ref<Node>& conditions, int used, bool isAddition) {
    using namespace EquipString;
    const auto& slots = ItemPositions::EQUIPPART_INDEX;
    for (size_t i = 0; i < slots.size() && static_cast<int>(i) < attrs->childCount(); ++i) {
        const int slot = static_cast<int>(slots[i]);
        // Addition grows in proportion to the stones used: a part value of 5 with 4 stones gives
        // 20. For strength the count is handed to ItemLogic, which works out the bonus.
        const int bonus = isAddition ? EquipPartLogic::GetPartAdditionProperty(slot) * used
                                     : ItemLogic::GetGodStoneStrengthPartProperty(slot, used);
        const int attribute = EquipUtils::GetItemPropertyTypeByEquipPosition(slots[i]);
        // The colour depends on whether the player wears something in the slot; the bonus is
        // listed either way.
        const char* color = ItemLogic::instance->IsEquipPosition(playerID, slot) ? WORN_COLOR : BARE_COLOR;
        const Ref<PropertyRender> row = bindFields<PropertyRender>(attrs->child(static_cast<int>(i)));
        row->SetAttrName(formatText(GODSTONE_STRING[5], color, std::string(positionName(slots[i])) + ":"));
        row->SetAttrValue(formatText(GODSTONE_STRING[0], color, PropertyUtils::property(attribute), bonus));
    }
    const RowList steps =
        isAddition ? EquipUtils::godStoneAdditionLevel2Num() : EquipUtils::equipGodStoneStrengthLevel2Num();
    int shown = 0;
    for (const Ref<Row>& step : steps) {
        const int usable = MyJson::GetInt(step, "goddan");
        // Steps that allow no stones take no line, and steps beyond the last label are left out.
        if (usable <= 0 || shown >= conditions->childCount()) continue;
        const Ref<Label> label = conditions->child(shown++)->get<Label>();
        label->setText(formatText(GODSTONE_STRING[isAddition ? 3 : 1], MyJson::GetInt(step, "id"), usable));
        label->node()->setActive(true);
    }
    // Labels left over from the last fill are hidden, as the number of shown steps decides how
    // many are in use.
    for (int k = shown; k < conditions->childCount(); ++k) conditions->child(k)->setActive(false);
}

}  // namespace jade
