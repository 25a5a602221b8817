#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/logic/logic_base.h"

namespace jade {

/// The recharge rebate: a week of activities that turns with the calendar from a fixed date, the same on every server.
/// Each day of the week is its own activity, whose tiers open as the recharged amount that it counts grows.
class RebateRechargeLogic final : public LogicBase {
public:
    /// 8 March 2018, day 1 of every week of the rebate.
    static constexpr auto BaseDayTime = "180308";
    /// The rebate's kind in the rebate-and-dragon cells; the dragon's is 2.
    static constexpr int RebateActivity = 1;
    static constexpr int64_t dayTimeMs = 86400000;
    static constexpr int activityDays = 7;
    /// The activity of cycle day d is element d - 1.
    static constexpr std::array ACTIVITY_ID{23, 24, 25, 26, 27, 28, 29};

    static inline Handle<RebateRechargeLogic> instance;

    /// The base date's midnight on the server's clock, in ms.
    static double BASE_DAY_TIME();

    /// 1 to 7; 0 until the opening date is known.
    int OpenCircleDays() const { return openCircleDays; }
    void setOpenCircleDays(int value) { openCircleDays = value; }
    int HasGetMoney() const { return hasGetMoney; }
    void setHasGetMoney(int value) { hasGetMoney = value; }
    int RechargeType() const { return rechargeType; }
    void setRechargeType(int value) { rechargeType = value; }

    int openCircleDays = 0;
    /// Days since the base date, which is day 1.
    int offRealDay = 0;
    /// The opening date's midnight in ms; 0 until the server has told it.
    double openServerTime = 0;
    /// The amount that the current cycle day's activity counts, and its taken mask (bit k - 1 for tier k).
    int hasGetMoney = 0;
    int rechargeType = 0;

    void getOpenServerDay();
    int getCurrentOffsetDay();
    int64_t LeftTime() const;
    void QueryAllInfo();
    void QueryOpeningInfo(int activityId);
    /// Claims tier `index` of the current cycle day.
    void QueryReceiveOpeningReward(int index);
    /// "activity|amount|mask": kept only for the current cycle day's activity.
    void OnQueryInfo(const std::string& text);
    bool CheckCanAward(int index) const;
    bool CheckHasAward() const;

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void LoginOK() override;
    void MidNight() override;
    void onRelogin() override;

    void onServerTime(int64_t openTime, int64_t mergeTime);
    void onCirculateInfo(const std::string& text);
};

}  // namespace jade
