#pragma once

#include <array>

#include "combat/playback/magic_base.h"
#include "world/actors/damage_effect.h"

namespace jade {

class Effect;
class LinkEffect;

/// The hit half of a cast: after "hurtframe" frames, an effect where it lands, and on each who is hit a flinch, a
/// number, an effect and a sound.
class MagicHurtBasic : public MagicBase {
public:
    /// The three numbers as which a phased skill shows a damage. They add up to it.
    static std::array<int32_t, 3> splitDamage(int32_t amount);

protected:
    void onBegin() override;

    virtual void playMagicEffectInPoint();
    virtual void hurtEach(const DamageEffect& damage);
    /// All numbers have been handed to their actors.
    virtual void onDamageShown() { Dispose(); }

    /// The angle on the screen, in degrees, at which a number leaves a target that is no monster.
    int getAttackDir(const Role& victim) const;
    void playHurtEffect(Role& victim);

private:
    void Play();
    void playMagicDamage();
    int takeFreeAngle(const Role& monster) const;
    void hurtInPhases(const DamageEffect& damage, uint64_t attackerID);
    void playPhase(int index, const DamageEffect& damage, uint64_t attackerID);

    int phasesWaiting_ = 0;
};

class MagicHurtNormal final : public Pooled<MagicHurtNormal, MagicHurtBasic, 80> {};

/// Four stakes rise round the target, and chains from them slow it down for a while.
class MagicHurt1004 final : public MagicHurtBasic {
    void playMagicEffectInPoint() override;
    void hurtEach(const DamageEffect& damage) override;
    void onDamageShown() override;
    void onDispose() override;

    void creatPointEffect(PackedNode node);
    void loadReady(const Effect& stake);
    void setSlowdown(int speed);

    /// Whom it has slowed.
    Handle<Role> target_;
    std::vector<Handle<Effect>> stakes_;
    std::vector<Handle<LinkEffect>> linkList_;
    int status1ms_ = 0;
};

}  // namespace jade
