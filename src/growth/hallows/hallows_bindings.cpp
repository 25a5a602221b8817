/*
 * Exposes the hallows state, requests, checks and table lookups to Lua scripts. Most state is
 * bound read-only, while a few switches and the two luaAdd values can be written from a script.
 * Skill records are reached through the logic object, and the level helpers are also offered as
 * plain namespace functions.
 */
#include "core/lua/lua_binder.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/hallows/hallows_utils.h"
#include "growth/hallows/msg_hallows.h"

namespace jade {

LUA_CLASS(HallowsLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(isAutoBuy);
    LUA_MEMBER(isAuto);
    LUA_READONLY(hallowsLevel);
    LUA_READONLY(hallowsBlessValue);
    LUA_READONLY(lastBless);
    LUA_READONLY(hallowsBlessTime);
    LUA_READONLY(isStaring);
    LUA_READONLY(curSoul);
    LUA_MEMBER(luaAddFightPower);
    // Writing this does not redraw the red point by itself; checkNotified has to run afterwards to
    // merge it into isShowNotify.
    LUA_MEMBER(luaAddNotify);
    // A new login clears this list and fills it with new records, so a script should fetch them
    // again rather than keep them.
    LUA_READONLY(hallowsSkillsData);
    LUA_READONLY(hallowAttribute);
    LUA_GETTER(oldFightPower);
    LUA_READONLY(isShowNotify);
    LUA_READONLY(upLevNotify);
    LUA_READONLY(notifyOne);
    LUA_READONLY(notifyTwo);
    LUA_READONLY(notifyThree);
    LUA_READONLY(hasGodPillNotice);
    LUA_READONLY(hasDemonPillNotice);
    LUA_READONLY(isLevelChange);
    LUA_MEMBER(currentLevel);
    // The raw counts are -1 until reported; this function and UsedDemons give scripts 0 instead.
    LUA_MEMBER(UsedGods);
    LUA_MEMBER(UsedDemons);
    LUA_MEMBER(hallowsOrder);
    LUA_MEMBER(currentOrder);
    LUA_MEMBER(currentStar);
    LUA_MEMBER(GetTargetOrder);
    LUA_MEMBER(GetTargetStar);
    LUA_MEMBER(isUpLevel);
    LUA_MEMBER(isUpStar);
    LUA_MEMBER(skillData);
    LUA_MEMBER(CheckHallowsIsView);
    LUA_MEMBER(CheckHallowsIsOpen);
    LUA_MEMBER(isCanActivity);
    LUA_MEMBER(BlessTime);
    // The C++ default arguments are not part of the function's type, so they are repeated here for
    // scripts that pass only the action.
    LUA_MEMBER(queryHallows).defaults(0, 0);
    LUA_MEMBER(QueryUpstar);
    LUA_MEMBER(QueryAutoUpstar);
    LUA_MEMBER(checkAutoUpstar);
    LUA_MEMBER(OnAutoQuery);
    LUA_MEMBER(UpMagic);
    LUA_MEMBER(OnBaseAction);
    LUA_MEMBER(OnSkillAction);
    LUA_MEMBER(OnWingMulti);
    LUA_MEMBER(checkNotify);
    LUA_MEMBER(checkSkill);
    LUA_MEMBER(checkPillNotify);
    LUA_MEMBER(checkNotified);
    LUA_MEMBER(checkSkillState);
}

LUA_CLASS(HallowsData) {
    LUA_READONLY(id);
    LUA_READONLY(item);
    LUA_READONLY(param1);
    LUA_READONLY(param0);
    // Worked out by checkSkillState, so it is as fresh as the last call of that.
    LUA_READONLY(canLevUp);
    LUA_READONLY(level);
    LUA_READONLY(type);
    LUA_READONLY(effect);
    LUA_MEMBER(nextRecordID);
}

LUA_CLASS(MsgHallows) {
    LUA_MEMBER(QueryHallows);
    LUA_MEMBER(sendMessage);
}

LUA_NAMESPACE(HallowsUtils) {
    LUA_MEMBER(GetHallowsData);
    LUA_MEMBER(OrderOf);
    LUA_MEMBER(StarOf);
}

LUA_NAMESPACE(HallowSoulUtils) {
    LUA_MEMBER(GetHallowSoulData);
}

}  // namespace jade
