#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"
#include "core/value.h"
#include "meta/rankings/rank_info.h"

namespace jade {

struct ActionInfo;

/// What the server last said of one race.
struct AwardStatusData {
    /// The local index.
    int activityId = 0;
    /// Bit k: reward k + 1 has been claimed.
    int receivedMask = 0;
    /// The hero's place on the race's list; 0 when not on it.
    int myRank = 0;
    /// The hero's ranked value, as the server counts it.
    int myPower = 0;
};

/// The seven-day ranking: one race a day on a new server, with four rank rewards claimable after the race and a
/// target reward as soon as the hero's value reaches it. The server keeps every state; this keeps the latest
/// reports, the races' rank pages and the event's reminder on the main screen. It also counts the open-server day.
class SevenDayActivityLogic final : public LogicBase {
public:
    static constexpr int64_t DAY_TIME_MS = 86400000;
    /// The target reward's position; the four before it are rank rewards.
    static constexpr int SPECIAL_ITEM_INDEX = 4;
    static constexpr int REWARD_COUNT = 5;
    /// From this open-server day on, the event's icon is gone.
    static constexpr int MAIN_ICON_END_SHOW_DAY = 9;
    static constexpr int SEVEN_DAY = 7;
    /// Open status of a race.
    static constexpr int STATUS_NOT_OPEN = 1, STATUS_OPEN = 2, STATUS_ENDED = 3;
    /// Gain status of a reward.
    static constexpr int GAIN_NOT_REACHED = 1, GAIN_CLAIMABLE = 2, GAIN_CLAIMED = 3;
    /// The query and claim sub-actions of action 2083.
    static constexpr int ACT_QUERY = 1, ACT_GAIN = 2;

    static inline Handle<SevenDayActivityLogic> instance;

    /// Whether the scripts' guild-war forecast wants the reminder; theirs to set.
    bool luaIsNeetRedPoint = true;
    bool hasNewActivtiy = false;
    bool hasOpenSevenDayUI = false;

    /// Works the day out from the server's clock now, and keeps it.
    static int GetOpenServerDay();
    static double GetOpenServerTime() { return openServerTime; }
    /// The day as last worked out; 0 until the server has said when it opened.
    static int OpenServerDays() { return openServerDays; }

    /// String message 3024: "server type|received mask|rank value".
    void onQueryInfo(const std::string& nInfo);
    /// A claim's reply. The new mask comes with the next 3024.
    void onGain(int activityServerID, int index, const Value& param);
    /// Every rank page the client receives, of any list.
    void OnRankInfo(int rankType, const std::vector<RankInfo>& datas, int totalnum);

    /// The scripts' phases; 0 while they define none.
    int64_t GetYuanGodPhase();
    int64_t GetHaloPhase();

    // By local index.
    int GetOpenStatus(int activityType) const;
    bool CheckIsOpen(int activityType) const { return GetOpenStatus(activityType) == STATUS_OPEN; }
    std::vector<int> GetOpenedActivity() const;
    int GetGainStatus(int activityType, int index);
    int GetMyRank(int activityType) const;
    double GetActivityLeftTime(int activityType) const;
    int GetDayNoticeStatus(int activityType);
    /// `day` counts from 0.
    bool NeedNotice(int day);
    int GetAllNoticeStatus();
    /// The cached pages of the race's list, in arrival order.
    const std::vector<RankInfo>& GetRankList(int actvitity);

    void toQueryInfo(int activityID);
    void toQueryAllInfo();
    void toGain(int activityType, int index, const Value& param);
    void toQueryRankData(int activityType);

    void UpdateNotice();
    void TryRemoveMainIconRemind();
    void refreshToggleNotice();

private:
    void init() override;
    void MidNight() override;
    void initReConnect() override;
    void onRelogin() override;
    void initLogin() override;
    void LoginOK() override;

    void onServerTime(int64_t openTime, int64_t mergeTime);
    static void getOpenServerDay();
    void onSevendayAction(const ActionInfo& info);
    void onPlayerLevChanged(uint16_t oldLevel, uint16_t level);
    void onFightpowerChanged();
    void refreshPanel(bool requery);
    void checkHideMainIcon();
    void checkTurnTableOpen(int funID);
    void dayStarts();
    bool checkIsReach(int activityType, int index);
    bool checkHasGain(int activityType, int index) const;
    int64_t heroValueOf(int kind);
    /// Null before the server has reported the race.
    const AwardStatusData* statusOf(int activityType) const;

    static inline double openServerTime = 0;
    static inline int openServerDays = 0;

    std::map<int, AwardStatusData> awardStatusDict;
    std::map<int, std::vector<RankInfo>> rankInfos;
    std::set<int> needClearRankTypeList;

    LuaHook luaGetHaloPhase{"halo_GetHaloPhase"};
    LuaHook luaGetYuanGodPhase{"yuanGodLogic_GetPhase"};
    LuaHook luaNeetRedPoint{"ImperialFightForeNoticeLogic.isNeedNotice"};
};

}  // namespace jade
