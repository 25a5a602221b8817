/*
 * Opens the two chains to Lua scripts. What both share is bound on LoopTaskLogic, and the two
 * derived classes add their instance, their state and their own requests.
 */
#include "core/lua/lua_binder.h"
#include "net/messages/action_info.h"
#include "quests/loop/loop_task_gang_logic.h"
#include "quests/loop/loop_task_root_logic.h"
#include "world/walk/auto_transfer_info.h"

namespace jade {

LUA_CLASS(LoopTaskLogic) {
    LUA_CONSTANT(MAX_TASK_COUNT);
    LUA_CONSTANT(OPEN_LEV);
    LUA_READONLY(curKill);
    LUA_MEMBER(isSelectAutoTask);
    LUA_GETTER(curLoop);
    LUA_GETTER(currentMonster);
    LUA_GETTER(needKill);
    LUA_GETTER(rewardState);
    LUA_GETTER(targetInfoString);
    LUA_GETTER(transferInfo);
    // The string sits in the chain's kind, not in the class itself, so a lambda fetches it.
    type.property("awardItemString", [](LoopTaskLogic& chain) { return chain.kind.awardItem; });
    LUA_MEMBER(getCanActivity);
    LUA_MEMBER(OnClickTask);
    LUA_MEMBER(WalkTo);
    // A member pointer carries no C++ default argument, so the 0 for quick is given again here.
    LUA_MEMBER(FinishTask).defaults(0);
    LUA_MEMBER(GainAddtionReward);
    LUA_MEMBER(showPanel);
}

LUA_CLASS(LoopTaskRootLogic) {
    LUA_MEMBER(instance);
    LUA_GETTER(curState);
    LUA_GETTER(canQuick);
    LUA_GETTER(rootTaskInfo);
    LUA_MEMBER(SendFinishAll).defaults(0);
    LUA_MEMBER(OnRootTaskAction);
}

LUA_CLASS(LoopTaskGangLogic) {
    LUA_MEMBER(instance);
    LUA_GETTER(additionRewardState);
    LUA_GETTER(gangTaskInfo);
    LUA_MEMBER(getTipsString);
    LUA_MEMBER(queryUpdateStar);
    LUA_MEMBER(UpdateXianmengState);
    LUA_MEMBER(OnGangTaskAction);
}

}  // namespace jade
