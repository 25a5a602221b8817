#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/logic/logic_base.h"
#include "core/time/timer_mgr.h"
#include "modes/bosses/challenge_boss_info.h"

namespace jade {

struct ActionInfo;
class BattleFieldPanel;
class BattleFieldTracePanel;
class Function;

/// One boss of the battlefield as the server last listed it: "id" its monster type, "alive" 1 while it lives, and
/// "time" the seconds to its refresh.
using BattleFieldBoss = std::map<std::string, int32_t>;

/// The list that the logic and its panels share: a boss text refills it in place.
class BattleFieldBossList final : public Object {
public:
    std::vector<BattleFieldBoss> records;
};

/// The battlefield, a boss event on a map of its own that costs a free entry or a ticket. The server keeps every
/// rule, the hero's protective qi included; this keeps its state, counts the refresh times down, reminds the player
/// of followed bosses and of the qi, and sends the requests of generic action 3077.
class BattleFieldLogic final : public LogicBase {
public:
    static inline Handle<BattleFieldLogic> instance;
    static inline int BOSS_CARD = 3;
    static constexpr int DAILY_FREE_TIMES = 3;
    static constexpr int QUERY_BOSS = 1, QUERY_DATA = 2, QUERY_ENTER = 3, QUERY_EXIT = 4, QUERY_COUNT = 5,
                         QUERY_OPEN = 6, QUERY_KILLER_DATA = 7, QUERY_XIANQI = 8;
    static constexpr int REMIND_MS = 10000;
    static constexpr int HIDE_MAIN_BUTTONS_MS = 3500;

    const Ref<BattleFieldBossList>& BossInfo() const { return bossInfo; }
    int32_t TicketLeft() const { return ticketLeft; }
    /// Never below 0.
    int32_t BossCardFreeTicket() const { return bossCardFreeTicket < 1 ? 0 : bossCardFreeTicket; }
    const std::vector<BossKillerInfo>& KillerInfo() const { return killerInfo; }
    /// Below 0 once used up.
    int32_t Xianqi() const { return xianqi; }
    /// The hero fell on the battlefield and has not risen since: the death that sends him home.
    bool FellThere() const { return fellThere; }
    int32_t playerCount() const { return playercount; }
    bool noticeEnabled() const { return isNotice; }
    /// Whether the player follows this boss; false for a boss that no list named.
    bool isFollowed(int32_t monsterType) const;
    /// False when no boss list named it.
    bool setFollowed(int32_t monsterType, bool follow);

    void QueryBattleField(int actType, int monsterID = 0);
    void OnQueryEnter();
    void OnBossString(const std::string& str);
    void OnKillerData(const std::string& str);
    void OpenBattleFieldPanel(int monsterType);
    double GetBattleFieldBossRefreshLeftTime(uint32_t monsterType) const;
    bool IsInMap() const;
    void CheckBossRemind();
    void CheckMonsterRemind();
    bool IsHaveBOSSCard();
    void noticeTipsCallback(bool notice) { isNotice = notice; }
    void checkVIPCallBack(bool isCheck);

private:
    friend class BattleFieldTracePanel;

    void init() override;
    void onRelogin() override;
    void initLogin() override;
    void LoginOK() override;
    void MidNight() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;
    void OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) override;

    void OnBattleFieldAction(const ActionInfo& info);
    void onData(int32_t freeTickets);
    void onXianqi(int32_t value);
    void initOpen(int funID);
    void query();
    void openTracePanel();
    void onDelayHideMainBtn();
    void onExitDuplicate();
    void onBtnClickCallBack(bool confirmed);
    void refreshMonsterNotices();
    void refreshBossAliveInfos();
    void onBossTimer();
    void overRemindTime();
    void overMonsterRemindTime();
    void enter();
    static void closeBossDialog();
    /// The trace panel is going.
    void forgetTracePanel(const BattleFieldTracePanel* panel);
    Ref<BattleFieldPanel> openedPanel();

    Handle<BattleFieldPanel> battleFieldPanel;
    Ref<BattleFieldBossList> bossInfo = make<BattleFieldBossList>();
    std::vector<int32_t> bossAliveInfos;
    Handle<BattleFieldTracePanel> battleFieldTracePanel;
    std::vector<BossKillerInfo> killerInfo;
    int32_t ticketLeft = 0;
    int32_t bossCardFreeTicket = 0;
    int32_t playercount = -1;
    Timer bossTimer;
    Timer remindTimer;
    Timer remindMonsterTimer;
    Timer delayHideTimer;
    /// Owns the answer to the question of leaving while it is put; being sent home drops it, which takes the question
    /// back.
    Ref<Object> exitQuestion;
    int32_t xianqi = 0;
    bool fellThere = false;
    bool isFirst = true;
    bool isNotice = true;
    std::map<int32_t, bool> bossRefreshNotices;
    Ref<Function> CheckHasCard;
};

}  // namespace jade
