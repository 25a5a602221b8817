/*
 * Offers the actors' types to Lua scripts: the base that roles share, the range trigger, the
 * record of one hit, and the living role itself. Each block lists what a script may reach in one
 * type, with no separate script name, so renaming a member here renames it for the scripts too.
 * State whose change must go through a setter is bound as a property, while getters and read-only
 * members can only be looked at.
 */
#include "core/lua/lua_binder.h"
#include "world/actors/plates/life_bar.h"
#include "world/actors/role.h"

namespace jade {

LUA_CLASS(RoleBase) {
    // A script may leave out the direction; 0 then keeps the way the model faces.
    LUA_MEMBER(SwitchAction).defaults(0);
    LUA_MEMBER(TurnTo);
    LUA_PROPERTY(action, setAction);
    LUA_GETTER(playingAction);
}

LUA_CLASS(RangeTrigger) {
    LUA_CONSTANT(TYPE_NONE);
    LUA_CONSTANT(TYPE_KILL_BOSS);
    LUA_MEMBER(handler);
    LUA_MEMBER(param);
    LUA_MEMBER(targetNodeX);
    LUA_MEMBER(targetNodeY);
    LUA_MEMBER(range);
    LUA_MEMBER(times);
    LUA_MEMBER(type);
    LUA_MEMBER(targetRole);
    LUA_MEMBER(Clear);
    LUA_READONLY(isUsing);
}

LUA_CLASS(DamageEffect) {
    LUA_MEMBER(type);
    LUA_MEMBER(target);
    LUA_MEMBER(targetID);
    LUA_MEMBER(data);
    LUA_MEMBER(opposite);
    LUA_MEMBER(nodeX);
    LUA_MEMBER(nodeY);
    // Scripts can build a hit of their own to hand to `Hurt` or `HurtByFrame`; no other type here
    // gets a constructor.
    type.constructor<>();
}

LUA_CLASS(Role) {
    LUA_CONSTANT(UNSELECTED);
    LUA_CONSTANT(CAN_ATTACK);
    LUA_CONSTANT(CANNOT_ATTACK);
    LUA_MEMBER(country);
    LUA_MEMBER(gangID);
    LUA_MEMBER(isMirror);
    LUA_MEMBER(mirrorID);
    LUA_MEMBER(isNeedShadow);
    LUA_MEMBER(nextFighter);
    LUA_MEMBER(updateLife);
    LUA_MEMBER(dieToCall);
    LUA_MEMBER(ShowLifeBar);
    LUA_MEMBER(AttackedShow);
    LUA_MEMBER(Prepare);
    LUA_MEMBER(Attack);
    LUA_MEMBER(Abort);
    LUA_MEMBER(Hurt);
    LUA_MEMBER(HurtByFrame);
    LUA_MEMBER(ShowPopText);
    LUA_MEMBER(isDelayDie);
    LUA_MEMBER(Die);
    LUA_MEMBER(Alive);
    LUA_MEMBER(ScaleTo);
    LUA_MEMBER(onMovingHandlerLua);
    LUA_MEMBER(onOverNodeHandlerLua);
    LUA_MEMBER(onMoveEndHandlerLua);
    LUA_MEMBER(onJumpHandlerLua);
    LUA_MEMBER(addSpeed);
    LUA_MEMBER(isMovingTalkNpc);
    LUA_MEMBER(runSpeed);
    LUA_MEMBER(walkSpeed);
    LUA_MEMBER(WalkTo);
    LUA_MEMBER(RunTo);
    LUA_MEMBER(FlashTo);
    LUA_MEMBER(WalkWithPath);
    LUA_MEMBER(stopMoving);
    LUA_MEMBER(Jump);
    LUA_MEMBER(StartJump);
    LUA_MEMBER(StopJump);
    // Without `param` the trigger's handler is called with an empty list.
    LUA_MEMBER(rangeTrigger).defaults(ValueList());
    LUA_MEMBER(ClearRangeTrigger);
    LUA_PROPERTY(life, setLife);
    LUA_PROPERTY(maxLife, setMaxLife);
    LUA_PROPERTY(selected, setSelected);
    LUA_GETTER(isAliving);
    LUA_GETTER(isMoving);
    LUA_GETTER(isJumping);
    LUA_GETTER(lifeBar);
}

}  // namespace jade
