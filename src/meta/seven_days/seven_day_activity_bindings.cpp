/*
 * Registers the seven-day activity for Lua scripts: the logic, its table helpers, the dialog, the
 * page and the page's rows. Reply handlers, requests and status queries are bound side by side, so
 * a script can follow an activity from the server's answer to the row that shows it. Most names
 * bind the C++ member directly; the two table lists go through small wrappers, because their C++
 * functions return pointers that may be null.
 */
#include "core/lua/lua_binder.h"
#include "meta/seven_days/seven_day_activity_dialog.h"
#include "meta/seven_days/seven_day_activity_logic.h"
#include "meta/seven_days/seven_day_activity_panel.h"
#include "meta/seven_days/seven_day_activity_utils.h"

namespace jade {

// Read-only throughout, so a script can look at a status record but not alter it through these
// names.
LUA_CLASS(AwardStatusData) {
    LUA_READONLY(activityId);
    LUA_READONLY(receivedMask);
    LUA_READONLY(myRank);
    LUA_READONLY(myPower);
}

LUA_CLASS(SevenDayActivityLogic) {
    LUA_MEMBER(instance);
    LUA_CONSTANT(DAY_TIME_MS);
    LUA_CONSTANT(SPECIAL_ITEM_INDEX);
    LUA_CONSTANT(MAIN_ICON_END_SHOW_DAY);
    LUA_CONSTANT(SEVEN_DAY);
    LUA_MEMBER(luaIsNeetRedPoint);
    LUA_READONLY(hasNewActivtiy);
    LUA_READONLY(hasOpenSevenDayUI);
    LUA_MEMBER(GetOpenServerDay);
    LUA_MEMBER(GetOpenServerTime);
    LUA_MEMBER(OpenServerDays);
    LUA_MEMBER(onQueryInfo);
    LUA_MEMBER(onGain);
    LUA_MEMBER(OnRankInfo);
    LUA_MEMBER(GetYuanGodPhase);
    LUA_MEMBER(GetHaloPhase);
    LUA_MEMBER(GetOpenStatus);
    LUA_MEMBER(CheckIsOpen);
    LUA_MEMBER(GetOpenedActivity);
    LUA_MEMBER(GetGainStatus);
    LUA_MEMBER(GetMyRank);
    LUA_MEMBER(GetActivityLeftTime);
    LUA_MEMBER(GetDayNoticeStatus);
    LUA_MEMBER(NeedNotice);
    LUA_MEMBER(GetAllNoticeStatus);
    LUA_MEMBER(GetRankList);
    LUA_MEMBER(toQueryInfo);
    LUA_MEMBER(toQueryAllInfo);
    LUA_MEMBER(toGain);
    LUA_MEMBER(toQueryRankData);
    LUA_MEMBER(UpdateNotice);
    LUA_MEMBER(TryRemoveMainIconRemind);
    LUA_MEMBER(refreshToggleNotice);
}

LUA_CLASS(SevenDayActivityUtils) {
    LUA_CONSTANT(ACTIVITY_TYPE_RIDE);
    LUA_CONSTANT(ACTIVITY_TYPE_WING);
    LUA_CONSTANT(ACTIVITY_TYPE_HALLOWS);
    LUA_CONSTANT(ACTIVITY_TYPE_EQUIP);
    LUA_CONSTANT(ACTIVITY_TYPE_GEM);
    LUA_CONSTANT(ACTIVITY_TYPE_PET);
    LUA_CONSTANT(ACTIVITY_TYPE_YUAN_GOD);
    // Rank kinds and activity types are separate sets of constants and do not pair off one to one:
    // halo has a rank kind here but no activity type.
    LUA_CONSTANT(RANK_TYPE_RIDE);
    LUA_CONSTANT(RANK_TYPE_WING);
    LUA_CONSTANT(RANK_TYPE_PET);
    LUA_CONSTANT(RANK_TYPE_EQUIP);
    LUA_CONSTANT(RANK_TYPE_GEM);
    LUA_CONSTANT(RANK_TYPE_HALLOWS);
    LUA_CONSTANT(RANK_TYPE_HALO);
    LUA_CONSTANT(RANK_TYPE_YUAN_GOD);
    // A type without rows reaches the script as an empty list, so it can loop over the result
    // without a null test. The list is returned by value, so adding or removing entries does not
    // touch the table's own list. Inside the wrapper the parameter hides the binder's variable of
    // the same name.
    type.function("GetActivityInfos", [](int type) {
        const RowList* rows = SevenDayActivityUtils::GetActivityInfos(type);
        return rows ? *rows : RowList{};
    });
    // Turns a null list into an empty one in the same way, but takes no type, as there is a single
    // list.
    type.function("GetCrazyLevelUpDatas", [] {
        const RowList* rows = SevenDayActivityUtils::GetCrazyLevelUpDatas();
        return rows ? *rows : RowList{};
    });
    LUA_MEMBER(GetActivityServerType);
    LUA_MEMBER(GetActivityLocalIndex);
    LUA_MEMBER(GetRankType);
    LUA_MEMBER(IsRankIdMatchActivity);
    LUA_MEMBER(GetDayByActivityType);
    LUA_MEMBER(GetRankPowerString);
    LUA_MEMBER(GetRankingListFunID);
    LUA_MEMBER(InitActivityIdDict);
    LUA_MEMBER(GetActivityCount);
    LUA_MEMBER(CheckIsLegal);
    LUA_MEMBER(GetTargetItemCount);
    LUA_READONLY(ACTIVITY_ID_LIST);
    LUA_READONLY(TARGET_ITEM_MAX_COUNT);
}

LUA_CLASS(SevenDayActivityDialog) {
    LUA_MEMBER(opened);
    LUA_MEMBER(UpdateSevenDayActivityNotice);
    LUA_MEMBER(OnSelectTabLeft);
    LUA_MEMBER(toggles);
}

LUA_CLASS(SevenDayActivityPanel) {
    LUA_MEMBER(opened);
    LUA_READONLY(activityType);
    LUA_MEMBER(UpdateInfo);
    LUA_MEMBER(RefreshAllStatus);
    // The parameter type has to be named because UpdateType is overloaded and its bare name would
    // not tell which one is meant; scripts get the one that takes an int.
    LUA_OVERLOAD(UpdateType, int);
    LUA_MEMBER(OnRankInfo);
    LUA_MEMBER(clearRankInfos);
    LUA_MEMBER(OnClickCloseRankPanel);
    LUA_MEMBER(rows);
    LUA_GETTER(LeftTime);
}

// Scripts reach these objects through the panel's rows, bound above; no constructor or clean-up is
// named here, so their lifetime stays with the C++ side.
LUA_CLASS(SevenDayActivityRender) {
    LUA_GETTER(index);
    LUA_GETTER(playerName);
    LUA_GETTER(playerId);
    LUA_MEMBER(UpdateRenderStatus);
    LUA_MEMBER(UpdateRenderName);
    LUA_MEMBER(SetNoPlayerName);
}

}  // namespace jade
