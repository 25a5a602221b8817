/*
 * Makes a loaded model act: `ready` finds the spots and the animation, starts the wanted action,
 * announces it and queues the bound effects. `action_` is the lasting action and `playingAction_`
 * the one on show, so that a single action can give way to the lasting one when its timer ends. A
 * model swap, `Reset` and `Dispose` share `stopAnimating`, which ends timers and turns and forgets
 * the spots. A swap keeps `action_` and the bound effects for the new body.
 */
#include "world/actors/role_base.h"

#include "assets/data/my_json.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "engine/anim/animation.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "scene/effects/effect.h"
#include "scene/smesh.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

constexpr double FULL_TURN = 360;
constexpr double HALF_TURN = 180;
constexpr float TURN_SECONDS = 0.3f;
constexpr int BOUND_EFFECT_INTERVAL_MS = 50;

}  // namespace

std::string RoleBase::getName() const {
    return fmt::format("Role_{}_{}_ID{}", nameOf(roleType), resourceID, id);
}

void RoleBase::ready() {
    findBones();
    animation_ = mesh()->getInChildren<Animation>();
    // Without this, `SwitchAction` could take the action for one already playing and leave the new
    // body still.
    playingAction_ = AnimationType::NONE;
    SwitchAction(action_ == AnimationType::NONE ? AnimationType::STAND : action_, rotationY());
    dispatch(EntityEvent::ANIMATION_READY);
    bindEffects();
}

void RoleBase::ChangeModel(const std::string& newResourceID) {
    // The same model is skipped only once it is ready; before that it is loaded again.
    if (newResourceID == resourceID && isReady()) return;
    dropModel();
    resourceID = newResourceID;
    doLoad();
}

void RoleBase::dropModel() {
    stopAnimating();
    releaseModel();
}

// Actions

void RoleBase::SwitchAction(const std::string& action, float direction) {
    if (!isReady() || !IsUseable()) return;
    // Stored before the comparison, so that a single action now playing returns to the new choice.
    action_ = actionFilter(action);
    if (action_ == playingAction_) return;
    playingAction_ = action_;
    if (animation_) {
        animation_->setDefaultClip(action_);
        animation_->play(action_);
    }
    // A direction of 0 keeps the present yaw.
    if (direction != 0) setRotationY(direction);
}

void RoleBase::PlayAction(const std::string& action) {
    // A death lasts: a body that loads, leaves its mount or shows again lies down anew, until it is switched away.
    const bool dies = action == AnimationType::DIE;
    // Stored even when the body is not ready, so that `ready` plays the death once it has loaded.
    if (dies) action_ = action;
    if (!isReady() || !IsUseable()) return;
    if (dies && playingAction_ == AnimationType::DIE) return;
    // A flinch interrupts only standing, so it does not cut off a run or a skill.
    if (action == AnimationType::HURT && playingAction_ != AnimationType::STAND) return;

    playingAction_ = actionFilter(action);
    playingActionEndTimer_.clear();
    if (!animation_) {
        logError("{} {} {} 没有动作", nameOf(roleType), id, resourceID);
        return onDead();
    }
    if (dies) animation_->setDefaultClip(playingAction_);
    animation_->play(playingAction_);
    // The clip's length is turned into milliseconds, 1.25 seconds into 1250. The name is captured
    // by value because `playingAction_` may have changed by the time the timer fires.
    playingActionEndTimer_.setTimeout({this, [this, played = playingAction_] { onAnimationPlayEnd(played); }},
                                      truncateTo(animation_->length(playingAction_) * 1000));
}

void RoleBase::onAnimationPlayEnd(const std::string& ended) {
    // A death does not return to `action_`. For other actions, the end of one that has since been
    // replaced is ignored, or it would cut short its successor.
    if (ended == AnimationType::DIE) return onDead();
    if (ended != playingAction_) return;
    if (animation_) animation_->play(action_);
    playingAction_ = action_;
}

std::string RoleBase::actionFilter(const std::string& action) const {
    // Without an animation the name passes unchanged. Otherwise a missing run becomes a walk if
    // there is one, and all else falls back to standing.
    if (!animation_ || animation_->hasClip(action)) return action;
    if (action == AnimationType::RUN && animation_->hasClip(AnimationType::WALK)) return AnimationType::WALK;
    return AnimationType::STAND;
}

void RoleBase::TurnTo(double rotation, bool rightnow) {
    if (!std::isfinite(rotation) || !isReady()) return;
    // The remainder keeps its sign: 725 becomes 5 and -450 becomes -90. NaN and infinity were
    // turned away above, as they have no remainder.
    double target = std::fmod(rotation, FULL_TURN);
    Tween::stop(turn_);
    if (rightnow) {
        setRotationY(target);
        return dispatch(EntityEvent::CHANGE_ROTATION_COMPLETE);
    }

    const double current = rotationY();
    // Shifts one end by a full turn to avoid the long way round. From 10 to 350 the target becomes
    // -10, a turn of 20 degrees; from 350 to 10 the start becomes -10 instead.
    if (target - current > HALF_TURN) {
        current >= 0 ? void(target -= FULL_TURN) : setRotationY(current + FULL_TURN);
    } else if (current - target > HALF_TURN) {
        // A start below 0 would lie a whole turn back, which the yaw cannot hold.
        current >= 0 ? setRotationY(current - FULL_TURN) : void(target += FULL_TURN);
    }
    turn_ = Tween::value({this, &RoleBase::rotationY}, {this, &RoleBase::setRotationY}, target, TURN_SECONDS)
                ->ease(Ease::Linear)
                ->onComplete({this, [this] { dispatch(EntityEvent::CHANGE_ROTATION_COMPLETE); }});
}

// Spots, and the effects on them

void RoleBase::findBones() {
    spots_.clear();
    if (!sMesh()) return;
    // A path that is not found may leave a null entry, which `GetSpot` skips.
    for (const auto& [name, path] : sMesh()->spotNames()) spots_[name] = mesh()->find(path);
}

Ref<Node> RoleBase::GetSpot(std::string_view name) const {
    // A mount's root spot is its saddle.
    if (name == SpotName::SPOT_ROOT && roleType != RoleType::MOUNT) return root;
    // An unknown or empty spot falls back to the model's own root spot; the result is null if that
    // is missing too.
    for (const std::string_view wanted : {name, std::string_view(SpotName::SPOT_ROOT)}) {
        const auto found = spots_.find(wanted);
        if (found != spots_.end() && found->second) return found->second;
    }
    return nullptr;
}

std::string RoleBase::getEffectID(const Ref<Row>& effectData) const {
    return MyJson::GetString(effectData, "effectid");
}

std::string RoleBase::getEffectSpot(const Ref<Row>& effectData) const {
    return MyJson::GetString(effectData, "effectspot");
}

void RoleBase::bindEffects() {
    if (isDisposed()) return logError("Role已经被销毁, 不能绑定特效");
    const Ref<Row> data = isReady() ? getEffectData() : nullptr;
    const std::string idList = getEffectID(data), spotList = getEffectSpot(data);
    if (!Effect::isEffectID(idList) || spotList.empty()) return;
    // Ids and spots pair up by position: "7-9" with "a-b" puts 7 on a and 9 on b. If the counts
    // differ, nothing is bound.
    const std::vector<std::string> ids = split(idList, '-'), spots = split(spotList, '-');
    if (ids.size() != spots.size()) return;

    for (size_t i = 0; i < ids.size(); ++i) waitingEffects_.push_back({ids[i], spots[i]});
    // The effects start one by one, 50 ms apart, rather than all at once.
    showBindEffectTimer_.setInterval({this, &RoleBase::showNextBoundEffect}, BOUND_EFFECT_INTERVAL_MS);
}

void RoleBase::showNextBoundEffect() {
    // The timer stops itself on the tick after the last effect.
    if (waitingEffects_.empty()) return showBindEffectTimer_.clear();
    const BoundEffect next = std::move(waitingEffects_.front());
    waitingEffects_.pop_front();
    const Ref<Node> spot = GetSpot(next.spot);
    // The entry has already left the queue, so an effect without a spot is dropped and not tried
    // again.
    if (!spot) return;

    // Each spot name holds one effect. One that still exists, as after a model swap, moves to the
    // new body's node instead of being requested again.
    Handle<Effect>& effect = boundEffects_[next.spot];
    if (effect) {
        effect->AddTo(this, spot);
    } else {
        effect = attachEffect(next.effectID, spot);
    }
}

// The flags are set before the effect is attached and loaded. A null spot means the actor's root.
// The caller gets a handle, which must be tested before use because the effect may have ended.
Handle<Effect> RoleBase::attachEffect(const std::string& effectID, const Ref<Node>& spot, bool isNeedCache) {
    const Ref<Effect> effect = Effect::Request(effectID, true, isNeedCache);
    const Handle<Effect> handle = effect;
    effect->isSpot = true;
    effect->is3DScene = is3DScene;
    effect->isUI = isUI;
    effect->isCoverUI = isCoverUI;
    effect->AddTo(this, spot ? spot : root);
    effect->doLoad();
    return handle;
}

void RoleBase::releaseBoundEffects() {
    // The map is emptied before the first release, so nothing that runs during the releases finds
    // an old entry.
    for (const auto& [spot, effect] : std::exchange(boundEffects_, {})) Effect::Release(effect);
}

// The end of its life

void RoleBase::stopAnimating() {
    playingActionEndTimer_.clear();
    showBindEffectTimer_.clear();
    waitingEffects_.clear();
    if (animation_) animation_->setDefaultClip({});
    animation_.reset();
    playingAction_ = AnimationType::NONE;
    Tween::stop(turn_);
    spots_.clear();
}

void RoleBase::Reset() {
    Entity::Reset();
    stopAnimating();
    releaseBoundEffects();
    // Unlike a model swap, a reset forgets the lasting action, so the next body starts by
    // standing.
    action_ = AnimationType::NONE;
    id = 0;
    nodeX = nodeY = 0;
    mouseEnable = true;
}

void RoleBase::Dispose() {
    stopAnimating();
    // The effects are released while the actor they hang on still exists.
    releaseBoundEffects();
    Entity::Dispose();
}

}  // namespace jade
