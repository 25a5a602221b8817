/*
 * Publishes the wheel's data rows, its record types and its logic to Lua scripts. The data types
 * are bound field by field as read-only, while the logic type also gives out its constants,
 * getters and callable methods. The macros take just the C++ identifier, so renaming a member here
 * changes the name scripts use.
 */
#include "core/lua/lua_binder.h"
#include "meta/wheels/turn_table_data.h"
#include "meta/wheels/turn_table_logic.h"
#include "net/messages/action_info.h"

namespace jade {

LUA_CLASS(TurnTableData) {
    LUA_READONLY(id);
    LUA_READONLY(itemsArr);
    LUA_READONLY(cost);
    LUA_READONLY(needItem);
    // The wheel dialog compares this with the TURNTABLE_TYPE_ constants bound further down.
    LUA_READONLY(actorType);
    // 0 means the dialog shows no model.
    LUA_READONLY(rid);
    LUA_READONLY(scale);
    LUA_READONLY(height);
    LUA_READONLY(rotation);
    LUA_READONLY(openType);
    LUA_READONLY(time);
    LUA_READONLY(exchangeType);
    // The key that GetTurnTableAwardData takes to find the wheel's award tiers.
    LUA_READONLY(exchangeId);
    LUA_READONLY(msgActionId);
    LUA_READONLY(userLucky);
    LUA_READONLY(allLucky);
    LUA_READONLY(luckyValue);
    LUA_READONLY(limitItem);
    LUA_READONLY(limitNum);
    LUA_READONLY(limitType);
    LUA_READONLY(limitValue);
    // A static function, so it is bound by pointer. It returns an optional: scripts must expect an
    // id without a wheel.
    type.function("GetTurnTableDataById", &TurnTableData::GetTurnTableDataById);
}

LUA_CLASS(TurnTableLotteryInfo) {
    LUA_READONLY(id);
    LUA_READONLY(name);
    LUA_READONLY(data1);
    LUA_READONLY(data2);
    LUA_READONLY(data3);
    LUA_READONLY(data4);
}

// One tier of the plain wheel's award column, as GetTurnTableAwardData returns them in a list.
LUA_CLASS(TurnTableAwardRow) {
    LUA_READONLY(id);
    LUA_READONLY(needTimes);
    LUA_READONLY(sec);
    LUA_READONLY(item1);
    LUA_READONLY(item2);
}

LUA_CLASS(TurnTableLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(ACT_START);
    LUA_CONSTANT(ACT_AWARD);
    LUA_CONSTANT(ACT_QUERY_USER_RECORD);
    LUA_CONSTANT(ACT_QUERY_ALL_RECORDS);
    LUA_CONSTANT(ACT_QUERY_TIMES_AND_EXCHANGE);
    LUA_CONSTANT(ACT_EXCHANGE_OR_AWARD);
    LUA_CONSTANT(ACT_QUERY_BUY_GIFT_INFO);
    LUA_CONSTANT(ACT_QUERY_BUY_GIFT);
    LUA_CONSTANT(OPEN_BY_OPENSERVERTIME);
    LUA_CONSTANT(OPEN_BY_DIRECTTIME);
    LUA_CONSTANT(OPEN_BY_MIXSERVERTIME);
    LUA_CONSTANT(TYPE_ONE);
    LUA_CONSTANT(TYPE_TEN);
    LUA_CONSTANT(TURNTABLE_TYPE_NOACTOR);
    LUA_CONSTANT(TURNTABLE_TYPE_RIDE);
    LUA_CONSTANT(TURNTABLE_TYPE_WING);
    LUA_CONSTANT(TURNTABLE_TYPE_CLOTH);
    LUA_CONSTANT(TURNTABLE_TYPE_PET);
    LUA_CONSTANT(TURNTABLE_ITEM);
    LUA_CONSTANT(DAY_DELAY);
    LUA_CONSTANT(OPENSERVERTIME_AFTER_DAY);
    LUA_GETTER(FunId);
    // The setter is bound as an ordinary method, so scripts read FunId through the getter but
    // change it by a call. setIsNeedNotice works the same way.
    LUA_MEMBER(setFunId);
    LUA_GETTER(MsgActionId);
    LUA_GETTER(TurnTableFunIds);
    LUA_GETTER(TurnTotalTimesByFunId);
    LUA_GETTER(TurnTotalLuckyByFunId);
    LUA_GETTER(ExchangeOrAwardRecords);
    LUA_GETTER(BuyGiftCount);
    LUA_GETTER(IsNeedNotice);
    LUA_MEMBER(setIsNeedNotice);
    LUA_GETTER(HasTurnTableItem);
    LUA_GETTER(OpenServerTime);
    LUA_GETTER(MixServerTime);
    LUA_MEMBER(OpenServerDays);
    LUA_MEMBER(MixServerDays);
    LUA_MEMBER(QueryStart);
    LUA_MEMBER(QueryAward);
    LUA_MEMBER(QueryMyRecord);
    LUA_MEMBER(QueryAllRecords);
    LUA_MEMBER(QueryTimesAndExchange);
    LUA_MEMBER(QueryExchangeOrAward);
    LUA_MEMBER(QueryGiftInfo);
    LUA_MEMBER(QueryBuyGiftInfo);
    LUA_MEMBER(CheckIsInActivity);
    LUA_MEMBER(GetSurplusTime);
    LUA_MEMBER(CheckNormalHasAward);
    LUA_MEMBER(UpdateIconNotice);
    LUA_MEMBER(OnTurnTableAction);
    LUA_MEMBER(OnTurnTableRecord);
    // These two belong to TurnTableUtils but are hung on this type, so scripts reach them through
    // TurnTableLogic.
    type.function("IsTurnTableFunId", &TurnTableUtils::IsTurnTableFunId);
    type.function("GetTurnTableAwardData", &TurnTableUtils::GetTurnTableAwardData);
}

}  // namespace jade
