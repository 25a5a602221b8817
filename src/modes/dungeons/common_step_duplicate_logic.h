#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"
#include "core/ordered_map.h"
#include "engine/base/math.h"

namespace jade {

class CoreUI;
class ITracePanel;

/// The step-dungeon service: every kind of step dungeon is entered, followed, rated and left through it. A step
/// dungeon is one difficulty of a dungeon, played as numbered steps; the server runs the fight and reports each step.
///
/// A dungeon kind registers, by dungeon id, the trace panel to show inside it and, if it wants, its own step,
/// step-finished and resource handlers; a dungeon without them gets the built-in behaviour: the next step is asked
/// for whenever a step has not started, and a cleared run is rated with stars and shown in the result panel.
///
/// Leaving is always a request: the client leaves the dungeon's map only when the server moves the hero.
class CommonStepDuplicateLogic final : public LogicBase {
public:
    /// A step report: configuration id, status, the kills of monster types 1 to 3, seconds left.
    using StepHandler = Callback<void(const ValueList&)>;
    /// A step-finished report: configuration id, all finished, draw times, seconds used, rewards text.
    using StepFinishedHandler = Callback<void(const ValueList&)>;
    /// The six amounts of a resource report.
    using ResourceHandler = Callback<void(const std::array<int64_t, 6>&)>;
    /// Item id -> amount.
    using Awards = OrderedMap<int, int>;
    /// "rewards" -> item id -> amount; "cardRewards" -> position -> (three numbers and a flag).
    struct SplitResult {
        Awards rewards;
        OrderedMap<int, std::array<int64_t, 4>> cardRewards;
    };

    static constexpr int QUICKFIGHT_NEED_SPACE_PACKAGE_COUNT = 10;
    static constexpr auto CONFIG_BOSSTYPE_NAME = "icon";
    static constexpr auto CONFIG_MONSTERTYPE_NAME = "monstertype";
    static constexpr auto CONFIG_MONSTERNUM_NAME = "monstertypenum";
    static constexpr auto CONFIG_MONSTER_POSITION_X_PREFIX = "posx";
    static constexpr auto CONFIG_MONSTER_POSITION_Y_PREFIX = "posy";
    static constexpr int MONSTER_KILL_TYPES = 3;
    static constexpr int64_t AUTO_EXIT_DELAY = 20000;
    static constexpr int AUTO_EXIT_TIMER_DELAY = 500;
    static constexpr int TO_NEXT_STEP_LOOP_DELAY = 5000;
    static constexpr int TEAMTYPE_NONE = 0, TEAMTYPE_ROOM = 1, TEAMTYPE_TEAM = 2;
    static constexpr int STATUS_BEFORE = 0, STATUS_ONGOING = 1, STATUS_END = 2;
    /// The team dungeon whose leaving brings back the seal-evil panel.
    static inline int64_t MAPID_TEAM_DUPLICATE = 25005;

    static inline Handle<CommonStepDuplicateLogic> Instance;

    const int END_TIMER_DELAY = 500;
    /// Milliseconds until the automatic exit; keeps its last value once the countdown stops.
    double autoExitTimeLeft = 0;
    /// Remaining entries today of all daily dungeons, and of the seal-evil team dungeon.
    int allDailyDupLeftChallengeCount = 0;
    int teamDupLeftChallengeCount = 0;

    // Registration, by the dungeon kinds after login.

    /// The first registration of a dungeon stays.
    void SetTracePanelTypebyDuplicateID(int duplicateID, int gameFunID);
    /// -1 when none.
    int GetTracePanelTypebyDuplicateID(int duplicateID) const;
    /// These replace a different handler.
    void setStepHandlerbyDuplicdateID(int duplicateID, StepHandler handler);
    StepHandler getStepHandlerbyDuplicateID(int duplicateID) const;
    void SetStepFinishedHandlerbyDuplicdateID(int duplicateID, StepFinishedHandler handler);
    StepFinishedHandler GetStepFinishedHandlerbyDuplicateID(int duplicateID) const;
    void SetResourceHandlerbyDuplicateID(int duplicateID, ResourceHandler handler);
    ResourceHandler GetResourceHandlerbyDuplicateID(int duplicateID) const;

    // Requests

    /// Runs the entry checks, telling the player why one fails; true when the request went out, or the script's
    /// entry hook took it and said yes. The relation id is the server's: the seal-monster hunt passes its monster.
    bool ToEnter(int duplicateID, int difficulty, int relationID);
    /// By a step configuration id: rooms and the treasure cave enter so.
    void ToEnterFromDuplicateConfigID(int64_t configID);
    void ToNextStep();
    /// Only on a dungeon map.
    void ToExit();
    /// Needs room for QUICKFIGHT_NEED_SPACE_PACKAGE_COUNT items in the bag when `needSpaceDefault`. Does nothing
    /// while the sweep before waits for its result.
    void ToQuickFight(int duplicateID, int difficulty, int times, bool needSpaceDefault);
    /// A sweep's result came: the next sweep may go.
    void OnSweepAnswered() { sweepAnswerTimer_.clear(); }
    /// Today's used entries.
    void ToQueryDuplicate(int duplicateID);
    /// The hero's best time.
    void ToQueryDuplicateTopTime(int duplicateID, int difficulty);

    // State

    const Ref<Row>& curCommonDuplicateConfig() const { return curConfig_; }
    int curStep() const { return curStep_; }
    int curStepStatus() const { return curStepStatus_; }
    int maxStep() const { return maxStep_; }
    int64_t maxMonsters() const { return maxMonsters_; }
    int64_t numMonsterKilled1() const { return kills_[0]; }
    int64_t numMonsterKilled2() const { return kills_[1]; }
    int64_t numMonsterKilled3() const { return kills_[2]; }
    /// Milliseconds; negative once passed.
    double timeLeft() const;
    double autoExitTime() const;
    /// Whether leaving by the exit button asks first.
    bool isShowExitDuplicateConfirm() const;
    void setShowExitDuplicateConfirm(bool isShow);
    bool isFailed() const { return isFailed_; }
    const std::unordered_map<int, int>& dailyDupLeftCounts() const { return dictDailyDupLeftCount_; }

    /// On a dungeon map; 0 is the current one.
    bool IsInDuplicateMap(int64_t mapID) const;
    /// Where the auto fight should fight in the current step, in map nodes; (0, 0) when nowhere.
    Vec2 getNextCommonStepDuplicateFightPosition() const;
    /// The same for a step; null means the current one.
    Vec2 getNormalFightPosition(const Ref<Row>& row) const;
    /// Whether boss head `index` (from 1) of the current dungeon counts as killed.
    bool CheckBossHasKilled(int index) const;
    /// Before a dungeon kind chains to its next floor or step.
    void ClearData();
    /// Shows the registered trace panel on a dungeon map and the main quick panel elsewhere.
    void updateTracePanel(int64_t mapID);
    static bool checkIsNeedDuplicate(int64_t pmapId, int64_t firstPmapId, int64_t lastPmapId);
    /// The exit button.
    void onExitDuplicate();

    // The server's reports

    void OnStepInfo(int64_t configID, int stepStatus, int64_t kill1, int64_t kill2, int64_t kill3, double timeLeft);
    void OnStepFinished(int64_t nConfigID, bool isAllFinished, int nDrawTimes, int64_t nUsedTime,
                        const std::string& nRewards);
    void OnQueryDuplicate(int duplicateID, int times);
    void OnQueryDuplicateDifficulty(int duplicateID, int difficulty, int64_t myTopTime, int64_t serverTopTime,
                                    int64_t playerID, const std::string& name);
    void OnDuplicateFail();
    void OnResource(const std::array<int64_t, 6>& amounts);

    /// Entries "id amount" split by ";", then "|" and card entries of four numbers.
    static SplitResult SplitRewards(const std::string& nRewards, bool isNeedParseCardRewards);
    /// Rates a cleared run and shows its result.
    void OnFinishedAward(int64_t usedTime, Awards awardItems);
    /// Asks for the next step every 5 s while the step has not started.
    void SetToNextStepLoop();
    void removeAutoExitTimer(bool isExit);
    void ShowFail();

    bool IsShowDailyDupNotify() const;
    bool IsShowTeamDupNotify() const;
    void updateDailyDupLeftCount(int duplicateID, int leftChallengeCount);
    void updateTeamDupLeftCount(int id, int leftCount);
    void checkTeamDupNotified();
    void checkDailyDupNotified() {}
    void UpdateHookButtonSkin() {}

private:
    void init() override;
    void initLogin() override;
    void onRelogin() override;
    void MidNight() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    static bool checkToEnterTeam(const Ref<Row>& row);
    void onConfirmExitDuplicate(bool isShow);
    void onTimerToExit();
    void onEnterDuplicateMap(int64_t pMapID);
    void onLeaveDuplicateMap();
    void fillMaxStep();
    bool tellsFightPositionOnSameStep() const;
    void startEndTimer();
    void stopEndTimer();
    void onEndTimer();
    void stopNextStepLoop();
    void onNextStepLoop();
    void startAutoExit();
    void onAutoExitTimer();
    void onDupOverSuccessBtnConfirmClick();
    void onLoginCheckCompleted();
    int currentDuplicateID() const;
    /// The trace panel shown now, or null.
    ITracePanel* duplicateTrace() const;

    std::unordered_map<int, int> tracePanelTypebyDuplicateID_;
    std::unordered_map<int, StepHandler> stepHandlerbyDuplicateID_;
    std::unordered_map<int, StepFinishedHandler> stepFinishedHandlerbyDuplicateID_;
    std::unordered_map<int, ResourceHandler> resourceHandlerbyDuplicateID_;

    Ref<Row> curConfig_;
    /// A handle: the panel disposes itself when it closes.
    Handle<CoreUI> duplicateTrace_;
    int curStep_ = 0;
    int curStepStatus_ = STATUS_BEFORE;
    int maxStep_ = 0;
    int64_t maxMonsters_ = 0;
    std::array<int64_t, MONSTER_KILL_TYPES> kills_{};
    /// Server time in milliseconds at which the step's time runs out; 0 when none.
    double endTime_ = 0;
    double autoExitTime_ = 0;
    int64_t preMapID_ = 0;
    bool isFailed_ = false;
    std::unordered_map<int, int> dictDailyDupLeftCount_;

    Timer endTimer_;
    Timer toNextStepLoopTimer_;
    Timer autoExitTimer_;
    Timer exitTimer_;
    /// Runs from a sweep sent until its result: a second tap meanwhile would spend a second entry, whose result
    /// takes the first one's place in the award tip. The server refuses a sweep without a word, so it runs out.
    Timer sweepAnswerTimer_;
    /// Owns the answer to the question of giving the run up while it is put; the run's end drops it, which takes
    /// the question back.
    Ref<Object> exitQuestion_;

    LuaHook luaDuplicateToEnter_;
    LuaHook exitDuplicateNeddCloseAllDialog_{"exitDuplicateNeddCloseAllDialog"};
};

}  // namespace jade
