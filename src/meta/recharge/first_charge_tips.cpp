/*
 * Offers the first recharge in a bubble placed at its icon on the main screen. Show decides
 * whether the bubble may appear and which kind it is, and every way of showing it ends in refresh.
 * That sets the texts, moves the bubble to the icon, and then puts up the fight power and the
 * weapon. Close gives the number panel and the weapon back, and the next refresh requests them
 * again. A tap on the background opens the dialog and closes the bubble.
 */
#include "meta/recharge/first_charge_tips.h"

#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/notify_logic.h"
#include "hud/panels/main_top_right_panel.h"
#include "hud/panels/module_icon_render.h"
#include "meta/recharge/first_charge_weapon.h"
#include "meta/recharge/recharge_logic.h"
#include "ui/controls/roll_number_panel.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/button.h"
#include "widgets/input/hit_area.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

/// The bubble's weapon by profession: beside the anchor, turned, and sized.
constexpr std::array WEAPON_OFFSETS{Vec3(-0.2f, 0.18f, 0), Vec3(0.075f, 0, 0), Vec3(0, -0.05f, 0),
                                    Vec3(0.11f, -0.21f, 0)};
// Offsets, rotations and scales share the index from FirstChargeWeapon::indexOf, so the three
// arrays keep one order.
constexpr std::array WEAPON_ROTATIONS{Vec3(0, 0, 50), Vec3(0, 0, -43), Vec3(0, 90, 0), Vec3(0, 0, -130)};
constexpr std::array WEAPON_SCALES{0.6f, 0.65f, 0.85f, 0.6f};

}  // namespace

void FirstChargeTips::init() {
    isNeedAtlas = true;
    parentLayer = GAME_UILAYER::GameDialogUI;
}

void FirstChargeTips::Show(int kind) {
    // An open dialog or an offer already made ends the call before any state changes.
    if (UIMgr::HasDialogOpened() || RechargeLogic::instance->hasOpenFirstChargeTips) return;
    RechargeLogic::instance->hasOpenFirstChargeTips = true;
    const Ref<MainTopRightPanel>& panel = WorldLogic::topRightPanel;
    if (!panel || panel->isMoving() || NotifyLogic::IsShowGodBookAwardDialog) return;
    curShowType = kind;
    // A bubble that is already up is redrawn with the new kind; otherwise Open leads to refresh
    // through onOpened.
    if (isOpened) return refresh();
    Open();
}

void FirstChargeTips::TryClose() {
    // Does nothing when no bubble is open, so callers need not check first.
    if (const Ref<FirstChargeTips> tips = opened()) tips->Close();
}

void FirstChargeTips::onUIReady() {
    fields->btnClose->onClick.connect(this, &FirstChargeTips::Close);
    PointerListener::of(fields->bg)->onClick.connect(this, &FirstChargeTips::openFirstCharge);
    // Only the bubble itself leads on; its button is a picture.
    fields->btnRecharge->setEnabled(false);
    for (const Ref<HitArea>& area : fields->btnRecharge->node()->getAllInChildren<HitArea>()) area->setEnabled(false);
}

void FirstChargeTips::onOpened() {
    refresh();
}

void FirstChargeTips::refresh() {
    fields->imgTitle1->node()->setActive(curShowType == KIND_RECHARGE);
    fields->imgTitle2->node()->setActive(curShowType == KIND_CLAIM);
    fields->txtBtnRecharge->setText(curShowType == KIND_CLAIM ? SystemStrings::RECEIVE : SystemStrings::RECHARGE);
    // Must run before the weapon is shown, since the weapon is placed from the position of
    // modelPoint, a widget of this bubble.
    setPosition();
    // Requested once an opening; later refreshes reuse the panel until Close sets it to null.
    if (!mRollNumPanel) mRollNumPanel = RollNumberPanel::Request(fields->goRollNums, "fp_");
    mRollNumPanel->Update(WEAPON_FIGHTPOWER, 0);
    const uint32_t profession = GameMain::playerInfo->profession;
    const size_t index = FirstChargeWeapon::indexOf(profession);
    if (!weapon_) weapon_ = make<FirstChargeWeapon>();
    weapon_->show(profession, fields->modelPoint,
                  {WEAPON_OFFSETS[index], WEAPON_ROTATIONS[index], FIRSTCHARGE_WEAPON_SCALE * WEAPON_SCALES[index]},
                  false);
}

void FirstChargeTips::setPosition() {
    // Without the display object, the icon's data, the panel or the icon, the bubble stays where
    // it is.
    if (!displayObject || !DistributeLogic::GetData(GameFunID::FIRST_CHARGE) || !WorldLogic::topRightPanel) return;
    const Ref<ModuleIconRender> icon = WorldLogic::topRightPanel->GetModuleIconRender(GameFunID::FIRST_CHARGE);
    if (!icon) return;
    const Vec3 center = icon->spriteIcon->node()->position();
    // Takes x and y from the icon but keeps the bubble's own z, and with it its depth.
    displayObject->setPosition({center.x, center.y, displayObject->position().z});
}

void FirstChargeTips::refreshWeaponPos() {
    // The weapon is positioned separately from the bubble, so this belongs after setPosition
    // whenever the bubble has moved.
    if (!weapon_ || !weapon_->hasWeapon()) return;
    weapon_->place(fields->modelPoint, WEAPON_OFFSETS[FirstChargeWeapon::indexOf(GameMain::playerInfo->profession)]);
}

void FirstChargeTips::openFirstCharge() {
    DialogUtils::OpenDialog(GameFunID::FIRST_CHARGE);
    Close();
}

void FirstChargeTips::Close() {
    RollNumberPanel::Release(mRollNumPanel);
    mRollNumPanel = nullptr;
    PanelOf::Close();
    // Returns the pooled weapon but keeps the holder, which the next refresh uses again.
    if (weapon_) weapon_->release();
}

}  // namespace jade
