/*
 * Exposes the rebate and dragon logics, panels, cells and table readers to Lua, one block for each
 * class or namespace. The macros are given the bare C++ names, so renaming a member also means
 * changing its entry here and the scripts that use it. Scripts work on the same objects as the C++
 * code, so the order of calls and the value ranges that the C++ methods rely on hold for them too.
 */
#include "core/lua/lua_binder.h"
#include "meta/rebates/circulate_rebate_dialog.h"
#include "meta/rebates/circulate_rebate_logic.h"
#include "meta/rebates/circulate_rebate_panel.h"
#include "meta/rebates/dragon_come_logic.h"
#include "meta/rebates/rebate_and_dragon_panel.h"
#include "meta/rebates/rebate_and_dragon_utils.h"
#include "meta/rebates/rebate_recharge_logic.h"
#include "meta/rebates/rebate_recharge_panel.h"

namespace jade {

// The login, reconnect and midnight hooks are private and have no entry, so scripts reach the
// cycle through the public methods alone.
LUA_CLASS(RebateRechargeLogic) {
    LUA_MEMBER(instance);
    LUA_CONSTANT(BaseDayTime);
    LUA_CONSTANT(RebateActivity);
    LUA_CONSTANT(dayTimeMs);
    LUA_CONSTANT(activityDays);
    LUA_CONSTANT(ACTIVITY_ID);
    LUA_MEMBER(BASE_DAY_TIME);
    // The setter stores the value unchecked. Scripts must keep to 0 to 7, because the claim and
    // state methods use the day less one as an index into ACTIVITY_ID. The next getOpenServerDay
    // overwrites the value once the opening date is known.
    LUA_PROPERTY(OpenCircleDays, setOpenCircleDays);
    LUA_PROPERTY(HasGetMoney, setHasGetMoney);
    LUA_PROPERTY(RechargeType, setRechargeType);
    // The three setters are also bound under their own names, beside the properties that use them.
    // They store the value and redraw nothing.
    LUA_MEMBER(setOpenCircleDays);
    LUA_MEMBER(setHasGetMoney);
    LUA_MEMBER(setRechargeType);
    // Open to reading alone, since getCurrentOffsetDay derives it and LeftTime counts from it.
    LUA_READONLY(offRealDay);
    LUA_READONLY(openServerTime);
    LUA_MEMBER(getOpenServerDay);
    // More than a getter: it also stores offRealDay, so it or getOpenServerDay has to run before
    // LeftTime gives a meaningful result.
    LUA_MEMBER(getCurrentOffsetDay);
    LUA_MEMBER(LeftTime);
    LUA_MEMBER(QueryAllInfo);
    LUA_MEMBER(QueryOpeningInfo);
    // Takes the tier, counted from 1, and sends the claim without asking CheckCanAward; it does
    // nothing while the day is 0.
    LUA_MEMBER(QueryReceiveOpeningReward);
    // Takes the same text as the server's message. On day 1, "23|500|3" sets the amount to 500 and
    // marks tiers 1 and 2 as taken.
    LUA_MEMBER(OnQueryInfo);
    LUA_MEMBER(CheckCanAward);
    LUA_MEMBER(CheckHasAward);
}

// The unusual spellings among these names are the ones scripts have to use.
LUA_CLASS(DragonComeLogic) {
    LUA_MEMBER(instance);
    LUA_CONSTANT(DRAGON_WING_ACTIVITY_ID);
    LUA_CONSTANT(GragonComeAwardNum);
    LUA_CONSTANT(DRANGON_COME_OPEN);
    LUA_CONSTANT(DRAGONCOME_OPENSERVER);
    LUA_CONSTANT(DragonActivity);
    LUA_CONSTANT(DAY_TIME);
    LUA_CONSTANT(dayTimeMs);
    LUA_CONSTANT(activityDaysDragonCome);
    LUA_CONSTANT(activityDaysDragonWing);
    LUA_CONSTANT(DRAGON_WING_ICON_NAME);
    LUA_CONSTANT(TIME_TYPE_ONE);
    LUA_CONSTANT(TIME_TYPE_TWO);
    LUA_CONSTANT(QUERY_DRAGONCOME);
    LUA_CONSTANT(RECEIVE_DRAGONCOME);
    // The state from here to the award lists is bound for reading; changes go through the methods
    // below.
    LUA_READONLY(openServerTime);
    LUA_READONLY(endTime);
    LUA_READONLY(allPay);
    LUA_READONLY(personalPay);
    LUA_READONLY(awardMask);
    LUA_READONLY(isOpen);
    LUA_READONLY(activityType);
    LUA_READONLY(hasGetMoney);
    LUA_READONLY(rechargeType);
    LUA_READONLY(canAwardListCome);
    LUA_READONLY(canAwardListWing);
    LUA_MEMBER(isOpenedDragonPanel);
    // Getters without setters, unlike the properties of the same names in RebateRechargeLogic.
    LUA_GETTER(HasGetMoney);
    LUA_GETTER(RechargeType);
    LUA_MEMBER(QueryDragonCome);
    LUA_MEMBER(queryReceiveAward);
    LUA_MEMBER(QueryDragonWing);
    LUA_MEMBER(queryDragonWingAward);
    LUA_MEMBER(ReceiveAward);
    LUA_MEMBER(ReceiveAwardWing);
    LUA_MEMBER(OnAction);
    LUA_MEMBER(OnQueryInfo);
    LUA_MEMBER(CheckDragonActivityType);
    LUA_MEMBER(LeftTime);
    LUA_MEMBER(LeftTimeDragonWing);
    LUA_MEMBER(CheckCanAward);
    LUA_MEMBER(CheckHasAward);
    LUA_MEMBER(CheckCanAwardDragonWing);
    LUA_MEMBER(CheckHasAwardDragonWing);
    LUA_MEMBER(GetStatus);
    LUA_MEMBER(receiveAllCanAward);
    LUA_MEMBER(receiveAllAwardDragonWing);
    LUA_MEMBER(sendAwardMessageDragonCome);
    LUA_MEMBER(sendAwardMessageDragonWing);
    LUA_MEMBER(updateActivity);
    LUA_MEMBER(CheckNeedNotify);
}

LUA_NAMESPACE(RebateAndDragonUtils) {
    LUA_CONSTANT(BATTLE_TYPE_PRIORITY);
    // The three query texts are separate from the bound queries behind the readers, so a change to
    // one does not reach the other.
    LUA_CONSTANT(SQL_BY_REBATE);
    LUA_CONSTANT(SQL_BY_DRAGON);
    LUA_CONSTANT(SQL_BY_DRAGON_WING);
    // Row 0 of the result is the head and the tiers start at row 1; a day outside 1 to 7 gives an
    // empty list.
    LUA_MEMBER(GetRebateInfos);
    LUA_MEMBER(GetDragonInfos);
    LUA_MEMBER(GetDragonWingDatas);
}

// The click handler is protected and has no entry, so scripts can change what a cell shows while
// the claim stays with the C++ subclass.
LUA_CLASS(RebateAwardCell) {
    LUA_GETTER(displayObject);
    LUA_READONLY(sortFields);
    LUA_MEMBER(updateItem);
    // The status constants have no entry here, so scripts pass the numbers: 1 for unreached, 2 for
    // claimable, 3 for claimed.
    LUA_MEMBER(showClaimState);
    LUA_MEMBER(Dispose);
}

LUA_CLASS(RebateAndDragonRender) {
    LUA_GETTER(index);
    // The recharge panel sets this once for each new cell, to RebateActivity, before the cell is
    // first drawn.
    LUA_PROPERTY(Type, setType);
    LUA_MEMBER(UpdateRenderStatus);
}

LUA_CLASS(RebateAndDragonPanel) {
    // The recharge panel builds its own background from BG_1 and TEXTURE_ROOT_PATH, so a change to
    // either shows there as well.
    LUA_CONSTANT(BG_1);
    LUA_CONSTANT(BG_2);
    LUA_CONSTANT(BG_3);
    LUA_CONSTANT(TEXTURE_ROOT_PATH);
    LUA_MEMBER(opened);
    LUA_READONLY(activityType);
    LUA_READONLY(rechargeType);
    LUA_MEMBER(UpdateModel);
    LUA_MEMBER(releaseModel);
    LUA_MEMBER(UpdateAllStatus);
    LUA_GETTER(cells);
}

// These fields are bound with LUA_MEMBER, not with LUA_READONLY as the state of the logics above
// is.
LUA_CLASS(ActivityData) {
    LUA_MEMBER(type);
    LUA_MEMBER(gainedMask);
    LUA_MEMBER(myValue);
}

LUA_NAMESPACE(CirculateRebateUtils) {
    LUA_CONSTANT(SQL_CIRCULATE_REBATE);
    LUA_CONSTANT(SQL_CIRCULATE_REBATE_MAIN);
    LUA_MEMBER(ACTIVITY_ID_LIST);
    LUA_MEMBER(TARGET_ITEM_MAX_COUNT);
    LUA_MEMBER(InitActivityIdDict);
    LUA_MEMBER(GetActivityCount);
    LUA_MEMBER(GetActivityIndex);
    LUA_MEMBER(CheckIsLegal);
    LUA_MEMBER(GetActivityServerType);
    LUA_MEMBER(GetActivityLocalIndex);
    LUA_MEMBER(GetActivityInfos);
    LUA_MEMBER(GetTargetItemCount);
}

LUA_CLASS(CirculateRebateLogic) {
    LUA_MEMBER(instance);
    LUA_CONSTANT(DAY_TIME_MS);
    LUA_CONSTANT(MAIN_ICON_BEGIN_SHOW_DAY);
    LUA_CONSTANT(CIRCULATE_DAY);
    // Bound as a member here, while the dialog's entry of the same name is for reading alone.
    LUA_MEMBER(rebateAndDragonToggleIndex);
    LUA_MEMBER(BASE_DAY_TIME);
    LUA_GETTER(datas);
    LUA_MEMBER(toQueryAllInfo);
    LUA_MEMBER(toQueryInfo);
    LUA_MEMBER(onQueryInfo);
    LUA_MEMBER(toGain);
    LUA_MEMBER(onGain);
    LUA_MEMBER(GetOpenStatus);
    LUA_MEMBER(CheckIsOpen);
    LUA_MEMBER(GetOpenedActivity);
    LUA_MEMBER(IsAnyOpen);
    LUA_MEMBER(GetMyPowerOrLevel);
    LUA_MEMBER(CheckIsReach);
    LUA_MEMBER(CheckHasAwarded);
    LUA_MEMBER(GetGainStatus);
    LUA_MEMBER(GetActivityNoticeStatus);
    LUA_MEMBER(GetAllNoticeStatus);
    LUA_MEMBER(checkCirculateRebatePanelNotice);
    LUA_MEMBER(setNoticeFromCirculateRebatePanel);
    LUA_MEMBER(SetNoticeFromChargePanel);
    LUA_MEMBER(setNewActivityNotice);
    LUA_MEMBER(OnNewActivityShow);
    LUA_MEMBER(OnDialogOpened);
    LUA_MEMBER(isInOpenDay);
    LUA_MEMBER(getCurrentOffsetDay);
    LUA_MEMBER(getCurrentShowDay);
    LUA_MEMBER(GetActivityLeftTime);
    LUA_MEMBER(checkHideMainIcon);
    LUA_MEMBER(checkTurnTableOpen);
    LUA_MEMBER(GetEquipStrengthGrand);
    LUA_MEMBER(GetEquipAddGrand);
}

LUA_CLASS(CirculateRebateDialog) {
    LUA_MEMBER(opened);
    LUA_READONLY(circulateActCount);
    LUA_READONLY(rebateAndDragonToggleIndex);
    LUA_MEMBER(refreshTabCirculateRebate);
    LUA_MEMBER(resetTabSelect);
    LUA_MEMBER(UpdateCirculateRebateNotice);
    // OnQueryInfo of the recharge logic calls this after each state it accepts. A script that
    // changes the amount or the mask through the setters has to call it itself, along with the
    // panel's UpdateAllStatus.
    LUA_MEMBER(UpdateRebateRedPoint);
    LUA_MEMBER(onSelectTabLeft);
    LUA_MEMBER(openSevenDayActivityPanel);
    LUA_MEMBER(CloseAllPanel);
    LUA_GETTER(tabs);
}

LUA_CLASS(CirculateRebateRender) {
    LUA_GETTER(index);
    LUA_PROPERTY(Type, setType);
    LUA_MEMBER(UpdateRenderStatus);
}

LUA_CLASS(CirculateRebatePanel) {
    LUA_CONSTANT(TITLE_BG);
    LUA_CONSTANT(TEXTURE_ROOT_PATH);
    LUA_CONSTANT(HOUR_SECOND);
    LUA_MEMBER(opened);
    LUA_READONLY(activityType);
    LUA_GETTER(leftTime);
    LUA_MEMBER(UpdateType);
    LUA_MEMBER(SetType);
    LUA_MEMBER(UpdateAllStatus);
    LUA_MEMBER(RefreshRender);
    LUA_GETTER(cells);
}

// The lookup finds nothing while the tab is closed, so its result needs a test before use.
// UpdateAllStatus draws from the state the logic already holds and sends no query; the list of
// cells is empty before the UI is ready and after disposal.
LUA_CLASS(RebateRechargePanel) {
    LUA_MEMBER(opened);
    LUA_MEMBER(UpdateAllStatus);
    LUA_GETTER(cells);
}

}  // namespace jade
