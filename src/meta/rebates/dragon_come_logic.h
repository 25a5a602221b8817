#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/logic/logic_base.h"

namespace jade {

struct ActionInfo;

/// The two recharge races of a new server under the dragon's icon: the dragon come, seven tiers of the recharge made
/// during its period, then the dragon wing (open-server activity 46) until the seventh day after the opening. When a
/// phase is over, what can still be claimed is claimed without a click.
class DragonComeLogic final : public LogicBase {
public:
    static constexpr int DRAGON_WING_ACTIVITY_ID = 46;
    static constexpr int GragonComeAwardNum = 7;
    static constexpr int DRANGON_COME_OPEN = 1;
    static constexpr int DRAGONCOME_OPENSERVER = 8000101;
    /// The dragon's kind in the rebate-and-dragon cells; the recharge rebate's is 1.
    static constexpr int DragonActivity = 2;
    static constexpr int64_t DAY_TIME = 86400000;
    static constexpr int64_t dayTimeMs = 86400000;
    /// The wing ends this many days after the opening date, together.
    static constexpr int activityDaysDragonCome = 3;
    static constexpr int activityDaysDragonWing = 4;
    static constexpr auto DRAGON_WING_ICON_NAME = "神龙之翼";
    static constexpr auto DRAGON_WING_ICON = "slzhiyi";
    /// The row's "timetype": days after the opening date, or a date "yyMMdd".
    static constexpr int TIME_TYPE_ONE = 1, TIME_TYPE_TWO = 2;
    static constexpr int QUERY_DRAGONCOME = 1, RECEIVE_DRAGONCOME = 2;
    /// Free bag slots that a claim asks for.
    static constexpr int CLAIM_SLOTS = 6;
    /// A state that has not arrived.
    static constexpr int NO_STATE = -1;
    /// Phases
    static constexpr int PHASE_DRAGON_COME = 0, PHASE_DRAGON_WING = 1;

    static inline Handle<DragonComeLogic> instance;

    double openServerTime = 0;
    int64_t endTime = 0;
    int allPay = 0;
    int personalPay = NO_STATE;
    int awardMask = NO_STATE;
    int isOpen = 0;
    int activityType = PHASE_DRAGON_COME;
    int hasGetMoney = NO_STATE;
    int rechargeType = NO_STATE;
    std::vector<int> canAwardListCome;
    std::vector<int> canAwardListWing;
    bool isOpenedDragonPanel = false;

    int HasGetMoney() const { return hasGetMoney; }
    int RechargeType() const { return rechargeType; }

    void QueryDragonCome();
    void queryReceiveAward(int tier);
    void QueryDragonWing();
    void queryDragonWingAward(int tier);
    /// With `forced` the claim goes out however full the bag is.
    void ReceiveAward(int tier, bool forced);
    void ReceiveAwardWing(int tier);

    void OnAction(int kind, int value2, int value3, int value4, int value5);
    /// A 3081 text; the wing takes "46|amount|mask".
    void OnQueryInfo(const std::string& text);

    int CheckDragonActivityType() const { return activityType; }
    /// Ms to the dragon come's end, negative after it.
    int64_t LeftTime();
    /// Ms to the wing's end, 0 after it.
    int64_t LeftTimeDragonWing() const;
    bool CheckCanAward(int tier) const;
    bool CheckHasAward() const;
    bool CheckCanAwardDragonWing(int tier) const;
    bool CheckHasAwardDragonWing() const;
    /// 1 below the threshold, 2 claimable, 3 claimed, in the phase shown.
    int GetStatus(int tier) const;
    void receiveAllCanAward();
    void receiveAllAwardDragonWing();
    void sendAwardMessageDragonCome();
    void sendAwardMessageDragonWing();
    void updateActivity();
    void CheckNeedNotify();

private:
    void init() override;
    void initLogin() override;
    void LoginOK() override;
    /// A tier claimed or a recharge counted while the line was down is known only by asking again.
    void initReConnect() override {
        QueryDragonCome();
        QueryDragonWing();
    }
    void MidNight() override;
    void onRelogin() override;

    void onAction(const ActionInfo& action);
    void onQuery(int all, int personal, int mask, int open);
    void onAward(int mask);
    void onServerTime(int64_t openTime, int64_t mergeTime);
    void onEMoneyChanged();
    void refreshDialog() const;

    /// The tiers that the automatic claims have asked for in this login, so that none goes out twice.
    std::set<int> autoClaimedCome_, autoClaimedWing_;
};

}  // namespace jade
