#pragma once

#include "quests/loop/loop_task_logic.h"

namespace jade {

/// The daily chain of demon hunts.
class LoopTaskRootLogic final : public LoopTaskLogic {
public:
    static constexpr int QUERY_FINISH = 3;
    static constexpr int QUERY_FINISHALL = 4;
    static constexpr int QUERY_AWARDITEMS = 5;
    static constexpr int FLY_TO_MONSTER_BY_FREE = 6;

    // The chain's states. It is idle before its first loop, and once its extra reward is claimed.
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_RUNNING = 1;
    static constexpr int STATE_REWARD_WAITS = 1000;

    static constexpr auto AWARD_ITEM = "17*18,95000075*5,95000014*1,3*120";
    /// The ingots that finish all remaining loops.
    static constexpr uint32_t FINISHALL_EMONEY = 100;

    static inline Handle<LoopTaskRootLogic> instance;

    LoopTaskRootLogic();

    int curState() const { return curState_; }
    bool canQuick() const { return curLoop_ < MAX_TASK_COUNT && curState_ == STATE_RUNNING; }
    int rewardState() const override;
    bool getCanActivity(bool needNotify = false) const override;

    /// The tracker's line, with "sort", "sate", "title", "message" and "icon"; null for none.
    Ref<Row> rootTaskInfo();
    std::string targetInfoString() const override;
    std::vector<TaskReward> loopRewards(int loop, bool isPaid) const override;

    void FinishTask(int quick = 0) override;
    void SendFinishAll(int actionType, int value = 0) { query(actionType, value); }
    void OnRootTaskAction(const ActionInfo& info);

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override { query(QUERY_INFO); }
    void onRelogin() override;
    void MidNight() override;

    void query(int subAction, int value = 0) override;
    Ref<Row> loopRow(int loop) const override;
    int claimAction() const override { return QUERY_AWARDITEMS; }
    bool needsBoard() const override { return isRewardWaiting(); }
    bool isRewardWaiting() const override { return curLoop_ == MAX_TASK_COUNT && curState_ == STATE_REWARD_WAITS; }

    int curState_ = STATE_IDLE;
};

}  // namespace jade
