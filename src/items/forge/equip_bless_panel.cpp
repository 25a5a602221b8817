/*
 * Shows the bless level of one selected equipment slot, what the next level brings and costs, and
 * sends the bless requests. Opening obtains an item cell and then selects the slot found in the
 * dialog data; closing releases the cell. A selection first hides the variable parts and then
 * turns on those for its case: empty slot, slot without levels, highest level, or one that can
 * rise. The buttons act on the selected slot, or on all slots at the lowest worn level.
 */
#include "items/forge/equip_bless_panel.h"

#include "assets/data/my_json.h"
#include "core/constants/property_utils.h"
#include "core/constants/system_strings.h"
#include "hud/menus/module_discription_tips.h"
#include "items/equip/equip_part_logic.h"
#include "items/equip/equip_string.h"
#include "items/equip/equip_utils.h"
#include "items/forge/equip_dialog.h"
#include "items/forge/forge_support.h"
#include "items/logic/item_logic.h"
#include "items/slot/item_render_fields.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

constexpr Vec2 CORNER{1084, -110};
constexpr int EXCLUSION_MASK = 129;
// The texts are picked by position, so inserting an entry in those arrays would change what this
// panel shows.
constexpr auto LEVEL_LABEL = EquipString::DLG_EQUIP_FORGE_STRINGS[47];
constexpr auto LEVEL_VALUE = "LV.{0}";
constexpr auto DESCRIPTION = EquipString::DLG_EQUIP_FORGE_STRINGS_NEW[44];
constexpr auto WORN_PLACE = "equip_place_mark_light{0}";
constexpr auto EMPTY_PLACE = "equip_place_mark{0}";
constexpr auto GAIN = "{0}";

}  // namespace

void EquipBlessPanel::init() {
    flag1 = EXCLUSION_MASK;
}

void EquipBlessPanel::onUIReady() {
    showForgeTextures(*displayObject);
    requestItemRender();
    PointerListener::of(fields->btnBless)->onClick.connect(this, &EquipBlessPanel::onBless);
    PointerListener::of(fields->btnBlessAll)->onClick.connect(this, &EquipBlessPanel::onBlessAll);
}

void EquipBlessPanel::requestItemRender() {
    // Both onUIReady() and onOpened() call this; the test keeps a cell that is already held from
    // being requested twice.
    if (itemRender_) return;
    itemRender_ = requestCellAt(fields->item);
    itemRender_->fields()->icon->node()->setActive(false);
}

void EquipBlessPanel::onOpened() {
    // The cell must be there before a slot is selected, since SetSelectEquipPosition() writes into
    // its fields.
    requestItemRender();
    showPageFire(fields->bgUvEffect);
    if (const auto slot = slotIn(data)) SetSelectEquipPosition(*slot);
}

void EquipBlessPanel::delaySetPosition() {
    setPosition(CORNER.x, CORNER.y);
}

void EquipBlessPanel::onClosed() {
    releaseCell(itemRender_);
}

void EquipBlessPanel::OpenDiscriptionTips() {
    ModuleDiscriptionTips::Show(DESCRIPTION, "提示");
}

void EquipBlessPanel::SetSelectEquipPosition(uint32_t slot) {
    // Closing releases the cell that is written to below, so a selection on a closed panel is
    // ignored and the previous slot stays current.
    if (!isOpened) return;
    currentPlacePosition_ = slot;
    const Ref<ItemInfo> piece = ItemLogic::instance->wornAt(slot);
    // Each way out of this method turns on just what it needs, so whatever the previous selection
    // showed has to be hidden first.
    setActive({fields->upgrateFullPanel, fields->labelNoneEquipPrompt, fields->propertyPanel, fields->blessBtnPanel,
               fields->costPanel, fields->labelLevelLimite},
              false);
    fields->unselectItemMark->setActive(true);
    fields->txtEquipPlaceName->setText(EquipString::positionName(slot));
    const ItemRenderFields& cell = *itemRender_->fields();
    cell.icon->node()->setActive(false);
    // An empty slot has no piece to bless: the panel shows the prompt and the disabled button in
    // place of the active one.
    if (!piece) {
        cell.txtAmount->setText("");
        if (cell.iconEquipPlaceMark) {
            cell.iconEquipPlaceMark->setSpriteName(formatText(EMPTY_PLACE, slot));
            cell.iconEquipPlaceMark->node()->setActive(true);
        }
        fields->costPanel->setActive(true);
        fields->labelNoneEquipPrompt->setActive(true);
        fields->blessBtnPanel->setActive(true);
        fields->btnDisabledBless->setActive(true);
        fields->btnBless->setActive(false);
        return;
    }
    if (cell.iconEquipPlaceMark) {
        cell.iconEquipPlaceMark->setSpriteName(formatText(WORN_PLACE, slot));
        cell.iconEquipPlaceMark->node()->setActive(true);
    }
    fields->propertyPanel->setActive(true);
    fields->unselectItemMark->setActive(false);
    PropertyRender& attributeLine = *fields->propertyRender2;
    attributeLine.SetAttrName(PropertyUtils::property(EquipUtils::GetItemPropertyTypeByEquipPosition(slot)));
    // Slots from 20 on carry no levels, so they end here, with the attribute named but before any
    // level, gain or cost is worked out.
    if (slot >= EquipPartLogic::SLOT_LIMIT) return;

    const uint32_t level = EquipPartLogic::instance->equipPart(slot).bless;
    const std::string_view column = EquipUtils::GetItemPropertyNameByEquipPosition(slot);
    cell.txtAmount->setText(formatText(LEVEL_LABEL, level));
    // Level 0 has no row, so a slot that was never blessed shows "0" instead of a table value.
    const Ref<Row> current = EquipUtils::GetEquipBlessData(level);
    attributeLine.SetAttrValue(current ? MyJson::GetString(current, column) : "0");
    PropertyRender& levelLine = *fields->propertyRender1;
    levelLine.SetAttrName(SystemStrings::BLESS);
    levelLine.SetAttrValue(formatText(LEVEL_VALUE, level));

    // No row for the next level means that the slot is at its highest; the full panel then
    // replaces the attributes, and cost and buttons stay hidden.
    const Ref<Row> next = EquipUtils::GetEquipBlessData(level + 1);
    if (!next) {
        levelLine.HideAddAttr(true);
        attributeLine.HideAddAttr(true);
        fields->propertyPanel->setActive(false);
        fields->upgrateFullPanel->setActive(true);
        return;
    }
    fields->costPanel->setActive(true);
    levelLine.SetAddAttrValue(level + 1, GAIN);
    // The figure passed on is the next level's own table value, not the difference from the
    // current one: with 100 now and 130 next, it is 130.
    attributeLine.SetAddAttrValue(MyJson::GetUInt(next, column), GAIN);
    fields->txtCostNum->setText(moneyCost(MyJson::GetLong(next, "money")));
    fields->btnDisabledBless->setActive(false);
    fields->btnDisabledBlessAll->setActive(false);
    fields->btnBless->setActive(true);
    // Every slot may be blessed from any slot that can still rise.
    fields->btnBlessAll->setActive(true);
    fields->blessBtnPanel->setActive(true);
}

// Uses the slot stored by the last selection that the open panel accepted. The request names just
// the slot, not a level.
void EquipBlessPanel::onBless() {
    ItemLogic::Bless(static_cast<int>(currentPlacePosition_));
}

/// One request for each slot at the lowest level of the worn ones, a step apart by the slot's place in the list.
void EquipBlessPanel::onBlessAll() {
    const ItemLogic& items = *ItemLogic::instance;
    if (items.wornBy().empty()) return;
    // Stays empty until a worn slot is found, which keeps "nothing worn" distinct from a lowest
    // level of 0. value_or(level) lets the first worn slot set the minimum.
    std::optional<uint32_t> lowest;
    for (const uint32_t slot : ItemLogic::EQUIPPART_INDEX) {
        const uint32_t level = EquipPartLogic::instance->equipPart(slot).bless;
        if (items.wornAt(slot)) lowest = std::min(lowest.value_or(level), level);
    }
    // The hero may wear things only in slots outside EQUIPPART_INDEX, so this can still be empty
    // after the check above.
    if (!lowest) return;
    isBlessAllAtPrev = true;
    for (size_t i = 0; i < ItemLogic::EQUIPPART_INDEX.size(); ++i) {
        const uint32_t slot = ItemLogic::EQUIPPART_INDEX[i];
        // Levels are compared now, not when the delayed request runs, so one click sends at most
        // one request for a slot. With worn levels 5, 4, 4, 6 in the first four places, the second
        // and third are chosen.
        if (EquipPartLogic::instance->equipPart(slot).bless != *lowest) continue;
        // The delay follows the place in the list, so skipped slots leave gaps: places 1 and 2
        // wait one and two steps. The slot is captured by value because the loop has ended by the
        // time a delayed call runs.
        after(static_cast<int>(i) * BLESS_ALL_STEP_MS, [slot] { ItemLogic::Bless(static_cast<int>(slot)); });
    }
}

void EquipBlessPanel::OnPlayBlessSuccessEffect() {
    // The effect is played by the dialog around this panel; if none exists, nothing happens.
    if (const Ref<EquipDialog> dialog = EquipDialog::existing()) dialog->PlaySuccessEffect(fields->item);
}

}  // namespace jade
