#pragma once

#include "core/logic/logic_base.h"
#include "net/messages/action_info.h"

namespace jade {

/// What the hero earned while away, for at most twelve hours: experience, copper and essence pearls. The server
/// works it out and grants it; the welfare hall's tab and a tip after the first map of a login show and claim it.
class OfflineAwardLogic final : public LogicBase {
public:
    static constexpr int AWARD_EXP = 3;
    static constexpr int QUERY_LOGOUT_TIME = 4;
    /// Seconds away that give the full yield.
    static constexpr int MAX_OUTLINE_TIME = 43200;
    static constexpr int OPEN_LEVEL = 40;
    static constexpr int TIPS_DELAY = 2000;

    static inline Handle<OfflineAwardLogic> instance;

    /// Whether the tip may still be tried in this login.
    bool isShowTips = true;

    bool NeedNotice() const { return canAward_; }
    /// True refreshes the hall's tab red point while the hall is open; false does nothing.
    void setNeedNotice(bool isNeed);
    /// The experience that both views show.
    double outLineTime() const { return outLineTime_; }
    /// Seconds away.
    double OutLineTime4() const { return outLineTime4_; }
    void setOutLineTime4(double seconds) { outLineTime4_ = seconds; }

    void QueryExpInfo(int type);
    /// Claims while there is something to claim.
    void GainExp(int type);
    void onExpAction(const ActionInfo& info);

    uint64_t GetExp() const;
    uint64_t GetMoney() const;
    uint64_t GetEquipCount() const;
    /// Seconds away, as the views show them: never negative, never beyond the full yield.
    int64_t offlineSeconds() const;
    bool IsOpen() const;
    /// After a map has loaded: the tip is tried once, a moment later.
    void CheckIsShowOfflineAwardTips();
    void showAwardTips();

private:
    void init() override;
    void onRelogin() override;
    void onDialogOpened(int funID);

    bool canAward_ = false;
    double outLineTime_ = 0;
    double outLineTime2_ = 0;
    double outLineTime3_ = 0;
    double outLineTime4_ = 0;
};

}  // namespace jade
