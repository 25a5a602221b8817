/*
 * Makes the gate's logic, its per-function data and the lookups of DistributeUtils callable from
 * Lua scripts. The bindings name C++ members, so renaming one there changes what scripts must
 * call.
 */
#include "core/lua/lua_binder.h"
#include "hud/gate/distribute_logic.h"

namespace jade {

LUA_CLASS(DistributeLogic) {
    LUA_MEMBER(instance);
    // A script may call IsOpen with the function id alone; needTips is then false.
    LUA_MEMBER(IsOpen).defaults(false);
    LUA_MEMBER(IsView);
    LUA_MEMBER(IsShowSoulBtn).defaults(-1);
    LUA_MEMBER(GetData);
    LUA_MEMBER(showRedPoint);
    LUA_MEMBER(showEffect);
    LUA_MEMBER(enableIcon);
    LUA_MEMBER(NotifyChangeOpen);
    LUA_MEMBER(NotifyChangeOne);
    LUA_GETTER(IsDelayCheckLoginOK);
    LUA_READONLY(openServerTime);
    LUA_MEMBER(AddFunID).defaults(nullptr);
    LUA_MEMBER(OpenTag);
    LUA_MEMBER(initLevel);
    LUA_READONLY(activityDataList);
    LUA_READONLY(currentActivityTimeData);
    LUA_MEMBER(updateActivityData);
    LUA_MEMBER(getCurrentActivity);
    LUA_MEMBER(SetActivityPredictPanelActive);
    LUA_MEMBER(checkWaittingList);
    LUA_MEMBER(onTaskComplete);
}

LUA_CLASS(DistributeData) {
    LUA_READONLY(funID);
    LUA_READONLY(column);
    LUA_READONLY(row);
    LUA_READONLY(data);
    LUA_READONLY(render);
    LUA_MEMBER(isEnable);
    LUA_MEMBER(isEditable);
    LUA_MEMBER(clickHandler);
    LUA_MEMBER(clickHandlerLua);
    LUA_MEMBER(SetRedPointRemind);
    LUA_MEMBER(SetEffectRemind);
    LUA_GETTER(IsShowNotify);
    LUA_GETTER(IsShowEffect);
}

// Scripts get whole rows here and read the columns themselves: ownsIcon, iconPlace and
// isOpenOnServer are not among the bindings.
LUA_NAMESPACE(DistributeUtils) {
    LUA_MEMBER(GetDistributeData);
    LUA_MEMBER(ReadDistributeDatas);
    LUA_MEMBER(CheckOpenTagByFunID).defaults(false);
}

}  // namespace jade
