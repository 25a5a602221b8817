#pragma once

#include "combat/playback/scripted_attacks.h"
#include "world/actors/role.h"

namespace jade {

class GodWeapon;

/// A skill of the god weapon that floats beside the caster. The weapon stands still for "switchframe" frames, and the
/// skill's effect shows on it; the subclasses first move it, or show the effect elsewhere. Without a weapon only the
/// hit plays.
class MagicGodWeaponAttackBasic : public ScriptedAttack {
public:
    // A script cannot replace these three here.
    void Play() override { MagicAttackBasic::Play(); }
    void moveTo() override { MagicAttackBasic::moveTo(); }
    void matchHurt() override { MagicAttackBasic::matchHurt(); }

    void playPrepare() override;
    void playAttack() override { playAttackByFlags(false); }
    void playEffect() override;

protected:
    void onBegin() override;

    /// Null without a usable one.
    Ref<GodWeapon> godWeapon() const;
    /// Holds the weapon still, and gives it.
    Ref<GodWeapon> freeze();
    /// The weapon, if this cast is to show its effect.
    Ref<GodWeapon> weaponToShow() const;

    void leapTo(const Ref<Role>& role);
    void leapToCaster();
    void showOnWeapon();
    void showUnderWeapon();
};

class MagicGodWeaponNormalAttack final : public Pooled<MagicGodWeaponNormalAttack, MagicGodWeaponAttackBasic, 5> {};

/// Over the caster; the effect lies on the ground.
class MagicGodWeapon1004Attack final : public MagicGodWeaponAttackBasic {
public:
    void playPrepare() override { leapToCaster(); }
    void playEffect() override;
};

/// From where it floats, and never scripted.
class MagicGodWeapon1005Attack final : public MagicGodWeaponAttackBasic {
public:
    void playPrepare() override { freeze(); }
    void playAttack() override;
    void playEffect() override { showOnWeapon(); }
};

/// Over whoever is hit first.
class MagicGodWeapon1006Attack final : public MagicGodWeaponAttackBasic {
public:
    void playPrepare() override;
};

/// Over the target from the first cast on; the effect lies on the ground.
class MagicGodWeapon1007Attack final : public MagicGodWeaponAttackBasic {
public:
    void playPrepare() override { leapTo(!disposed() && effect_->param == 1 ? target() : nullptr); }
    void playEffect() override { showUnderWeapon(); }
};

/// The effect runs over the ground from the weapon towards the target.
class MagicGodWeapon1008Attack final : public MagicGodWeaponAttackBasic {
public:
    void playEffect() override;
};

/// Over the caster.
class MagicGodWeapon1009Attack final : public MagicGodWeaponAttackBasic {
public:
    void playPrepare() override { leapToCaster(); }
    void playEffect() override { showOnWeapon(); }
};

/// Lightning from the weapon to all who are hit; the effect shows on the caster.
class MagicGodweapon1010Attack final : public Pooled<MagicGodweapon1010Attack, MagicGodWeaponAttackBasic, 4> {
public:
    void playEffect() override;
};

/// Over the target.
class MagicGodWeapon1011Attack final : public MagicGodWeaponAttackBasic {
public:
    void playPrepare() override { leapTo(disposed() ? nullptr : target()); }
    void playEffect() override { showOnWeapon(); }
};

}  // namespace jade
