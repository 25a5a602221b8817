#pragma once

#include "combat/playback/magic_attack_basic.h"

namespace jade {

class Tween;

// Both go to the PackedNode in the cast's `param`, and only when the skill's "premode" is 1.

/// A dash, and then the attack.
class MagicAssault final : public Pooled<MagicAssault, MagicAttackBasic, 4> {
public:
    void Play() override;
    void moveTo() override;

private:
    void onDispose() override;
    void carryTo(Vec3 position);
    void onTweenComplete();
    void delayMatchHurt();

    Handle<Tween> dash_;
    Timer delay_;
};

/// A blink: the caster vanishes, and appears somewhere else.
class MagicFlashMove final : public Pooled<MagicFlashMove, MagicAttackBasic, 4> {
public:
    void moveTo() override;

private:
    void onDispose() override;
    void flashAt(PackedNode node);
    void playAppearEffect();
    void setActorVisiable();

    Timer step_;
    bool isHiding_ = false;
};

}  // namespace jade
