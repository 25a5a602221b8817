/*
 * Runs the life cycle that both halves of a cast share. Begin takes in the records and starts
 * listening for a change of map and for the sponsor's deactivation, then lets the subclass start
 * in onBegin. Dispose undoes this in turn, with onDispose called while the records are still
 * readable.
 */
#include "combat/playback/magic_base.h"

#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/use/combat_actors.h"
#include "combat/use/magic_logic.h"
#include "core/events/common_event.h"
#include "core/map/point2d_utils.h"
#include "engine/base/log.h"
#include "net/messages/action_info.h"

namespace jade {

void MagicBase::Begin(const Ref<Role>& sponsor, const Ref<MagicEffectInfo>& magicEffect,
                      const Ref<MagicData>& magicData) {
    // Needed because onBegin may end the performer, which drops self_ while this call is still
    // running.
    const Ref<MagicBase> self = this;
    self_.hold(self);
    disposed_ = false;
    ++playing_;
    sponsor_ = sponsor;
    effect_ = MagicEffectLease(magicEffect);
    data_ = magicData;
    GameMain::evtMgr->listen(CommonEvent::USER_CHANGEMAP, this, &MagicBase::Dispose);
    sponsor->AddListener(EntityEvent::ENTITY_DEACTIVATE, {this, &MagicBase::Dispose});
    if (!guarded("playing a skill", [this] { onBegin(); })) Dispose();
}

void MagicBase::Dispose() {
    // The flag is set before any cleanup, so a Dispose that onDispose or a listener sets off
    // returns here.
    if (std::exchange(disposed_, true)) return;
    // Keeps the object alive past the reset of self_, up to recycle.
    const Ref<MagicBase> self = this;
    self_.reset();
    --playing_;
    GameMain::evtMgr->cancel(CommonEvent::USER_CHANGEMAP, this, &MagicBase::Dispose);
    sponsor_->RemoveListener(EntityEvent::ENTITY_DEACTIVATE, {this, &MagicBase::Dispose});
    guarded("ending a skill", [this] { onDispose(); });
    MagicData::Release(std::exchange(data_, nullptr));
    effect_ = {};
    sponsor_.reset();
    recycle();
}

void MagicBase::oppsiteWith(Role& role, PackedNode toNode) {
    if (nodeUnder(role) == toNode) return;
    role.TurnTo(Point2DUtils::getDirection(role.position(), worldOf(toNode)), true);
}

Ref<Role> MagicBase::target() const {
    return findRole(effect_->targetID);
}

bool MagicBase::isHeros() const {
    return MagicLogic::isMe(sponsor_->id) > 0;
}

bool MagicBase::showsEffects() const {
    return SkillUtils::IsNeedPlayEffect(effect_->userID);
}

bool MagicBase::isRepeatOfOngoing() const {
    // A param of 0 marks the repeat, but only for the ongoing types.
    return SkillLogic::isOngoingDamage(data_->type()) && effect_->param == 0;
}

}  // namespace jade
