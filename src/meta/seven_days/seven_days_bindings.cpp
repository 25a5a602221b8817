/*
 * Exposes the seven-day targets to Lua: the task record, the logic, the table helpers and the
 * dialog. Most entries bind a C++ member directly. Lambdas step in where a script needs a range
 * check, one particular overload or a lookup in a map.
 */
#include "core/lua/lua_binder.h"
#include "meta/seven_days/seven_target_dialog.h"
#include "meta/seven_days/seven_target_logic.h"
#include "meta/seven_days/seven_target_utils.h"

namespace jade {

using SevenTargetTaskItemInfo = SevenTargetLogic::TaskItemInfo;

// Bound through the alias above, which gives the nested type a plain name without a scope.
LUA_CLASS(SevenTargetTaskItemInfo) {
    LUA_MEMBER(referenceValue);
    LUA_MEMBER(status);
}

LUA_CLASS(SevenTargetLogic) {
    LUA_MEMBER(instance);
    LUA_CONSTANT(DAY_TIME_MS);
    LUA_MEMBER(GetOpenServerDay);
    LUA_MEMBER(GetOpenServerTime);
    LUA_MEMBER(OpeningMidnight);
    LUA_READONLY(progressValue);
    LUA_READONLY(awardItemGainedMask);
    LUA_READONLY(oldFightPower);
    LUA_READONLY(activeValue);
    LUA_MEMBER(toQueryInfo);
    LUA_MEMBER(toQueryAllInfo);
    LUA_MEMBER(toGain);
    LUA_MEMBER(toQueryPointInfo);
    LUA_MEMBER(toGainPointPrize);
    LUA_MEMBER(toChangeStatus);
    LUA_MEMBER(toQueryFigthpower);
    LUA_MEMBER(onQueryInfo);
    LUA_MEMBER(onGain);
    LUA_MEMBER(onQueryPointInfo);
    LUA_MEMBER(onQueryFigthpower);
    LUA_MEMBER(OnQueryDailyBox);
    LUA_MEMBER(GetOpenStatus);
    LUA_MEMBER(CheckIsOpen);
    LUA_MEMBER(IsUnlimitTime);
    LUA_MEMBER(GetActivityLeftTime);
    // A negative index from a script gets a default record here and does not reach the logic.
    type.function("TryGetInfo", [](SevenTargetLogic& logic, int activityType, int index) {
        return index < 0 ? SevenTargetLogic::TaskItemInfo{} : logic.TryGetInfo(activityType, index);
    });
    LUA_MEMBER(GetTaskItemStatus);
    LUA_MEMBER(CheckIsReach);
    LUA_MEMBER(CheckHasAward);
    LUA_MEMBER(GetAwardStatus);
    LUA_MEMBER(GetDayNoticeStatus);
    LUA_MEMBER(GetTaskNoticeStatus);
    LUA_MEMBER(GetAllNoticeStatus);
    LUA_MEMBER(GetCanAwardDay);
    LUA_MEMBER(GetCanAwardTask);
    LUA_MEMBER(GetNeedRefreshActivitys);
    LUA_MEMBER(getCurFightpower);
    LUA_MEMBER(getBaseFightpower);
    LUA_MEMBER(GetDifferentFightpower);
    LUA_MEMBER(RefreshTargetItemFightpowerAt);
    LUA_MEMBER(RefreshAllTargetItemFightpower);
    // Looks the day up with find, since the logic is const and operator[] would insert a missing
    // day. An unknown day reads as 0, typed int64_t like the stored value.
    type.function("everyDayBaseFightPowerOf", [](const SevenTargetLogic& logic, int day) {
        const auto found = logic.everyDayBaseFightPower.find(day);
        return found == logic.everyDayBaseFightPower.end() ? int64_t{0} : found->second;
    });
}

LUA_NAMESPACE(SevenTargetUtils) {
    LUA_MEMBER(InitActivityInfos);
    LUA_MEMBER(InitActivityIdDict);
    // GetActivityInfos is overloaded, so a lambda picks the version by argument count. The unary
    // plus turns it into a plain function pointer.
    type.function(
        "GetActivityInfos", +[](int activityType) { return SevenTargetUtils::GetActivityInfos(activityType); });
    // The overload for day and task gets its own script name, so the two do not collide.
    type.function(
        "GetDayTaskActivityInfos", +[](int day, int task) { return SevenTargetUtils::GetActivityInfos(day, task); });
    LUA_MEMBER(GetActivitySimpleInfos);
    LUA_MEMBER(GetTargetItemCount);
    LUA_MEMBER(GetActivityType);
    LUA_MEMBER(GetActivityTypes);
    LUA_MEMBER(GetTaskCount);
    LUA_MEMBER(GetDayByActivityType);
    LUA_MEMBER(GetTaskByActivityType);
    LUA_MEMBER(ACTIVITY_ID_LIST);
    LUA_MEMBER(TARGET_ITEM_MAX_COUNT);
    LUA_MEMBER(TASK_MAX_COUNT);
}

// RefreshTaskTabbarAt and RefreshTargetItemAt do nothing unless their argument is the day or
// activity on show, so a script may call them after any change.
LUA_CLASS(SevenTargetDialog) {
    LUA_MEMBER(UpdateBoxAwardRenders);
    LUA_MEMBER(RefreshDayTabbarAt);
    LUA_MEMBER(RefreshTaskTabbarAt);
    LUA_MEMBER(RefreshTargetItemAt);
    LUA_MEMBER(ScrollToBottom);
    // These return plain ints by value: a script can read the current selection but not set it
    // through them.
    LUA_GETTER(curShowDay);
    LUA_GETTER(curShowTask);
    LUA_GETTER(curShowActivity);
}

}  // namespace jade
