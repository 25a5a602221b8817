/*
 * Shows the hero's model, the fight power and a cell for each equipment slot, and passes the
 * chosen slot to a callback. Opening builds the cells, loads the model and applies the forge type,
 * which refills the cells, switches the buttons and then labels the slots. Toggles joined in a tab
 * bar hold the selection. The cells, the model and the digits are borrowed from pools, so closing
 * must strip what was added to the cells and stop the timers before it gives the digits back.
 */
#include "items/forge/equip_player_panel.h"

#include "assets/data/profession.h"
#include "core/text/text.h"
#include "items/equip/equip_part_logic.h"
#include "items/forge/equip_dialog.h"
#include "items/forge/forge_support.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render_fields.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "ui/controls/roll_number_panel.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/toggle.h"
#include "widgets/input/pointer_listener.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/hero/player_looks.h"

namespace jade {
namespace {

constexpr Vec2 CORNER{180, -100};
constexpr int EXCLUSION_MASK = 1;
constexpr uint32_t FIRST_SELECTED = ItemLogic::ITEMPOSITION_WEAPON;
constexpr int FIGHT_POWER_DELAY_MS = 500;
constexpr int CENTRE_DELAY_MS = 200;
constexpr float FIRST_ROLL_SECONDS = 0.3f;
/// On top of the profession's scale.
constexpr float MODEL_ZOOM = 1.3f;
constexpr float MODEL_FACING = 155;

constexpr auto LIT_PLACE_MARK = "equip_place_mark_light{0}";
constexpr auto PLACE_BACKGROUND = "bag-frame-zhuangbei bg";

}  // namespace

Ref<EquipPlayerPanel> EquipPlayerPanel::opened() {
    return UIMgr::GetOpenedUI<EquipPlayerPanel>(GameFunID::EQUIP_PLAYER);
}

void EquipPlayerPanel::init() {
    flag1 = EXCLUSION_MASK;
    isNeedDelayOpen = false;
    disposesOnClose = true;
}

void EquipPlayerPanel::onUIReady() {
    // The dialog is looked up at the tap instead of being captured, so a tap without a dialog does
    // nothing and no stale one is kept.
    const auto tipButton = [this](const Ref<Node>& button, auto open) {
        PointerListener::of(button)->onClick.connect(this, [open] {
            if (const Ref<EquipDialog> dialog = EquipDialog::existing()) open(*dialog);
        });
    };
    tipButton(fields->btnBlessSuit, [](EquipDialog& dialog) { dialog.OpenSuitTips(FORGE_TYPE::BLESS); });
    tipButton(fields->btnStrengthSuit, [](EquipDialog& dialog) { dialog.OpenSuitTips(FORGE_TYPE::STRENGTHEN); });
    tipButton(fields->btnStrengthGodStone,
              [](EquipDialog& dialog) { dialog.OpenGodStoneTips(FORGE_TYPE::STRENGTHEN); });
    tipButton(fields->btnAddSuit, [](EquipDialog& dialog) { dialog.OpenSuitTips(FORGE_TYPE::SUPER_ADDITION); });
    tipButton(fields->btnGodStoneAdd, [](EquipDialog& dialog) { dialog.OpenGodStoneTips(FORGE_TYPE::SUPER_ADDITION); });
}

void EquipPlayerPanel::onOpened() {
    setPosition(CORNER.x, CORNER.y);
    // Without data the type keeps its initial value, SUPER_ADDITION.
    if (!data.isNull()) willOpenType_ = static_cast<FORGE_TYPE>(data.as<int>());
    // The cells come first, because SetCurrentForgeType returns at once while there is no tab bar.
    buildCells();
    showModel();
    SetCurrentForgeType(willOpenType_, true);
    SetEquipSuitAndGodStoneNum();
    onCheckGodStoneRedPoint();
    // The digits must be requested before showFightPower, which uses them without a test.
    fightPowerRender_ = RollNumberPanel::Request(fields->fightPower, "fp_");
    showFightPower(FIRST_ROLL_SECONDS);
    GameMain::playerInfo->AddListener(AttribEvent::ATTRIB_CHANGED, whileOpen(&EquipPlayerPanel::onAttribChanged));
}

void EquipPlayerPanel::delaySetPosition() {
    if (playerModel_) {
        // The model's place is calculated from roleRoot's position through the camera, so it has
        // to be worked out again once the panel has been placed.
        playerModel_->setPosition(GetCamera3DPosition(playerModel_->position(), fields->roleRoot->position()));
    }
}

void EquipPlayerPanel::onClosed() {
    releaseCells();
    // Both timers call back into code that uses fightPowerRender_, so they are cleared before it
    // is released and set to null.
    updateTimer_.clear();
    centreTimer_.clear();
    if (fightPowerRender_) RollNumberPanel::Release(std::exchange(fightPowerRender_, nullptr));
    releaseModel();
    onSelectEquipPositionCallBack.reset();
}

void EquipPlayerPanel::buildCells() {
    // The tab bar doubles as the sign that the cells exist. A second call would otherwise
    // overwrite the borrowed cells without returning them. releaseCells sets it back to null.
    if (tabbar_) return;
    tabbar_ = make<Tabbar>();
    for (const uint32_t slot : ItemLogic::EQUIPPART_INDEX) {
        const Ref<Node> place = fields->equipListContainer->at(fmt::format("ItemRender{}", slot));
        // The arrays are indexed by slot number, and entries for numbers outside EQUIPPART_INDEX
        // stay null, which is why the loops over them test for null.
        const Ref<ItemRender> cell = equips_[slot] = ItemRender::Request();
        // The pooled object's own name is kept so that releaseCells can restore it.
        pooledNames_[slot] = cell->displayObject()->name();
        // Named after the slot, so that it can be found.
        cell->displayObject()->setName(fmt::format("slot{}", slot));
        // The cell becomes a sibling of its place, so the place's local position and scale can be
        // used unchanged. The place is then hidden, as the cell stands in for it.
        cell->SetParent(place->parent());
        const Vec3 at = place->localPosition();
        cell->SetPosition(at.x, at.y);
        cell->SetScale(place->localScale().x);
        cell->clickHandler = {this, [this, slot](const Ref<ItemRender>&) { return onClickCell(slot); }};
        // The toggle is added to a pooled object, so it has to be destroyed before that object
        // goes back.
        const Ref<Toggle> toggle = toggles_[slot] = cell->displayObject()->add<Toggle>();
        if (const Ref<Node> frame = cell->fields()->imgSelected) toggle->addMark(frame->get<Widget>());
        toggle->setStartsActive(slot == FIRST_SELECTED);
        tabbar_->AddTab(toggle);
        place->setActive(false);
    }
}

void EquipPlayerPanel::releaseCells() {
    // The tab bar is disposed while its toggles still exist. The toggles are then destroyed at
    // once, so that no cell returns to the pool with one attached.
    if (tabbar_) std::exchange(tabbar_, nullptr)->Dispose();
    for (Ref<Toggle>& toggle : toggles_) {
        if (toggle) std::exchange(toggle, nullptr)->destroyNow();
    }
    for (size_t slot = 0; slot < CELL_COUNT; ++slot) {
        Ref<ItemRender>& cell = equips_[slot];
        if (!cell) continue;
        // The handler captures this panel and must not stay on a cell that someone else may borrow
        // next.
        cell->clickHandler.reset();
        cell->setSelected(false);
        cell->displayObject()->setName(pooledNames_[slot]);
        ItemRender::Release(std::exchange(cell, nullptr));
    }
}

bool EquipPlayerPanel::onClickCell(uint32_t slot) {
    const Ref<Toggle> toggle = toggleAt(slot);
    if (!toggle) return false;
    // UnselectEquip leaves this flag true on the toggles it turns off, so it is put back before
    // the slot is chosen.
    toggle->optionCanBeNone = false;
    toggle->setValue(true);
    onSelectEquipPositionCallBack(slot, true);
    return false;
}

Ref<ItemRender> EquipPlayerPanel::cellAt(uint32_t slot) const {
    return slot < CELL_COUNT ? equips_[slot] : nullptr;
}

Ref<Toggle> EquipPlayerPanel::toggleAt(uint32_t slot) const {
    return slot < CELL_COUNT ? toggles_[slot] : nullptr;
}

void EquipPlayerPanel::SetType(FORGE_TYPE type) {
    type_ = type;
    // Refresh returns early while the panel is closed, so in that case only the stored type
    // changes.
    Refresh();
}

void EquipPlayerPanel::Refresh() {
    if (!isOpened) return;
    onCheckGodStoneRedPoint();
    // The type equals the current one here, and only the true gets the call past the check for an
    // unchanged type.
    SetCurrentForgeType(type_, true);
    SetEquipSuitAndGodStoneNum();
}

void EquipPlayerPanel::SetCurrentForgeType(FORGE_TYPE type, bool isUpdate) {
    if ((type == type_ && !isUpdate) || !tabbar_) return;
    // Bless draws the places over the pieces, so leaving it needs a refill even without an update.
    // Going from BLESS to STRENGTHEN refills the cells, while going from STRENGTHEN to
    // SUPER_ADDITION without an update just changes labels, greying and tags.
    if (isUpdate || (type_ == FORGE_TYPE::BLESS && type != FORGE_TYPE::BLESS)) initEquipDatas();
    setActive({fields->btnAddSuit, fields->btnGodStoneAdd, fields->btnBlessSuit, fields->btnStrengthSuit,
               fields->btnStrengthGodStone, fields->btnEnchant},
              false);
    switch (type) {
        case FORGE_TYPE::SUPER_ADDITION:
            fields->btnAddSuit->setActive(true);
            fields->btnGodStoneAdd->setActive(true);
            break;
        // This returns before type_ is assigned, so the method leaves the stored type as it was.
        case FORGE_TYPE::EXTRACTION: return Close();
        case FORGE_TYPE::STRENGTHEN:
            fields->btnStrengthSuit->setActive(true);
            fields->btnStrengthGodStone->setActive(true);
            break;
        case FORGE_TYPE::BLESS:
            fields->btnBlessSuit->setActive(true);
            showEquipPlaceStyle();
            break;
        default: break;
    }
    // This has to follow the filling, because fillCells gives the cells new records, and the
    // piece, label and tag are written on top of them.
    setLevelInfo(type);
    // Stored last, as the tests above compare the new type with the former one.
    type_ = type;
}

void EquipPlayerPanel::SelectEquipByPosition(uint32_t slot) {
    const Ref<Toggle> toggle = toggleAt(slot);
    // A closed panel or a slot without a toggle is ignored, and the callback is not called either.
    if (!isOpened || !toggle) return;
    tabbar_->SetSelectedItem(toggle);
    onSelectEquipPositionCallBack(slot, true);
}

void EquipPlayerPanel::SetSelectState(uint32_t slot) {
    const Ref<Toggle> toggle = toggleAt(slot);
    if (!isOpened || !toggle) return;
    toggle->optionCanBeNone = false;
    toggle->setValue(true);
}

void EquipPlayerPanel::UnselectEquip() {
    if (!isOpened || !tabbar_) return;
    for (const Ref<Toggle>& toggle : toggles_) {
        if (!toggle || !toggle->value()) continue;
        // The flag is set first, so that the toggle may go off with no other one taking its place.
        toggle->optionCanBeNone = true;
        toggle->setValue(false);
    }
}

bool EquipPlayerPanel::CanUpgradeOfEquip(uint32_t slot) const {
    const Ref<ItemRender> cell = cellAt(slot);
    // This reads the tag as last drawn and does not work it out again, so the answer is as recent
    // as the last refresh. A slot without a cell gives false.
    return cell && cell->isShowUpTag();
}

void EquipPlayerPanel::showEquipPlaceStyle() {
    fillCells(true);
}

void EquipPlayerPanel::initEquipDatas() {
    fillCells(false);
}

void EquipPlayerPanel::fillCells(bool placeStyle) {
    // Without an entry for the hero's equipment the cells keep what they show.
    if (!ItemLogic::instance->equipedItem.contains(GameMain::heroId())) return;
    for (uint32_t slot = 0; slot < CELL_COUNT; ++slot) {
        const Ref<ItemRender> cell = equips_[slot];
        if (!cell) continue;
        const Ref<ItemInfo> piece = ItemLogic::instance->wornAt(slot);
        // For an empty slot or the place style the record carries the slot number but no item.
        RenderData record{.isOnlyTips = true, .equipPlaceIndex = slot};
        if (piece && !placeStyle) {
            record.id = piece->itemTypeId();
            record.info = piece;
        }
        // The record is set before the lit mark and the background, which are painted over what it
        // draws.
        cell->setData(std::move(record));
        // The bless belongs to the slot, so its page shows the lit place rather than the piece.
        if (piece && placeStyle) {
            const ItemRenderFields& parts = *cell->fields();
            if (parts.iconEquipPlaceMark) {
                parts.iconEquipPlaceMark->setSpriteName(formatText(LIT_PLACE_MARK, slot));
                parts.iconEquipPlaceMark->node()->setActive(true);
            }
            parts.imgBackground->setSpriteName(PLACE_BACKGROUND);
        }
        cell->setSelected(true);
    }
}

void EquipPlayerPanel::SetEquipSuitAndGodStoneNum() {
    const ItemLogic& items = *ItemLogic::instance;
    // All the counters are written whichever buttons are visible, so SetCurrentForgeType just has
    // to switch the buttons.
    fields->txtAddSuitLevel->setText(toText(ItemLogic::GetAddSuitlevel(items.GetEquipAddSuitLevel())));
    fields->txtGodStoneAddLevel->setText(toText(items.usedAdditionStoneNum));
    fields->txtStrengthSuit->setText(toText(ItemLogic::GetStrengthSuitlevel(items.GetEquipStrengthSuitLevel())));
    fields->txtBlessSuit->setText(toText(ItemLogic::GetBlessSuitlevel(items.GetEquipBlessSuitLevel())));
    fields->txtStrengthGodStone->setText(toText(items.usedStrengthStoneNum));
    fields->txtEnchantLevel->setText(toText(items.equipPropertyCount()));
}

void EquipPlayerPanel::onCheckGodStoneRedPoint() {
    const ItemLogic& items = *ItemLogic::instance;
    fields->imgGodStoneAddRedPoint->setActive(items.CheckGodStoneRedPoint(ItemLogic::GODSTONE_ADDITION_ITEMID));
    fields->imgStrengthGodStoneRedPoint->setActive(items.CheckGodStoneRedPoint(ItemLogic::GODSTONE_STRENGTH_ITEMID));
}

void EquipPlayerPanel::showModel() {
    // Returning the former model first lets this be called again without losing a borrowed one.
    releaseModel();
    playerModel_ = RolePlayer::Request();
    RolePlayer& model = *playerModel_;
    model.isUI = true;
    model.profession = GameMain::playerInfo->profession;
    model.sex = GameMain::playerInfo->sex;
    model.suit = PlayerLooks::GetPlayerClothRID(GameMain::playerInfo->id);
    model.fashionDressTypeID = FashionDressLogic::wornDressID();
    model.setScale(Profession::MODEL_SCALE(model.profession) * MODEL_ZOOM);
    model.setRotationY(MODEL_FACING);
    model.doLoad();
    model.setActive(true);
    model.setPosition(GetCamera3DPosition(model.position(), fields->roleRoot->position()));
    model.ChangeWeapon(PlayerLooks::GetPlayerWeaponRID(GameMain::playerInfo->id));
    // The wing is read from the hero in the world, who may be absent; the model is then shown
    // without this change.
    if (GameMain::player) model.ChangeWing(GameMain::player->wingTypeID());
}

void EquipPlayerPanel::releaseModel() {
    if (playerModel_) RolePlayer::Release(std::exchange(playerModel_, nullptr));
}

void EquipPlayerPanel::onAttribChanged() {
    // One gain can change many attributes, so the first change starts the wait and later ones join
    // it. Changes at 0, 100 and 400 ms lead to one check at about 500 ms, which reads the newest
    // value.
    if (updateTimer_.pending()) return;
    const auto onUpdateTimer = [this] {
        // Many attribute changes leave the fight power alone, and then the digits are not touched.
        // Otherwise the new number appears with a duration of 0.
        if (GameMain::playerInfo->fightPower() != fightPowerRender_->currentNumber()) showFightPower(0);
    };
    updateTimer_.setTimeout({this, onUpdateTimer}, FIGHT_POWER_DELAY_MS);
}

void EquipPlayerPanel::showFightPower(float duration) {
    fightPowerRender_->Update(GameMain::playerInfo->fightPower(), duration);
    // A new number can have more or fewer digits, so every update is followed by centring.
    centreTimer_.setTimeout({this, &EquipPlayerPanel::centreFightPower}, CENTRE_DELAY_MS);
}

void EquipPlayerPanel::centreFightPower() {
    Widget& group = *fields->fightPowerGroup;
    // The group is as wide as the digits' offset plus the digits themselves. With an offset of 80,
    // digits 120 wide and a panel of 500, the group is 200 wide and stands at x 150.
    group.setWidth(static_cast<int>(fields->fightPower->localPosition().x) + fightPowerRender_->panelWidth());
    const Vec3 place = group.node()->localPosition();
    group.node()->setLocalPosition({static_cast<float>(width - group.width()) / 2, place.y, place.z});
}

}  // namespace jade
