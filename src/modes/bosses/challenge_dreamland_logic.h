#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/data/db_helper.h"
#include "core/logic/logic_base.h"
#include "core/time/timer_mgr.h"
#include "engine/base/callback.h"

namespace jade {

class DreamlandTracePanel;

enum class DreamlandBossEventType { TIME_LEFT_CHANGED = 0, TO_ALIVE = 1 };

/// One boss of a dreamland layer: its row, when it revives and whether it was ever killed. While it is dead a
/// one-second count-down tells the listeners.
class ChallengeDreamlandBossInfo final : public Object {
public:
    using Listener = Callback<void(const Ref<ChallengeDreamlandBossInfo>&)>;

    explicit ChallengeDreamlandBossInfo(int32_t configID);
    ~ChallengeDreamlandBossInfo() override;

    const Ref<Row>& bossData() const { return _oConfig; }
    int32_t id() const { return _id; }
    const std::string& name() const { return _name; }
    int32_t monsterType() const { return _monsterType; }
    int32_t level() const { return _level; }
    int32_t mapID() const { return _mapID; }
    int32_t posX() const { return _posX; }
    int32_t posY() const { return _posY; }
    const std::string& rewardInfo() const { return _rewardInfo; }
    int32_t cost() const { return _cost; }
    bool isFirstKill() const { return _isFirstKill; }
    void setFirstKill(bool value) { _isFirstKill = value; }
    double resetTime() const { return _resetTime; }
    /// Milliseconds on the server clock; 0 alive.
    void setResetTime(double value);
    /// Milliseconds until it revives; 0 while it lives.
    double timeLeft() const;
    bool isAlive() const { return timeLeft() == 0; }

    void AddEventListener(DreamlandBossEventType type, Listener handler);
    void RemoveEventListener(DreamlandBossEventType type, const Listener& handler);
    void DispatchEvent(DreamlandBossEventType type);
    /// Ends the count-down without telling anyone.
    void StopCountDown();

private:
    void startCountDown();
    void stopCountDown();
    void onTick();
    void checkGuide();

    Ref<Row> _oConfig;
    int32_t _id = 0;
    std::string _name;
    int32_t _monsterType = 0, _level = 0, _mapID = 0, _posX = 0, _posY = 0, _cost = 0, _refreshTime = 0;
    std::string _rewardInfo;
    double _resetTime = 0;
    bool _isFirstKill = false;
    TimerId _resetTimer = NO_TIMER;
    std::vector<Listener> callbackToAlive;
    std::vector<Listener> callbackTimeLeftChanged;
};

/// The dreamland, the hero's own boss hunt: four layers, each a map of bosses that revive on their own timers, and the
/// barrier time that lets the hero stay inside. Keeps the bosses, the time, the red point and reminders, and the
/// hero's stay inside with its trace panel, auto fight and idle check.
class ChallengeDreamlandLogic final : public LogicBase {
public:
    static constexpr int AUTO_QUIT_TIME = 180000;
    static constexpr int FIRST_DREAMLAND_MAP = 25200, LAST_DREAMLAND_MAP = 25203;

    static inline Handle<ChallengeDreamlandLogic> Instance;

    bool isInDuplicate() const { return _inDuplicate; }
    bool isShowTraceHint = true;
    /// Monster type to whether its revival is announced; a type that is absent takes no part.
    std::map<int32_t, bool> bossRefreshNotices;

    void toQueryAllBossDeadTime(int mapID);
    void toQueryFirstBossKill(int mapID);
    void toQueryTimeleft();
    void ToExit();
    bool ToEnter(int mapID, int posX, int posY, int monsterType);

    void OnAllBossDeadTime(int mapID, const std::string& strInfo);
    void OnTimeLeft(int64_t secs, const std::string& nDupEndTime);
    void OnKilledInfo(const std::string& strInfo);
    void OnFirstKill(int64_t mapID, int64_t isFirstKill);
    void OnQueryDreamlandFirstFresh(bool isOpen);

    double GetLeftTime() const;
    int GetDefaultFightLayer() const;
    static int GetFightMapID(int layer);
    static int GetLayerByMapID(int64_t mapID);
    /// Empty for a layer or map without bosses.
    const std::vector<Ref<ChallengeDreamlandBossInfo>>& GetSelfBossList(int layer) const;
    const std::vector<Ref<ChallengeDreamlandBossInfo>>& GetSelfBossListByMap(int mapID) const;
    Ref<ChallengeDreamlandBossInfo> GetSelfBossInfo(int layer, int monsterType) const;
    int GetMonsterType(int layer, int index) const;
    int GetDefaultFightMonsterType(int layer) const;
    double GetBossRefreshLeftTime(uint32_t monsterType) const;
    static bool CheckIsInDreamlandMap(int64_t mapID);
    bool CheckDreanlandBossNoticed() const;
    void initIsNeedNotice();
    void onRemindBtnGoDreamlandBossClick(int monsterType);
    void onExitDuplicate();

private:
    void init() override;
    void MidNight() override;
    void onRelogin() override;
    void initLogin() override;
    void initReady() override;
    void LoginOK() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;
    void dispose() override;

    void buildRecords();
    void dropRecords();
    void applyRedPoint();
    void onBossAlive(const Ref<ChallengeDreamlandBossInfo>& info);
    void refreshBossLeftTime(const Ref<ChallengeDreamlandBossInfo>& info);
    void onDistributeOpenTag();
    void checkAutoQuit();
    void doCheckAutoQuit();
    void removeCheck();
    void onAutoFightTick();
    void clearTimer(TimerId& timer);

    bool _inDuplicate = false;
    double _timeLeft = 0;
    double _dupEndTime = 0;
    /// In the order that their maps were first met.
    std::vector<int32_t> _mapOrder;
    std::map<int32_t, std::vector<Ref<ChallengeDreamlandBossInfo>>> _DictBossInfosByMapID;
    std::map<int32_t, Ref<ChallengeDreamlandBossInfo>> _DictBossInfosByID;
    TimerId _autoQuitTimer = NO_TIMER;
    TimerId _autoFightTimer = NO_TIMER;
    double _startTime = 0;
    Ref<DreamlandTracePanel> _TracelPanel;
    bool listensForOpening_ = false;
};

}  // namespace jade
