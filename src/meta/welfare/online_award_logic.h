#pragma once

#include <array>

#include "core/logic/logic_base.h"
#include "core/time/timer_mgr.h"
#include "net/messages/action_info.h"

namespace jade {

/// The online-time wheel: a draw is earned at each of nine marks of the day's time online, the server picks the slot
/// that a draw wins, and the client spins to it and then claims it.
class OnlineAwardLogic final : public LogicBase {
public:
    /// From this hero level on, the wheel is also asked for on level-ups.
    static constexpr int WELFARE_OPEN_LEVEL = 17;
    static constexpr int QUERY_ONLINE_INFO = 1;
    static constexpr int SATRT = 2;
    static constexpr int GAIN = 3;
    static constexpr int QUERY_TODAY_AWARD_ARR = 4;
    /// Minutes online at which draws 1 to 9 are earned.
    static constexpr std::array<int, 9> ONLINE_GET_NEW_AWARDTIMES{10, 20, 30, 40, 50, 60, 75, 90, 120};
    static constexpr int SLOTS = 9;

    static inline Handle<OnlineAwardLogic> instance;

    /// Today's reward ids, slot 1 first; empty until the list has come.
    std::vector<std::string> awardArr;
    int remainCount = 0;
    int totalTimes = 0;
    /// Seconds online today; seconds until the next draw is earned, 0 once all are.
    float onlineTime = 0;
    float nextAwardTime = 0;
    /// Bit i for slot i + 1 won today.
    uint64_t awardedFlag = 0;
    int curAwardIndex = 0;

    bool NeedNotice() const { return remainCount > 0; }
    /// True refreshes the hall's tab red point while the hall is open; false does nothing.
    void setNeedNotice(bool isNeed);

    void queryOnlineInfo();
    /// Sends a draw when one is left and the bag has room, else tells the player why.
    void queryStartLottery();
    void queryGainAward();
    void queryTodayAwardArr();

    void onAction(const ActionInfo& info);
    void onQueryOnlineInfo(int useTimes, int total, float online, uint64_t flag);
    void onStart(int index);
    void onQueryTodayAwardArr(const std::string& text);
    /// The reward row of an id of `awardArr`; null without one.
    static Ref<Row> GetAwardItemInfos(int index);
    bool CheckIsGain(int index) const;

private:
    void init() override;
    void LoginOK() override;
    void MidNight() override;
    void onRelogin() override;
    /// The old level and the new, as the event gives them.
    void onLevelChanged(uint16_t oldLevel, uint16_t level);

    /// Asks again once the next draw is earned, so that the hall's icon tells of it with the hall closed.
    Timer nextDrawTimer_;
};

}  // namespace jade
