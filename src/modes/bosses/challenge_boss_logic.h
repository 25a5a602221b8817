#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/logic/logic_base.h"
#include "core/time/timer_mgr.h"
#include "modes/bosses/challenge_boss_info.h"
#include "ui/framework/ui_mgr.h"

namespace jade {

struct ActionInfo;
class WorldBossTracePanel;

/// One entry of the world-boss damage ranking.
struct WorldBossRankInfo {
    uint32_t rank = 0;
    std::string name;
    int64_t score = 0;
};

/// The boss hub: what the server reports of the world and wild bosses, the hero's wild kill chances and world-boss
/// entries, the lucky-burst records, and the wild bosses the player follows (kept in client-control slot 121) with
/// their main-screen count-downs, reminders and red point.
class ChallengeBossLogic final : public LogicBase {
public:
    static constexpr int CHALLENGEBOSS_TYPE_WORLD = 1, CHALLENGEBOSS_TYPE_WILD = 2;
    static constexpr int ENTER_MAP = 3, LEAVE_MAP = 4;
    static constexpr int MSG_ACTION_QUERY_INFO = 1, MSG_ACTION_LUCKY_LIST = 5, MSG_ACTION_OUT_BURST = 6;
    static constexpr int MSG_ACTION_WORLD_BOSS_TIME = 8, MSG_ACTION_WILD_BOSS_QUERY_BUY_NUM = 9,
                         MSG_ACTION_WILD_BOSS_TO_BUY_NUM = 10, MSG_ACTION_WORLDBOSS_INSPIRE_BACK = 11,
                         MSG_ACTION_WORLDBOSS_INSPIRE = 12;
    static constexpr char _split = '-';
    /// World-boss maps carry these template map ids.
    static constexpr int64_t FIRST_WORLD_BOSS_MAP = 30102, LAST_WORLD_BOSS_MAP = 30113;

    static inline Handle<ChallengeBossLogic> Instance;

    int32_t worldBossEnterTime = 0;
    int32_t leftWildAtkNum = 0;
    /// yyyyMMddHHmmss of the next refill; 0 when the count is full.
    int64_t addNumTimePoint = 0;
    int32_t hasBuyAtkNum = 0;
    std::map<int32_t, Ref<ChallengeBossInfo>> bossInfos;
    /// Followed wild bosses: true followed, false unfollowed; a type never followed is absent.
    std::map<int32_t, bool> bossRefreshNotices;
    std::map<int, std::vector<int32_t>> challgeBossOutBurstStage{{1, {9, 15}}, {2, {35, 45}}};
    /// By boss kind: "killNum", "killName" and "stage".
    std::map<int, std::map<std::string, std::string>> outBurst{{1, {}}, {2, {}}};
    std::map<int64_t, int32_t> inspireCountDict;
    bool isNoticeWildBoss = false;
    /// Extra wild kills that the scripts grant.
    int32_t luaAddWildBossAtkTimes = 0;
    /// As saved in slot 121, in follow order, each type once.
    std::vector<int32_t> serverBossNotices;

    const std::map<uint32_t, WorldBossRankInfo>& playerRankInfos() const { return _playerRanks; }
    const BattleFieldInfoAction& myRankInfo() const { return _myRankInfo; }
    bool hasMyRankInfo() const { return _hasMyRankInfo; }
    void clearMyRankInfo() {
        _myRankInfo = {};
        _hasMyRankInfo = false;
    }
    /// Null outside the world-boss maps.
    const Ref<WorldBossTracePanel>& worldBossTracePanel() const { return _worldBossTracePanel; }
    void onCheckInWorldBossTimer();

    void queryBossInfo(int type);
    void queryOutBurstInfo();
    void queryBossLuckyList();
    void queryWorldBossEnterTimes();
    void QueryBuyWildBossAtkNum();
    void ToBuyWildBossAtkNum();
    void ToBuyWorldBossInspire();
    static void QueryWildBossAtkNum();
    static void EnterWorldBossMap(int32_t monsterType);
    static void LeaveWorldBossMap();

    double GetWildBossRefreshLeftTime(uint32_t monsterType) const;
    void CheckWildBossRedPoint();
    /// Follows or unfollows a wild boss, and saves the list.
    void SetFollow(int32_t monsterType, bool follow);
    bool IsFollowed(int32_t monsterType) const;
    void SaveBossNotice();
    void initIsNeedNotices(const std::string& str);
    void initIsNeedNotice();
    void CheckWildRemind();
    int GetWildCanBuyAtkNum() const;
    static int GetWildBuyAtkNumCost(int num);
    static bool CheckWorldBossActivityTime(bool isNotify);
    void OpenWildBossPanel(int monsterType);
    void onRemindBtnGoWildBossClick(int monsterType);
    void OnSetOutBurstData(int type, const std::string& strKillNum, const std::string& killName);
    static bool IsWorldBossMap(int64_t mapID);

    /// The open tab page of that function id, or null.
    template <class T>
    static Ref<T> openTab(int tabFunID) {
        const Ref<T> panel = UIMgr::GetPanel(tabFunID).as<T>();
        return panel && panel->isOpened ? panel : nullptr;
    }

private:
    void init() override;
    void MidNight() override;
    void onRelogin() override;
    void LoginOK() override;
    void dispose() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;
    void enterWorldBossMap(int64_t pMapID);
    void leaveWorldBossMaps();
    static void foldMainScreen(bool restore);

    void OnQueryWildBossAtkNum(const ActionInfo& info);
    void OnChallengeBoss(const ActionInfo& info);
    void SetBossActiveState(int action, int param);
    void updateWorldBossData(bool alive);
    void onStringChallengeBossInfo(const std::string& text);
    void onStringChallengeBossDead(const std::string& text);
    void onOutBurst(int type, const std::string& text);
    void onRank(const BattleFieldInfoAction& info);
    void onCoolDown(TimerTask& task);
    void countDownWorld(ChallengeBossInfo& info, int elapsed);
    void countDownWild(ChallengeBossInfo& info);
    void onWildAtkNumTick();
    void onWildTimer();
    void followType(int32_t monsterType);
    void clearTimers();

    TimerId _cooldownTimer = NO_TIMER;
    TimerId _wildAtkNumTimer = NO_TIMER;
    TimerId remindTimer = NO_TIMER;
    TimerId _wildTimer = NO_TIMER;
    std::map<uint32_t, WorldBossRankInfo> _playerRanks;
    BattleFieldInfoAction _myRankInfo;
    bool _hasMyRankInfo = false;
    Ref<WorldBossTracePanel> _worldBossTracePanel;
    /// The template ids of the world-boss map whose ranking is kept, and of the map before this one.
    int64_t _preBossMapID = 0;
    int64_t _preMapID = 0;
    TimerId _checkInWorldBossTimer = NO_TIMER;
    bool rankListening_ = false;
};

}  // namespace jade
