/*
 * Runs the full-screen dialog that holds the bag, fashion, title, achievement and profile pages,
 * one tab for each. Selecting a tab sets funID, opens the page in the front panel and decides
 * whether the hero's model is shown, kept or released. While the dialog is open, equipment and
 * wing signals keep the model in step. The model is requested from RolePlayer and must go back
 * through releaseModel(), which may be called at any time.
 */
#include "items/bag/package_dialog.h"

#include "assets/data/profession.h"
#include "core/constants/game_fun_id.h"
#include "growth/wings/wing_logic.h"
#include "hud/gate/distribute_logic.h"
#include "items/bag/bag_controls.h"
#include "items/equip/equip_string.h"
#include "items/logic/item_logic.h"
#include "items/tips/equip_tips.h"
#include "items/tips/item_tips.h"
#include "meta/achievements/achieve_logic.h"
#include "meta/fashion/fashion_dress_logic.h"
#include "meta/titles/profile_title_panel.h"
#include "ui/controls/tab_animation.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/hero/player_looks.h"

namespace jade {
namespace {

using namespace GameFunID;

/// By tab.
constexpr std::array TAB_IDS{PACAKGE_BASE, FASHION_DRESS, TITLE, ACHIEVE, PROFILE};

constexpr float TAB_OFFSET = 200, TAB_INTERVAL = 0.035f, TAB_MOVE_TIME = 0.33f;
/// Degrees for each pixel of a drag.
constexpr float ROTATE_SPEED = -0.5f;
/// On top of the profession's scale, which suits the smaller views of other panels.
constexpr float MODEL_ZOOM = 1.55f;
/// A little away from the viewer, which keeps a long weapon clear of the slots.
constexpr float MODEL_FACING = 155;

}  // namespace

Ref<PackageDialog> PackageDialog::opened() {
    return UIMgr::GetOpenedDialog<PackageDialog>(PACAKGE_BASE);
}

void PackageDialog::init() {
    DialogBase::init();
    originalFunID = PACAKGE_BASE;
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
}

void PackageDialog::onUIReady() {
    useHeader(fields->dialogHeader);
    tabLeft_ = make<Tabbar>(fields->tabs);
    tabLeft_->selectHandler = {this, &PackageDialog::onSelectTabLeft};
    tabAnimation_ = make<TabAnimation>(fields->tabs);
    PointerListener::of(fields->dragModelBg)->onDrag.connect(this, &PackageDialog::onDragModel);
}

void PackageDialog::onOpened() {
    // These connections last while the dialog is open, so each opening makes them anew.
    ItemLogic::Bag& bag = ItemLogic::instance->bag;
    bag.equipped.connect(whileOpen(&PackageDialog::OnEquip));
    bag.unequipped.connect(whileOpen(&PackageDialog::OnUnEquip));
    bag.redPointChecked.connect(whileOpen(&PackageDialog::UpdateRedPoint));
    // The wing comes with its level, which an experience pill used here can bring, and the model puts it on.
    if (WingLogic::Instance)
        WingLogic::Instance->views.queryWingInfo.connect(whileOpen(&PackageDialog::updatePlayerWing));
    // Must come before onOpenPackageDialog(), which looks at whether the named tab is active.
    showOpenTabs();
    onOpenPackageDialog();
    UpdateRedPoint();
    tabAnimation_->ShowTabMove1(DIRECTION_TYPE::LEFT_TO_RIGHT, TAB_OFFSET, TAB_INTERVAL, TAB_MOVE_TIME);
}

void PackageDialog::onClosed() {
    // The profile page is disposed of as well as closed; the pages in the loop below go through
    // ClosePanel.
    if (const Ref<CoreUI> profile = UIMgr::GetPanel(PROFILE)) profile->CloseAndDispose();
    for (const int page : {PACAKGE_PANEL, FASHION_DRESS, TITLE, ACHIEVE})
        DialogUtils::ClosePanel(UIMgr::GetPanel(page));
    releaseModel();
    ItemTips::CloseWithEquipTips();
}

/// The bag's tab is always there; the other pages are their functions', and stay hidden while the gate hides them.
void PackageDialog::showOpenTabs() {
    // Starts at 1 to pass over the bag's tab.
    for (size_t i = 1; i < TAB_IDS.size(); ++i) fields->tabs[i]->node()->setActive(DistributeLogic::IsView(TAB_IDS[i]));
}

/// An id that names no shown tab keeps the last one.
void PackageDialog::onOpenPackageDialog() {
    // With funID TITLE the index is 2, and that tab is taken if it is shown. An unknown id gives
    // TAB_IDS.size(), which fails the bounds test before the tabs are indexed.
    const auto named = std::ranges::find(TAB_IDS, funID);
    const size_t index = named != TAB_IDS.end() ? named - TAB_IDS.begin() : TAB_IDS.size();
    const bool shown = index < TAB_IDS.size() && fields->tabs[index]->node()->activeSelf();
    const Ref<Toggle>& tab = fields->tabs[shown ? index : tabLeft_->selectedIndex];
    // The tab may still be on from the last opening. Its handler is then called directly, so that
    // the page and the model come back.
    tab->value() ? onSelectTabLeft() : tabLeft_->SetSelectedItem(tab);
}

void PackageDialog::onSelectTabLeft() {
    showTabCaptions(fields->tabs, EquipString::PACKAGE_DIALOG_TAB, tabLeft_->selectedIndex);
    // Keeps funID on the page that is really shown, also when the id asked for was unknown or its
    // tab hidden.
    funID = TAB_IDS.at(tabLeft_->selectedIndex);
    header->SetBtnQuestionActive(funID == PACAKGE_BASE || funID == FASHION_DRESS);
    switch (funID) {
        // The tab's id and the id of the panel that it opens differ here, unlike on the other
        // tabs.
        case PACAKGE_BASE: showHero(); return DialogUtils::OpenPanel(PACAKGE_PANEL, fields->frontPanel, this);
        // The data given to the dialog is handed over once: the exchange empties it, so a later
        // return to this tab passes none. The model is left as it is.
        case FASHION_DRESS: return DialogUtils::OpenPanel(funID, fields->frontPanel, nullptr, std::exchange(data, {}));
        case TITLE:
            showHero();
            DialogUtils::OpenPanel(funID, fields->frontPanel);
            if (const Ref<ProfileTitlePanel> titles = UIMgr::GetPanelByType<ProfileTitlePanel>(TITLE)) {
                // Done only the first time that the title panel is found. The position comes from
                // the model, which is why showHero() has to run before.
                if (!std::exchange(titlePlaced_, true)) titles->roleHeadTitlePos = playerModel_->GetNamePanelPosition();
            }
            return;
        case ACHIEVE: releaseModel(); return DialogUtils::OpenPanel(funID, fields->frontPanel);
        // The profile, the one tab id without a case of its own.
        default:
            releaseModel();
            DialogUtils::OpenPanel(funID, fields->frontPanel, nullptr,
                                   Value::list(nullptr, false, GameMain::playerInfo->id));
    }
}

void PackageDialog::SetTabNotify(int page, bool shown) {
    // Only these two pages have a red point here; other ids change nothing. The bag goes by the id
    // of its panel, not by that of its tab.
    if (page == PACAKGE_PANEL) fields->packageRedPoint->setActive(shown);
    if (page == ACHIEVE) fields->achieveRedPoint->setActive(shown);
}

void PackageDialog::UpdateRedPoint() {
    // Without the achievement logic the point is hidden.
    SetTabNotify(ACHIEVE, AchieveLogic::instance && AchieveLogic::instance->IsShowNotify);
    SetTabNotify(PACAKGE_PANEL, ItemLogic::instance->IsShowExtractionNotify);
}

/// The armour is the model's clothes: putting one on or taking it off dresses the model anew, as the map does the hero.
void PackageDialog::OnEquip(const Ref<ItemInfo>& item) {
    if (item->position == ItemLogic::ITEMPOSITION_CLOTH) return redressHero();
    // A new weapon can be swapped on the present model, while clothes need a new one.
    if (item->position == ItemLogic::ITEMPOSITION_WEAPON) updatePlayerWeapon();
}

void PackageDialog::OnUnEquip(const Ref<ItemInfo>& item) {
    // Taking off a weapon rebuilds the whole model, unlike putting one on.
    if (item->position == ItemLogic::ITEMPOSITION_WEAPON || item->position == ItemLogic::ITEMPOSITION_CLOTH) {
        redressHero();
    }
}

/// Only a shown model, and it stays hidden behind a side panel.
void PackageDialog::redressHero() {
    if (!playerModel_) return;
    // Read before showHero(), which replaces the model and leaves the new one visible.
    const bool isHidden = !playerModel_->Active();
    showHero();
    HideRole(isHidden);
}

void PackageDialog::showHero() {
    ChangeModel(PlayerLooks::GetPlayerClothRID(GameMain::playerInfo->id), FashionDressLogic::wornDressID());
}

void PackageDialog::ChangeModel(const std::string& clothID, const std::string& dressID) {
    // The old model goes back first, since the next line overwrites the only reference that the
    // dialog keeps.
    releaseModel();
    playerModel_ = RolePlayer::Request();
    RolePlayer& model = *playerModel_;
    // The looks are set before doLoad(), and the weapon and wing are put on after it.
    model.isUI = true;
    model.profession = GameMain::playerInfo->profession;
    model.sex = GameMain::playerInfo->sex;
    model.suit = clothID;
    model.fashionDressTypeID = dressID;
    // A profession scale of 0.8, for example, gives 0.8 * 1.55 = 1.24.
    model.setScale(Profession::MODEL_SCALE(model.profession) * MODEL_ZOOM);
    model.setRotationY(MODEL_FACING);
    model.doLoad();
    HideRole(false);
    setModelPosition();
    updatePlayerWeapon();
    updatePlayerWing();
}

void PackageDialog::HideRole(bool hide) {
    if (!playerModel_) return;
    playerModel_->setActive(!hide);
    // The drag area follows the model, so there is nothing to drag while no model is seen.
    fields->dragModelBg->setActive(!hide);
}

void PackageDialog::releaseModel() {
    // Hiding first also switches off the drag area. The exchange clears the member, so a second
    // call finds null and does nothing.
    HideRole(true);
    if (playerModel_) RolePlayer::Release(std::exchange(playerModel_, nullptr));
}

void PackageDialog::setModelPosition() {
    if (!playerModel_) return;
    // Puts the model where the drag area lies on the screen, converted to a position for the 3D
    // camera.
    playerModel_->setPosition(GetCamera3DPosition(playerModel_->position(), fields->dragModelBg->position()));
}

void PackageDialog::updatePlayerWeapon() {
    if (playerModel_) playerModel_->ChangeWeapon(PlayerLooks::GetPlayerWeaponRID(GameMain::playerInfo->id));
}

void PackageDialog::updatePlayerWing() {
    // The wing is read from the hero on the map, so without one the model's wing stays unchanged;
    // the weapon needs only the player's id.
    if (playerModel_ && GameMain::player) playerModel_->ChangeWing(GameMain::player->wingTypeID());
}

void PackageDialog::onDragModel(Vec2 delta) {
    if (!playerModel_) return;
    const Ref<Node> mesh = playerModel_->GetMesh();
    // A drag of 20 pixels to the right turns the mesh by -10 degrees about the vertical axis. The
    // turn is combined with the present rotation, so drags add up, and only the mesh turns, which
    // leaves the model's own MODEL_FACING alone. Vertical movement is ignored.
    mesh->setLocalRotation(fromEuler({0, ROTATE_SPEED * delta.x, 0}) * mesh->localRotation());
}

}  // namespace jade
