/*
 * Shows the first recharge's gift and lets the player recharge for it or claim it. onUIReady does
 * the work that lasts as long as the widgets: it picks the weapon for the hero's profession and
 * fills the reward cells. onOpened does the work of each opening: the hero and weapon models, the
 * button and the backgrounds. The state behind the button comes from RechargeLogic and is read
 * afresh both when the button is drawn and when it is clicked. Models are given back on closing,
 * the reward cells on disposal.
 */
#include "meta/recharge/first_charge_dialog.h"

#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "meta/recharge/award_cells.h"
#include "meta/recharge/first_charge_strings.h"
#include "meta/recharge/first_charge_tips.h"
#include "meta/recharge/first_charge_weapon.h"
#include "meta/recharge/recharge_logic.h"
#include "ui/controls/render_data.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/button.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr float AWARD_CELL_SCALE = 0.8f;
/// The dialog's weapon by profession: its turn, and its size.
constexpr std::array WEAPON_ROTATIONS{Vec3(0, 180, 60), Vec3(0, 180, -32), Vec3(-30, 90, 0), Vec3(0, 180, -120)};
// Applied at index 2 only, where the weapon's scale becomes 1.25 * 1.2 = 1.5.
constexpr float SWORD_SCALE_FACTOR = 1.2f;
constexpr auto TEXTURE_FOLDER = "firstCharge/";

}  // namespace

void FirstChargeDialog::init() {
    DialogBase::init();
    isNeedAtlas = true;
    disposesOnClose = true;
}

void FirstChargeDialog::onUIReady() {
    const uint32_t profession = GameMain::playerInfo->profession;
    // Has to come before fillAwardCells, which reads slot 0; until this line the slot holds 0.
    ItemIds[0] = FirstChargeWeapon::FIRSTCHARFE_WEAPON_ID[FirstChargeWeapon::indexOf(profession)];
    awardItemList_ = AwardCells::replace(fields->itemArray, AWARD_CELL_SCALE);
    fillAwardCells();
    fields->btnClose->onClick.connect(this, &FirstChargeDialog::closeAll);
    fields->btnGetAward->onClick.connect(this, &FirstChargeDialog::onGetAward);
}

void FirstChargeDialog::fillAwardCells() {
    // Names, descriptions, item ids, amounts and cells are read at the same index, so a reward is
    // changed in all of these lists together.
    for (size_t i = 0; i < ITEM_COUNT; ++i) {
        fields->ItemNames[i]->setText(FirstChargeStrings::NameText[i]);
        fields->Descriptions[i]->setText(FirstChargeStrings::DescriptionsText[i]);
        RenderData data = ItemRender::awardOf(ItemIds[i], ITEM_AMOUNT[i]);
        // The attributes go on the weapon's slot alone, and only if its data carries an item info.
        // They must be set before the data is moved into the cell.
        if (i == 0 && data.info) data.info->customRandomStr = {WEAPON_RANDOM_ATTRIBUTES};
        awardItemList_[i]->setData(std::move(data));
    }
}

void FirstChargeDialog::onOpened() {
    showModel();
    setMainButton();
    showTexture(*fields->downBg, fmt::format("{}sc_bgwz", TEXTURE_FOLDER));
    showTexture(*fields->imgPiaoDai, fmt::format("{}piaodai", TEXTURE_FOLDER));
    RechargeLogic::instance->TryRomoveFirstChargeMainIconRemind();
    FirstChargeTips::TryClose();
}

void FirstChargeDialog::showModel() {
    const PlayerInfo& hero = *GameMain::playerInfo;
    // The same index picks the hero's root, the weapon's root and the weapon's rotation.
    // Profession 3 gives index 2, hence yhRoleClothRoot and YhWeaponRoot.
    const size_t index = FirstChargeWeapon::indexOf(hero.profession);
    const Ref<RolePlayer> model = RolePlayer::Request();
    model->profession = hero.profession;
    model->sex = hero.sex;
    // Suit and fashion are the gift's fixed ones, so the preview shows the hero dressed in them
    // and not in what is worn now.
    model->suit = FIRSTCHARGE_SUIT_ID;
    model->fashionDressTypeID = FIRSTCHARGE_FASHIONDRESS_TYPEID;
    playerModel_.show(model, fields->roleClothRoots[index],
                      {.scale = FIRSTCHARGE_PLAYERMODEL_SCALE, .rotation = CoreUI::UI_ROTATION.y});

    // The holder outlives a closing and is reused; its show takes a new weapon from the pool.
    if (!weapon_) weapon_ = make<FirstChargeWeapon>();
    const float scale = index == 2 ? FIRSTCHARGE_WEAPON_SCALE * SWORD_SCALE_FACTOR : FIRSTCHARGE_WEAPON_SCALE;
    weapon_->show(hero.profession, fields->weaponRoots[index], {.rotation = WEAPON_ROTATIONS[index], .scale = scale},
                  true);
}

void FirstChargeDialog::setMainButton() {
    // State 0 asks for a recharge and state 1 offers the claim. Any other value, 2 included, shows
    // the claimed sprite and disables the button.
    const int64_t state = RechargeLogic::instance->FirstChargeType();
    const char* sprite = state == FIRSTCHARGE_TYPE_CANNOT ? FirstChargeStrings::PLEASE_FIRSTCHARGE
                         : state == FIRSTCHARGE_TYPE_CAN  ? FirstChargeStrings::GAIN_AWARD
                                                          : FirstChargeStrings::HAVEED_GAIN_AWARD;
    fields->imgBtnLabel->setSpriteName(sprite);
    fields->btnGetAward->setInteractable(state == FIRSTCHARGE_TYPE_CANNOT || state == FIRSTCHARGE_TYPE_CAN);
}

void FirstChargeDialog::onGetAward() {
    const int64_t state = RechargeLogic::instance->FirstChargeType();
    // Nothing can be claimed yet, so the click leads to the recharge shop instead.
    if (state == FIRSTCHARGE_TYPE_CANNOT) return DialogUtils::OpenDialog(GameFunID::SHOP_RECHARGE, {}, true);
    if (state == FIRSTCHARGE_TYPE_CAN) {
        RechargeLogic::instance->GainFirstRecharge();
        setMainButton();
        return closeAll();
    }
    // Reached when the state is neither 0 nor 1 at the click; the button is redrawn to match it.
    setMainButton();
}

void FirstChargeDialog::onClosed() {
    playerModel_.release();
    if (weapon_) weapon_->release();
}

void FirstChargeDialog::onDisposed() {
    // Releases the models as onClosed does. The weapon's release leaves its pointers null, so a
    // second call finds nothing left to give back.
    playerModel_.release();
    if (weapon_) weapon_->release();
    AwardCells::release(awardItemList_);
}

}  // namespace jade
