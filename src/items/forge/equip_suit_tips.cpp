/*
 * Shows two columns of a suit's bonus, the step in force and the one after it, for strengthen,
 * addition or bless. Opening the panel reads the forge type from data, and kindOf turns it into
 * the suit table, texts and ItemLogic queries that fit. The panel then works out the two levels
 * and passes each through SetInfo, which fills the left or the right column. Both depend on type_,
 * so it has to be set before either column is drawn.
 */
#include "items/forge/equip_suit_tips.h"

#include "assets/data/my_json.h"
#include "core/constants/property_utils.h"
#include "core/text/text.h"
#include "items/equip/equip_string.h"
#include "items/logic/item_logic.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

constexpr auto REACHED = "bdd6ea";
constexpr auto NOT_REACHED = "8f8f8f";
constexpr auto SHORT = "ff3838";
constexpr auto MET = "6bff1b";
/// The bonus columns in the order that they show.
constexpr std::array<const char*, 7> COLUMNS{"atk", "def", "life", "hit", "dodge", "crit", "critenacity"};

// Bundles what differs between the three forge types, so that the drawing code needs no branches
// of its own. The suit and texts are references, so they must outlive the Kind; the tables used
// here are static members. Of the five texts, SetInfo uses index 0 for the level line and index 2
// for an attribute line.
struct Kind {
    const LevelSuit& suit;
    const std::array<const char*, 5>& texts;
    int (ItemLogic::*levelOf)(uint64_t) const;
    int (ItemLogic::*countAtLeast)(uint64_t, int) const;
};

std::optional<Kind> kindOf(FORGE_TYPE type) {
    switch (type) {
        case FORGE_TYPE::STRENGTHEN:
            return Kind{ItemLogic::strengthSuit, EquipString::EQUIP_STRENGTH_SUIT_TIPS,
                        &ItemLogic::GetEquipStrengthSuitLevel, &ItemLogic::GetEquipCountByStrength};
        case FORGE_TYPE::SUPER_ADDITION:
            return Kind{ItemLogic::additionSuit, EquipString::EQUIP_ADD_SUIT_TIPS, &ItemLogic::GetEquipAddSuitLevel,
                        &ItemLogic::GetEquipCountByAdd};
        case FORGE_TYPE::BLESS:
            return Kind{ItemLogic::blessSuit, EquipString::EQUIP_BLESS_SUIT_TIPS, &ItemLogic::GetEquipBlessSuitLevel,
                        &ItemLogic::GetEquipCountByBless};
        default: return std::nullopt;
    }
}

}  // namespace

void EquipSuitTips::init() {
    coversModels = true;
}

void EquipSuitTips::onUIReady() {
    PointerListener::of(fields->btnClose)->onClick.connect(this, &EquipSuitTips::Close);
    PointerListener::of(fields->lockScene)->onClick.connect(this, &EquipSuitTips::Close);
}

void EquipSuitTips::onOpened() {
    // Without an integer in data the type of the previous opening stays, or SUPER_ADDITION at
    // first.
    if (data.isInteger()) type_ = static_cast<FORGE_TYPE>(data.as<int>());
    const auto tab = static_cast<size_t>(type_);
    fields->txtTitleName->setText(
        tab < EquipString::EQUIP_FORGE_TAB_STRINGS.size() ? EquipString::EQUIP_FORGE_TAB_STRINGS[tab] : "");
    const std::optional<Kind> kind = kindOf(type_);
    // Past this point type_ has a Kind, which SetInfo relies on.
    if (!kind) return;
    const ItemLogic& items = *ItemLogic::instance;
    const std::vector<int> steps = kind->suit.steps();
    const int reached = (items.*kind->levelOf)(0);
    int current = kind->suit.stepAt(reached);
    int next = kind->suit.stepAfter(current);
    std::string color = REACHED;
    // Below the first step nothing is reached, so the left column previews the first step in grey
    // and the right one the second. With steps 5 and 10 and a current of 0, the columns show 5 and
    // 10; with 5 alone, next becomes 0.
    if (!steps.empty() && current < steps.front()) {
        current = steps.front();
        next = steps.size() > 1 ? steps[1] : 0;
        color = NOT_REACHED;
    }
    // Level 0 stands for no step: it gets a count of 0 and a null row, which SetInfo turns into
    // the maximum text.
    const auto draw = [&](int level, bool isNext, const std::string& tint) {
        const int count = level ? (items.*kind->countAtLeast)(0, level) : 0;
        SetInfo(level, isNext, count, level ? kind->suit.rowOf(level) : nullptr, tint);
    };
    draw(current, false, color);
    draw(next, true, NOT_REACHED);
    fields->contentList->Reposition();
}

void EquipSuitTips::SetInfo(int level, bool isNext, int count, const Ref<Row>& row, const std::string& color) {
    Label& levelLabel = isNext ? *fields->txtNextLevel : *fields->txtCurrentLevel;
    Label& condition = isNext ? *fields->txtNextCondition : *fields->txtCurrentCondition;
    Table& attributes = isNext ? *fields->nextAttrList : *fields->currentAttrList;
    // Dereferenced without a test, so call this just for a type that kindOf knows.
    const Kind kind = *kindOf(type_);
    condition.node()->setActive(false);
    if ((isNext && level == 0) || !row) {
        attributes.node()->setActive(false);
        levelLabel.setText(EquipString::SUIT_MAX_TIPS);
        return;
    }
    attributes.node()->setActive(true);
    const int needed = MyJson::GetInt(row, "num");
    // The colour follows the count: with a num of 10, 8 slots give the SHORT colour and 10 give
    // MET.
    levelLabel.setText(formatText(kind.texts[0], level, count < needed ? SHORT : MET, count, needed));
    const auto lines = attributes.node()->children();
    for (size_t i = 0; i < COLUMNS.size() && i < lines.size(); ++i) {
        const int64_t value = MyJson::GetLong(row, COLUMNS[i]);
        lines[i]->setActive(value >= 1);
        if (value >= 1) {
            // COLUMNS and PROPERTY_BASE_TYPES are read with the same index, so reordering one
            // without the other would put a value beside the wrong name.
            lines[i]->get<Label>()->setText(formatText(
                kind.texts[2], color, PropertyUtils::property(PropertyUtils::PROPERTY_BASE_TYPES[i]), value));
        }
    }
    const std::string desc = MyJson::GetString(row, isNext ? "desc2" : "desc1");
    // The child after the seven attribute lines, index 7, holds the description, and a layout
    // without it simply shows none.
    if (lines.size() > COLUMNS.size()) {
        lines[COLUMNS.size()]->setActive(!desc.empty());
        if (!desc.empty()) lines[COLUMNS.size()]->get<Label>()->setText(formatText("[{0}]{1}[-]", color, desc));
    }
    attributes.Reposition();
}

}  // namespace jade
