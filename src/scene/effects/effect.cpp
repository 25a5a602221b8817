/*
 * Carries a pooled effect from its request to its return. Request fills in the settings and makes
 * the effect hold itself; once the model is there, ready times the release by the length of the
 * particles and starts the sound, while a failed load leads to a release shortly after. Reset and
 * Dispose both end in finish, which stops the timers and gives up that hold.
 */
#include "scene/effects/effect.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "core/numbers.h"
#include "core/pool/object_pool.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "scene/kmesh.h"

namespace jade {
namespace {

constexpr int LOAD_ERROR_RELEASE_MS = 50;
constexpr float ENDLESS = -1;

ObjectPool<Effect> pools(300);

}  // namespace

Effect::Effect() : Entity(RoleType::EFFECT) {}

Ref<Effect> Effect::Request(std::string resID, bool isNeedPlaySound, bool isNeedCache) {
    const Ref<Effect> effect = pools.request();
    effect->self_.hold(effect);
    effect->resourceID = std::move(resID);
    effect->isNeedPlaySound_ = isNeedPlaySound;
    effect->isNeedCache_ = isNeedCache;
    return effect;
}

void Effect::Release(const Ref<Effect>& effect) {
    if (effect && effect->IsUseable()) pools.release(effect);
}

std::string Effect::EffectCount() {
    return pools.EffectCount();
}

float Effect::ParticleSystemLength(const Node& node) {
    const Ref<ParticleSystem> particles = node.get<ParticleSystem>();
    return particles && !particles->loops() ? particles->duration() : ENDLESS;
}

std::string Effect::getName() const {
    return fmt::format("Effect_{}{}", idEffect_, resourceID);
}

std::string Effect::ToString() const {
    return fmt::format("{}, this.isDisposed={}, this.isReady={}, this.isReset={}, KMesh={}", idEffect_, isDisposed(),
                       isReady(), isReset(), kMesh() ? kMesh()->url() : "");
}

void Effect::ready() {
    if (parent && !parent->activeSelf()) {
        logError("父对象已经被销毁 isDisposed={0}, isReset={1}, parent={2}, parent Name={3}, isUI={4}", isDisposed(),
                 isReset(), parent->path(), parent->name(), isUI);
    }
    // The particles have started by themselves, with the instance.
    duration_ = ParticleSystemLength(*mesh()) * 1000;
    // A system of 2 seconds sets a timer of 2000 ms. A looping or missing one gives -1 * 1000 =
    // -1000, so no timer starts and the effect stays until somebody releases it.
    if (duration_ > 0) disposeTimer_.setTimeout({this, &Effect::onTimerDispose}, truncateTo(duration_));
    kMesh()->setNeedCache(isNeedCache_);
    playEffectSound();
}

void Effect::playEffectSound() {
    if (!isNeedPlaySound_ || !EffectSoundUtils::CheckEffectSound(resourceID)) return;
    const Ref<Row> row = EffectSoundUtils::GetDataByEffectName(resourceID);
    if (!row) return;
    // The closure owns a copy of the sound's name, so a delayed play does not depend on the row.
    const auto play = [sound = MyJson::GetString(row, "sound")] { SoundMgr::instance->Play(sound); };
    const int delay = MyJson::GetInt(row, "delay");
    if (delay == 0) return play();
    // A sound that is already waiting keeps its timer, so calling this again neither postpones nor
    // doubles it.
    if (!delayPlayEffectSoundTimer_.pending()) delayPlayEffectSoundTimer_.setTimeout({this, play}, delay);
}

void Effect::loadError() {
    // The failed effect goes back through the same timer as a finished one, 50 ms later and not
    // from within this call.
    disposeTimer_.setTimeout({this, &Effect::onTimerDispose}, LOAD_ERROR_RELEASE_MS);
    Entity::loadError();
}

void Effect::Reset() {
    Entity::Reset();
    nodeX = nodeY = 0;
    isPlayed = false;
    effectDistance = 0;
    finish();
}

void Effect::Dispose() {
    // finish drops the effect's hold on itself, which may be the last reference. This local one
    // keeps the object alive until the function has returned.
    const Ref<Effect> kept = this;
    Entity::Dispose();
    finish();
}

// The timers have to stop here because the object is used again: one left over from this use would
// release the effect of the next user, or play the old sound for it.
void Effect::finish() {
    disposeTimer_.clear();
    delayPlayEffectSoundTimer_.clear();
    self_.reset();
}

}  // namespace jade
