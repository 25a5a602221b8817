/*
 * Shows the next strengthening step of the chosen slot, with its gain, success rate, stones and
 * protect item, and sends the player's request. SetSelectEquipPosition clears the page and then
 * shows one of four states: an empty slot, the end of the table, the cap of the colour, or a step
 * that can be taken. Changes in the bag redraw just the costs, through refreshCosts. The answer to
 * a request plays an effect here and does not redraw the levels.
 */
#include "items/forge/equip_strengthen_panel.h"

#include "assets/data/my_json.h"
#include "core/constants/property_utils.h"
#include "hud/menus/module_discription_tips.h"
#include "hud/notices/notice_support.h"
#include "items/equip/equip_part_logic.h"
#include "items/equip/equip_string.h"
#include "items/equip/equip_utils.h"
#include "items/forge/equip_dialog.h"
#include "items/forge/forge_support.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render_fields.h"
#include "meta/shops/consumer_guide_utils.h"
#include "scene/effects/effect.h"
#include "social/messages/message_logic.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

constexpr Vec2 CORNER{1084, -110};
constexpr int EXCLUSION_MASK = 5;
/// Hundredths of a percent.
constexpr int CERTAIN = 10000;
/// From this demotion on, a failure can cost levels.
constexpr int DEMOTES = 100;

constexpr auto SUCCESS_RATE = EquipString::DLG_EQUIP_FORGE_STRINGS[43];
constexpr auto LEVEL_LABEL = EquipString::DLG_EQUIP_FORGE_STRINGS[44];
constexpr auto NEXT_COLOUR_RAISES_CAP = EquipString::DLG_EQUIP_FORGE_STRINGS[46];
constexpr auto AT_TOP = EquipString::DLG_EQUIP_FORGE_STRINGS_NEW[5];
constexpr auto DESCRIPTION = EquipString::DLG_EQUIP_FORGE_STRINGS_NEW[8];
constexpr auto LEVEL_NAME = EquipString::EQUIP_FORGE_TAB_STRINGS[3];
constexpr auto GAIN = "{0}";
constexpr auto TITLE = "提示";

int64_t strengthenCap(const ItemInfo& piece) {
    return ItemLogic::levelCap(piece, "smax");
}

void updateItemRender(ItemRender& cell, int itemTypeID, uint32_t count, int need) {
    // A cell that changes to another item starts from an empty record, so nothing of the former
    // item remains; for the same item the other values are kept.
    if (cell.data.id != itemTypeID) cell.data = RenderData();
    cell.data.id = itemTypeID;
    cell.data.isOnlyTips = true;
    cell.data.amount = static_cast<int32_t>(count);
    cell.data.costAmount = need;
    cell.Update();
}

}  // namespace

void EquipStrengthenPanel::init() {
    flag1 = EXCLUSION_MASK;
}

void EquipStrengthenPanel::onUIReady() {
    showForgeTextures(*displayObject);
    requestItemRenders();
    PointerListener::of(fields->btnStrengthen)->onClick.connect(this, &EquipStrengthenPanel::onStrengthen);
    PointerListener::of(fields->checkBoxUseItemLevelProtect->node())
        ->onClick.connect(this, &EquipStrengthenPanel::onSelectLevelSave);
}

void EquipStrengthenPanel::requestItemRenders() {
    // Both onUIReady and onOpened come here, and onClosed gives the cells back. The tests keep a
    // second call from borrowing another set, while a later opening gets new cells.
    if (!selectEquipRender_) selectEquipRender_ = requestCellAt(fields->item);
    if (!costItemRender_) costItemRender_ = requestCellAt(fields->costItem);
    if (!costItemSaveLevelRender_) costItemSaveLevelRender_ = requestCellAt(fields->costItemLevelSave);
}

void EquipStrengthenPanel::onOpened() {
    // The cells must be there before a slot is selected below, since that writes to them.
    requestItemRenders();
    showPageFire(fields->bgUvEffect);
    if (const auto slot = slotIn(data)) SetSelectEquipPosition(*slot);
    // Auto fight goes on behind the window and picks up stones.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] { refreshCosts(); });
}

/// Counts the stones again, leaving the boxes as the player set them unless the protect stones ran out.
void EquipStrengthenPanel::refreshCosts() {
    const Ref<ItemInfo> piece = ItemLogic::instance->wornAt(currentPartPosition_);
    // The event can come for any item, at a time when the slot is empty or the page shows no
    // costs, and then there is nothing to recount.
    if (!piece || !fields->costPanel->activeSelf()) return;
    const Ref<Row> next = EquipUtils::GetEquipStrengthenData(piece->strengthen() + 1);
    if (!next) return;
    const int stone = MyJson::GetInt(next, "item");
    // The amount needed was stored by showStrengthenable; only the amount held is counted anew.
    updateItemRender(*costItemRender_, stone, ItemLogic::instance->CheckItemCountInPackage(stone), costCount_);
    if (MyJson::GetInt(next, "demotion") >= DEMOTES) setProtectItem();
}

void EquipStrengthenPanel::delaySetPosition() {
    setPosition(CORNER.x, CORNER.y);
}

void EquipStrengthenPanel::onClosed() {
    releaseCell(selectEquipRender_);
    releaseCell(costItemRender_);
    releaseCell(costItemSaveLevelRender_);
}

void EquipStrengthenPanel::OpenDiscriptionTips() {
    ModuleDiscriptionTips::Show(DESCRIPTION, TITLE);
}

void EquipStrengthenPanel::SetSelectEquipPosition(uint32_t slot) {
    // While the page is closed its cells have been released, so nothing may be drawn.
    if (!isOpened) return;
    currentPartPosition_ = slot;
    const Ref<ItemInfo> piece = ItemLogic::instance->wornAt(slot);
    // Everything that depends on the state is hidden first, so each branch below has to show just
    // its own parts and nothing of the former slot is left.
    setActive({fields->upgrateFullPanel->node(), fields->labelNoneEquipPrompt, fields->propertyPanel,
               fields->strengthenBtnPanel, fields->costPanel, fields->checkBoxUseItemLevelProtect->node(),
               fields->costItemLevelSave->parent()},
              false);
    fields->unselectItemMark->setActive(true);
    fields->txtSuccessRate->node()->setActive(false);
    fields->labelFailedTip->setActive(false);
    fields->txtEquipPlaceName->setText(EquipString::positionName(slot));
    if (!piece) {
        selectEquipRender_->setData({.isOnlyTips = true});
        selectEquipRender_->fields()->txtAmount->setText("");
        fields->labelNoneEquipPrompt->setActive(true);
        fields->btnDisabledStrengthen->setActive(true);
        fields->btnStrengthen->setActive(false);
    } else {
        fields->unselectItemMark->setActive(false);
        selectEquipRender_->setData({.id = piece->itemTypeId(), .info = piece, .isOnlyTips = true});
        selectEquipRender_->fields()->txtAmount->setText(
            formatText(LEVEL_LABEL, EquipPartLogic::instance->equipPart(slot).strength));
        // The row of the next level describes the step. A piece at level 7 reads row 8, and a null
        // row means that the table ends here.
        const Ref<Row> next = EquipUtils::GetEquipStrengthenData(piece->strengthen() + 1);
        // The end of the table is tested before the cap of the colour, because a better colour
        // would not help there and the last branch needs a row.
        if (!next) {
            showFull(AT_TOP);
        } else if (piece->strengthen() >= strengthenCap(*piece)) {
            // The index is held to the last name. With six names, a piece of colour 5 would ask
            // for index 6 and gets 5.
            const size_t nextColour = std::min<size_t>(piece->color() + 1, EquipString::STRENGTH_COLOR.size() - 1);
            showFull(formatText(NEXT_COLOUR_RAISES_CAP, EquipString::STRENGTH_COLOR[nextColour]));
        } else {
            showStrengthenable(piece, next);
        }
    }
    fields->strengthenBtnPanel->setActive(true);
}

// The cost panel stays hidden in this state, which also makes refreshCosts return early.
void EquipStrengthenPanel::showFull(const std::string& text) {
    fields->upgrateFullPanel->setText(text);
    fields->upgrateFullPanel->node()->setActive(true);
    fields->btnDisabledStrengthen->setActive(true);
    fields->btnStrengthen->setActive(false);
}

void EquipStrengthenPanel::showStrengthenable(const Ref<ItemInfo>& piece, const Ref<Row>& next) {
    const int level = piece->strengthen();
    PropertyRender& levelLine = *fields->propertyRender1;
    levelLine.SetAttrName(LEVEL_NAME);
    levelLine.SetAttrValue(toText(level));
    levelLine.SetAddAttrValue(static_cast<uint32_t>(level + 1), GAIN);

    PropertyRender& attributeLine = *fields->propertyRender2;
    const int base = piece->GetPropertyBase();
    attributeLine.SetAttrName(PropertyUtils::property(EquipUtils::GetItemPropertyTypeByEquipPosition(piece->position)));
    // The argument -1 asks for the present bonus, and the row's plus for the bonus after the step.
    // With a base of 100 and bonuses of 20 and 26, the line reads 120 and 126.
    attributeLine.SetAttrValue(toText(base + piece->GetPropertyStrengthen(-1)));
    attributeLine.SetAddAttrValue(
        static_cast<uint32_t>(base + piece->GetPropertyStrengthen(MyJson::GetLong(next, "plus"))), GAIN);
    fields->propertyPanel->setActive(true);

    const int rate = MyJson::GetInt(next, "rate");
    // The whole-number division drops the fraction: a rate of 6550 is shown as 65. A rate of 10000
    // or more hides the text.
    fields->txtSuccessRate->setText(formatText(SUCCESS_RATE, rate / 100));
    fields->txtSuccessRate->node()->setActive(rate < CERTAIN);

    const int stone = MyJson::GetInt(next, "item");
    // Kept in a field because refreshCosts draws the cost again without reading the amount from
    // the row.
    costCount_ = MyJson::GetInt(next, "neednum");
    updateItemRender(*costItemRender_, stone, ItemLogic::instance->CheckItemCountInPackage(stone), costCount_);

    const bool demotes = MyJson::GetInt(next, "demotion") >= DEMOTES;
    fields->labelFailedTip->setActive(demotes);
    if (!demotes) {
        // The item and the tick are both cleared, so that a choice made for an earlier step is not
        // sent with one that cannot cost levels.
        protectedItemId_ = 0;
        fields->checkBoxUseItemLevelProtect->setValueSilently(false);
        // A stone sold on the spot keeps the player's tick from stroke to stroke; one that is not loses it.
        const bool sold = ConsumerGuideUtils::GetConsumerGuideDataByTypeId(static_cast<uint64_t>(stone)) != nullptr;
        fields->checkBoxAutoBuyCostItem->node()->setActive(sold);
        if (!sold) fields->checkBoxAutoBuyCostItem->setValueSilently(false);
        costItemSaveLevelRender_->displayObject()->setActive(false);
    } else {
        setProtectItem();
    }
    fields->costPanel->setActive(true);
    fields->btnStrengthen->setActive(true);
    fields->btnDisabledStrengthen->setActive(false);
}

/// Offers the first protect item of the row that the bag holds enough of, or else the first one.
void EquipStrengthenPanel::setProtectItem() {
    // Cleared before the early returns, so that leaving through one of them keeps no item from an
    // earlier step.
    protectedItemId_ = 0;
    fields->checkBoxAutoBuyCostItem->setValueSilently(false);
    const Ref<ItemInfo> piece = ItemLogic::instance->wornAt(currentPartPosition_);
    const Ref<Row> next = piece ? EquipUtils::GetEquipStrengthenData(piece->strengthen() + 1) : nullptr;
    if (!next) return;
    // The list is rebuilt from the columns protectitem1, protectitem2 and so on, in the row's
    // order of preference.
    protectedItemList_.clear();
    for (int n = 1; n <= MAX_SAVE_LEVEL_ITEMS; ++n) {
        protectedItemList_.push_back(MyJson::GetInt(next, formatText("protectitem{0}", n)));
    }
    const int need = MyJson::GetInt(next, "protectnum");
    int chosen = protectedItemList_.front();
    uint32_t count = ItemLogic::instance->CheckItemCountInPackage(chosen);
    canSelectSaveLevel_ = false;
    // If 2 are needed and the bag holds 1 of the first item and 5 of the second, the second is
    // chosen with a count of 5. If it holds 1 and 0, the first stays on show with its count of 1
    // and the box cannot be used.
    for (const int candidate : protectedItemList_) {
        // A zero ends the list, so items after it are not considered.
        if (candidate == 0) break;
        const uint32_t held = ItemLogic::instance->CheckItemCountInPackage(candidate);
        // The need is raised to at least 0 before the cast, since a negative number would turn
        // into a huge unsigned one that no bag could meet. A need of 0 accepts the first item even
        // when none is held.
        if (held >= static_cast<uint32_t>(std::max(need, 0))) {
            canSelectSaveLevel_ = true;
            chosen = candidate;
            count = held;
            break;
        }
    }
    // The tick is taken away only when no item suffices; otherwise the player's choice survives
    // the recount.
    if (!canSelectSaveLevel_) fields->checkBoxUseItemLevelProtect->setValueSilently(false);
    // The chosen number can be 0 or unknown to the item table. No protect item is then drawn or
    // remembered.
    if (!ItemUtils::GetItemData(chosen)) return;
    protectedItemId_ = chosen;
    updateItemRender(*costItemSaveLevelRender_, chosen, count, need);
    costItemSaveLevelRender_->displayObject()->setActive(true);
    fields->checkBoxAutoBuyCostItem->node()->setActive(false);
    fields->checkBoxUseItemLevelProtect->node()->setActive(true);
    fields->costItemLevelSave->parent()->setActive(true);
}

void EquipStrengthenPanel::onSelectLevelSave() {
    // canSelectSaveLevel_ is the result of the last count in setProtectItem. When it is false the
    // player gets a message and the tick is taken back.
    if (canSelectSaveLevel_) return;
    MessageLogic::ShowErrorMessage(EquipString::LACK_OF_SAVE_LEVEL_ITEM);
    fields->checkBoxUseItemLevelProtect->setValueSilently(false);
}

void EquipStrengthenPanel::onStrengthen() {
    // The piece comes from the drawn cell, so the request concerns what the player sees. For an
    // empty slot the record holds no piece and the tap does nothing.
    const Ref<ItemInfo> piece = selectEquipRender_ ? selectEquipRender_->data.info : nullptr;
    if (!piece) return;
    const int64_t cap = strengthenCap(*piece);
    // The cap is checked again at the tap, as the button was enabled by an earlier drawing. The
    // message names the present colour and its cap, whereas the page's own text names the next
    // colour.
    if (piece->strengthen() >= cap) {
        const size_t colour = std::min<size_t>(piece->color(), EquipString::STRENGTH_COLOR.size() - 1);
        return MessageLogic::ShowErrorMessage(
            formatText(EquipString::STRENGTH_COLOR_LEVEL, EquipString::STRENGTH_COLOR[colour], cap));
    }
    // An id of 0 stands for no protection, so an unticked box sends 0 even while an item is on
    // show.
    const bool protect = fields->checkBoxUseItemLevelProtect->value();
    ItemLogic::instance->Strengthen(piece, fields->checkBoxAutoBuyCostItem->value(),
                                    protect ? static_cast<uint64_t>(protectedItemId_) : 0);
}

void EquipStrengthenPanel::OnStrengthnReceive(int result, uint64_t /*equipID*/, int /*level*/, int levelsLost) {
    // The answer may arrive after the page was closed, when there is nothing to play the effect
    // over.
    if (!isOpened) return;
    if (result == 1) {
        if (const Ref<EquipDialog> dialog = EquipDialog::existing()) dialog->PlaySuccessEffect(fields->item);
        return;
    }
    // The former failure effect is released first, so the page holds one at most. A loss of 0
    // levels plays the plain failure and a loss of 1 or more the one with the downgrade.
    Effect::Release(effect_);
    effect_ = playEffectOver(fields->item, levelsLost < 1 ? FAILED_EFFECT : FAILED_AND_DOWNGRADE_EFFECT);
}

}  // namespace jade
