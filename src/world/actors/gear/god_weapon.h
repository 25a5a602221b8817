#pragma once

#include "world/actors/freeze.h"
#include "world/actors/role.h"

namespace jade {

/// A god weapon, or any other model that floats beside a player. In a panel it just stands.
class GodWeapon final : public Role {
public:
    /// `owner` is whom it follows; null in a panel.
    static Ref<GodWeapon> Request(std::string resID, const Ref<Role>& owner = nullptr);
    static void Release(const Ref<GodWeapon>& godWeapon);
    static std::string EffectCount();

    GodWeapon() : Role(RoleType::GOD_WEAPON) {}

    /// A skill has moved it to its owner: it leaves that place at the first chance after the freeze.
    bool isToPlayerPosition = false;

    void SetOwner(const Ref<Role>& owner) { owner_ = owner; }
    /// The row that names the effects of a model of another kind than `GOD_WEAPON`.
    void SetEffectData(Ref<Row> effect) { effectData_ = std::move(effect); }

    /// Follows the owner: in a second, or with `rightNow` at once.
    void ChangePosition(bool rightNow);
    /// Stays put for that many animation frames.
    void SetFreezeTime(int frames) { freeze_.start(frames); }
    /// Holds the first pose of its standing action.
    void WakeStopAnimation();

    void Reset() override;
    void Dispose() override;

private:
    void ready() override;
    Ref<Row> getEffectData() const override;
    void onMoveEnd() override;

    void spin();
    /// Ends a freeze that has run out. False while one holds.
    bool thaw();
    void updatePosition(bool rightNow);
    void clearTimer();

    Handle<Role> owner_;
    Ref<Row> effectData_;
    Freeze freeze_;
    Timer playBornAnimTimer_;
    Timer autoRotateTimer_;
    Timer delayChangePositionTimer_;
    Timer idleUpdatePositionTimer_;
};

}  // namespace jade
