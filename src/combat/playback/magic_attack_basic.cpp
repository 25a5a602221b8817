/*
 * Runs the common course of a cast: begin, face the target, match the hit, then play action,
 * effect and shake. Subclasses replace single steps and keep the rest. The end comes either
 * straight after the steps or, while a shake is pending, from the shake's callback. Disposal stops
 * that timer and passes on the following effect, if one is still held.
 */
#include "combat/playback/magic_attack_basic.h"

#include "assets/sound/sound_mgr.h"
#include "combat/playback/skill_effects.h"
#include "combat/skills/skill_utils.h"
#include "combat/use/combat_actors.h"
#include "combat/use/magic_logic.h"
#include "core/map/point2d_utils.h"

namespace jade {
namespace {

constexpr uint32_t PRE_MODE_MOVE = 1;
/// The "sort" of an area skill whose caster does not turn.
constexpr int SORT_NO_FACING = 13;

}  // namespace

void MagicAttackBasic::onBegin() {
    // Reset at each start, or an object used again would refuse to hand over its next effect.
    isHandedOver_ = false;
    // A moving cast leaves here, before the sound and the usual Play.
    if (data_->preMode() == PRE_MODE_MOVE) return moveTo();
    if (isHeros() && MagicData::isSet(data_->sound())) SoundMgr::instance->Play(data_->sound());
    Play();
}

void MagicAttackBasic::onDispose() {
    // Cleared first, so that a waiting shake cannot call back into a disposed attack.
    shakeTimer_.clear();
    handOver();
}

void MagicAttackBasic::Play() {
    playPrepare();
    matchHurt();
    playAttack();
}

void MagicAttackBasic::playPrepare() {
    if (disposed()) return;
    if (data_->hasArea()) {
        // Area skills face the aimed spot, not a victim.
        if (data_->number("sort") != SORT_NO_FACING) oppsiteWith(*sponsor_, aim());
    } else {
        const Ref<Role> victim = target();
        oppsiteWith(*sponsor_, victim ? nodeOf(*victim) : aim());
    }
}

void MagicAttackBasic::handOver() {
    // Setting the flag while testing it makes a second call do nothing, and emptying nextEffect_
    // leaves the lease to this call alone.
    if (std::exchange(isHandedOver_, true)) return;
    const MagicEffectLease hits = std::exchange(nextEffect_, {});
    if (!hits) return;
    MagicLogic::onMagicHurtEffect(hits.get(), SkillUtils::GetSkillRecord(hits->type, hits->level),
                                  findRole(hits->userID));
}

void MagicAttackBasic::playAttack() {
    playAction();
    playEffect();
    playShake();
    endUnlessShaking();
}

void MagicAttackBasic::playAction() {
    if (!disposed() && MagicData::isSet(data_->actionType())) sponsor_->Attack(data_->actionType());
}

void MagicAttackBasic::playEffect() {
    if (disposed() || !showsEffects() || !sponsor_->isReady() || !sponsor_->Active()) return;
    SkillEffects::Options options{.withSound = isHeros(), .cached = effect_->userID == GameMain::heroId()};
    if (MagicData::isSet(data_->effectSpot())) {
        SkillEffects::onSpot(data_->effect(), *sponsor_, data_->effectSpot(), options);
    } else {
        // Aiming at the caster's own node gives no direction, so the effect follows the way the
        // caster already faces.
        const bool isAimedAway = aim() != nodeUnder(*sponsor_);
        options.heading =
            isAimedAway ? Point2DUtils::getDirection(sponsor_->position(), worldOf(aim())) : sponsor_->rotationY();
        SkillEffects::onNode(data_->effect(), nodeOf(*sponsor_), options);
    }
}

void MagicAttackBasic::playShake() {
    // Only the player's own casts shake, and a pending shake is not restarted.
    if (disposed() || isShakePending() || sponsor_->id != GameMain::heroId()) return;
    const int32_t shakeID = data_->number("shakeid");
    if (shakeID < 1) return;
    const auto shakeEffect = [this, shakeID] {
        SkillEffects::shake(shakeID);
        // A cast with a shake ends here, which is why endUnlessShaking leaves it alone.
        playEnd();
    };
    shakeTimer_.setTimeout({this, shakeEffect}, data_->number("shakeframe") * SkillUtils::FRAME_MS);
}

// Must follow playShake, since only that call makes a shake pending.
void MagicAttackBasic::endUnlessShaking() {
    if (!isShakePending()) playEnd();
}

}  // namespace jade
