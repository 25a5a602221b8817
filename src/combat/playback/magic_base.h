#pragma once

#include "combat/playback/magic_data.h"
#include "combat/use/magic_records.h"
#include "core/pool/keep_alive.h"
#include "core/pool/object_pool.h"
#include "core/time/timer_mgr.h"

namespace jade {

class Role;

/// Base of the performers, each of which plays one half of a cast: the attack, or the hit. They change nothing that the
/// server knows of. A performer keeps itself alive from `Begin` until it is done, the map changes or its sponsor goes.
///
/// Any step may end it, and then its timers and callbacks are dead and its records gone: check `disposed` after a call
/// that leaves the class.
class MagicBase : public Object {
public:
    /// How many have begun and not ended.
    static int playingCount() { return playing_; }

    /// `sponsor` is the caster, for both halves. The performer takes over `magicData`.
    void Begin(const Ref<Role>& sponsor, const Ref<MagicEffectInfo>& magicEffect, const Ref<MagicData>& magicData);
    /// Ends it; a second call does nothing.
    void Dispose();
    bool disposed() const { return disposed_; }

    // Null once it has ended
    const Ref<Role>& sponsor() const { return sponsor_; }
    Ref<MagicEffectInfo> magicEffectInfo() const { return effect_.get(); }
    const Ref<MagicData>& magicData() const { return data_; }

    /// Turns a role at once to face a node.
    static void oppsiteWith(Role& role, PackedNode toNode);

protected:
    virtual void onBegin() = 0;
    /// Runs once, while the records are still there.
    virtual void onDispose() {}
    /// The last thing that happens to it.
    virtual void recycle() { retire(); }

    PackedNode aim() const { return {effect_->nodeX, effect_->nodeY}; }
    /// The cast's main target, or null.
    Ref<Role> target() const;
    /// Whether the sponsor is the hero, or the hero's pet.
    bool isHeros() const;
    /// Whether the settings let this cast's effects be drawn.
    bool showsEffects() const;
    /// Whether this is a later hit of a skill that shows its effect only with the first.
    bool isRepeatOfOngoing() const;

    Ref<Role> sponsor_;
    MagicEffectLease effect_;
    Ref<MagicData> data_;

private:
    static inline int playing_ = 0;

    KeepAlive self_;
    bool disposed_ = true;
};

/// Gives a performer class a pool: `class Foo final : public Pooled<Foo, MagicAttackBasic, 4>`.
template <class T, class Base, int CAPACITY>
class Pooled : public Base {
public:
    static Ref<T> Request() { return pools.request(); }
    static std::string EffectCount() { return pools.EffectCount(); }

private:
    void recycle() final { pools.Push(static_cast<T*>(this)); }

    static inline ObjectPool<T> pools{CAPACITY};
};

}  // namespace jade
