#pragma once

#include <string>
#include <vector>

#include "assets/data/db_helper.h"
#include "core/logic/logic_base.h"

namespace jade {

/// The level race of the open-server week: rewards for hero levels, each claimable once while some of it is left.
/// Also owns the open-server module icon: its reminder, and switching it and the dragon's icon off when the week ends.
class CrazyLevelUpLogic final : public LogicBase {
public:
    static constexpr int CRAZY_LEVEL_UP_ACTIVITY_ID = 1;
    static constexpr int openServerActivityDays = 7;
    static constexpr int activityDays = 7;
    static constexpr int64_t dayTimeMs = 86400000;
    /// Free bag slots a claim needs, however many rewards it holds.
    static constexpr int CLAIM_SLOTS = 3;

    static inline Handle<CrazyLevelUpLogic> instance;

    /// Entry i: "1" once reward i has been received. Empty until the first reply.
    std::vector<std::string> awardReceiveInfo;
    /// Entry i: how many of reward i are left; "-1" is unlimited. Empty until the first reply.
    std::vector<std::string> awardSurplusNum;
    bool hasInfo = false;
    /// Keeps the module icon's reminder on until the dialog has been opened.
    bool isNeedNotice = true;
    /// Midnight of the opening date, ms; 0 until the server has told it.
    double openServerTime = 0;

    const std::vector<std::string>& AwardReceiveInfo() const { return awardReceiveInfo; }
    const std::vector<std::string>& AwardSurplusNum() const { return awardSurplusNum; }
    bool IsNeedNotice() const { return isNeedNotice; }
    void setIsNeedNotice(bool value) { isNeedNotice = value; }

    void QuerySevenDayInfo();
    /// Claims reward `index` (from 0) when the bag has room.
    void QueryGainSevenDayAward(int index);
    /// A "1|flags|counts" text; any other activity's is the seven-day event's.
    void OnQueryInfo(const std::string& text);
    bool CheckHasAwardReceive() const;
    bool needIconNotice() const;
    void UpdateIconNotice();
    bool checkOpenServerActivityEnd() const;
    int64_t LeftTime() const;
    /// The level needed for reward `index`, and whether the hero has received it and how many are left (-1 without
    /// a count, as before the first reply).
    int ReceivedFlag(int index) const;
    int SurplusNum(int index) const;
    /// The head row (its `desc` the rule) and then one row a reward, in order.
    static const RowList& Rows();

private:
    void init() override;
    void MidNight() override;
    void onRelogin() override;
    void initLogin() override;
    void LoginOK() override;
    /// A reward claimed while the line was down is known only by asking again.
    void initReConnect() override { QuerySevenDayInfo(); }

    void onServerTime(int64_t openTime, int64_t mergeTime);
    void onLevelChanged(uint16_t oldLevel, uint16_t level);
    void checkIconOpen();
    void onGateChecked(bool completed);
    void checkOpenServerActicityOpen(int funID);
};

}  // namespace jade
