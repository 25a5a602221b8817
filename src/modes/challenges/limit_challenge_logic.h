#pragma once

#include <array>
#include <map>
#include <string>

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"
#include "core/ordered_map.h"

namespace jade {

class EventDispatcher;
class LimitChallengeTrace;
class Row;

/// Item id -> count, in the order of the text.
using LimitChallengeAwards = OrderedMap<int, int>;

/// What the server reports of one level today.
class LevelData final : public Object {
public:
    int levelId = 0;
    /// 1 less the count used today.
    int leftCount = 0;
    int levelTime = 0;
};

/// The last level won.
class ChallengeWinData final : public Object {
public:
    int id = 0;
    /// Seconds left at the win.
    int time = 0;
    LimitChallengeAwards awardDict;
};

class SweepData final : public Object {
public:
    int id = 0;
    /// The server's mode number.
    int sweepType = 0;
    LimitChallengeAwards awardDict;
};

/// The limit challenge: three modes of boss levels, one level a fight against the clock, and each day's sweeps of the
/// last ten levels passed. The server keeps the progress and the counts; this keeps what it reports, works out which
/// level a mode offers, runs the fight's clock and opens the trace and the result popups.
class LimitChallengeLogic final : public LogicBase {
public:
    static inline Handle<LimitChallengeLogic> instance;
    /// The hero level from which the fight-power check runs.
    static constexpr int LIMIT_OPEN_LEV = 60;
    static constexpr int TRACE_DELAY = 500;
    static constexpr int TIMER_INTERVAL = 500;
    static constexpr int FIGHT_POWER_DELAY = 500;
    /// The entry is taken to have begun this long before the server said so.
    static constexpr int START_LEAD = 500;
    static constexpr int64_t QUVARDEN_MAP = 30123;

    // Level ids
    static int ConvertToLevelId(int level, int mode);
    static int GetModeByLevelId(int levelId);
    static int GetLevelByLevelId(int levelId);

    // The table
    static Ref<Row> GetChallengeLevelDataById(int levelId);
    static Ref<Row> GetChallengeLevelData(int level, int mode);
    static int GetBossId(int level, int mode);
    static int64_t GetSuggestPower(int level, int mode);
    static int getModeNeedLevel(int mode);
    /// The first-clear awards above the mode's best level, else the repeat awards; none without a row.
    std::optional<LimitChallengeAwards> GetAward(int level, int mode) const;
    static std::optional<LimitChallengeAwards> GetRandomAward(int level, int mode);
    /// Adds one "id*count" entry of a table text; a lone id counts one.
    static void processPrizeStr(const std::string& entry, LimitChallengeAwards& awards);
    /// The pairs "id count" of a reply text, "|" between them.
    static LimitChallengeAwards parseReplyAwards(const std::string& text);

    // Mode state
    /// The best level passed, or below 0 while the mode is locked.
    int GetModeMaxChanllenged(int mode) const;
    /// The next level to sweep today, or -1.
    int GetModeCanSweep(int mode) const;
    /// The next sweep, else the next new level.
    int GetModeCanSweepOrChallenge(int mode) const;
    int GetModeCanSweepOrChallenge2(int mode) const;
    bool CheckModeCanOpen(int mode) const { return GetModeMaxChanllenged(mode) >= 0; }
    bool checkLevelPassed(int level, int mode) const;
    bool canActivity() const;
    std::string GetUnlockTips(int level, int mode) const;
    /// The colours of a mode's two conditions: [the previous mode's best, the hero's level].
    std::array<std::string, 2> Colors(int mode) const;
    int GetChallengeLeftTime() const;
    int GetChallengeSpendTime() const;
    bool IsShowLimitChallengeNotify() const;
    static bool IsInLimitChallenge(int64_t mapID);
    static bool IsInLimitChallengeChangeToLimitChallenge();

    // Requests
    void RequestEnterChallenge(int level, int mode);
    void RequestEnterChallengeById(int levelId);
    bool CheckCanSweep(int level, int mode);
    void RequestSweep(int level, int mode);
    void RequestExit();
    void RequestExitWithFalse();
    void QueryModeInfo(int mode);
    void QueryAllModeInfo();
    void queryLimitChallenge(int type, int level, int mode);
    void QueryLevelInfo(int level, int mode);

    // Replies
    void onInfoAction(int levelId, int count, int time);
    /// The killers of a level; nothing shows them.
    void onKillerAction(int /*id*/, int /*prof*/, const std::string& /*nick*/) {}
    void onModeCount(int count, int level, int mode);
    void onChallengeEnter(int id, int time);
    void onSweepFinish(int mode, int id, int isSuccess, const std::string& str);
    void onChallengeFinish(int result, int id, int leftTime, const std::string& str);

    int maxLevel(int mode) const { return _maxLevel.at(static_cast<size_t>(mode)); }
    int maxCount(int mode) const { return _maxCount.at(static_cast<size_t>(mode)); }
    int sweepedCount(int mode) const { return sweepedCounts.at(static_cast<size_t>(mode)); }
    int curChallengeId() const { return curChallengeId_; }
    int curChallengeTime() const { return curChallengeTime_; }
    bool sweepedNotify() const { return sweepedNotify_; }
    int sweepedNotifyCount() const { return sweepedNotifyCount_; }
    const std::map<int, Ref<LevelData>>& levelDict() const { return levelDict_; }
    const Ref<ChallengeWinData>& challengeWin() const { return _challengeWin; }
    bool hasQueryBack(int mode) const { return (_hasQueryBack >> mode) & 1; }

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void MidNight() override;
    void onRelogin() override;

    void onDistributeLoginOk() { checkNotified(); }
    void checkNotified();
    void refreshSweepedNotify();
    void onFightChanged();
    void onUpdateTimer();
    void delayOpenTracePanel();
    void showTrack();
    void startTimer();
    void onTimer();
    void closeTimer();
    void refreshPanel(int mode = -1);
    void showResultWinOrLose(bool isWin);
    void onClickGoOn();
    void onClickComfirm() { RequestExit(); }
    static int heroLevel();

    std::array<int, 3> _maxLevel{};
    std::array<int, 3> _maxCount{};
    std::array<int, 3> sweepedCounts{};
    int _hasQueryBack = 0;
    std::map<int, Ref<LevelData>> levelDict_;
    Ref<ChallengeWinData> _challengeWin;
    int curChallengeId_ = 0;
    int curChallengeTime_ = 0;
    double startChallengeServerTime = 0;
    Timer _timer;
    Timer fightPowerTimer;
    Timer traceTimer_;
    Handle<LimitChallengeTrace> tracePanel;
    bool fightPowerNotify = false;
    int fightPowerNotifyCount = 0;
    bool sweepedNotify_ = false;
    int sweepedNotifyCount_ = 0;
    bool heroListening_ = false;
    LuaHook limitChallengeSweepAll{"worldLogic.limitChallengeSweepAll"};
};

}  // namespace jade
