#pragma once

#include "combat/playback/magic_base.h"

namespace jade {

/// The attack half of a cast: the caster faces the aim and plays the skill's clip, effect, sound and shake. At some
/// point it hands the hit over, and at the latest when it ends.
class MagicAttackBasic : public MagicBase {
public:
    /// The record of the hits, often the very one that the attack plays. An attack that is shown ahead of the server
    /// may be given it later, for as long as it `awaitsHit`.
    void setNextEffect(const Ref<MagicEffectInfo>& hits) { nextEffect_ = MagicEffectLease(hits); }
    bool awaitsHit() const { return !disposed() && !isHandedOver_ && !nextEffect_; }

    // The steps, which scripts may call too. None does anything once the performer has ended.

    /// `playPrepare`, `matchHurt`, `playAttack`.
    virtual void Play();
    /// In place of `Play` when the skill's "premode" is 1. A kind that cannot move ends here.
    virtual void moveTo() { playEnd(); }
    /// Faces the target, or the aimed node.
    virtual void playPrepare();
    /// Starts the hit, once.
    virtual void matchHurt() { handOver(); }
    /// The clip, `playEffect` and `playShake`; then it ends, unless the shake has yet to.
    virtual void playAttack();
    virtual void playEffect();
    /// Only the hero's skills shake the screen. When the shake starts, the performer ends.
    void playShake();
    void playEnd() { Dispose(); }

protected:
    void onBegin() override;
    void onDispose() override;

    void playAction();
    bool isShakePending() const { return shakeTimer_.pending(); }
    void endUnlessShaking();

private:
    void handOver();

    MagicEffectLease nextEffect_;
    bool isHandedOver_ = false;
    Timer shakeTimer_;
};

}  // namespace jade
