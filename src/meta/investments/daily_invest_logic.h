#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/data/db_helper.h"
#include "core/events/event.h"
#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"

namespace jade {

struct ActionInfo;

/// One plan of the daily investment: its table row, its sale window and what the server last reported of it.
class DailyInvestData final : public Object {
public:
    static constexpr int64_t DAY_TIME = 86400000;

    explicit DailyInvestData(const Ref<Row>& row);

    int Type() const { return type; }
    const Ref<Row>& data() const { return data_; }
    /// Day k at k - 1: the day's reward entries, "id*count".
    const std::vector<std::vector<std::string>>& RewardsList() const { return rewardsList; }
    double OpenTime() const { return openTime; }
    double EndTime() const { return endTime; }
    /// 0 while not bought; then the days whose reward is available, at most 7.
    int Days() const { return days; }
    void setDays(int value) { days = value; }
    /// Bit k - 1 once day k was claimed.
    int64_t Status() const { return status; }
    void setStatus(int64_t value) { status = value; }

    /// The window from the opening date's midnight: "a-b" of the row's "days" as whole days after it.
    void SetServerTime(double base);
    void SetFromServerInfo(int serverDays, int64_t serverStatus);

private:
    int type = 0;
    Ref<Row> data_;
    std::vector<std::string> rewards;
    std::vector<std::vector<std::string>> rewardsList;
    double openTime = 0;
    double endTime = 0;
    int days = 0;
    int64_t status = 0;
};

namespace DailyInvestUtils {
inline constexpr auto SQL_DAILY_INVEST = "select * from client_investitem";
/// Null when the table has no rows.
const RowList* GetDailyInvestInfos();
}  // namespace DailyInvestUtils

namespace DailyInvestEvents {
/// Every reply of the daily investment, for the scripts that read it.
inline constexpr Event<ActionInfo> DAILY_INVEST_MSG{"daily_invest_msg"};
}  // namespace DailyInvestEvents

/// The daily investment: seven plans, each sold for 200 ingots inside its window counted from the server's opening
/// date, each paying one reward a day for seven days. The server keeps the purchases and claims; its replies go to
/// the scripts as "daily_invest_msg", which read them back into the plans and keep the red point.
class DailyInvestLogic final : public LogicBase {
public:
    static constexpr uint32_t BUY_COST_EMONEY2_AMOUNT = 200;
    static constexpr int RECEIVE_DAYS = 7;
    static constexpr int DailyInvestQuery = 1;
    static constexpr int DailyInvestBuy = 2;
    static constexpr int DailyInvestReceive = 3;

    static inline Handle<DailyInvestLogic> instance;
    /// As the server's information gave it: decimal digits beginning "yyMMdd"; 0 until then.
    static inline int64_t openServerTime = 0;

    /// Midnight of the opening date, in ms: the base of every window.
    double openServerDayTime = 0;
    /// The plan of the purchase being confirmed.
    int investType = 0;
    bool isNeedShowMsgBox = true;

    const std::map<int, Ref<DailyInvestData>>& InvestData() const { return investData; }
    /// Null for a plan the table does not hold.
    Ref<DailyInvestData> plan(int type) const;
    bool NeedNotice() const { return needNotice; }
    void setNeedNotice(bool need) { needNotice = need; }
    bool AlreadyOpen() const { return alreadyOpen; }
    void setAlreadyOpen(bool open) { alreadyOpen = open; }

    void queryInfo(int type);
    void queryInfoAll();
    /// After the ingot check, and unless told not to, the confirm box.
    void ToBuy(int type);
    void onClickConfirm(bool keepAsking);
    /// Unless the bag lacks room for the day's rewards.
    void ToReceive(int type, int index);

    // What the scripts call with each reply.
    void onQueryInfo(int type, int days, int64_t status);
    void onBuy(int type, bool success);
    void onReceive(int type, int index, bool success);
    /// The scripts' red-point refresh, "investLogic.UpdateNotice".
    void UpdateNotice();

    const std::vector<std::vector<std::string>>* GetRewardsByType(int type) const;
    bool IsBought(int type) const;
    bool CheckHasReceive(int type, int index) const;
    bool CheckCanReceiveByType(int type) const;
    bool CheckHasOver(int type) const;
    /// Once the first week is over, whether nothing is left to do: nothing bought, or every bought plan claimed.
    bool CheckAllOver() const;
    /// A plan on sale, not bought and not yet looked at since login; or a bought plan with a day to claim.
    bool checkHaveNotice() const;
    /// Whether the plan's window holds this moment.
    bool IsOnSale(int type) const;

    void OnDailyInvestAction(const ActionInfo& info);

private:
    void init() override;
    void initLogin() override;
    void LoginOK() override;
    /// A purchase or claim answered while the line was down is known only by asking again.
    void initReConnect() override { queryInfoAll(); }
    void MidNight() override;
    void onRelogin() override;

    void onServerInfo(int64_t openTime, int64_t mergeTime);
    void updateServerTime();

    std::map<int, Ref<DailyInvestData>> investData;
    bool needNotice = false;
    bool alreadyOpen = false;
    LuaHook luaUpdateRedPoint{"investLogic.UpdateNotice"};
};

}  // namespace jade
