/*
 * Lets the player pick a worn piece, previews it one equipment level higher with its price, and
 * hands it to ItemLogic for the change. The picker panel calls SetSelectEquipPosition, which
 * resets the view, checks the piece, fills the cells and only then enables the button; onUpgrade
 * takes over from there, and OnUpgradeLevelSuccess plays the effect and returns to the empty view.
 * The choice is not kept in a field of its own: chosen() reads it from the select cell, so that
 * cell's visibility is part of the state. changeInfo_ holds the price row that refreshCost reads
 * again when item counts change.
 */
#include "items/forge/equip_upgrade_level_panel.h"

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "core/constants/system_strings.h"
#include "hud/menus/module_discription_tips.h"
#include "hud/notices/notice_support.h"
#include "items/equip/equip_string.h"
#include "items/equip/equip_utils.h"
#include "items/forge/equip_player_panel.h"
#include "items/forge/forge_support.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render_fields.h"
#include "scene/effects/effect.h"
#include "social/messages/message_logic.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/texture_widget.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr Vec2 CORNER{1084, -110};
constexpr int EXCLUSION_MASK = 33;
constexpr auto LAYOUT = "equipUpgradeLevelPanel";
constexpr Vec2 CELL_PLACE{-50, 50};
constexpr float CELL_SCALE = 0.806f;
constexpr float EFFECT_SCALE = 1.3f;
constexpr auto ONLY_GOLDEN = EquipString::DLG_EQUIP_FORGE_STRINGS[22];
constexpr auto AT_TOP = EquipString::DLG_EQUIP_FORGE_STRINGS[24];
constexpr auto NO_DATA = EquipString::DLG_EQUIP_FORGE_STRINGS[15];
constexpr auto TOO_YOUNG = EquipString::DLG_EQUIP_FORGE_STRINGS[25];
constexpr auto DESCRIPTION = EquipString::DLG_EQUIP_FORGE_STRINGS_NEW[34];

// Looked up anew at each use instead of being kept, and the callers test for null, since the
// picker is a separate panel.
Ref<EquipPlayerPanel> picker() {
    return UIMgr::GetPanelByType<EquipPlayerPanel>(GameFunID::EQUIP_PLAYER);
}

// Takes a cell from ItemRender::Request, which the panel must give back with releaseCell; place
// and scale are set after the parent, as they are meant relative to the frame.
Ref<ItemRender> cellIn(const Ref<Node>& frame, RenderData record) {
    const Ref<ItemRender> cell = ItemRender::Request();
    cell->SetParent(frame);
    cell->SetPosition(CELL_PLACE.x, CELL_PLACE.y);
    cell->SetScale(CELL_SCALE);
    cell->setData(std::move(record));
    return cell;
}

}  // namespace

void EquipUpgradeLevelPanel::init() {
    flag1 = EXCLUSION_MASK;
}

// Prefers the layout named "equipUpgradeLevelPanel_new" when the resource table has it, else the
// plain name.
std::string EquipUpgradeLevelPanel::getUIResource() {
    const std::string renewed = fmt::format("{}_new", LAYOUT);
    return DBUtils::HasUIRes(renewed) ? renewed : LAYOUT;
}

void EquipUpgradeLevelPanel::onUIReady() {
    requestItemRenders();
    PointerListener::of(fields->btnUpgradeLevel)->onClick.connect(this, &EquipUpgradeLevelPanel::onUpgrade);
}

// Runs from onUIReady and again from onOpened. A cell is requested only while its reference is
// empty, so the second call adds none.
void EquipUpgradeLevelPanel::requestItemRenders() {
    const Ref<Node>& part = fields->upgradeLevelPart;
    if (!selectItemRender_) selectItemRender_ = cellIn(part->at("item1Bg"), {.isOnlyTips = true});
    if (!showItemRender_) showItemRender_ = cellIn(part->at("showItembg"), {.isOnlyTips = true});
    if (!costItem1_)
        costItem1_ = cellIn(part->at("item2Bg"), {.id = EquipConst::ITEM_UPGRADE_QUALITY_COST_ID, .isOnlyTips = true});
    if (!moneyItem_) moneyItem_ = cellIn(part->at("item3Bg"), {.id = ItemConst::SPECIAL_MONEY2, .isOnlyTips = true});
    // Hidden means not chosen: chosen() goes by this flag, so fresh cells must start inactive.
    selectItemRender_->displayObject()->setActive(false);
    showItemRender_->displayObject()->setActive(false);
}

void EquipUpgradeLevelPanel::onOpened() {
    if (const Ref<EquipPlayerPanel> worn = picker()) {
        worn->onSelectEquipPositionCallBack = {this, &EquipUpgradeLevelPanel::SetSelectEquipPosition};
        worn->SetType(FORGE_TYPE::UPGRADE_LEVEL);
        worn->UnselectEquip();
    }
    // Must come before clearSelectEquip, which reaches into the cells without testing them.
    requestItemRenders();
    clearSelectEquip();
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] { refreshCost(); });
    // The opening data may name a slot to preselect; without one, or without the picker, the panel
    // stays in its empty view.
    const auto slot = slotIn(data);
    const Ref<EquipPlayerPanel> worn = picker();
    if (!slot || !worn) return;
    worn->SetSelectState(*slot);
    SetSelectEquipPosition(*slot, true);
}

/// Counts the material again: auto fight goes on behind the window and picks it up.
void EquipUpgradeLevelPanel::refreshCost() {
    // Both tests are needed: showUnselectedView leaves changeInfo_ from the previous choice in
    // place, so a row alone does not prove that a piece is chosen.
    if (!changeInfo_ || !chosen()) return;
    const int material = MyJson::GetInt(changeInfo_, "constItem1");
    showCost(*costItem1_, material, nullptr, ItemLogic::instance->CheckItemCountInPackage(material),
             MyJson::GetInt(changeInfo_, "num1"));
}

void EquipUpgradeLevelPanel::delaySetPosition() {
    setPosition(CORNER.x, CORNER.y);
}

// The list holds pointers to the members, so releaseCell works on the panel's own references and
// not on copies.
void EquipUpgradeLevelPanel::onClosed() {
    for (Ref<ItemRender>* cell : {&selectItemRender_, &showItemRender_, &costItem1_, &moneyItem_}) releaseCell(*cell);
    Effect::Release(effect_);
}

void EquipUpgradeLevelPanel::OpenDiscriptionTips() {
    ModuleDiscriptionTips::Show(DESCRIPTION, SystemStrings::TITLE_TIPS);
}

void EquipUpgradeLevelPanel::SetPanelTexture(const std::string& name, const Ref<Texture>& texture) {
    for (const Ref<TextureWidget>& widget : displayObject->getAllInChildren<TextureWidget>()) {
        if (widget->textureName == name) widget->setMainTexture(texture);
    }
}

// Null before the cells exist and while the select cell is hidden; the cell's data alone is no
// proof, as hiding it does not clear the data.
Ref<ItemInfo> EquipUpgradeLevelPanel::chosen() const {
    return selectItemRender_ && selectItemRender_->displayObject()->activeSelf() ? selectItemRender_->data.info
                                                                                 : nullptr;
}

void EquipUpgradeLevelPanel::clearSelectEquip() {
    currentPlacePosition_ = 0;
    if (const Ref<EquipPlayerPanel> worn = picker()) worn->UnselectEquip();
    showUnselectedView();
}

// Resets only what is seen. The cost amount's node is hidden and the money text emptied, and
// SetSelectEquipPosition has to undo both for a valid piece.
void EquipUpgradeLevelPanel::showUnselectedView() {
    fields->btnUpgradeLevel->setActive(false);
    fields->btnDisabledUpgradeLevel->setActive(true);
    selectItemRender_->displayObject()->setActive(false);
    showItemRender_->displayObject()->setActive(false);
    costItem1_->fields()->txtAmount->node()->setActive(false);
    moneyItem_->fields()->txtAmount->setText("");
}

// The view is reset first, so each early return leaves the disabled button showing. The checks run
// in order and the first failure gives the message: colour, then level cap, then a missing item
// row for the next type.
void EquipUpgradeLevelPanel::SetSelectEquipPosition(uint32_t slot, bool isShowError) {
    // onClosed does not take the callback back from the picker, so a tap may still arrive while
    // this panel is closed.
    if (!isOpened) return;
    currentPlacePosition_ = slot;
    showUnselectedView();
    const Ref<ItemInfo> piece = ItemLogic::instance->wornAt(slot);
    if (!piece) return;
    std::string refusal;
    if (piece->color() <= ItemConst::EQUIP_COLOR_ORANGE) {
        refusal = ONLY_GOLDEN;
    } else if (piece->reqLevel() >= ItemLogic::EQUIP_MAX_LEVEL) {
        refusal = formatText(AT_TOP, ItemLogic::EQUIP_MAX_LEVEL);
    } else if (!ItemUtils::GetItemData(ItemLogic::GetEquipLevelChangeId(piece->itemTypeId()))) {
        refusal = NO_DATA;
    }
    // The picker loses its mark even when the refusal is silent; isShowError decides only about
    // the message.
    if (!refusal.empty()) {
        if (const Ref<EquipPlayerPanel> worn = picker()) worn->UnselectEquip();
        if (isShowError) MessageLogic::ShowErrorMessage(refusal);
        return;
    }
    // A separate item built for show: the next type id is set last, after copy, so the preview
    // ends with that type.
    const Ref<ItemInfo> preview = ItemInfo::FromTypeID(piece->itemTypeId());
    preview->copy(*piece);
    preview->setItemTypeId(ItemLogic::GetEquipLevelChangeId(piece->itemTypeId()));
    // Has to precede refreshCost below, which gives up while chosen() is null.
    showCost(*selectItemRender_, piece->itemTypeId(), piece, 0, 0);
    showCost(*showItemRender_, preview->itemTypeId(), preview, 0, 0);
    // The row is keyed by the piece's present colour and level. Without a row the method ends
    // before the buttons are switched, so the upgrade stays disabled.
    changeInfo_ = EquipUtils::GetEquipUpgradeData(ItemLogic::GetChangeColorId(piece->color(), piece->reqLevel()));
    if (!changeInfo_) return;
    showCost(*moneyItem_, ItemConst::SPECIAL_MONEY2, nullptr, 0, 0);
    moneyItem_->fields()->txtAmount->setText(moneyCost(MyJson::GetLong(changeInfo_, "costMoney")));
    refreshCost();
    costItem1_->fields()->txtAmount->node()->setActive(true);
    fields->btnDisabledUpgradeLevel->setActive(false);
    fields->btnUpgradeLevel->setActive(true);
}

void EquipUpgradeLevelPanel::onUpgrade() {
    const Ref<ItemInfo> piece = chosen();
    if (!piece) return;
    const Ref<Row> next = ItemUtils::GetItemData(ItemLogic::GetEquipLevelChangeId(piece->itemTypeId()));
    if (!next) return MessageLogic::ShowErrorMessage(NO_DATA);
    // The hero's level is tested on the click, not on selection, so a piece can be previewed
    // early. If the next type needs 80, a hero of 79 is refused and one of 80 passes.
    if (MyJson::GetInt(next, "reqlevel") > GameMain::playerInfo->level()) {
        return MessageLogic::ShowErrorMessage(TOO_YOUNG);
    }
    ItemLogic::instance->DoChange(piece, true);
}

void EquipUpgradeLevelPanel::OnUpgradeLevelSuccess() {
    onPlaySuccessEffect();
    clearSelectEquip();
    // Unselecting is repeated after Refresh, so the picker ends with no slot marked.
    if (const Ref<EquipPlayerPanel> worn = picker()) {
        worn->Refresh();
        worn->UnselectEquip();
    }
}

void EquipUpgradeLevelPanel::onPlaySuccessEffect() {
    // effect_ holds a single handle, so the previous effect is released before a second success
    // overwrites it.
    Effect::Release(effect_);
    effect_ = playEffectOver(fields->effectPos, SUCCESS_EFFECT, Vec3(EFFECT_SCALE));
}

}  // namespace jade
