#pragma once

#include <map>
#include <vector>

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"
#include "meta/wheels/turn_table_data.h"
#include "net/messages/util_records.h"

namespace jade {

struct ActionInfo;
struct LuckyListAction;
class ItemInfo;

/// The lottery wheels: the server decides every spin and keeps every count; this keeps what it last reported of each
/// wheel (total spins, lucky value, exchange-tier progress and claims, gift bags bought), sends the wheels' requests
/// on their own action ids, and lights each wheel's icon while it is inside its period, until a wheel is looked at,
/// while a coupon is in the bag, or while a tier waits. The periods are the scripts' rules.
class TurnTableLogic final : public LogicBase {
public:
    static inline Handle<TurnTableLogic> instance;

    static constexpr int ACT_START = 1, ACT_AWARD = 2, ACT_QUERY_USER_RECORD = 3, ACT_QUERY_ALL_RECORDS = 4,
                         ACT_QUERY_TIMES_AND_EXCHANGE = 5, ACT_EXCHANGE_OR_AWARD = 6, ACT_QUERY_BUY_GIFT_INFO = 7,
                         ACT_QUERY_BUY_GIFT = 8;
    static constexpr int OPEN_BY_OPENSERVERTIME = 1, OPEN_BY_DIRECTTIME = 2, OPEN_BY_MIXSERVERTIME = 3;
    static constexpr int TYPE_ONE = 1, TYPE_TEN = 2;
    static constexpr int TURNTABLE_TYPE_NOACTOR = 0, TURNTABLE_TYPE_RIDE = 1, TURNTABLE_TYPE_WING = 2,
                         TURNTABLE_TYPE_CLOTH = 3, TURNTABLE_TYPE_PET = 4;
    static constexpr int TURNTABLE_ITEM = 95020143;
    static constexpr int64_t DAY_DELAY = 86400000;
    static constexpr int OPENSERVERTIME_AFTER_DAY = 14;

    int FunId() const { return funId; }
    void setFunId(int id) { funId = id; }
    const std::vector<int>& MsgActionId() const { return msgActionId; }
    const std::vector<int>& TurnTableFunIds() const { return turnTableFunId; }
    const std::map<int, int>& TurnTotalTimesByFunId() const { return turnTotalTimesByFunId; }
    const std::map<int, int>& TurnTotalLuckyByFunId() const { return turnTotalLuckyByFunId; }
    /// Per wheel: [0] the tiers' progress, [1] their claimed flags ("0" for not claimed).
    const std::map<int, std::vector<std::vector<std::string>>>& ExchangeOrAwardRecords() const {
        return exchangeOrAwardRecords;
    }
    int BuyGiftCount() const { return buyGiftCount; }
    bool IsNeedNotice() const { return isNeedNotice; }
    void setIsNeedNotice(bool need) { isNeedNotice = need; }
    bool HasTurnTableItem() const { return hasTurnTableItem; }
    int64_t OpenServerTime() const { return openServerTime; }
    int64_t MixServerTime() const { return mixServerTime; }
    /// Whole days from the open-server or the merge day to now; the open day is day 1.
    int OpenServerDays() const { return daysSince(openServerTime); }
    int MixServerDays() const { return daysSince(mixServerTime); }

    /// Each checks the bag where the spin or claim needs room, and sends nothing for a wheel without a row.
    void QueryStart(int funId, int type);
    void QueryAward(int funId);
    void QueryMyRecord(int funId);
    void QueryAllRecords(int funId);
    void QueryTimesAndExchange(int funId);
    void QueryExchangeOrAward(int funId, int tier);
    void QueryGiftInfo(int funId);
    void QueryBuyGiftInfo(int funId);

    /// The scripts' rule: whether the wheel is inside its period. False without the rule.
    bool CheckIsInActivity(int funId, bool needNotice) const;
    /// The scripts' rule: ms left of the wheel's period; 0 without it.
    int64_t GetSurplusTime(int funId) const;
    /// Whether a tier of the wheel is reached and not claimed.
    bool CheckNormalHasAward(int funId) const;
    void UpdateIconNotice();

    void OnTurnTableAction(const ActionInfo& info);
    /// "function id|progress-...|claimed-...".
    void OnTurnTableRecord(const std::string& text);

private:
    void init() override;
    void initLogin() override;
    void LoginOK() override;
    /// A spin answered while the line was down changed its wheel's counts: each wheel that has shown them asks again.
    void initReConnect() override;
    void MidNight() override;
    void onRelogin() override;

    void initData();
    void checkIconOpen();
    void onLoginGateChecked(bool completed);
    void checkTurnTableOpen(int funId);
    void onServerInfo(int64_t openServer, int64_t mixServer);
    void onItemCountChange(const Ref<ItemInfo>& item);
    void recountCoupons();
    void onLuckyList(const LuckyListAction& info);
    bool send(int funId, int act, int type);
    int daysSince(int64_t yyMMddHHmm) const;

    int funId = -1;
    std::vector<int> msgActionId;
    std::vector<int> turnTableFunId;
    std::map<int, int> turnTotalTimesByFunId;
    std::map<int, int> turnTotalLuckyByFunId;
    std::map<int, std::vector<std::vector<std::string>>> exchangeOrAwardRecords;
    int buyGiftCount = 0;
    bool isNeedNotice = true;
    bool hasTurnTableItem = false;
    int64_t openServerTime = 0;
    int64_t mixServerTime = 0;
    bool listening = false;
    /// Lucky-list entries gathered until a list's last chunk.
    std::vector<LuckyListInfo> cacheUser, cacheAll;
    LuaHook luaCheckIsInActivity{"TurnTableLogic.CheckIsInActivity"};
    LuaHook luaGetSurplusTime{"TurnTableLogic.GetSurplusTime"};
    LuaHook luaOnTurnTableAction{"TurnTableLogic.OnTurnTableAction"};
};

}  // namespace jade
