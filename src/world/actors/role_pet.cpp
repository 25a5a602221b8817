/*
 * Moves a pet after its owner by two timers that both end in updatePosition(). The owner's steps
 * start a short delay, and the end of each walk starts a longer idle wait, after which the pet
 * strolls to another node nearby. Fighting, a jumping owner or a running freeze suppresses the
 * move. Leaving the owner clears both timers.
 */
#include "world/actors/role_pet.h"

#include "core/map/point2d_utils.h"
#include "core/pool/object_pool.h"
#include "world/actors/gear/gear_rows.h"
#include "world/actors/role_player.h"

namespace jade {
namespace {

constexpr int FOLLOW_DELAY_MS = 1000;
constexpr int IDLE_MS = 7000;
// In nodes: how far from its owner it keeps, and the furthest that it walks.
constexpr int DISTANCE = 5;
constexpr int LONGEST_WALK = 20;

ObjectPool<RolePet> pools(100);

}  // namespace

Ref<RolePet> RolePet::Request() {
    return pools.request();
}

void RolePet::Release(const Ref<RolePet>& pet) {
    pools.release(pet);
}

std::string RolePet::EffectCount() {
    return pools.EffectCount();
}

Ref<Row> RolePet::getEffectData() const {
    return PetUtils::GetPetTypeData(typeID);
}

void RolePet::ready() {
    Role::ready();
    observer_(this);
}

Ref<RolePlayer> RolePet::rolePlayer() const {
    return rolePlayer_;
}

void RolePet::setRolePlayer(const Ref<RolePlayer>& owner) {
    rolePlayer_ = owner;
    if (owner) owner->rolePet = this;
}

void RolePet::SetFreezeTime(int frames) {
    // A hold that has run out still counts as set until updatePosition() clears it.
    if (!freeze_.isSet()) freeze_.start(frames);
}

void RolePet::ChangePostion(bool rightNow) {
    if (!IsUseable() || !rolePlayer_) return;
    if (rightNow) {
        IsFighting = false;
        delayChangePositionTimer_.clear();
        return updatePosition(true);
    }
    // Further steps do not push the delay back: calls at 0, 300 and 600 ms give one follow, at
    // 1000 ms.
    if (delayChangePositionTimer_.pending()) return;
    const auto follow = [this] {
        idleTimer_.clear();
        updatePosition(false);
    };
    delayChangePositionTimer_.setTimeout({this, follow}, FOLLOW_DELAY_MS);
}

void RolePet::updatePosition(bool rightNow) {
    if (!IsUseable()) return;
    if (freeze_.isSet()) {
        if (freeze_.overdue() < 0) return;
        // Cleared before the nested call, which would otherwise enter this branch again without
        // end.
        freeze_.clear();
        updatePosition(true);
    }
    if (!rolePlayer_ || IsFighting || rolePlayer_->isJumping()) return;

    const Ref<MapNode> place = Point2DUtils::GetNodeInRange(rolePlayer_->nodeX, rolePlayer_->nodeY, DISTANCE, 0);
    // The coordinates are copied out before the node is given back.
    const uint16_t column = place->column(), row = place->row();
    MapNode::release(place);
    const bool walks = !rightNow && Point2DUtils::IsInRangeNode(column, row, nodeX, nodeY, LONGEST_WALK);
    walks ? WalkTo(column, row) : FlashTo(column, row);
}

void RolePet::onMoveEnd() {
    Role::onMoveEnd();
    // A wait already running is kept, so walks that end in between do not postpone the stroll.
    if (!idleTimer_.pending()) idleTimer_.setTimeout({this, [this] { updatePosition(false); }}, IDLE_MS);
}

void RolePet::leaveOwner() {
    delayChangePositionTimer_.clear();
    idleTimer_.clear();
    // The owner's handle has died with this pet, and a pet that has taken its place stays.
    rolePlayer_.reset();
    observer_.reset();
}

void RolePet::Reset() {
    Role::Reset();
    leaveOwner();
    IsFighting = false;
    freeze_.clear();
}

void RolePet::Dispose() {
    leaveOwner();
    Role::Dispose();
}

}  // namespace jade
