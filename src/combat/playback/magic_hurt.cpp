/*
 * Shows the hit of a cast: it waits for the hit frame, plays the area effect, then walks the
 * damage records and hands each visible victim its number. A number goes out whole or, for phased
 * skills, in three parts. Parts for anyone but a monster wait on timers, counted in
 * phasesWaiting_. The performer reports that the damage is shown only when the walk is over and
 * that count is zero, which by default ends it.
 */
#include "combat/playback/magic_hurt.h"

#include "assets/sound/sound_mgr.h"
#include "combat/playback/skill_effects.h"
#include "combat/skills/skill_utils.h"
#include "combat/use/combat_actors.h"
#include "combat/use/magic_logic.h"
#include "core/d.h"
#include "core/map/point2d_utils.h"
#include "core/numbers.h"
#include "engine/render/camera.h"
#include "scene/effects/effect_text.h"
#include "world/actors/role_pet.h"
#include "world/actors/role_player.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

using SkillUtils::FRAME_MS;

/// Between the numbers of a phased hit on a player. On a monster they fan out together.
constexpr int PHASE_GAP_MS = 150;
/// The numbers on monsters leave at multiples of this many degrees.
constexpr int ANGLE_STEP = 10;
constexpr int HALF_TURN = 180;

// Both points are projected first, so the angle follows what the camera shows and not the
// directions of the world.
double angleOnScreen(Vec3 from, Vec3 to) {
    const Vec3 first = GameMain::mainCamera->worldToScreen(from);
    const Vec3 second = GameMain::mainCamera->worldToScreen(to);
    return Point2DUtils::getDirectionUI(first.x, first.y, second.x, second.y);
}

bool isShown(const Handle<Role>& role) {
    return role && role->IsUseable() && role->Active();
}

}  // namespace

// The last part takes whatever the integer divisions drop, so the sum is exact: 100 gives 16, 33
// and 51, and 5 gives 0, 1 and 4.
std::array<int32_t, 3> MagicHurtBasic::splitDamage(int32_t amount) {
    const int32_t sixth = amount / 6;
    const int32_t third = amount / 3;
    return {sixth, third, amount - sixth - third};
}

void MagicHurtBasic::onBegin() {
    // A pooled performer that was ended between two phases still carries its old count.
    phasesWaiting_ = 0;
    // With the sponsor inactive or not ready, the numbers show at once, with neither the delay nor
    // the area effect.
    if (!sponsor_->Active() || !sponsor_->isReady()) return playMagicDamage();
    if (data_->hurtFrame() < 1) return Play();
    GameMain::timerMgr->setTimeout({this, &MagicHurtBasic::Play}, data_->hurtFrame() * FRAME_MS);
}

void MagicHurtBasic::Play() {
    // An attack that a change of map cuts short still hands its hit over.
    if (!MapLogic::instance->isChangingMap && data_->hasArea() && sponsor_->Active()) playMagicEffectInPoint();
    // The area effect is virtual and may have ended the performer, which clears the records that
    // the damage needs.
    if (!disposed()) playMagicDamage();
}

void MagicHurtBasic::playMagicEffectInPoint() {
    if (!isRepeatOfOngoing() && showsEffects()) SkillEffects::onNode(data_->pointEffect(), aim());
}

void MagicHurtBasic::playMagicDamage() {
    // A second lease on the records: HurtByFrame and the effects leave this class and may end the
    // performer, which empties effect_ in the middle of the loop.
    const MagicEffectLease cast = effect_;
    MagicLogic::CheckTarget(*cast.get());
    for (const Ref<MagicDamageInfo>& item : cast->effects) {
        const Ref<Role> victim = findRole(item->userID);
        // Checked anew for each record, since showing one victim's damage can end the performer or
        // take the next victim away.
        if (disposed() || !isShown(victim)) continue;
        hurtEach({.type = item->type,
                  .target = victim,
                  .targetID = item->userID,
                  .data = item->data1,
                  .opposite = item->userID == cast->targetID,
                  .nodeX = item->nodeX,
                  .nodeY = item->nodeY});
    }
    // While phases wait, the timer of the last one makes this call instead.
    if (!disposed() && phasesWaiting_ == 0) onDamageShown();
}

void MagicHurtBasic::hurtEach(const DamageEffect& damage) {
    uint64_t attackerID = effect_->userID;
    // A pet's damage is credited to the player who owns it. If that player can't be found, the
    // victim gets no number at all.
    if (sponsor_->roleType == RoleType::PET) {
        const Ref<RolePet> pet = sponsor_.as<RolePet>();
        if (!pet || !pet->rolePlayer()) {
            return D::L("MagicHurtBase.hurtEach : _sponsor as RolePet为null || _sponsor.rolePlayer为null");
        }
        attackerID = pet->rolePlayer()->id;
    }
    if (SkillUtils::isAmong(effect_->type, SkillUtils::PROF_PHASEHURT_MAIGC)) return hurtInPhases(damage, attackerID);

    const Ref<Role> victim = damage.target;
    // Numbers on monsters spread out over free angles, while others get the plain direction from
    // the attacker.
    const int direction = victim->roleType == RoleType::MONSTER ? takeFreeAngle(*victim) : getAttackDir(*victim);
    playHurtEffect(*victim);
    victim->HurtByFrame(data_->hurtActionFrame(), damage, direction, attackerID, effect_->type);
}

int MagicHurtBasic::getAttackDir(const Role& victim) const {
    return truncateTo(angleOnScreen(sponsor_->position(), spotPosition(victim, SpotName::SPOT_EFFECT_HURT)));
}

/// Away from the attacker, or as near to that as no other number has just gone.
int MagicHurtBasic::takeFreeAngle(const Role& monster) const {
    const double toAttacker = angleOnScreen(spotPosition(monster, SpotName::SPOT_EFFECT_HURT), sponsor_->position());
    // Turned by half a circle and cut to a multiple of ten before a free angle is sought: 37
    // degrees towards the attacker becomes -143, then -14 steps, and so asks for -140.
    const int angle = EffectText::GetSeperateAngle(truncateTo((toAttacker - HALF_TURN) / ANGLE_STEP) * ANGLE_STEP);
    // Marks the angle as taken for the length of the hurt action, so that the next number on a
    // monster picks another.
    EffectText::SetSeperateAngle(angle, data_->hurtActionFrame() * FRAME_MS);
    return angle;
}

void MagicHurtBasic::playHurtEffect(Role& victim) {
    // This silences the hurt sound too, not just the effect.
    if (!victim.isReady() || !showsEffects()) return;
    if (isHeros() && MagicData::isSet(data_->hurtSound())) SoundMgr::instance->Play(data_->hurtSound());
    SkillEffects::onSpot(data_->hurtEffect(), victim, data_->hurtEffectSpot());
}

void MagicHurtBasic::hurtInPhases(const DamageEffect& damage, uint64_t attackerID) {
    const bool isTogether = damage.target->roleType == RoleType::MONSTER;
    int index = 0;
    for (const int32_t amount : splitDamage(damage.data)) {
        DamageEffect part = damage;
        part.data = amount;
        if (isTogether) {
            playPhase(index, part, attackerID);
        } else {
            ++phasesWaiting_;
            // Holds copies of the part and the attacker, because the caller's damage is gone by
            // the time the timer fires.
            const auto timerHurt = [this, index, part, attackerID] {
                playPhase(index, part, attackerID);
                if (!disposed() && --phasesWaiting_ == 0) onDamageShown();
            };
            // The three parts are due after 0, 150 and 300 ms.
            GameMain::timerMgr->setTimeout({this, timerHurt}, index * PHASE_GAP_MS);
        }
        ++index;
    }
}

void MagicHurtBasic::playPhase(int index, const DamageEffect& damage, uint64_t attackerID) {
    // The victim may have gone between two phases. The timer counts the phase as done all the
    // same, so the performer still ends.
    if (disposed() || !isShown(damage.target) || !damage.target->isReady()) return;
    const Ref<Role> victim = damage.target;
    const int direction =
        victim->roleType == RoleType::MONSTER
            ? takeFreeAngle(*victim)
            : truncateTo(angleOnScreen(spotPosition(*victim, data_->hurtEffectSpot()), sponsor_->position()));
    // The effect plays with the first part only, though each part brings its own number.
    if (index == 0) SkillEffects::onSpot(data_->hurtEffect(), *victim, data_->hurtEffectSpot());
    victim->HurtByFrame(data_->hurtActionFrame(), damage, direction, attackerID, effect_->type);
}

}  // namespace jade
