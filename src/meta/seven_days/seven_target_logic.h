#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/logic/logic_base.h"
#include "core/time/timer_mgr.h"

namespace jade {

class SevenTargetDialog;

/// The growth goals of a new server's first seven days: each day's activities and their targets, the points and
/// seven boxes. The server keeps the states and grants the rewards; the client tells it when a fight-power target is
/// reached and lights the red points. It also keeps the open-server day, which the guild's notice, the seal monsters
/// and the rankings read.
class SevenTargetLogic final : public LogicBase {
public:
    /// One target's state as the server reports it.
    struct TaskItemInfo {
        /// For a measured target the progress; for a fight-power target the fight power the rise is counted from.
        int32_t referenceValue = 0;
        /// 0 unreached, 1 reached and not received, 2 received.
        int32_t status = 0;
    };

    static constexpr int64_t DAY_TIME_MS = 86400000;
    /// Target states as the panels count them: the stored status plus one.
    static constexpr int STATUS_UNREACHED = 1, STATUS_RECEIVABLE = 2, STATUS_RECEIVED = 3;
    /// Open status of an activity.
    static constexpr int OPEN_NOT_YET = 1, OPEN_NOW = 2, OPEN_ENDED = 3;
    /// Notice status of a day or an activity.
    static constexpr int NOTICE_NONE = 0, NOTICE_RECEIVE = 1, NOTICE_COMPLETE = 2;

    static inline Handle<SevenTargetLogic> instance;

    std::map<int, std::vector<TaskItemInfo>> taskItemInfoDict;
    std::map<int, int64_t> everyDayBaseFightPower;
    int progressValue = 0;
    int awardItemGainedMask = 0;
    int64_t oldFightPower = 0;
    std::array<bool, 5> boxAwardStates{};
    int activeValue = 0;

    /// 1 on the opening day; 0 until the server has said when it opened.
    static int GetOpenServerDay() { return openServerDays; }
    /// The opening date's midnight on the server's clock, in ms; 0 until the server has said.
    static double GetOpenServerTime() { return openServerTime; }
    /// The midnight of the date at the head of the server's opening time "yyMMddHHmm", in ms of the server's clock;
    /// 0, and logged, when it holds no date. Every feature that counts open-server days reads the date so.
    static double OpeningMidnight(int64_t openTime);

    void toQueryInfo(int activityID);
    void toQueryAllInfo();
    /// `index` counts from 0. Refused with a message when the target is not receivable or the bag is full.
    void toGain(int activityType, int index);
    void toQueryPointInfo();
    /// `box` is the box number, 1 to 7. False when the bag is full and nothing was sent.
    bool toGainPointPrize(int box);
    /// `index` counts from 1.
    void toChangeStatus(int activityType, int index);
    void toQueryFigthpower();

    void onQueryInfo(const std::string& text);
    void onGain(int activity, int index, int status);
    void onQueryPointInfo(int points, int gainedMask);
    void onQueryFigthpower(const std::string& text);
    void OnQueryDailyBox(int64_t awardRecord, int64_t value);

    int GetOpenStatus(int activityType) const;
    bool CheckIsOpen(int activityType) const { return GetOpenStatus(activityType) == OPEN_NOW; }
    bool IsUnlimitTime(int activityType) const;
    /// Seconds left in an open activity's day; 0 when it is not open.
    double GetActivityLeftTime(int activityType) const;
    /// Made with zeros, with any missing before it, when the server has not named it.
    TaskItemInfo& TryGetInfo(int activityType, int index);
    int GetTaskItemStatus(int activityType, int index);
    bool CheckIsReach(int activityType, int index) const;
    bool CheckHasAward(int activityType, int index) const;
    /// Box `index` from 0: 1 short of points, 2 claimable, 3 taken.
    int GetAwardStatus(int index) const;
    int GetDayNoticeStatus(int day) const;
    int GetTaskNoticeStatus(int activityType) const;
    /// 1 when a box or a day has something to receive.
    int GetAllNoticeStatus() const;
    int GetCanAwardDay() const;
    int GetCanAwardTask(int day) const;
    const std::vector<int>& GetNeedRefreshActivitys() const;
    int64_t getCurFightpower(int activityType, int index, int actType) const;
    int64_t getBaseFightpower(int activityType, int index, int actType, int64_t openValue) const;
    /// The progress shown for target `index` (from 0).
    int64_t GetDifferentFightpower(int activityType, int index) const;
    bool RefreshTargetItemFightpowerAt(int activityType);
    void RefreshAllTargetItemFightpower();

private:
    void init() override;
    void initLogin() override;
    void LoginOK() override;
    void MidNight() override;
    void onRelogin() override;

    void onServerTime(int64_t openTime, int64_t mergeTime);
    static void calculateOpenServerDay();
    void onFightPowerChange();
    void onUpdateTimer();
    void delayCheckMainIconNotice();
    void checkMainIconNotice();
    void setIconReminder(bool show);
    void refreshOpenDialog(int activity);
    void listenHero(bool listen);
    const TaskItemInfo* findInfo(int activityType, int index) const;
    static Ref<SevenTargetDialog> openedDialog();

    Timer updateTimer;
    Timer delayCheckMainIconNoticeTimer;
    bool listeningHero_ = false;

    static inline double openServerTime = 0;
    static inline int openServerDays = 0;
};

}  // namespace jade
