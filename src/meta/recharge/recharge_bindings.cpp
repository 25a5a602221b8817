/*
 * Opens the recharge logic, the goods helpers and the first-recharge bubble to Lua scripts. The
 * state of RechargeLogic is bound as read-only, and scripts act on it through the bound methods.
 */
#include "core/lua/lua_binder.h"
#include "core/text/text.h"
#include "meta/recharge/first_charge_tips.h"
#include "meta/recharge/recharge_logic.h"
#include "meta/recharge/recharge_utils.h"
#include "net/messages/action_info.h"

namespace jade {

LUA_CLASS(RechargeLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(VIP_MAX_LEVEL);
    LUA_CONSTANT(RECHARGE_GOODS_ID);
    LUA_CONSTANT(ONE_MONEY);
    LUA_CONSTANT(TWO_MONEY);
    LUA_CONSTANT(THREE_MONEY);
    LUA_CONSTANT(DAILYCHARGE_AWARD_COUNT);
    // Differs from the getter FirstChargeType below only in the case of its first letter. Lua
    // names are case-sensitive, so the two stay separate.
    LUA_READONLY(firstChargeType);
    LUA_READONLY(gotFirstChargeTime);
    LUA_READONLY(dailychargetype);
    LUA_READONLY(hasgetmoney);
    LUA_READONLY(firstInfo);
    LUA_READONLY(vipLevel);
    LUA_READONLY(hasOpenFirstChargeTips);
    LUA_GETTER(FirstChargeType);
    LUA_GETTER(VipProgress);
    LUA_MEMBER(QueryFirstRecharge);
    LUA_MEMBER(GainFirstRecharge);
    LUA_MEMBER(QueryDailyChargeType);
    LUA_MEMBER(QueryRechargeGive);
    LUA_MEMBER(QueryVipInfo);
    LUA_MEMBER(GotoPay);
    LUA_MEMBER(TryRomoveFirstChargeMainIconRemind);
    LUA_MEMBER(TryRomoveDailyChargeMainIconRemind);
    LUA_MEMBER(GetGainStatus);
    LUA_MEMBER(checkHasGain);
    LUA_MEMBER(checkIsReach);
    LUA_MEMBER(CheckIsFirstRecharge);
    LUA_MEMBER(updateFirstChargeNotice);
    LUA_MEMBER(UpdateDailyChargeNotice);
}

LUA_NAMESPACE(RechargeUtils) {
    // Bound by hand so that the id is turned into text first, whatever kind of value the script
    // passes. The plus sign makes the lambda a plain function pointer.
    type.function(
        "GetGoodsData", +[](const Value& id) { return RechargeUtils::GetGoodsData(toText(id)); });
    LUA_MEMBER(ReadAllGoodsDatas);
    LUA_MEMBER(GetVipProgress);
}

LUA_CLASS(FirstChargeTips) {
    LUA_MEMBER(instance);
    LUA_MEMBER(Show);
    LUA_MEMBER(TryClose);
    // Moves the bubble alone; a script that calls it calls refreshWeaponPos next to bring the
    // weapon along.
    LUA_MEMBER(setPosition);
    LUA_MEMBER(refreshWeaponPos);
}

}  // namespace jade
