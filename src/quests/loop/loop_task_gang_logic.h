#pragma once

#include "quests/loop/loop_task_logic.h"

namespace jade {

/// The daily chain of a guild's members.
class LoopTaskGangLogic final : public LoopTaskLogic {
public:
    static constexpr int QUERY_STAR = 3;
    static constexpr int QUERY_FINISH = 4;
    static constexpr int QUERY_GAIN_ADDITION_REWARD = 5;

    static constexpr auto AWARD_ITEM = "17*20,8*4000,95000014*1,95000327*20";
    static constexpr int STAR_NEED_MONEY = 20000;

    static inline Handle<LoopTaskGangLogic> instance;
    /// Whether the hero is in a guild; the guild's logic answers it.
    static inline Callback<bool()> hasXianmeng;

    LoopTaskGangLogic();

    int additionRewardState() const { return additionRewardState_; }
    int rewardState() const override { return additionRewardState_; }
    bool getCanActivity(bool needNotify = false) const override;

    /// The tracker's line, with "sort", "sate", "title", "message" and "icon"; null for none.
    Ref<Row> gangTaskInfo();
    std::string targetInfoString() const override;
    /// Empty unless the extra reward waits.
    std::string getTipsString() const;
    std::vector<TaskReward> loopRewards(int loop, bool isPaid) const override;

    /// Needs a free slot in the bag.
    void FinishTask(int quick = 0) override;
    void queryUpdateStar();
    void UpdateXianmengState(bool isadd);
    void OnGangTaskAction(const ActionInfo& info);

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override { queryIfAvailable(); }
    void onRelogin() override;
    void MidNight() override;

    void query(int subAction, int value = 0) override;
    Ref<Row> loopRow(int loop) const override;
    int claimAction() const override { return QUERY_GAIN_ADDITION_REWARD; }
    bool needsBoard() const override;
    bool isRewardWaiting() const override;
    bool mayWalk() const override;

    int additionRewardState_ = 0;
    /// A hand-in has failed for lack of room, so the tracker leads to the board and its button.
    bool isOnClickOpenTaskPanel_ = false;
};

}  // namespace jade
