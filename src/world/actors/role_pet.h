#pragma once

#include "world/actors/freeze.h"
#include "world/actors/role.h"

namespace jade {

class RolePlayer;

/// A pet. It keeps a few nodes from its owner, and strolls about there, unless it is fighting.
class RolePet final : public Role {
public:
    static Ref<RolePet> Request();
    static void Release(const Ref<RolePet>& pet);
    static std::string EffectCount();

    RolePet() : Role(RoleType::PET) {}

    bool IsFighting = false;

    /// The owner, or null. Setting it makes this that player's `rolePet`.
    Ref<RolePlayer> rolePlayer() const;
    void setRolePlayer(const Ref<RolePlayer>& owner);
    void SetObserver(IEntityObserver observer) { observer_ = std::move(observer); }

    /// Follows the owner: in a second, or with `rightNow` at once, breaking off any fight.
    void ChangePostion(bool rightNow);
    /// Goes to a random node near the owner: on foot, unless it is far off or `rightNow` is set.
    void updatePosition(bool rightNow);
    /// Stays put for that many animation frames, unless it is held already.
    void SetFreezeTime(int frames);

    void Reset() override;
    void Dispose() override;

private:
    void ready() override;
    Ref<Row> getEffectData() const override;
    void onMoveEnd() override;

    void leaveOwner();

    Handle<RolePlayer> rolePlayer_;
    IEntityObserver observer_;
    Timer delayChangePositionTimer_;
    Timer idleTimer_;
    Freeze freeze_;
};

}  // namespace jade
