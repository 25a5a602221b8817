#pragma once

#include <array>

#include "core/logic/logic_base.h"
#include "core/time/date_time.h"
#include "net/messages/action_info.h"

namespace jade {

/// The monthly sign-in: a sign a day, make-up signs of missed days, a second sign a day from VIP 4, and six awards
/// for the signs of the month. The server decides them all; each reply is the whole state, and the calendar that the
/// sign-in tab draws is worked out from it and the server's date.
///
/// The calendar is 42 cells in rows of seven, Sunday first; day d of the month is cell `Start() + d - 1`.
class DailySignLogic final : public LogicBase {
public:
    static constexpr uint32_t DOUBLESIGN_NEED_VIPLEVEL = 4;
    static constexpr std::array<int, 6> AWARD_TIMES{2, 5, 8, 12, 18, 25};
    static constexpr std::array<int, 12> DAYS_PER_MONTH{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    static constexpr std::array<const char*, 7> DAY_OF_WEEK_STRING{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                                   "Thursday", "Friday", "Saturday"};
    static constexpr int DALILY_SIGN_QUERY = 1;
    static constexpr int DALILY_SIGN_SIGNIN = 2;
    static constexpr int DALILY_SIGN_AWARD = 3;

    static inline Handle<DailySignLogic> instance;

    int Start() const { return start_; }
    int End() const { return end_; }
    int TodayIndex() const { return todayIndex_; }
    int SignTimes() const { return signTimes_; }
    bool CanSign() const { return canSign_; }
    bool CanAward() const { return canAward_; }
    bool HasDoubleAward() const { return hasDoubleAward_; }
    bool NeedNotice() const { return needNotice_; }
    /// The signed-day mask of the last reply: bit d − 1 for day d.
    uint32_t signDays() const { return static_cast<uint32_t>(info_.param1); }

    void QueryDailySign();
    /// Sends the sign of a day of the month when the bag has a free slot.
    void QuerySign(int day);
    /// Sends the claim of cumulative award `index` (1 to 6) when the bag has `count` free slots.
    void QueryReceiveAward(int index, int count);

    void GetSignInfo(const ActionInfo& info);
    static int GetDaysForMonth(const DateTime& dateNow);
    static bool isLeapYear(int year);
    /// The cumulative awards that can be claimed now, ascending.
    std::vector<int> GetAwardIndex() const;
    /// The first award that can be claimed now, or else the next still to be reached.
    int GetNextAwardIndex(bool isNext) const;

private:
    void init() override;
    void LoginOK() override;
    void MidNight() override { QueryDailySign(); }
    void onRelogin() override;

    ActionInfo info_;
    int start_ = 0;
    int end_ = 0;
    int todayIndex_ = 0;
    int signTimes_ = 0;
    bool canSign_ = false;
    bool canAward_ = false;
    bool hasDoubleAward_ = false;
    bool needNotice_ = false;
};

}  // namespace jade
