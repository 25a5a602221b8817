#pragma once

#include <optional>

#include "core/logic/logic_base.h"
#include "core/map/map_node.h"
#include "quests/tasks/task_rewards.h"

namespace jade {

class AutoTransferInfo;
class HintMiniInfo;
struct ActionInfo;

/// What the two daily chains of twenty kill tasks share. The server owns a chain; this keeps a copy, hands each loop in
/// as its kills are complete, and leads the hero to the next monster once the player has started it by hand.
class LoopTaskLogic : public LogicBase {
public:
    static constexpr int MAX_TASK_COUNT = 20;
    /// For scripts; it is the feature gate that opens a chain.
    static constexpr int OPEN_LEV = 48;
    /// The free slots of the bag that the extra reward needs.
    static constexpr int EXTRA_REWARD_SLOTS = 2;

    static constexpr int QUERY_INFO = 1;
    static constexpr int QUERY_ACCEPY = 2;

    /// What tells one chain from the other.
    struct Kind {
        int funID;
        uint32_t sort;
        /// The reasons that it gives for a change of line, and for a flight.
        int changeLineType;
        int transferType;
        const char* name;
        const char* trackerTitle;
        /// The extra reward, as "id*count,id*count".
        const char* awardItem;
    };

    /// The guild loop for its function id, and the root loop for any other.
    static Ref<LoopTaskLogic> of(int funID);

    const Kind kind;
    /// The kills done in the loop in progress.
    int curKill = 0;
    /// The player has started the chain by hand since the login.
    bool isSelectAutoTask = false;

    /// The loops completed today, and the number of the one in progress.
    int curLoop() const { return curLoop_; }
    int loopInProgress() const { return std::min(curLoop_ + 1, MAX_TASK_COUNT); }
    int currentMonster() const { return curMonster_; }
    int needKill() const;
    /// One of TaskConst's LOOP_TASK_ states, or 0.
    virtual int rewardState() const = 0;
    /// Whether the chain can be done now. With `needNotify` the guild loop says why not.
    virtual bool getCanActivity(bool needNotify = false) const = 0;

    /// Empty when the monster is unknown.
    virtual std::string targetInfoString() const = 0;
    /// For a fly button; null when the monster is unknown.
    Ref<AutoTransferInfo> transferInfo() const;
    /// For all twenty loops, at the hero's level.
    std::vector<TaskReward> extraRewards() const;
    /// For one loop, at the hero's level; with `isPaid` exactly, the privileges included, at the level at which the
    /// loop was handed in. None without its row.
    virtual std::vector<TaskReward> loopRewards(int loop, bool isPaid) const = 0;

    /// The tracker's line was tapped.
    void OnClickTask();
    /// Leads the hero to the monster, and fights.
    void WalkTo();
    virtual void FinishTask(int quick = 0) = 0;
    /// Claims the extra reward, if the bag has room and it is still to be had.
    void GainAddtionReward();

    /// Opens the board, or refreshes it.
    void showPanel();
    void loopTaskSuccessTipsHandler(bool isCheckOut) { isNeedOpenSuccessTips_ = !isCheckOut; }

protected:
    explicit LoopTaskLogic(const Kind& chain) : kind(chain) {}

    void init() override;
    void initLogin() override;
    void onRelogin() override;

    virtual void query(int subAction, int value = 0) = 0;
    virtual Ref<Row> loopRow(int loop) const = 0;
    /// Whether a tap on the tracker opens the board instead of walking; whether the mini hint shows.
    virtual bool needsBoard() const = 0;
    virtual bool isRewardWaiting() const = 0;
    virtual int claimAction() const = 0;
    /// A refusal says why.
    virtual bool mayWalk() const { return true; }

    /// The caller has taken the chain's state from it.
    void onChainInfo(const ActionInfo& info);
    void queryIfAvailable();
    std::string killText(int kills) const;
    Ref<Row> trackerLine(bool isFinishable) const;
    /// One unit of "exp" or "money" at the hero's level; with `isPaid` at the level of the last hand-in.
    int unitOf(std::string_view resource, bool isPaid = false) const;
    /// The server pays a loop at the level at which it is handed in, which its experience may raise at once.
    void noteHandIn();
    /// False when the board is not open.
    bool refreshBoard() const;
    // The kinds of gain that privileges raise, and the amount with what they add.
    static constexpr int GAIN_MONEY = 1;
    static constexpr int GAIN_EXP = 7;
    static int privileged(int gain, int amount);

    int curLoop_ = 0;
    int curMonster_ = 0;
    /// As the server last implied it; below 1, the loop's row decides.
    int needKill_ = 0;
    /// The hero's level when the last loop was handed in; 0 for none since the login.
    int paidLevel_ = 0;

private:
    std::optional<MapNodeInfo> monsterSpot() const;
    void onLoopCompleted();
    void onLevelChanged();

    Ref<HintMiniInfo> hintData_;
    bool isNeedOpenSuccessTips_ = true;
    Timer delayWalkToTimer_;
};

}  // namespace jade
