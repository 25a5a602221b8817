/*
 * Exposes the recovery feature to Lua scripts: records and awards as read-only values, the logic's
 * queries, switches and requests, and the panel's refresh and rows. A script can pass a reply
 * through OnAction and then read the outcome from the records, the notice flag and the rows. The
 * login steps and the click handlers have no binding here, so they run from C++ alone.
 */
#include "core/lua/lua_binder.h"
#include "meta/recovery/resource_recover_logic.h"
#include "meta/recovery/resource_recover_panel.h"

namespace jade {

LUA_CLASS(ResourceRecoverData) {
    LUA_READONLY(id);
    LUA_READONLY(unCompleteTimes);
    LUA_READONLY(hasGain);
}

LUA_CLASS(RecoverAward) {
    LUA_READONLY(render);
    LUA_READONLY(amount);
}

LUA_CLASS(ResourceRecoverLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(QUERY_INFO);
    LUA_CONSTANT(RECOVER);
    LUA_CONSTANT(PLAYER_YESTERDAY_LEVEL);
    LUA_CONSTANT(PRICE);
    LUA_GETTER(ActivityInfos);
    LUA_GETTER(CanReceiveActivityNum);
    LUA_GETTER(YesterdayLevel);
    LUA_GETTER(NeedNotice);
    LUA_MEMBER(IsNeedShowMsgBoxFree);
    LUA_MEMBER(setIsNeedShowMsgBoxFree);
    LUA_MEMBER(IsNeedShowMsgBoxMoney);
    LUA_MEMBER(setIsNeedShowMsgBoxMoney);
    LUA_MEMBER(OnAction);
    LUA_MEMBER(QueryRecoverInfo);
    LUA_MEMBER(GetAwardListByActivityId);
    LUA_MEMBER(IsListed);
}

LUA_CLASS(ResourceRecoverRender) {
    LUA_GETTER(activityId);
    LUA_GETTER(node);
    LUA_MEMBER(UpdateRenderStatus);
    LUA_MEMBER(Dispose);
}

LUA_CLASS(ResourceRecoverPanel) {
    LUA_CONSTANT(DIALOG_BG_NAME);
    LUA_CONSTANT(AllCLEAR_BG);
    LUA_MEMBER(UpdateMoney);
    LUA_GETTER(rows);
}

}  // namespace jade
