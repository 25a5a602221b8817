#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/logic/logic_base.h"
#include "net/messages/action_info.h"

namespace jade {

class ExpeditionTracePanel;
class Row;

/// An award shown before it is had: an item id and its amount.
struct ExpeditionItem {
    int64_t item = 0;
    int64_t amount = 0;
};

namespace ExpeditionUtils {
int BuildExpeditionID(int mode, int level);
int GetExpeditionMode(int id);
int GetExpeditionLevel(int id);
/// The stage's row; a miss is asked again.
Ref<Row> GetExpeditionDataByID(int id);
/// Whether item `index` of a claim mask is claimed.
bool GetExpeditionBoxAwardState(int mask, int index);
}  // namespace ExpeditionUtils

/// The expedition: three difficulties of twenty boss stages, climbed again each day. It keeps the server's progress,
/// boxes, milestones and daily rewards, runs the fight clock, shows the trace in the expedition maps, ends a stage with
/// the win tip or the fail tip, and brings the panel back when the hero comes out.
class ExpeditionLogic final : public LogicBase {
public:
    static inline Handle<ExpeditionLogic> instance;
    static constexpr int CLOCK_TICK = 1000;
    static constexpr int FIGHT_POWER_DELAY = 500;
    static constexpr int64_t QUVARDEN_MAP = 30123;

    static bool isExpeditionMapID(int64_t mapID);
    static bool IsInExpeditionDuplicate(int64_t mapID) { return isExpeditionMapID(mapID); }

    // Requests
    void QueryInfo(int idx);
    void onExpetionEnter(int id);
    void queryChallenge(int id);
    void QueryQuit();
    void QueryBox(int mode, int idx);
    void queryModeAward(int mode, int idx);
    void QueryDailyReward();
    void GainDailyReward(int nDifficuty);

    // Replies
    void OnExpeditionAction(const ActionInfo& record);
    void OnExpeditionStringInfo(const std::string& text);
    void OnFinish(const std::string& text);

    // Questions
    bool IsShowExpeditionNotify() const;
    int GetCurrentMode() const;
    bool isCanGroup(int mode) const;
    bool groupCanChallenge(int mode) const { return isCanGroup(mode); }
    bool getFirstCanChanllenge(int mode) const;
    bool isFirstLevel(int id) const;
    bool isCanChallenge(int id) const;
    int64_t getChallengeFightPower() const;
    std::vector<ExpeditionItem> getDailyRewards(int nDifficuty) const;
    int getDailyRewardCanGain() const;
    int getCurrentDailyRewardCanGain(int i) const;
    int checkBoxCanAward() const;
    int checkhistoryCanAward() const;
    bool checkDuplicateExpeditionRedpoint(int /*dungeonID*/) const { return false; }
    /// Today's last stage cleared in a difficulty index, 0 when none.
    int curExpedition(int index) const { return valueAt(curExpedition_, index); }
    int perExpedition(int index) const { return valueAt(perExpedition_, index); }
    int maxExpedition(int index) const { return valueAt(maxExpedition_, index); }
    int oldExpedition(int index) const { return valueAt(oldExpedition_, index); }
    int boxMask(int index) const { return valueAt(boxMask_, index); }
    int historyMask(int index) const { return valueAt(historyMask_, index); }
    /// Non-zero when the daily reward of the difficulty index is claimed today.
    int dailyRewards(int index) const { return valueAt(dailyRewards_, index); }
    int progressCount() const { return static_cast<int>(curExpedition_.size()); }
    int atkExpedition() const { return atkExpedition_; }
    int finishExpedition() const { return finishExpedition_; }
    const std::vector<std::string>& finishItem() const { return finishItem_; }
    int leftTime() const { return leftTime_; }
    int boxCanAwardMask() const { return boxCanAwardMask_; }
    int historyCanAwardMask() const { return historyCanAwardMask_; }
    int64_t totalDamage() const { return totalDamage_; }
    int64_t dps() const { return dps_; }
    bool firstCanChanllenge() const { return firstCanChanllenge_; }
    bool isContinue = false;

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void MidNight() override;
    void onRelogin() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    static int valueAt(const std::map<int, int>& values, int index);
    void initOpen(int funID);
    void checkNotified();
    void checkBoxAward();
    void checkDailyBoxAwardNotify();
    void onFightChanged();
    void onUpdateTimer();
    void startTimer();
    void onTimer();
    void closeTimer();
    void showTrack();
    void refreshPanel();
    void refreshDailyReward();
    static void showAwards(const std::vector<ExpeditionItem>& items);

    std::map<int, int> curExpedition_, perExpedition_, maxExpedition_, oldExpedition_;
    std::map<int, int> boxMask_, historyMask_, dailyRewards_;
    int atkExpedition_ = 1000;
    int finishExpedition_ = 1000;
    std::vector<std::string> finishItem_;
    int leftTime_ = 0;
    int64_t totalDamage_ = 0, dps_ = 0;
    int boxCanAwardMask_ = 0, historyCanAwardMask_ = 0;
    bool firstCanChanllenge_ = false;
    Timer timer_;
    Timer fightPowerTimer;
    Handle<ExpeditionTracePanel> tracePanel;
    bool fightPowerNotify = false, boxAwardNotify = false, dailyBoxAwardNotify = false;
    bool openListening_ = false, heroListening_ = false;
    /// Claims sent and not yet answered: the box (mode × 100 + box) and the difficulty index of a daily reward; their
    /// items are announced once the reply marks them claimed.
    std::vector<int> pendingBoxes_;
    std::vector<int> pendingDaily_;
};

}  // namespace jade
