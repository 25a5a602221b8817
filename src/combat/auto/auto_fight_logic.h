#pragma once

#include <set>

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"

namespace jade {

/// Where auto fight keeps to. The node (0, 0) is none.
struct AutoFightInfo {
    uint16_t nodeX = 0;
    uint16_t nodeY = 0;
    /// Of a dungeon's fight point: its hook row, and the kills since it was taken.
    int64_t id = 0;
    int32_t count = 0;

    bool isEmpty() const { return nodeX == 0 && nodeY == 0; }
};

/// Fights for the player: picks up what has dropped, chooses skills, and walks as the map's "hooktype" says. It also
/// starts by itself for an idle hero, and sends one who idles in the main city off to grind.
///
///   auto_fight_logic.cpp       starting and stopping
///   auto_fight_logic_loop.cpp  one pass of the loop
///
/// What other features call is static, and does nothing where there is no such logic: `AutoFightLogic::Stop()`.
class AutoFightLogic final : public LogicBase {
public:
    /// In the attack mode a pass fights even while the hero walks.
    enum Mode { AUTO_FIGHT_MODE_NORMAL, AUTO_FIGHT_MODE_ATTACK };

    /// From this level on, starting and stopping are announced.
    static constexpr int AUTO_FIGHT_REMIND_LEVEL = 40;

    static inline Handle<AutoFightLogic> instance;

    /// The type of monster to hunt; 0 for any fighter.
    static inline uint64_t autoFightTargetID = 0;
    /// With none of that type in range, the hero walks back rather than fight something else.
    static inline bool autoFightNoTargetRunBack = false;
    /// Whether the loop ran before the last change of map.
    static inline bool isAutoFightingLastMap = false;

    static bool isAutoFighting();
    /// While the loop runs, only replaces the two values.
    static void StartFight(uint64_t targetID = 0, bool runBack = false);
    /// Also ends the hero's approach to a target, whether or not the loop runs.
    static void Stop();
    static void StopIfFighting();

    // These four do nothing unless the loop runs.

    /// The next pass uses this skill, if it can be used now.
    static void SetUseSkillID(int32_t skillID);
    static void SetLastUseMagicAttackTime();
    static void ResetAutoFightPosition(uint16_t nodeX, uint16_t nodeY);
    /// Counts towards the fight point, whoever the killer was.
    static void OnKillMonster(int32_t monsterType);

    /// A step dungeon has moved on to its next stage.
    static void CommonStepDuplicateFightPositionChanged();
    /// Restart the wait before auto fight starts by itself, and that before the hero runs off to grind.
    static void ResetAutoFightTime();
    static void ResetAutoRunningTime();

    /// True when the hero has set off towards an item.
    static bool findMapItemToPick(bool autoPick);

    const AutoFightInfo& position() const { return position_; }
    Mode mode() const { return mode_; }

private:
    static constexpr int FIRST_AUTO_RUNNING_MS = 360'000;

    void init() override { instance = this; }
    void onRelogin() override;
    void onPreChangeMap() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    void beginFight();
    void stop();
    bool isIdleFor(double since, int milliseconds) const;
    void autoStart();
    void autoRunning();

    void doFightLoop();
    bool picksUp();
    void findTargetAndMagicToAttck();
    void autoFightInFixedPosition();
    void autoFightInCommonStepDuplicate();
    void autoFightInDuplicate();
    void getNextCommonStepDuplicateFightPosition();
    void findNearestFightPointInDuplicate();
    void findNextFightPointInDuplicate();
    bool isFinished(const Ref<Row>& point) const;
    void runToAutoFightPosition();
    bool autoFightOverDistance() const;
    bool autoFightOverTime(int limit) const;
    void noteAction() { nothingTodoTime_ = timerMgr->serverTime(); }

    Timer autoFightTimer_;
    Mode mode_ = AUTO_FIGHT_MODE_NORMAL;
    AutoFightInfo position_;
    /// The server time at which the loop last did something.
    double nothingTodoTime_ = 0;
    int32_t userSkillID_ = 0;
    /// The groups ("index1") of this map's fight points whose kills are done.
    std::set<int32_t> finishedGroups_;
    bool hasStepPositionChanged_ = false;
    LuaHook autoPlaySkillLua_{"autoPlaySkillLua"};

    /// Runs `autoStart` or `autoRunning`. Each has its wait, in milliseconds, and the server time at which that began.
    Timer delayAutoFightTimer_;
    int autoFightTimeDelay_ = 0;
    int autoRunningTime_ = FIRST_AUTO_RUNNING_MS;
    double recordTime_ = 0;
    double autoRunningRecordTime_ = 0;
};

}  // namespace jade
