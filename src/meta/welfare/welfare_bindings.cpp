/*
 * Lists what Lua scripts may reach in the welfare classes. Each block names one class and the
 * constants, read-only values, properties and methods open to scripts. The logic classes are
 * reached through their instance entry, while the panels and dialogs mostly offer refresh calls.
 * The entries are the C++ identifiers themselves, so renaming a member in its class means changing
 * it here and in the scripts that use it.
 */
#include "core/lua/lua_binder.h"
#include "meta/welfare/daily_sign_logic.h"
#include "meta/welfare/daily_sign_panel.h"
#include "meta/welfare/login_award_dialog.h"
#include "meta/welfare/login_award_logic.h"
#include "meta/welfare/offline_award_logic.h"
#include "meta/welfare/offline_award_panel.h"
#include "meta/welfare/online_award_logic.h"
#include "meta/welfare/online_award_panel.h"
#include "meta/welfare/pray_dialog.h"
#include "meta/welfare/pray_logic.h"
#include "meta/welfare/pray_panel.h"
#include "ui/controls/tabbar.h"

namespace jade {

LUA_CLASS(PrayLogic) {
    LUA_READONLY(instance);
    // The two kinds are exposed so that scripts can pass them to calls that take a kind, such as
    // priceOf and GetPrayByLevel, instead of writing the numbers.
    LUA_CONSTANT(PRAY_TYPE_MONEY);
    LUA_CONSTANT(PRAY_TYPE_EXP);
    LUA_READONLY(openServerTime);
    LUA_READONLY(openServerDays);
    LUA_MEMBER(MoneyTimes);
    LUA_MEMBER(ExpTimes);
    LUA_MEMBER(UpdatePrayNotice);
    LUA_MEMBER(queryTimes);
    LUA_MEMBER(QueryPray);
    LUA_MEMBER(SendPrayQuery);
    LUA_MEMBER(GetPrayByLevel);
    LUA_MEMBER(priceOf);
    LUA_MEMBER(WelfareHallNeedNotice);
    LUA_MEMBER(UpdateIconNotice);
    LUA_MEMBER(getOpenServerDay);
    LUA_MEMBER(OnPrayAction);
    LUA_MEMBER(openedHall);
}

LUA_CLASS(PrayDialog) {
    LUA_READONLY(tabLeft);
    LUA_MEMBER(opened);
    LUA_MEMBER(GetToggles);
    LUA_MEMBER(OnSelectTabLeft);
    LUA_MEMBER(UpdatePrayNotice);
    LUA_MEMBER(UpdateSignNotice);
    LUA_MEMBER(UpdateDivinationNotice);
    LUA_MEMBER(UpdateVipCardNotice);
    LUA_MEMBER(UpdateFundNotice);
    LUA_MEMBER(UpdateFinancingNotice);
    LUA_MEMBER(UpdateDailyInvestNotice);
    LUA_MEMBER(UpdateOnlineAwardNotice);
    LUA_MEMBER(UpdateOfflineAwardNotice);
    LUA_MEMBER(UpdateRecoverNotice);
    LUA_MEMBER(UpdateStatus);
    LUA_MEMBER(RefreshTab);
    LUA_MEMBER(checkInvestOpen);
    LUA_MEMBER(UpdateInvestFund);
    LUA_MEMBER(UpdateInvestFinancing);
    LUA_MEMBER(UpdateDailyInvestShowOrHide);
    LUA_MEMBER(checkToggleOpen);
    LUA_MEMBER(getOpenFirstToggle);
    LUA_MEMBER(CloseDialog);
}

// Only the redraws are open to scripts. Clicks, the confirmation and the received message stay in
// C++, because they depend on the kind, yield and price that a click stores.
LUA_CLASS(PrayPanel) {
    LUA_MEMBER(updateLeftPanel);
    LUA_MEMBER(updateRightPanel);
    LUA_MEMBER(updatePrayPanel);
}

LUA_CLASS(DailySignLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(DOUBLESIGN_NEED_VIPLEVEL);
    LUA_MEMBER(Start);
    LUA_MEMBER(End);
    LUA_MEMBER(TodayIndex);
    LUA_MEMBER(SignTimes);
    LUA_MEMBER(CanSign);
    LUA_MEMBER(CanAward);
    LUA_MEMBER(HasDoubleAward);
    // A plain method here, whereas the online and offline award classes below expose the same name
    // as a property; scripts have to call this one.
    LUA_MEMBER(NeedNotice);
    LUA_MEMBER(signDays);
    LUA_MEMBER(QueryDailySign);
    LUA_MEMBER(QuerySign);
    LUA_MEMBER(QueryReceiveAward);
    LUA_MEMBER(GetAwardIndex);
    LUA_MEMBER(GetNextAwardIndex);
    LUA_MEMBER(GetSignInfo);
    LUA_MEMBER(GetDaysForMonth);
    LUA_MEMBER(isLeapYear);
}

LUA_CLASS(OnlineAwardLogic) {
    LUA_READONLY(instance);
    LUA_READONLY(awardArr);
    LUA_READONLY(remainCount);
    LUA_READONLY(totalTimes);
    LUA_READONLY(onlineTime);
    LUA_READONLY(nextAwardTime);
    LUA_READONLY(awardedFlag);
    LUA_READONLY(curAwardIndex);
    // Pairs the getter with its setter, so a script can read and assign the name like a field. The
    // setter is also listed as a method, which gives scripts two ways to write the same value.
    LUA_PROPERTY(NeedNotice, setNeedNotice);
    LUA_MEMBER(setNeedNotice);
    LUA_MEMBER(queryOnlineInfo);
    LUA_MEMBER(queryStartLottery);
    LUA_MEMBER(queryGainAward);
    LUA_MEMBER(queryTodayAwardArr);
    LUA_MEMBER(GetAwardItemInfos);
    LUA_MEMBER(CheckIsGain);
    LUA_MEMBER(onAction);
    LUA_MEMBER(onQueryOnlineInfo);
    LUA_MEMBER(onStart);
    LUA_MEMBER(onQueryTodayAwardArr);
}

LUA_CLASS(OnlineAwardPanel) {
    LUA_MEMBER(SetButtonEnable);
}

LUA_CLASS(OfflineAwardLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(isShowTips);
    LUA_PROPERTY(NeedNotice, setNeedNotice);
    LUA_MEMBER(setNeedNotice);
    LUA_MEMBER(outLineTime);
    // Same pairing as NeedNotice: assigning the property and calling the setter listed below both
    // end in setOutLineTime4.
    LUA_PROPERTY(OutLineTime4, setOutLineTime4);
    LUA_MEMBER(setOutLineTime4);
    LUA_MEMBER(offlineSeconds);
    LUA_MEMBER(onExpAction);
    LUA_MEMBER(CheckIsShowOfflineAwardTips);
    LUA_MEMBER(QueryExpInfo);
    LUA_MEMBER(GainExp);
    LUA_MEMBER(GetExp);
    LUA_MEMBER(GetMoney);
    LUA_MEMBER(GetEquipCount);
    LUA_MEMBER(IsOpen);
    LUA_MEMBER(showAwardTips);
}

// Scripts get the panel through Instance, which is listed as a method here, unlike the read-only
// instance of the logic classes.
LUA_CLASS(OfflineAwardTipsPanel) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(ShowPanel);
    LUA_MEMBER(TryCloseAndDispose);
}

LUA_CLASS(LoginAwardLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(LoginDays);
    LUA_MEMBER(stateMask);
    LUA_MEMBER(QueryLoginAwardData);
    LUA_MEMBER(QueryLoginAwardReceive);
    LUA_MEMBER(OnLoginAwardInfo);
    LUA_MEMBER(ReceiveAwards);
    LUA_MEMBER(GetReceiveAwardStatus);
    LUA_MEMBER(hasAwardDay);
    LUA_MEMBER(hasAward);
    LUA_MEMBER(isOver);
    LUA_MEMBER(GetMinAwardDay);
}

LUA_CLASS(LoginAwardDialog) {
    LUA_MEMBER(updateDialogInfo);
}

}  // namespace jade
