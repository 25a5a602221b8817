#pragma once

#include <array>

#include "combat/playback/magic_attack_basic.h"

namespace jade {

/// A projectile, which the cast's effect shows. The hit waits for the time of its flight.
class MagicRemoteAttack final : public Pooled<MagicRemoteAttack, MagicAttackBasic, 4> {
public:
    void Play() override;

private:
    int calcHurtEffectDelay() const;
    void createEndHurt();

    Timer flight_;
};

/// An effect that flies along a curve to the target, where it starts the hit. This kind has one, in a high arch.
class MagicPath : public MagicAttackBasic {
public:
    void Play() override;
    void playAttack() override;

protected:
    struct Path {
        /// The two middle control points of its curve, from the caster.
        Vec3 first;
        Vec3 second;
        int delayMs;
    };
    struct Volley {
        std::vector<Path> paths;
        int samples;
        /// How long each stays once it has arrived.
        int destroyDelayMs;
    };

    /// `ahead` is the unit vector to the target.
    virtual Volley volley(Vec3 ahead) const;

private:
    void playPathEffect();
    void createPathEffect(const std::array<Vec3, 4>& points, int samples, int destroyDelayMs);
    void reach();

    size_t flying_ = 0;
};

/// Three, one after another: over the top, and round either side. The first to arrive starts the hit.
class MagicMultiStagePath final : public MagicPath {
    Volley volley(Vec3 ahead) const override;
};

/// Two quick ones, round either side.
class MagicMultiStagePathYH final : public MagicPath {
    Volley volley(Vec3 ahead) const override;
};

}  // namespace jade
