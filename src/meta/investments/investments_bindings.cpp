/*
 * Lists what Lua can reach of the two investment features: their logic, panels, rows and table
 * helpers. Where a C++ call answers with a pointer that may be null, a small function stands in
 * for it and returns a list by value, empty instead of null. Such a list is a copy, so a script
 * changes a plan's state through the setters and not by editing what stateOf gave it.
 */
#include "core/lua/lua_binder.h"
#include "meta/investments/daily_invest_logic.h"
#include "meta/investments/daily_invest_panel.h"
#include "meta/investments/investment_logic.h"
#include "meta/investments/investment_panel.h"
#include "meta/investments/investment_utils.h"
#include "net/messages/action_info.h"

namespace jade {

LUA_CLASS(InvestmentLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(InvestFund);
    LUA_CONSTANT(InvestFinancing);
    LUA_CONSTANT(INVESTMENT_QUERY);
    LUA_CONSTANT(INVESTMENT_RECEIVE);
    LUA_CONSTANT(INVESTMENT_BUY);
    LUA_PROPERTY(InvestFundData, setInvestFundData);
    LUA_PROPERTY(InvestFinancingData, setInvestFinancingData);
    LUA_PROPERTY(AlreadyFundOpen, setAlreadyFundOpen);
    LUA_PROPERTY(AlreadyFinancingOpen, setAlreadyFinancingOpen);
    // The setters already serve the properties above; listed again as methods, they lead to the
    // same functions.
    LUA_MEMBER(setInvestFundData);
    LUA_MEMBER(setInvestFinancingData);
    LUA_MEMBER(setAlreadyFundOpen);
    LUA_MEMBER(setAlreadyFinancingOpen);
    // Plan 3, which does not exist, looks the same to a script as plan 1 before its first state
    // reply: both give an empty list.
    type.function("stateOf", [](const InvestmentLogic& logic, int plan) {
        const std::vector<int32_t>* state = logic.stateOf(plan);
        return state ? *state : std::vector<int32_t>{};
    });
    LUA_MEMBER(IsBought);
    LUA_MEMBER(QueryInvestmentReceive);
    LUA_MEMBER(QueryInvestmentBuy);
    LUA_MEMBER(IsAllReceived);
    LUA_MEMBER(IsGetByDay);
    LUA_MEMBER(CheckNeedNotice);
    LUA_MEMBER(OnInvestmentAction);
}

LUA_NAMESPACE(InvestmentUtils) {
    LUA_MEMBER(GetOpenServerDay);
    // The list is copied, but its entries are references, so the rows themselves stay shared with
    // the table cache.
    type.function("GetInvestInfos", [](int plan) {
        const RowList* rows = InvestmentUtils::GetInvestInfos(plan);
        return rows ? *rows : RowList{};
    });
    LUA_MEMBER(GetInvestOpenDay);
    LUA_MEMBER(CheckInvestIsOpen);
}

LUA_CLASS(InvestmentRender) {
    // Setting Type redraws nothing; UpdateRenderStatus has to follow for the row to show the new
    // plan.
    LUA_PROPERTY(Type, setType);
    LUA_GETTER(displayObject);
    LUA_MEMBER(sortKey);
    LUA_MEMBER(UpdateRenderStatus);
}

LUA_CLASS(InvestmentPanel) {
    // Decides which plan a buy click asks for. UpdatePanel sets it together with the rows and the
    // button, so a switch of plan belongs there.
    LUA_MEMBER(investType);
    LUA_MEMBER(isNeedShowMsgBox);
    LUA_MEMBER(UpdatePanel);
    LUA_GETTER(renders);
}

LUA_CLASS(DailyInvestData) {
    LUA_CONSTANT(DAY_TIME);
    LUA_GETTER(Type);
    LUA_GETTER(data);
    LUA_GETTER(RewardsList);
    LUA_GETTER(OpenTime);
    LUA_GETTER(EndTime);
    LUA_PROPERTY(Days, setDays);
    LUA_PROPERTY(Status, setStatus);
    LUA_MEMBER(SetServerTime);
    LUA_MEMBER(SetFromServerInfo);
}

LUA_NAMESPACE(DailyInvestUtils) {
    type.function("GetDailyInvestInfos", [] {
        const RowList* rows = DailyInvestUtils::GetDailyInvestInfos();
        return rows ? *rows : RowList{};
    });
}

LUA_CLASS(DailyInvestLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(BUY_COST_EMONEY2_AMOUNT);
    LUA_CONSTANT(RECEIVE_DAYS);
    LUA_CONSTANT(DailyInvestQuery);
    LUA_CONSTANT(DailyInvestBuy);
    LUA_CONSTANT(DailyInvestReceive);
    LUA_MEMBER(openServerTime);
    LUA_MEMBER(openServerDayTime);
    LUA_MEMBER(investType);
    LUA_MEMBER(isNeedShowMsgBox);
    LUA_GETTER(InvestData);
    LUA_MEMBER(plan);
    LUA_PROPERTY(NeedNotice, setNeedNotice);
    LUA_PROPERTY(AlreadyOpen, setAlreadyOpen);
    LUA_MEMBER(setNeedNotice);
    LUA_MEMBER(setAlreadyOpen);
    LUA_MEMBER(queryInfo);
    LUA_MEMBER(queryInfoAll);
    LUA_MEMBER(ToBuy);
    LUA_MEMBER(onClickConfirm);
    LUA_MEMBER(ToReceive);
    LUA_MEMBER(onQueryInfo);
    LUA_MEMBER(onBuy);
    LUA_MEMBER(onReceive);
    LUA_MEMBER(UpdateNotice);
    // The outer list is empty when the logic has nothing for the plan, so a script can loop over
    // it without a check for null.
    type.function("GetRewardsByType", [](const DailyInvestLogic& logic, int plan) {
        const auto* days = logic.GetRewardsByType(plan);
        return days ? *days : std::vector<std::vector<std::string>>{};
    });
    LUA_MEMBER(IsBought);
    LUA_MEMBER(CheckHasReceive);
    LUA_MEMBER(CheckCanReceiveByType);
    LUA_MEMBER(CheckHasOver);
    LUA_MEMBER(CheckAllOver);
    LUA_MEMBER(checkHaveNotice);
    LUA_MEMBER(IsOnSale);
    LUA_MEMBER(OnDailyInvestAction);
}

LUA_CLASS(DailyInvestAwardRender) {
    LUA_READONLY(index);
    LUA_READONLY(type);
    LUA_READONLY(displayObject);
    LUA_MEMBER(sortKey);
    LUA_MEMBER(UpdateAwardRenderStatus);
}

LUA_CLASS(DailyInvestPanel) {
    LUA_MEMBER(opened);
    LUA_MEMBER(endTime);
    LUA_MEMBER(UpdateAllStatus);
    LUA_MEMBER(selectedPlan);
    LUA_GETTER(awardRenders);
}

}  // namespace jade
