/*
 * Shows the addition of one equipment slot and sends the requests that raise it, paid with
 * essence. SetSelectEquipPosition is the centre: it reads the worn piece and the slot's level,
 * picks one of the page's states and stores the price that onClickAdd later checks. Clicks just
 * send requests through ItemLogic, and the answer arrives in OnAddReceive, which plays an effect
 * and, on success, announces the change. The cell must exist before a slot is chosen, so opening
 * requests it first.
 */
#include "items/forge/equip_super_addition_panel.h"

#include "assets/data/my_json.h"
#include "core/constants/property_utils.h"
#include "core/events/common_event.h"
#include "hud/menus/module_discription_tips.h"
#include "items/equip/equip_part_logic.h"
#include "items/equip/equip_string.h"
#include "items/equip/equip_utils.h"
#include "items/forge/equip_dialog.h"
#include "items/forge/forge_support.h"
#include "items/logic/item_logic.h"
#include "items/slot/item_render_fields.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "social/messages/message_logic.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tweener.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr Vec2 CORNER{1084, -110};
constexpr int EXCLUSION_MASK = 9;
constexpr Vec2 CELL_PLACE{350, -213};
constexpr float CELL_SCALE = 0.94f;
/// The resource id under which the item sources list essence.
constexpr int ESSENCE = 9;
constexpr int FORGE_GUIDE = 3;
constexpr int HOTSPOT_LAYER = 5;
constexpr auto ADD_HOTSPOT = "equip_btn_addition";

constexpr auto LEVEL_LABEL = EquipString::DLG_EQUIP_FORGE_STRINGS[45];
constexpr auto LEVEL_NAME = EquipString::EQUIP_FORGE_TAB_STRINGS[0];
constexpr auto AT_CAP = EquipString::DLG_EQUIP_FORGE_STRINGS_NEW[40];
constexpr auto DESCRIPTION = EquipString::DLG_EQUIP_FORGE_STRINGS_NEW[44];
constexpr auto GAIN = "{0}";

// The addition table is read through the column that belongs to the slot's own property, for the
// present level and the next alike.
std::string_view attributeColumn(uint32_t slot) {
    return EquipUtils::GetItemPropertyNameByEquipPosition(slot);
}

void askForEssence() {
    GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, ESSENCE);
}

bool isForgeGuideRunning() {
    const Ref<Row> guide = GuideLogic::curGuide();
    // The guide is tested first, because there may be no current one to read a type from.
    return guide && MyJson::GetInt(guide, "type") == FORGE_GUIDE;
}

}  // namespace

void EquipSuperAdditionPanel::init() {
    flag1 = EXCLUSION_MASK;
}

void EquipSuperAdditionPanel::onUIReady() {
    showForgeTextures(*displayObject);
    requestItemRender();
    PointerListener::of(fields->btnAdd)->onClick.connect(this, &EquipSuperAdditionPanel::onClickAdd);
    PointerListener::of(fields->btnAddAll)->onClick.connect(this, &EquipSuperAdditionPanel::onClickAddAll);
    PointerListener::of(fields->btnDisabledAddAll)
        ->onClick.connect(this, &EquipSuperAdditionPanel::onClickDisabledAddAll);
    // Whether the forge guide runs is read once, at this registration, and passed along as the
    // last argument.
    HotspotMgr::Instance().RegisterHotspot(ADD_HOTSPOT, GuideStrings::EQUIP_EXTRANCTION_STEP_5, nullptr,
                                           GuideConst::POS_ADDITION_EQUIP_BTN, HOTSPOT_LAYER,
                                           GuideConst::DIR_TYPE_BOTTOM_R, isForgeGuideRunning());
}

void EquipSuperAdditionPanel::requestItemRender() {
    // Called both when the UI is ready and at each opening, since onClosed gives the cell back;
    // the test keeps a cell that is already there.
    if (itemRender_) return;
    itemRender_ = ItemRender::Request();
    itemRender_->setData({.isOnlyTips = true});
    itemRender_->fields()->icon->node()->setActive(false);
    itemRender_->SetParent(displayObject);
    itemRender_->SetPosition(CELL_PLACE.x, CELL_PLACE.y);
    itemRender_->SetScale(CELL_SCALE);
}

void EquipSuperAdditionPanel::onOpened() {
    requestItemRender();
    showPageFire(fields->bgUvEffect);
    // Comes after requestItemRender, because choosing a slot writes to the cell at once. Without a
    // slot in data the page keeps what it showed.
    if (const auto slot = slotIn(data)) SetSelectEquipPosition(*slot);
    // The hero fights on behind the window: 一键追加 comes at its level, reached there.
    listenWhileOpen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, [this] {
        // showDisabled turns btnAdd off, so for an empty or fully raised slot a level gained
        // meanwhile leaves the grey buttons alone.
        if (fields->btnAdd->activeSelf()) showAddAll();
    });
}

void EquipSuperAdditionPanel::delaySetPosition() {
    setPosition(CORNER.x, CORNER.y);
}

void EquipSuperAdditionPanel::onClosed() {
    releaseCell(itemRender_);
}

void EquipSuperAdditionPanel::OpenDiscriptionTips() {
    ModuleDiscriptionTips::Show(DESCRIPTION, "提示");
}

// Draws one of four states: no piece, a slot past the limit, the highest level, or an addition
// that can be made.
void EquipSuperAdditionPanel::SetSelectEquipPosition(uint32_t slot) {
    currentPlacePosition_ = slot;
    const Ref<ItemInfo> piece = ItemLogic::instance->wornAt(slot);
    // Everything optional is hidden first, since the branches below mostly switch on what they
    // need; a part left from the slot shown before would otherwise stay.
    setActive({fields->upgrateFullPanel, fields->labelNoneEquipPrompt, fields->propertyRender1->node(),
               fields->propertyRender2->node(), fields->addBtnPanel, fields->costPanel},
              false);
    fields->unselectItemMark->setActive(true);
    fields->txtEquipPlaceName->setText(EquipString::positionName(slot));
    const auto showDisabled = [this] {
        fields->btnDisabledAdd->setActive(true);
        fields->btnDisabledAddAll->setActive(true);
        fields->btnAdd->setActive(false);
        fields->btnAddAll->setActive(false);
        fields->addBtnPanel->setActive(true);
    };
    if (!piece) {
        itemRender_->setData({.isOnlyTips = true});
        fields->labelNoneEquipPrompt->setActive(true);
        return showDisabled();
    }
    itemRender_->setData({.id = piece->itemTypeId(), .info = piece, .isOnlyTips = true});
    fields->propertyRender1->node()->setActive(true);
    fields->propertyRender2->node()->setActive(true);
    PropertyRender& attributeLine = *fields->propertyRender2;
    attributeLine.SetAttrName(PropertyUtils::property(EquipUtils::GetItemPropertyTypeByEquipPosition(slot)));
    // Slots from SLOT_LIMIT up are not looked up in the part data; they show the piece and the
    // attribute name, with no price and no buttons.
    if (slot >= EquipPartLogic::SLOT_LIMIT) return;

    const uint32_t level = EquipPartLogic::instance->equipPart(slot).addition;
    itemRender_->fields()->txtAmount->setText(formatText(LEVEL_LABEL, level));
    const Ref<Row> current = EquipUtils::GetEquipPropertyAddData(level);
    // A level that has no row in the table counts as a bonus of 0.
    attributeLine.SetAttrValue(current ? MyJson::GetString(current, attributeColumn(slot)) : "0");
    PropertyRender& levelLine = *fields->propertyRender1;
    levelLine.SetAttrName(LEVEL_NAME);
    levelLine.SetAttrValue(toText(level));

    // A missing row for the next level marks the top: if the rows end at 20, a slot at 20 finds no
    // row 21 and shows the full notice with grey buttons.
    const Ref<Row> next = EquipUtils::GetEquipPropertyAddData(level + 1);
    if (!next) {
        fields->propertyRender1->node()->setActive(false);
        fields->propertyRender2->node()->setActive(false);
        fields->upgrateFullPanel->setActive(true);
        fields->unselectItemMark->setActive(false);
        return showDisabled();
    }
    fields->costPanel->setActive(true);
    levelLine.SetAddAttrValue(level + 1, GAIN);
    // Both lines get the next level's own figure and not the difference: at level 4 the level line
    // receives 5.
    attributeLine.SetAddAttrValue(MyJson::GetUInt(next, attributeColumn(slot)), GAIN);
    costCount_ = MyJson::GetInt(next, "neednum");
    // Having exactly the price is enough: at a cost of 200, 150 spirit is drawn in red and 200 in
    // green. onClickAdd makes the same comparison.
    fields->txtCostNum->setText(colored(ItemLogic::instance->spirit < costCount_ ? "FF0000" : "00FF00", costCount_));
    fields->btnDisabledAdd->setActive(false);
    fields->btnAdd->setActive(true);
    showAddAll();
    fields->addBtnPanel->setActive(true);
    fields->unselectItemMark->setActive(false);
}

void EquipSuperAdditionPanel::onClickAdd() {
    ItemLogic& items = *ItemLogic::instance;
    if (items.spirit < costCount_) return askForEssence();
    // The piece comes from the cell, so an empty cell sends no request.
    if (const Ref<ItemInfo> piece = itemRender_->data.info) {
        items.isNeedShowAddtionErrorMessage = true;
        items.Add(piece->position);
    }
    // The guide step ends with the click and does not wait for the server's answer. A click that
    // lacks essence has returned above, so the step stays open.
    if (isForgeGuideRunning()) GuideLogic::FinishStep(ADD_HOTSPOT, true, true);
}

/// Raises every slot that stands at the lowest level of those that can still rise.
void EquipSuperAdditionPanel::onClickAddAll() {
    ItemLogic& items = *ItemLogic::instance;
    if (items.wornBy().empty()) return;
    std::optional<uint32_t> lowest;
    for (const uint32_t slot : ItemLogic::EQUIPPART_INDEX) {
        const Ref<ItemInfo> piece = items.wornAt(slot);
        const uint32_t level = EquipPartLogic::instance->equipPart(slot).addition;
        // Pieces at their own cap are left out, so they can't hold the minimum down. With levels
        // 2, 3 and 5, where the first is capped at 2, the lowest is 3. value_or lets the first
        // piece found set the start.
        if (piece && level < ItemLogic::levelCap(*piece, "amax")) lowest = std::min(lowest.value_or(level), level);
    }
    // No candidate means that each worn piece found in these slots is at its cap.
    if (!lowest) return MessageLogic::ShowErrorMessage(AT_CAP);
    items.isNeedShowAddtionErrorMessage = true;
    for (const uint32_t slot : ItemLogic::EQUIPPART_INDEX) {
        if (EquipPartLogic::instance->equipPart(slot).addition != *lowest) continue;
        const int need = MyJson::GetInt(EquipUtils::GetEquipPropertyAddData(*lowest + 1), "neednum");
        // A shortage ends the loop, while the requests already made for earlier slots stand.
        if (items.spirit < need) return askForEssence();
        items.Add(slot);
    }
}

void EquipSuperAdditionPanel::showAddAll() {
    const bool mayAddAll = GameMain::playerInfo->level() >= EquipConst::ADD_ALL_LEVEL;
    fields->btnDisabledAddAll->setActive(!mayAddAll);
    fields->btnAddAll->setActive(mayAddAll);
}

void EquipSuperAdditionPanel::onClickDisabledAddAll() {
    // The grey button is also shown for an empty or fully raised slot, so the message about the
    // level appears just when the level is the reason.
    if (GameMain::playerInfo->level() < EquipConst::ADD_ALL_LEVEL) {
        MessageLogic::ShowErrorMessage(EquipConst::ADD_ALL_LEVEL_LIMITE_TIPS);
    }
}

void EquipSuperAdditionPanel::OnAddReceive(int result) {
    if (result == 1) {
        const Ref<EquipDialog> dialog = EquipDialog::existing();
        // The effect needs both the cell and an existing dialog, while the change is announced in
        // either case.
        if (itemRender_ && dialog) dialog->PlaySuccessEffect(itemRender_->displayObject());
        GameMain::evtMgr->dispatch(EquipForgeEvent::EVT_ADDITION_CHANGE);
        return;
    }
    Sprite& failure = *fields->failedEffect;
    failure.node()->setActive(true);
    // Alpha and tween are both set back, so that a second failure plays from the start.
    failure.setAlpha(1);
    if (const Ref<Tweener> tween = failure.node()->get<Tweener>()) {
        tween->resetToBeginning();
        tween->playForward();
    }
}

}  // namespace jade
