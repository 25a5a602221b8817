/*
 * Binds the logics, panels and row helpers of a new server's opening activities to Lua, one block
 * for each class or namespace. Each block names the fields, constants and methods that scripts can
 * reach; a member that is not named has no entry here. Fields such as masks, selected indexes and
 * the logics' instances are bound read-only, so scripts change state through the bound methods,
 * which keep their own checks. A renamed or removed C++ member has to be changed here too, and in
 * the scripts that use its name.
 */
#include "core/lua/lua_binder.h"
#include "meta/open_server/crazy_level_up_logic.h"
#include "meta/open_server/crazy_level_up_panel.h"
#include "meta/open_server/open_server_activity_dialog.h"
#include "meta/open_server/open_server_rebate_logic.h"
#include "meta/open_server/open_server_rebate_panel.h"
#include "meta/open_server/open_server_rebate_panel2.h"
#include "meta/open_server/open_server_rebate_utils.h"
#include "meta/open_server/special_gift_bag_logic.h"
#include "meta/open_server/special_gift_bag_panel.h"

namespace jade {

LUA_CLASS(CrazyLevelUpLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(CRAZY_LEVEL_UP_ACTIVITY_ID);
    LUA_CONSTANT(openServerActivityDays);
    LUA_CONSTANT(activityDays);
    LUA_CONSTANT(dayTimeMs);
    LUA_CONSTANT(CLAIM_SLOTS);
    LUA_READONLY(awardReceiveInfo);
    LUA_READONLY(awardSurplusNum);
    LUA_READONLY(hasInfo);
    LUA_READONLY(isNeedNotice);
    LUA_READONLY(openServerTime);
    LUA_GETTER(AwardReceiveInfo);
    LUA_GETTER(AwardSurplusNum);
    // Lua tells upper from lower case, so this method and the read-only field isNeedNotice are two
    // separate entries; a script has to spell the one it means exactly.
    LUA_MEMBER(IsNeedNotice);
    LUA_MEMBER(setIsNeedNotice);
    LUA_MEMBER(QuerySevenDayInfo);
    LUA_MEMBER(QueryGainSevenDayAward);
    LUA_MEMBER(OnQueryInfo);
    LUA_MEMBER(CheckHasAwardReceive);
    LUA_MEMBER(needIconNotice);
    LUA_MEMBER(UpdateIconNotice);
    LUA_MEMBER(checkOpenServerActivityEnd);
    LUA_MEMBER(LeftTime);
    LUA_MEMBER(ReceivedFlag);
    LUA_MEMBER(SurplusNum);
    LUA_MEMBER(Rows);
}

LUA_CLASS(CrazyLevelUpRender) {
    LUA_GETTER(index);
    LUA_GETTER(node);
    LUA_MEMBER(UpdateBtnStatusAndNum);
    LUA_MEMBER(Dispose);
}

LUA_CLASS(CrazyLevelUpPanel) {
    LUA_CONSTANT(BG_HEAD);
    LUA_CONSTANT(TEXTURE_ROOT_PATH);
    LUA_MEMBER(opened);
    LUA_MEMBER(UpdatePanelStatus);
    LUA_GETTER(cells);
}

// The private hooks for opening, closing and disposal are left out, so scripts work on a dialog
// that the UI framework drives.
LUA_CLASS(OpenServerActivityDialog) {
    LUA_MEMBER(opened);
    LUA_MEMBER(IsCrazyLevelUpSelected);
    LUA_MEMBER(UpdateAllNotice);
    LUA_MEMBER(UpdateCrazyLevelUpNotice);
    LUA_MEMBER(CloseAllPanel);
    LUA_MEMBER(OnSelectTabLeft);
    LUA_MEMBER(UpdateOpenServerRebateNotice);
    LUA_MEMBER(UpdateSpecialGiftNotice);
    LUA_MEMBER(openOpenServerRebatePanel);
    LUA_GETTER(tabs);
}

// The record is declared outside OpenServerRebateLogic, which reaches it by the alias
// ActivityData; the binding uses the outer name. gainedMask is a signed int, so with bit 31 set a
// script sees a negative number and should test single bits rather than compare sizes.
LUA_CLASS(OpenServerRebateLogic_ActivityData) {
    LUA_READONLY(gainedMask);
    LUA_READONLY(myValue);
    LUA_READONLY(sendedAwardIndexList);
}

// Not every call here is a plain read. toGain, autoGainOverdueAward, TestGainAll and
// ShowAllGainStatus(true) can send claims to the server, and OnQueryInfo overwrites a race's
// record and may then claim what is overdue.
LUA_CLASS(OpenServerRebateLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(DAY_TIME_MS);
    LUA_CONSTANT(AWARD_ITEM_MAX_COUNT);
    LUA_READONLY(_datas);
    LUA_READONLY(panel1HasOpened);
    LUA_READONLY(panel2HasOpened);
    LUA_MEMBER(OpenServerDays);
    LUA_MEMBER(GetOpenedActivity);
    LUA_MEMBER(GetCurrentOpenActivity);
    LUA_MEMBER(GetActivityPanelType);
    LUA_MEMBER(GetOpenStatus);
    LUA_MEMBER(CheckIsOpen);
    LUA_MEMBER(GetMyPowerOrLevel);
    LUA_MEMBER(GetGainStatus);
    LUA_MEMBER(GetCanAwardIndex);
    LUA_MEMBER(GetDayNoticeStatus);
    LUA_MEMBER(isNeedNotice);
    LUA_MEMBER(GetActivityLeftTime);
    LUA_MEMBER(toQueryInfo);
    LUA_MEMBER(QueryAllInfo);
    LUA_MEMBER(toGain);
    LUA_MEMBER(OpenOtherUI);
    LUA_MEMBER(OnQueryInfo);
    LUA_MEMBER(autoGainOverdueAward);
    LUA_MEMBER(ShowAllGainStatus);
    LUA_MEMBER(TestGainAll);
}

LUA_NAMESPACE(OpenServerRebateUtils) {
    // Bound as functions, so scripts write ACTIVITY_ID_LIST() with a call. The value is read at
    // each call, not when the binding is made, and the lambda returns a copy: changing the result
    // leaves the C++ list as it was.
    type.function("ACTIVITY_ID_LIST", [] { return OpenServerRebateUtils::ACTIVITY_ID_LIST; });
    type.function("TARGET_ITEM_MAX_COUNT", [] { return OpenServerRebateUtils::TARGET_ITEM_MAX_COUNT; });
    LUA_MEMBER(InitActivityIdDict);
    LUA_MEMBER(GetActivityInfos);
    LUA_MEMBER(GetTargetItemCount);
    LUA_MEMBER(CheckIsLegal);
    LUA_MEMBER(GetActivityCount);
    LUA_MEMBER(GetSpeicalActivityInfos);
    LUA_MEMBER(GetCharacterByNumber);
}

LUA_CLASS(OpenServerRebatePanel) {
    LUA_MEMBER(opened);
    LUA_READONLY(curActivityType);
    LUA_READONLY(selectIndex);
    LUA_READONLY(curLocateRank);
    LUA_MEMBER(RefreshToCanGainIndex);
    LUA_MEMBER(RefreshGainStatus);
    LUA_MEMBER(getPageByCurProgressValue);
    // Two ways of counting meet in these methods: an index of a target starts at 0, while a rank,
    // the scroll position, starts at 1. getCanScrollRankByIndex turns the first into the second.
    LUA_MEMBER(getImgRankItemAt);
    LUA_MEMBER(getRankByCurProgressValue);
    LUA_MEMBER(getCanScrollRankByIndex);
    LUA_MEMBER(getCanScrollRankByPage);
    LUA_GETTER(rankItems);
    LUA_GETTER(model);
}

LUA_CLASS(OpenServerRebateRender2) {
    LUA_GETTER(Type);
    LUA_GETTER(index);
    LUA_GETTER(displayObject);
    LUA_MEMBER(UpdateRenderStatus);
    LUA_MEMBER(Dispose);
}

LUA_CLASS(OpenServerRebatePanel2) {
    LUA_MEMBER(opened);
    LUA_READONLY(curActivityType);
    LUA_GETTER(leftTime);
    LUA_MEMBER(UpdateType);
    LUA_MEMBER(UpdateAllStatus);
    LUA_MEMBER(RefreshRender);
    LUA_GETTER(cells);
}

LUA_NAMESPACE(SpecialGiftBagUtils) {
    LUA_MEMBER(GetGiftDayInfos);
    LUA_MEMBER(GetGiftIdInfos);
}

LUA_CLASS(SpecialGiftBagLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(dayTimeMs);
    LUA_CONSTANT(activityDays);
    LUA_GETTER(GiftMaskDic);
    LUA_MEMBER(OpenServerDays);
    LUA_MEMBER(IsSpecialGiftOpen);
    LUA_MEMBER(SetSpecialGiftOpen);
    LUA_MEMBER(QueryAllInfo);
    LUA_MEMBER(QueryOpeningInfo);
    LUA_MEMBER(QueryReceiveOpeningReward);
    LUA_MEMBER(OnQueryInfo);
    LUA_MEMBER(CheckCanBuy);
    LUA_MEMBER(CheckHaveBuy);
    LUA_MEMBER(GetCurrentIndex);
    LUA_MEMBER(GetTodayGift);
    LUA_MEMBER(IsOnSaleNow);
}

LUA_CLASS(SpecialGiftBagPanel) {
    LUA_CONSTANT(BG);
    LUA_CONSTANT(TEXTURE_ROOT_PATH);
    LUA_MEMBER(opened);
    LUA_READONLY(showType);
    LUA_READONLY(activityId);
    LUA_READONLY(selectIndex);
    LUA_READONLY(modelType);
    LUA_READONLY(isNeedShowMsgBox);
    LUA_MEMBER(UpdateStatus);
    LUA_MEMBER(onClickBuy);
    LUA_GETTER(model);
}

}  // namespace jade
