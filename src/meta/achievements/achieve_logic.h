#pragma once

#include <map>
#include <vector>

#include "core/logic/logic_base.h"
#include "core/ordered_map.h"
#include "core/time/timer_mgr.h"
#include "meta/achievements/achieve_info.h"

namespace jade {

class AchieveAttribute;
class AchievePanel;
class MsgAchieve;

/// The achievement stages, points and level that the server reports; claims, level-ups and fight-power reports.
class AchieveLogic final : public LogicBase {
public:
    using Levels = std::map<int, AchieveInfo>;

    static inline Handle<AchieveLogic> instance;

    /// By type, in the order the types were first stored, which is the claim-all order. One stage a type, as the
    /// server reports; the panel adds placeholders for types not yet reported.
    OrderedMap<int, Levels> achieves;
    Ref<AchieveAttribute> achieveAttribute;
    /// A stage can be claimed or the next level bought; the bag reads it for its tab's red point.
    bool IsShowNotify = false;

    void onAchieve(ByteArray& data);
    void QueryAchieve();
    void AchieveReward(int type, int level);
    void AchieveUpgrade();
    void AchieveUpdateFightPower(int achieveType);

    int AchieveLevel() const { return achieveLevel_; }
    /// 0 for any group but 1 to 4.
    int getAchieveGroupPoint(int groupId) const;
    int getAllAchieveGroupPoint() const;
    int achievePoint1() const { return points_[0]; }
    int achievePoint2() const { return points_[1]; }
    int achievePoint3() const { return points_[2]; }
    int achievePoint4() const { return points_[3]; }
    int getAchieveGroupMaxPoint(int groupId) const;
    bool IsCellFinished(int sort, int list) const;
    std::vector<AchieveInfo> GetCellAllFinished(int sort, int list) const;
    bool canLevelUp() const { return levelUp_; }
    bool hasClaimable() const { return claimable_; }

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void onRelogin() override;

    void onAchieveInit(ByteArray& data);
    void onAchieveQuery(const AchieveAction& list);
    void onFinishAchieve(const AchieveInfo& info);
    void store(const AchieveInfo& info);
    void achieveLevel(int value);
    /// One panel refresh for a burst of replies, a moment after the first.
    void refreshSoon();
    void delayRefresh();
    void checkLevelUp();
    void checkNotice();
    void checkNotified();
    static Ref<AchievePanel> openedPanel();

    int achieveLevel_ = 0;
    std::array<int, AchieveConst::SORT_AMOUNT> points_{};
    bool claimable_ = false;
    bool levelUp_ = false;
    bool msgReady_ = false;
    Timer refreshTimer_;
};

}  // namespace jade
