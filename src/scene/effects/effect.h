#pragma once

#include "core/pool/keep_alive.h"
#include "scene/entity.h"

namespace jade {

namespace EffectConst {
/// The model of money on the ground.
inline constexpr const char* EFFECT_MONEY = "c_tongbi";
}  // namespace EffectConst

/// A visual effect with its sound. It plays whether or not anyone keeps it, and returns to its pool by itself when the
/// particles on its root have run their duration; one that loops has to be released. Keep it in a `Handle`, which then
/// goes dead, and never in a `Ref`, which would come to mean somebody else's effect.
///
///     const Ref<Effect> effect = Effect::Request("fx_diandi");
///     effect->isSpot = true;
///     effect->setPosition(point);
///     effect->doLoad();
///     marker_ = effect;        // later: Effect::Release(marker_)
class Effect final : public Entity {
public:
    /// With `isNeedCache` its template outlasts changes of map.
    static Ref<Effect> Request(std::string resID, bool isNeedPlaySound = true, bool isNeedCache = false);
    /// Does nothing for null, or for an effect that has been released.
    static void Release(const Ref<Effect>& effect);
    static std::string EffectCount();

    /// False for "" and "0", with which tables say that there is no effect.
    static bool isEffectID(std::string_view resID) { return !resID.empty() && resID != "0"; }
    /// The seconds that the particles on this node last; -1 when they loop, or when there are none.
    static float ParticleSystemLength(const Node& node);

    Effect();

    /// For effects of the map: whether it is shown, and within how many nodes of the hero.
    bool isPlayed = false;
    int effectDistance = 0;

    /// In milliseconds, once ready; negative for an effect that lasts until it is released.
    float duration() const { return duration_; }

    std::string getName() const override;
    std::string ToString() const override;
    void Reset() override;
    void Dispose() override;

protected:
    void ready() override;
    void loadError() override;

private:
    void playEffectSound();
    void onTimerDispose() { Release(this); }
    void finish();

    static inline uint64_t IDNEXT = 0;

    const uint64_t idEffect_ = ++IDNEXT;
    /// Keeps it alive from `Request` to its release.
    KeepAlive self_;
    Timer disposeTimer_;
    Timer delayPlayEffectSoundTimer_;
    float duration_ = 0;
    bool isNeedPlaySound_ = true;
    bool isNeedCache_ = false;
};

}  // namespace jade
