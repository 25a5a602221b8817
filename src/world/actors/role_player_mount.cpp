// A player that rides. Its root then hangs on the saddle, and the mount's root carries its position and its yaw.

#include "assets/data/my_json.h"
#include "combat/status/status_logic.h"
#include "core/constants/system_const.h"
#include "core/game_main.h"
#include "core/numbers.h"
#include "engine/scene/node.h"
#include "growth/mounts/ride_utils.h"
#include "hud/panels/joystick_ctrl.h"
#include "scene/effects/effect.h"
#include "world/actors/gear/attached_models.h"
#include "world/actors/gear/gear_rows.h"
#include "world/actors/role_player.h"

namespace jade {
namespace {

/// How a rider is turned on a saddle spot.
const Vec3 mountRotation(0, 90, 0);

}  // namespace

// A mount in mount_ may still be loading. Until it is ready the player stands and moves on its own
// root, so whatever depends on the saddle asks this and not mount_.
bool RolePlayer::isCarried() const {
    return mount_ && mount_->isReady() && mount_->IsUseable();
}

void RolePlayer::ChangeMount(int rideTypeID, int addSpeedPercent) {
    if (!IsUseable()) return;
    if (haloEffect) haloEffect->GetRoot()->setActive(rideTypeID == 0);
    // Stored before the check for an unchanged mount, so that a new percentage counts even when
    // the mount stays.
    mountAddSpeed_ = addSpeedPercent;
    if (isHero() && JoystickCtrl::Instance) {
        // The divisor leaves out the mount's percentage, so the joystick's range grows with the
        // bonus.
        const float gain = static_cast<float>(runSpeed()) / static_cast<float>(addSpeed + SystemConst::SPEED_FATOR_RUN);
        JoystickCtrl::Instance->moveRange = JoystickCtrl::DEFAULT_MOVE_RANGE * gain;
    }
    if (rideTypeID == mountTypeID_) return;

    // The ring comes off while mount_ is still the one it was played on. If another change comes
    // during a load, nothing is selected by then, and the ring kept from the first change is not
    // overwritten.
    if (selected() != UNSELECTED) {
        keptSelection_ = selected();
        setSelected(UNSELECTED);
    }
    if (mount_) dismount();
    // With a new mount the ring waits for onMountReady().
    rideTypeID == 0 ? restoreSelection() : mountOn(rideTypeID);
}

void RolePlayer::mountOn(int rideTypeID) {
    const Ref<Row> data = RideUtils::GetRideTypeData(rideTypeID);
    mountTypeID_ = rideTypeID;
    mount_ = Mount::Request({this, &RolePlayer::onMountReady}, MyJson::GetString(data, "rid3d"));
    mount_->setOverLapping(isOverLapping());
    mount_->setHide(Hide());
    mount_->typeID = rideTypeID;
    mount_->nodeX = nodeX;
    mount_->nodeY = nodeY;
    // A missing or zero scale leaves the mount's own, which also keeps the division in
    // setTransform() away from zero.
    if (const float size = MyJson::GetFloat(data, "scale"); size > 0) mount_->setScale(size);
    mount_->AddTo(nullptr, GameMain::RootPlayer);
    // The temporary reference keeps the mount alive through the call: a load that ends at once may
    // reach dismount(), which empties mount_.
    Ref<Mount>(mount_)->doLoad();
}

void RolePlayer::onMountReady() {
    // The riding status may have ended while the mount loaded; the mount is then given up again.
    if (StatusLogic::hasStatus(id, StatusCellInfo::STATUS_RIDE)) {
        AddTo(mount_, mount_->GetSpot(SpotName::SPOT_ROOT));
        setTransform();
        SwitchAction(action(), rotationY());
        onGameQulityChanged();
    } else {
        dismount();
    }
    restoreSelection();
}

void RolePlayer::releaseMount() {
    // Cleared as well, or choosing the same mount again would pass for no change.
    mountTypeID_ = 0;
    Mount::Release(std::exchange(mount_, nullptr));
}

void RolePlayer::dismount() {
    releaseShadow();
    // First of the steps that look at the mount: with it gone, isCarried() is false, and the
    // transform and action below are those of a player on foot.
    releaseMount();
    setTransform();
    onGameQulityChanged();
    // actionFilter() only turns foot actions into riding ones, so the way back is made here.
    if (action() == AnimationType::RIDE) setAction(AnimationType::STAND);
    if (action() == AnimationType::RRUN) setAction(AnimationType::RUN);
    SwitchAction(action(), rotationY());
    setOverLapping(isOverLapping());
}

void RolePlayer::restoreSelection() {
    if (keptSelection_ != UNSELECTED) setSelected(std::exchange(keptSelection_, UNSELECTED));
}

void RolePlayer::RemoveFrom(const Entity* entity) {
    Role::RemoveFrom(entity);
    // A root left without a parent entity goes back under the players' root; one that has a new
    // parent is not touched.
    if (root && !parentEntity()) root->setParent(GameMain::RootPlayer);
}

Ref<Node> RolePlayer::GetMesh() const {
    return isCarried() ? mount_->GetMesh() : root;
}

void RolePlayer::setTransform() {
    if (!isCarried() || !IsUseable()) return Role::setTransform();
    // The mount's root takes over position, yaw and the mount's scale, and the rider's root is set
    // to zero on the saddle.
    mount_->GetRoot()->setLocalTransform(position(), fromEuler(rotation()), mount_->scalev());
    root->setLocalTransform({}, fromEuler(mountRotation), Vec3(1));
    // A large mount does not make its rider larger.
    if (mesh()) mesh()->setLocalTransform({}, {}, Vec3(scale() / mount_->scale()));
}

void RolePlayer::setHide(bool hide) {
    Role::setHide(hide);
    if (mount_) mount_->setHide(hide);
}

void RolePlayer::SwitchAction(const std::string& action, float direction) {
    // `action` may be the very text that the switch overwrites.
    const std::string wanted = action;
    Role::SwitchAction(wanted, direction);
    // Standing and sitting are one to the mount: it stands while its rider plays the riding pose.
    if (isCarried()) mount_->SwitchAction(wanted == AnimationType::RIDE ? AnimationType::STAND : wanted);
}

std::string RolePlayer::actionFilter(const std::string& action) const {
    if (isCarried() && action == AnimationType::STAND) return AnimationType::RIDE;
    if (isCarried() && action == AnimationType::RUN) return AnimationType::RRUN;
    return Role::actionFilter(action);
}

int RolePlayer::runSpeed() const {
    constexpr double PERCENT = 0.01;
    // If SPEED_FATOR_RUN were 200, a mount of 50 percent would add 200 * 50 * 0.01 = 100. The
    // bonus is a share of that constant, not of the player's current speed.
    return Role::runSpeed() + truncateTo(mountAddSpeed_ * SystemConst::SPEED_FATOR_RUN * PERCENT);
}

}  // namespace jade
