/*
 * Moves the caster to the node packed in the cast's param, either by a dash that ends in the
 * attack or by vanishing and appearing there. The dash is a tween whose completion starts Play,
 * and the blink is a chain of two timer steps. Either can be cut short at any point, so each
 * onDispose puts back what its own steps left half done before the base cleans up.
 */
#include "combat/playback/moving_attacks.h"

#include "combat/auto/auto_fight_logic.h"
#include "combat/playback/skill_effects.h"
#include "combat/status/status_simulator_logic.h"
#include "combat/status/status_types.h"
#include "combat/use/battle_logic.h"
#include "combat/use/combat_actors.h"
#include "widgets/tween/tween.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

constexpr float DASH_SECONDS = 0.2f;
// The same length as DASH_SECONDS, in the timer's unit, so the two must change together.
constexpr int DASH_MS = 200;
/// From vanishing to the effect at the far end, and from that to appearing.
constexpr int BLINK_STEP_MS = 150;

bool isHero(const Role& role) {
    return role.id == GameMain::heroId();
}

}  // namespace

void MagicAssault::moveTo() {
    if (disposed()) return;
    // Against simulated fighters the server's own record of the same skill brings the dash.
    if (effect_->isClientEffect) return delay_.setTimeout({this, &MagicAssault::delayMatchHurt}, DASH_MS);

    const auto landing = PackedNode::unpack(effect_->param);
    playPrepare();
    // Already on the landing node, so the attack starts without a dash.
    if (nodeUnder(*sponsor_) == landing) return Play();
    sponsor_->PlayAction(AnimationType::SKILL_MAGIC7);
    if (isHero(*sponsor_)) WalkLogic::instance->onSetLastSentXY(landing.x, landing.y);
    // InBack draws the caster back a little before it shoots forward.
    dash_ = Tween::vector({sponsor_, &Role::position}, {this, &MagicAssault::carryTo}, worldOf(landing), DASH_SECONDS)
                ->ease(Ease::InBack)
                ->onComplete({this, &MagicAssault::onTweenComplete});
}

void MagicAssault::carryTo(Vec3 position) {
    sponsor_->setPosition(position);
    if (isHero(*sponsor_)) WalkLogic::instance->onPlayerMoving(position);
}

void MagicAssault::onTweenComplete() {
    // Sets the caster on the exact node, whatever position the tween's last step left.
    placeRole(*sponsor_, PackedNode::unpack(effect_->param));
    Play();
}

void MagicAssault::Play() {
    playAction();
    playEffect();
    delayMatchHurt();
}

void MagicAssault::delayMatchHurt() {
    matchHurt();
    // Comes after the hit, because the start of the shake ends the performer.
    playShake();
    endUnlessShaking();
}

void MagicAssault::onDispose() {
    // Removed here so that a dash that is cut short clears the status as well.
    StatusSimulatorLogic::RemoveStatus(StatusTypes::STATUS_USEMAGIC, sponsor_->id);
    Tween::stop(dash_);
    MagicAttackBasic::onDispose();
}

void MagicFlashMove::moveTo() {
    if (disposed()) return;
    if (isHero(*sponsor_)) {
        const auto landing = PackedNode::unpack(effect_->param);
        WalkLogic::instance->onSetLastSentXY(landing.x, landing.y);
        AutoFightLogic::ResetAutoFightPosition(landing.x, landing.y);
    }
    flashAt(nodeOf(*sponsor_));
    sponsor_->setActive(false);
    isHiding_ = true;
    playPrepare();
    // The steps follow at 0, 150 and 300 ms: vanish, flash at the landing, appear.
    step_.setTimeout({this, &MagicFlashMove::playAppearEffect}, BLINK_STEP_MS);
}

void MagicFlashMove::flashAt(PackedNode node) {
    if (showsEffects()) SkillEffects::onNode(data_->hurtEffect(), node);
}

void MagicFlashMove::playAppearEffect() {
    flashAt(PackedNode::unpack(effect_->param));
    step_.setTimeout({this, &MagicFlashMove::setActorVisiable}, BLINK_STEP_MS);
}

void MagicFlashMove::setActorVisiable() {
    // Cleared before the caster is shown, so that onDispose doesn't show it a second time.
    isHiding_ = false;
    sponsor_->setActive(true);
    placeRole(*sponsor_, PackedNode::unpack(effect_->param));
    const bool isWhirling = isHero(*sponsor_) && BattleLogic::IsFlashMoveInSpecialState(data_->id());
    // A hero in the special state of this skill keeps its present animation.
    if (!isWhirling) playAction();
    // Last, because the end of this status sets the hero walking again.
    if (isHero(*sponsor_)) StatusSimulatorLogic::RemoveStatus(StatusTypes::STATUS_USEMAGIC_FLASH, sponsor_->id);
    playEnd();
}

void MagicFlashMove::onDispose() {
    // Ended while hidden: without this the caster would stay invisible. A role that is no longer
    // usable is left alone.
    if (std::exchange(isHiding_, false) && sponsor_->IsUseable()) sponsor_->setActive(true);
    MagicAttackBasic::onDispose();
}

}  // namespace jade
