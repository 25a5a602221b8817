#pragma once

#include <array>

#include "core/logic/logic_base.h"
#include "net/messages/action_info.h"

namespace jade {

class PrayDialog;

/// Praying for copper or experience, and what the welfare hall needs of a logic: the red point of its icon on the
/// main screen, and the open-server day by the hall's own count. The server counts the prays and grants them.
class PrayLogic final : public LogicBase {
public:
    static constexpr int MSG_PRAY_TIMES = 1;
    static constexpr int MSG_PRAY_TYPE = 2;
    static constexpr int PRAY_TYPE_MONEY = 1;
    static constexpr int PRAY_TYPE_EXP = 2;
    /// The yield of one pray for each unit value of the hero's level.
    static constexpr uint32_t MONEY_PRAY_VALUE = 100;
    static constexpr uint32_t EXP_PRAY_VALUE = 60;
    /// The copper cap: the base, so much more each level, and the privilege row's VIP column times the multiple.
    static constexpr uint64_t MAX_MONEY_ATTR_BASE = 5000000;
    static constexpr uint64_t MAX_MONEY_ARRT_MULTIPLE = 1000000;
    static constexpr uint64_t VIP_MONEY_MULTIPLE = 10000;
    /// Ingots for the next pray, by the prays of its kind used today; from the last entry on, the last.
    static constexpr std::array<int, 13> MONEY_SPEND_BY_NUM{0, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50};
    static constexpr std::array<int, 13> EXP_SPEND_BY_NUM{200, 200, 200, 200, 200, 200, 200,
                                                          200, 200, 200, 200, 200, 200};

    static inline Handle<PrayLogic> instance;

    /// Milliseconds since 1970 of the open-server date's midnight; the open-server day last counted.
    double openServerTime = 0;
    int openServerDays = 0;
    /// The hall, as last looked up.
    Handle<PrayDialog> prayDialog;

    int MoneyTimes() const { return moneyTimes_; }
    int ExpTimes() const { return expTimes_; }
    bool UpdatePrayNotice() const { return needNotice_; }

    void queryTimes();
    void QueryPray(int type);
    /// Sends the pray unless its yield would reach the hero's cap of that kind.
    void SendPrayQuery(int type, const std::string& prayRes, int spendMoney);
    /// What one pray of the kind yields at the hero's level.
    uint64_t GetPrayByLevel(int type) const;
    /// The ingots that the next pray of the kind costs.
    int priceOf(int type) const;
    void OnPrayAction(const ActionInfo& info);

    bool WelfareHallNeedNotice() const;
    void UpdateIconNotice();
    int getOpenServerDay();

    /// The hall when it is open.
    static Ref<PrayDialog> openedHall();

private:
    void init() override;
    void initLogin() override;
    void LoginOK() override { queryTimes(); }
    // A pray answered while the connection was down is counted here only by asking again, and a free one asked
    // then is answered no more. A reconnect after a completed login confirms no login again, so this cannot wait
    // for that.
    void initReConnect() override { queryTimes(); }
    void MidNight() override { queryTimes(); }
    void onRelogin() override {
        needNotice_ = false;
        freePrayAsked_ = false;
    }
    void OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) override;

    void onServerTime(int64_t openTime, int64_t mergeTime);
    void checkTabOpen(int funID);
    void refreshNotice();
    void refreshOpenHall(bool withMessage);

    int moneyTimes_ = 0;
    int expTimes_ = 0;
    bool needNotice_ = false;
    /// A free pray is on its way: until it is answered the count still says free, and a second one would be charged.
    bool freePrayAsked_ = false;
};

}  // namespace jade
