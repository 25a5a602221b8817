// A living actor's life, looks and end. Its hits are in role_hits.cpp, its moves in role_moves.cpp and role_jumps.cpp.

#include "world/actors/role.h"

#include "combat/status/status_logic.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/events/event_mgr.h"
#include "core/game_main.h"
#include "core/numbers.h"
#include "hud/settings/system_set_logic.h"
#include "scene/effects/effect.h"
#include "widgets/tween/tween.h"
#include "world/actors/monster_utils.h"
#include "world/actors/plates/life_bar.h"
#include "world/actors/plates/player_shadow.h"

namespace jade {
namespace {

constexpr int FULL_TURN = 360;

}  // namespace

// Disarms the trigger and drops the handler with its arguments, but keeps `times`, `type` and
// `targetRole`.
void RangeTrigger::Clear() {
    isUsing = false;
    range = 0;
    handler.reset();
    targetNodeX = targetNodeY = 0;
    param.clear();
}

bool Role::isHero() const {
    return GameMain::hero() && id == GameMain::heroId();
}

void Role::ready() {
    RoleBase::ready();
    // A bar that was asked for while the body was loading can be attached only now, when the base
    // has found the head spot.
    if (isShowLife_ && lifeBar_) followHead();
}

void Role::dropModel() {
    // The bar must let go of the head before the body is released. It is attached again in
    // `ready`.
    if (lifeBar_) lifeBar_->setTargetTransform(nullptr);
    RoleBase::dropModel();
}

void Role::locateRole() {
    RoleBase::locateRole();
    onGameQulityChanged();
    if (isReady()) (onMovingHandler ? onMovingHandler : onMovingHandlerLua)(position());
}

void Role::SwitchAction(const std::string& action, float direction) {
    // A skill's action plays to its end, and then returns to this one.
    if (StatusLogic::hasStatus(id, StatusCellInfo::STATUS_USEMAGIC)) return setAction(actionFilter(action));
    RoleBase::SwitchAction(action, direction);
}

void Role::ScaleTo(float scale, float duration) {
    // An earlier scaling stops even if no new one can start, which leaves the actor at the size
    // reached so far.
    Tween::stop(scaling_);
    if (!isReady() || !IsUseable()) return;
    scaling_ =
        Tween::vector({this, &Role::scalev}, {this, &Role::setScalev}, Vec3(scale), duration)->ease(Ease::Linear);
}

// The shadow

void Role::onGameQulityChanged() {
    // A dead actor is passed over, so that a change of quality does not bring back the shadow that
    // `Die` released.
    if (!isNeedShadow || isUI || !IsUseable() || !isAliving_) return;
    // The exchange makes the actor register once, however often this runs.
    if (!std::exchange(hearsQuality_, true)) {
        GameMain::evtMgr->listen(SystemEvent::GAME_QULITY_CHANGED, this, &Role::onGameQulityChanged);
    }
    if (!shadow_) shadow_ = PlayerShadow::Request();
    shadow_->setParent(GetMesh());
    const Handle<SystemSetLogic>& settings = SystemSetLogic::instance;
    const bool castsRealShadow = settings && settings->gameQulityLevel == GameQulityLevel::WONDERFUL;
    // The patch gives way only to a real shadow: at WONDERFUL it is off for a visible, loaded
    // body, but on while the body loads or is hidden. Without settings it is on.
    shadow_->SetActive(!(castsRealShadow && isReady() && !Hide()));
}

void Role::setHide(bool hide) {
    RoleBase::setHide(hide);
    if (isReady() || isLoading()) onGameQulityChanged();
}

void Role::releaseShadow() {
    // The member is emptied as the shadow goes back, so the actor cannot touch one that the pool
    // may hand to another.
    PlayerShadow::Release(std::exchange(shadow_, nullptr));
}

// Selection

void Role::setSelected(uint32_t state) {
    selected_ = state;
    if (state != UNSELECTED) {
        // The id is kept, so that deselecting removes the very effect that was shown, even if
        // `selectionEffect` would answer differently by then.
        effSelectedRid_ = selectionEffect();
        if (!effSelectedRid_.empty()) showSelection(effSelectedRid_, true);
    } else if (!effSelectedRid_.empty()) {
        showSelection(std::exchange(effSelectedRid_, {}), false);
    }
}

// Only monsters and simulators get a ring here, and bosses another one than the rest. A type
// without data gets none.
std::string Role::selectionEffect() const {
    if (roleType != RoleType::MONSTER && roleType != RoleType::SIMULATOR) return {};
    const Ref<Row> data = MonsterUtils::getMonsterData(typeID);
    if (!data) return {};
    return MonsterUtils::IsBoss(data) ? SystemStrings::EFFECT_SELECTED1 : SystemStrings::EFFECT_SELECTED2;
}

void Role::showSelection(const std::string& effectID, bool shown) {
    shown ? PlayEffect(effectID, GetSpot(SpotName::SPOT_ROOT)) : RemoveEffect(effectID);
}

// Life and death

void Role::setLife(int life) {
    life_ = life;
    if (lifeBar_) lifeBar_->show(life_, maxLife_);
    updateLife(id, life);
}

void Role::setMaxLife(int maxLife) {
    maxLife_ = maxLife;
    if (lifeBar_) lifeBar_->show(life_, maxLife_);
}

// The wish is stored before any early return, because `ready` consults it. The bar is created at
// the first showing and not by hiding. For a body still loading it is filled but stays hidden
// until `ready`.
void Role::ShowLifeBar(bool isShow) {
    isShowLife_ = isShow;
    if (isShow && (life_ < 1 || !IsUseable())) return;
    if (isShow && !lifeBar_) lifeBar_ = LifeBar::create();
    if (!lifeBar_) return;
    lifeBar_->show(life_, maxLife_);
    isShow&& isReady() ? followHead() : lifeBar_->setActive(false);
}

void Role::followHead() {
    const Ref<Node> head = GetSpot(SpotName::SPOT_HEADNAME);
    if (!head) return;
    // The target comes before the showing, so that the bar does not appear at its former place.
    lifeBar_->setTargetTransform(head);
    lifeBar_->setActive(true);
}

void Role::Die(const Ref<Entity>& sponsor, bool rightNow) {
    // With `isDelayDie` the actor counts as dead and loses its shadow at once; only the death
    // action waits.
    isAliving_ = false;
    releaseShadow();
    if (!isDelayDie) dieAction(sponsor, rightNow);
}

void Role::dieAction(const Ref<Entity>&, bool) {
    // Stopping comes first because it makes the actor stand, which would replace the death action
    // if it came later. The body then falls facing a random way.
    stopMoving(false, true);
    TurnTo(MathUtils::RandInt(FULL_TURN), true);
    PlayAction(AnimationType::DIE);
    GameMain::evtMgr->dispatch(CommonEvent::ACTOR_DIE, id);
}

void Role::Alive() {
    // Set before the shadow is asked for, since `onGameQulityChanged` ignores the dead.
    isAliving_ = true;
    onGameQulityChanged();
    // `SwitchAction` does nothing until the body is ready, so the stand is also recorded here;
    // otherwise the body could load into its death pose.
    setAction(AnimationType::STAND);
    SwitchAction(AnimationType::STAND);
    mouseEnable = true;
}

// The end of its life

void Role::endActivity() {
    endJump();
    killTween();
    Tween::stop(scaling_);
    Effect::Release(jumpEndEffect_);
    releaseShadow();
    rangeTrigger_.reset();
    nextFighter.reset();
    // The hooks are dropped so that an actor used again does not call into its former use.
    updateLife = nullptr;
    dieToCall = nullptr;
    onMovingHandler = onMovingHandlerLua = nullptr;
    onOverNodeHandler = onOverNodeHandlerLua = nullptr;
    onMoveEndHandler = onMoveEndHandlerLua = nullptr;
    onJumpHandler = onJumpHandlerLua = nullptr;
}

void Role::Reset() {
    if (isDisposed()) return;
    endActivity();
    RoleBase::Reset();
    // The bar is kept for the next use, only hidden and detached from the head.
    ShowLifeBar(false);
    if (lifeBar_) lifeBar_->setTargetTransform(nullptr);
    life_ = maxLife_ = addSpeed = 0;
    country = 0;
    gangID = mirrorID = 0;
    isNeedShadow = isAliving_ = true;
    // Clearing `hearsQuality_` lets the next use register for the quality event again.
    isMirror = isDelayDie = isMovingTalkNpc = hearsQuality_ = false;
    selected_ = UNSELECTED;
    effSelectedRid_.clear();
}

void Role::Dispose() {
    endActivity();
    RoleBase::Dispose();
    // The bar hangs under `GameMain::GameActorUI`, not under the actor, so it has to be destroyed
    // separately.
    if (lifeBar_) std::exchange(lifeBar_, nullptr)->Dispose();
}

}  // namespace jade
