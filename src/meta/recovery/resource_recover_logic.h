#pragma once

#include <map>

#include "core/logic/logic_base.h"
#include "net/messages/action_info.h"
#include "ui/controls/render_data.h"

namespace jade {

class PrayDialog;

/// One activity's yesterday, as the server tells it.
struct ResourceRecoverData {
    int32_t id = 0;
    /// The runs missed yesterday.
    int32_t unCompleteTimes = 0;
    /// 1 once reclaimed.
    int32_t hasGain = 0;
};

/// A reward of a recovery: the cell's record, and the amount in full, which a cell may not hold.
struct RecoverAward {
    RenderData render;
    int64_t amount = 0;
};

/// Takes back on the next day the rewards of yesterday's missed daily activities, free at 70% or for ingots at 100%.
/// The server grants them; the amounts here serve the window alone.
class ResourceRecoverLogic final : public LogicBase {
public:
    static constexpr int QUERY_INFO = 1, RECOVER = 2, PLAYER_YESTERDAY_LEVEL = 3;
    /// Ingots a paid recovery costs for each activity.
    static constexpr int64_t PRICE = 20;

    static inline Handle<ResourceRecoverLogic> instance;

    /// By activity id, in the order of the table.
    const std::map<int32_t, ResourceRecoverData>& ActivityInfos() const { return activityInfos_; }
    /// The activities the window lists and that are not reclaimed yet: the count, the price and the requests of
    /// recovering all.
    int CanReceiveActivityNum() const;
    int32_t YesterdayLevel() const { return yesterdayLevel_; }
    bool NeedNotice() const { return needNotice_; }
    bool IsNeedShowMsgBoxFree() const { return isNeedShowMsgBoxFree_; }
    void setIsNeedShowMsgBoxFree(bool ask) { isNeedShowMsgBoxFree_ = ask; }
    /// The system setting, so it lasts across logins.
    bool IsNeedShowMsgBoxMoney() const;
    void setIsNeedShowMsgBoxMoney(bool ask);

    void OnAction(const ActionInfo& info);
    /// One activity, or with `isAll` every activity that can be reclaimed.
    void QueryRecoverInfo(int32_t activityId, int32_t isUseYb, bool isAll);
    /// The rewards that recovering the activity gives; empty when it gives none.
    std::vector<RecoverAward> GetAwardListByActivityId(int32_t activityId, int32_t useYb) const;
    /// Whether the window lists the activity: missed runs, and yesterday's level within its brackets.
    bool IsListed(int32_t activityId) const;

private:
    void init() override;
    void initLogin() override;
    void LoginOK() override;
    /// A recovery answered while the line was down is known only by asking again.
    void initReConnect() override { queryInfo(); }
    void MidNight() override;
    void onRelogin() override;

    void initActivityInfos();
    void queryInfo();
    void onDataChange(const ActionInfo& info);
    void onGain(const ActionInfo& info);
    void onChangeOver(const ActionInfo& info);
    void updateNotice();
    void refreshWindow();

    std::map<int32_t, ResourceRecoverData> activityInfos_;
    int32_t yesterdayLevel_ = 0;
    bool needNotice_ = false;
    bool isNeedShowMsgBoxFree_ = true;
};

}  // namespace jade
