/*
 * Keeps a floating model near its owner and plays its appearance again at intervals. Moves come
 * from ChangePosition, from an idle timer and from the spin timer, and they all meet in
 * updatePosition, which does nothing while a freeze holds. Models are pooled, so Reset has to undo
 * whatever one use has set, timers included.
 */
#include "world/actors/gear/god_weapon.h"
#include "growth/god_weapons/god_weapon_utils.h"

#include "assets/data/my_json.h"
#include "core/game_main.h"
#include "core/map/point2d_utils.h"
#include "core/pool/object_pool.h"
#include "engine/anim/animation.h"
#include "world/actors/gear/gear_rows.h"

namespace jade {
namespace {

constexpr int POOL_SIZE = 60;
constexpr int PLAY_APPEAR_DURATION = 15000;
constexpr int IDLE_DURATION = 7000;
constexpr int FOLLOW_DELAY_MS = 1000;
constexpr int SPIN_STEP_MS = 100;
// With a step each 100 ms this makes 50 degrees a second, a full turn in 7.2 seconds.
constexpr float SPIN_STEP_DEGREES = 5;
/// Long enough for a frame to strike the pose.
constexpr int POSE_MS = 40;
// In nodes: how far from its owner it keeps, and the furthest that it drifts.
constexpr int DISTANCE = 5;
constexpr int LONGEST_WALK = 30;

ObjectPool<GodWeapon> pools(POOL_SIZE);

}  // namespace

Ref<GodWeapon> GodWeapon::Request(std::string resID, const Ref<Role>& owner) {
    const Ref<GodWeapon> model = pools.request();
    model->resourceID = std::move(resID);
    model->isNeedShadow = false;
    model->SetOwner(owner);
    return model;
}

void GodWeapon::Release(const Ref<GodWeapon>& godWeapon) {
    pools.release(godWeapon);
}

std::string GodWeapon::EffectCount() {
    return pools.EffectCount();
}

// A model of another kind has no god weapon row, so it uses the one given to SetEffectData.
Ref<Row> GodWeapon::getEffectData() const {
    return roleType == RoleType::GOD_WEAPON ? GodWeaponUtils::GetGodWeaponData(typeID) : effectData_;
}

void GodWeapon::ready() {
    Role::ready();
    if (!isReady()) return;
    // In a panel no timer is started and no place is sought.
    if (isUI) return PlayAction(AnimationType::STAND);

    ChangePosition(true);
    const auto appear = [this] { PlayAction(AnimationType::APPEAR); };
    appear();
    playBornAnimTimer_.setInterval({this, appear}, PLAY_APPEAR_DURATION);
    if (MyJson::GetInt(getEffectData(), "autorotation") == 1) {
        autoRotateTimer_.setInterval({this, &GodWeapon::spin}, SPIN_STEP_MS);
    }
}

void GodWeapon::WakeStopAnimation() {
    if (!animation()) return;
    setActive(true);
    animation()->play(AnimationType::STAND);
    // Bound to the animation, not to this model. Stopping at once would leave no frame in which to
    // take the pose.
    GameMain::timerMgr->setTimeout({animation().get(), &Animation::stop}, POSE_MS);
}

// Also watches the freeze: the model does not turn while frozen, and the first tick after the end
// sends it back to its owner.
void GodWeapon::spin() {
    if (!freeze_.isSet()) return setRotationY(rotationY() + SPIN_STEP_DEGREES);
    if (thaw()) updatePosition(false);
}

bool GodWeapon::thaw() {
    if (!freeze_.isSet()) return true;
    if (freeze_.overdue() <= 0) return false;
    freeze_.clear();
    isToPlayerPosition = false;
    return true;
}

void GodWeapon::ChangePosition(bool rightNow) {
    if (!IsUseable() || !isReady() || !owner_) return;
    // After a skill has brought it to the owner, it goes without the usual delay; updatePosition
    // still refuses until the freeze has run out.
    if (rightNow || (isToPlayerPosition && freeze_.isSet())) return updatePosition(true);
    // A pending move is not restarted, or an owner who keeps walking would put it off for ever.
    if (delayChangePositionTimer_.pending()) return;
    delayChangePositionTimer_.setTimeout({this, [this] { updatePosition(false); }}, FOLLOW_DELAY_MS);
}

void GodWeapon::updatePosition(bool rightNow) {
    delayChangePositionTimer_.clear();
    // Comes before the idle timer is cleared, so a frozen model keeps the timer that will try
    // again.
    if (!thaw()) return;
    idleUpdatePositionTimer_.clear();
    if (!owner_ || owner_->isJumping()) return;

    const Ref<MapNode> place = Point2DUtils::GetNodeInRange(owner_->nodeX, owner_->nodeY, DISTANCE, 0);
    // Both numbers are copied before the node is given back, as it must not be read after that.
    const uint16_t column = place->column(), row = place->row();
    MapNode::release(place);
    const bool isNear = Point2DUtils::IsInRangeNode(owner_->nodeX, owner_->nodeY, nodeX, nodeY, LONGEST_WALK);
    // Out of range of LONGEST_WALK it jumps: 20 nodes away it walks, 40 nodes away it flashes.
    isNear && !rightNow ? WalkTo(column, row) : FlashTo(column, row);
}

void GodWeapon::onMoveEnd() {
    Role::onMoveEnd();
    // Once at rest, it drifts to a new place near the owner after IDLE_DURATION.
    if (idleUpdatePositionTimer_.pending()) return;
    idleUpdatePositionTimer_.setTimeout({this, [this] { updatePosition(false); }}, IDLE_DURATION);
}

void GodWeapon::clearTimer() {
    playBornAnimTimer_.clear();
    autoRotateTimer_.clear();
    delayChangePositionTimer_.clear();
    idleUpdatePositionTimer_.clear();
}

void GodWeapon::Reset() {
    Role::Reset();
    clearTimer();
    // Users may have given it another kind, which would make getEffectData choose the wrong row in
    // the next use.
    roleType = RoleType::GOD_WEAPON;
    owner_.reset();
    effectData_.reset();
    freeze_.clear();
    isToPlayerPosition = false;
}

void GodWeapon::Dispose() {
    clearTimer();
    Role::Dispose();
}

}  // namespace jade
