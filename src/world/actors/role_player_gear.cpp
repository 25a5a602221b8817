// What a player holds and wears, and what floats beside it.

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "core/game_main.h"
#include "core/lua/lua_hook.h"
#include "engine/scene/node.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "world/actors/gear/attached_models.h"
#include "world/actors/gear/gear_rows.h"
#include "world/actors/gear/god_weapon.h"
#include "world/actors/role_player.h"

namespace jade {
namespace {

LuaHook luaIsChangeWeapon("maplogicluaIsChangeWeapon");

// Both callers make sure that `row` is not null. The model hangs under the players' root, not on
// its owner, so it does not inherit the owner's transform; moveFollowers() has to move it. Type,
// effects and scale are set before the load begins.
Ref<GodWeapon> floatBeside(RolePlayer& owner, const std::string& resourceID, uint32_t typeID, const Ref<Row>& row,
                           RoleType kind) {
    const Ref<GodWeapon> model = GodWeapon::Request(resourceID, &owner);
    model->roleType = kind;
    model->typeID = typeID;
    model->SetEffectData(row);
    model->setScale(MyJson::GetFloat(row, "scale"));
    model->AddTo(nullptr, GameMain::RootPlayer);
    model->doLoad();
    return model;
}

}  // namespace

// Everything is set before doLoad(), the last step, so that the load finds the parent, type and
// resource in place. The overlap state is copied because gear may be put on while the body is
// already drawn that way.
void RolePlayer::wear(RoleBase& gear, const Ref<Node>& spot, uint32_t gearTypeID, std::string model) {
    gear.is3DScene = is3DScene;
    gear.isCoverUI = isCoverUI;
    gear.isSpot = true;
    gear.AddTo(this, spot);
    gear.setOverLapping(isOverLapping());
    gear.typeID = gearTypeID;
    gear.resourceID = std::move(model);
    gear.doLoad();
}

// Lets go of the models but keeps weaponTypeID_ and wingTypeID_, from which ready() dresses the
// next body.
void RolePlayer::releaseWornGear() {
    Weapon::Release(std::exchange(weapon_, nullptr));
    Weapon::Release(std::exchange(weapon2_, nullptr));
    Wing::Release(std::exchange(wing_, nullptr));
}

void RolePlayer::ChangeWeapon(uint32_t weaponTypeID, const Value& record) {
    // The same id is skipped only while a weapon is in hand. After releaseWornGear() the hand is
    // empty and the id passes.
    if (weaponTypeID == weaponTypeID_ && weapon_) return;
    // Asked before anything changes, so a refusal leaves both the id and the weapons as they were.
    // ready() comes through here too, with an empty record.
    if (!luaIsChangeWeapon.ask(false, weaponTypeID, weaponTypeID_, id, record)) return;
    weaponTypeID_ = weaponTypeID;
    Weapon::Release(std::exchange(weapon_, nullptr));
    Weapon::Release(std::exchange(weapon2_, nullptr));
    // The id is stored by now: 0 ends with empty hands, and a body still loading gets its weapon
    // from ready().
    if (weaponTypeID == 0 || !isReady()) return;

    takeInHand(weapon_, SpotName::SPOT_WEAPON_RARM1);
    // This profession holds the same weapon type in both hands.
    if (profession == Profession::PROF_SPIRIT_SWORD) takeInHand(weapon2_, SpotName::SPOT_WEAPON_LARM1);
}

void RolePlayer::takeInHand(Ref<Weapon>& hand, const char* spotName) {
    const Ref<Node> spot = GetSpot(spotName);
    const Ref<Row> data = DBUtils::GetWeaponData(weaponTypeID_);
    // Without the spot or the row the hand stays empty, which the later calls on weapons check
    // for.
    if (!spot || !data) return;
    hand = Weapon::Request();
    hand->isUI = isUI;
    wear(*hand, spot, weaponTypeID_, MyJson::GetString(data, "rid"));
}

void RolePlayer::ChangeWing(uint32_t wingTypeID) {
    if (wingTypeID == 0) return;
    wingTypeID_ = wingTypeID;
    // Compared with the worn wing's own type, since wingTypeID_ has just been overwritten and
    // would always match.
    if (!isReady() || (wing_ && wing_->typeID == wingTypeID)) return;
    const Ref<Node> spot = GetSpot(SpotName::SPOT_WINGS);
    const Ref<Row> skin = WingUtils::GetWingUnrealData(wingTypeID);
    if (!spot || !skin) return;

    Wing::Release(wing_);
    // Marked for a panel, wings would pose as they do alone. They only take the body's layer.
    wing_ =
        Wing::Request({this, [this](const Ref<Entity>& wing) { wing->GetRoot()->setLayerRecursively(root->layer()); }});
    wear(*wing_, spot, wingTypeID, MyJson::GetString(skin, "rid3d"));
}

void RolePlayer::HideWing(bool hide) {
    // Acts on the wing worn now; the wish is not stored, so a wing put on later does not know of
    // it.
    if (wing_) wing_->setActive(!hide);
}

void RolePlayer::setOverLapping(bool overlapping) {
    // The gear first: each piece notes its own shader before the body changes all that hangs on it.
    if (wing_) wing_->setOverLapping(overlapping);
    if (weapon_) weapon_->setOverLapping(overlapping);
    if (weapon2_) weapon2_->setOverLapping(overlapping);
    // The mount takes on the overlapping look before the body and gives it up after the body. The
    // two calls are therefore split around the base call and cannot be merged into one.
    if (mount_ && overlapping) mount_->setOverLapping(true);
    Role::setOverLapping(overlapping);
    if (mount_ && !overlapping) mount_->setOverLapping(false);
}

bool RolePlayer::HasGodWeapon() const {
    return godWeapon_ && godWeapon_->IsUseable();
}

void RolePlayer::ChangeGodWeapon(const std::string& resourceID, uint32_t godWeaponTypeID) {
    // Only the resource is compared: the same resource with another type id changes nothing.
    if (!IsUseable() || (godWeapon_ && godWeapon_->resourceID == resourceID)) return;
    GodWeapon::Release(std::exchange(godWeapon_, nullptr));
    // An empty resource skips the lookup, and so ends with the old weapon released and none in its
    // place, as does a type without a row.
    const Ref<Row> data = resourceID.empty() ? nullptr : GodWeaponUtils::GetGodWeaponData(godWeaponTypeID);
    if (data) godWeapon_ = floatBeside(*this, resourceID, godWeaponTypeID, data, RoleType::GOD_WEAPON);
}

void RolePlayer::ChangeOtherModel(const std::string& resourceID, uint32_t modelTypeID, const Ref<Row>& row,
                                  RoleType kind) {
    if (!IsUseable()) return;
    if (const auto shown = otherModels_.find(kind); shown != otherModels_.end()) {
        if (shown->second->resourceID == resourceID) return;
        // The entry leaves the map before its model is released, so moveFollowers() cannot meet it
        // there. `shown` is no longer valid after this.
        GodWeapon::Release(otherModels_.extract(shown).mapped());
    }
    if (resourceID.empty() || !row) return;
    const Ref<GodWeapon> model = floatBeside(*this, resourceID, modelTypeID, row, kind);
    otherModels_[kind] = model;
}

}  // namespace jade
