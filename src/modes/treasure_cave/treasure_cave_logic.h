#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/logic/logic_base.h"
#include "meta/rankings/rank_info.h"

namespace jade {

class ByteArray;
class HintMiniInfo;
class TreasureCavePanel;

/// What the server keeps of one cave kind. The tops are floor configuration ids, 0 for none.
class TreasureCaveInfo final : public Object {
public:
    int64_t historyTop = 0;
    int64_t todayTop = 0;
    /// The box-claim words: word w, bit b tells that the box of page 30w + b + 1 was claimed. Absent until the first
    /// floor report.
    std::optional<std::vector<std::string>> rewardRecord;
};

/// The treasure cave: an experience cave and a money cave of numbered floors, five a page, whose fifth floor carries
/// the page's box. It keeps the server's tops and claim words of both kinds, the first passers of the floors, and the
/// counters of the run in progress (the floors passed in one stay, chained by `TreasureCaveDuplicateLogic`).
class TreasureCaveLogic final : public LogicBase {
public:
    static constexpr int TREASURE_TYPE_EXP = 1;
    static constexpr int TREASURE_TYPE_MONEY = 3;
    static constexpr int TREASURECAVE_ACT_QUERY = 1;
    static constexpr int TREASURECAVE_ACT_BOX = 2;
    static constexpr int TREASURECAVE_ACT_SWEEP = 3;
    static constexpr int TREASURECAVE_ACT_QUERY_KILL = 4;
    /// The virtual items of the two kinds' rewards.
    static constexpr int EXP_ITEM = 7, MONEY_ITEM = 1;
    static constexpr int BOX_FREE_SLOTS = 2;
    static constexpr int NEXT_FLOOR_DELAY = 100;
    static constexpr int RED_POINT_DELAY = 200;

    static inline Handle<TreasureCaveLogic> Instance;

    const std::map<int, Ref<TreasureCaveInfo>>& treasureCaveDict() const { return treasureCaveDict_; }
    /// Kind -> floor -> the name of its first passer.
    const std::map<int, std::map<int64_t, std::string>>& treasureCaveAddtionDict() const { return addition_; }
    int64_t enterConfigID() const { return enterConfigID_; }
    int overFloor() const { return overFloor_; }
    int64_t rewardCount() const { return rewardCount_; }
    /// The top floor of the cave.
    int MAX_LAYER = 500;
    /// The cave panel, while it is open.
    static Ref<TreasureCavePanel> mTreasureCavePanel();

    static bool CheckInTreasureCaveMap(int64_t mapID = 0);
    void EnterTreasureCave(int64_t configID);
    /// The next floor of a run, entered 100 ms later; below 1 leaves.
    void onChallengeNext(int64_t configID);
    void ToExitTreasureCave();
    /// Ends a run with the result popup, when it gathered anything.
    void ShowSuccessPanel();

    void OpenTreasureCaveBox(int64_t configID);
    void SweepTreasureCave(int kind);
    void QueryTreasureCaveAddition(int kind, int page);
    void queryTreasureCave(int kind);
    void sendTreasureCaveQuery(bool forced);

    int CheckBoxState(int kind, int page) const;
    int GetAwardBoxCount(int kind) const;
    int GetToShowPage(int kind) const;
    int GetTodayFloor(int kind) const;
    int GetTreasureCaveRwardItemType(int kind) const;
    static bool CheckTreasureCaveOpen(int kind);
    bool GetTabWaringState(int kind) const;
    bool IsShowTreasureCaveNitofy() const;
    bool CheckCaveWarning() const { return IsShowTreasureCaveNitofy(); }
    /// The first passer's name of a floor, empty when none is known.
    std::string AdditionName(int kind, int64_t floor) const;

    void AddRewardCount(int64_t addCount) { rewardCount_ += addCount; }
    void AddOverFloor(int floor) { overFloor_ += floor; }
    void clearData();
    /// The cave lists by kind and rank number; for the scripts.
    std::map<int, std::map<int, RankInfo>> treasureCaveRanks;
    /// Keeps the lists 267 and 269 and hands every cave list to the open rank dialog.
    void OnRankAction(const std::vector<RankInfo>& entries, int type, int total);
    /// The first ten of the experience cave's list, and of the money cave's.
    static void QueryTreasureCaveExpRank();
    static void QueryTreasureCaveMoneyRank();
    /// Opens a dialog once the hero is out of the cave, whose leaving would close it.
    void OpenAfterLeaving(int funID) { openAfterLeaving_ = funID; }

private:
    friend class MsgTreasureCave;

    void TreasureCaveResponse(ByteArray& data);
    void init() override;
    void MidNight() override;
    void onRelogin() override;
    void initLogin() override;
    void LoginOK() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    TreasureCaveInfo& record(int kind);
    const TreasureCaveInfo* find(int kind) const;
    void onFloorInfo(ByteArray& data);
    void onBoxOpened();
    void onSweep(ByteArray& data);
    void onAddition(ByteArray& data);
    void refreshHints();
    void onFightChanged();
    void onRedPointTimer();
    void onEnterTimer(int64_t configID);
    void onLoginCheckCompleted();

    std::map<int, Ref<TreasureCaveInfo>> treasureCaveDict_;
    std::map<int, std::map<int64_t, std::string>> addition_;
    int64_t gainAwardDupID_ = 0;
    int64_t enterConfigID_ = 0;
    int64_t rewardCount_ = 0;
    int overFloor_ = 0;
    bool isQuery_ = false;
    int openAfterLeaving_ = 0;
    Ref<HintMiniInfo> expHintInfo_, moneyHintInfo_;
    Timer delay_;
    Timer enterTimer_;
};

}  // namespace jade
