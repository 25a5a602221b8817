#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assets/data/db_helper.h"
#include "core/logic/logic_base.h"
#include "core/value.h"

namespace jade {

/// What the server last said of one circulating activity.
struct ActivityData {
    /// The map's key carries the id; the info handler leaves this 0.
    int32_t type = 0;
    /// Bit i: the reward of target i (from 0) has been claimed.
    int32_t gainedMask = 0;
    /// The hero's value of the activity's measure.
    int32_t myValue = 0;
};

/// The circulating rebates of the table: their ids, rows and target counts, read once.
namespace CirculateRebateUtils {

inline constexpr auto SQL_CIRCULATE_REBATE = "select * from client_zr_base_circulateact where id between {0} and {1} ";
inline constexpr auto SQL_CIRCULATE_REBATE_MAIN =
    "select id, fun from client_zr_base_circulateact where fun = 1 and id % 100 = 0 ORDER BY id ASC";

/// In ascending order; empty until `InitActivityIdDict`.
const std::vector<int>& ACTIVITY_ID_LIST();
/// The largest target count of the activities listed.
int TARGET_ITEM_MAX_COUNT();

void InitActivityIdDict();
int GetActivityCount();
/// 0 for an id that is not listed.
int GetActivityIndex(int activityId);
bool CheckIsLegal(int activityId);
/// The server numbers the activities as the client does.
inline int GetActivityServerType(int activityId) {
    return activityId;
}
inline int GetActivityLocalIndex(int activityId) {
    return activityId;
}
/// The head row, then one row a target; empty for an activity without rows.
const RowList& GetActivityInfos(int activityId);
int GetTargetItemCount(int activityId);

}  // namespace CirculateRebateUtils

/// The circulating rebates: target activities that return on days counted from 8 March 2018, once the server is
/// fifteen days old. The server tells each one's value and claimed targets; the rest is worked out here.
class CirculateRebateLogic final : public LogicBase {
public:
    static constexpr int64_t DAY_TIME_MS = 86400000;
    static constexpr int MAIN_ICON_BEGIN_SHOW_DAY = 15;
    static constexpr int CIRCULATE_DAY = 7;
    // Open states
    static constexpr int STATUS_NOT_STARTED = 1, STATUS_OPEN = 2, STATUS_ENDED = 3;
    // The rebate hall's reminders: a new activity, a circulating reward, a recharge-rebate reward.
    static constexpr int REMIND_NEW_ACTIVITY = 410000, REMIND_CIRCULATE = 410100, REMIND_RECHARGE = 300100;

    static inline Handle<CirculateRebateLogic> instance;
    /// Where the hall put its recharge-rebate tab.
    static inline int32_t rebateAndDragonToggleIndex = 0;
    /// 8 March 2018 at midnight on the server's clock, in ms.
    static double BASE_DAY_TIME();

    const std::map<int32_t, ActivityData>& datas() const { return _datas; }

    void toQueryAllInfo();
    void toQueryInfo(int activityId);
    /// "activity|-|mask|value".
    void onQueryInfo(const std::string& text);
    /// `index` from 0; the claim names the target from 1.
    void toGain(int activityId, int index);
    /// The claimed state comes with the next state text.
    void onGain(int activityId, int index, const Value& param);

    int GetOpenStatus(int activityId);
    bool CheckIsOpen(int activityId) { return GetOpenStatus(activityId) == STATUS_OPEN; }
    std::vector<int> GetOpenedActivity();
    bool IsAnyOpen() { return !GetOpenedActivity().empty(); }
    int64_t GetMyPowerOrLevel(int activityId) const;
    bool CheckIsReach(int activityId, int index) const;
    bool CheckHasAwarded(int activityId, int index) const;
    int GetGainStatus(int activityId, int index) const;
    int GetActivityNoticeStatus(int activityId) const;
    int GetAllNoticeStatus();
    void checkCirculateRebatePanelNotice();
    void setNoticeFromCirculateRebatePanel(bool show);
    void SetNoticeFromChargePanel(bool show);
    void setNewActivityNotice(bool show);
    void OnNewActivityShow() { setNewActivityNotice(true); }
    void OnDialogOpened() { setNewActivityNotice(false); }
    bool isInOpenDay() const;
    int getCurrentOffsetDay() const;
    int getCurrentShowDay() const;
    /// Seconds to the end of today while the activity is open, else 0.
    double GetActivityLeftTime(int activityId);
    void checkHideMainIcon(const ValueList& param = {});
    void checkTurnTableOpen(const ValueList& param);
    int GetEquipStrengthGrand() const;
    int GetEquipAddGrand() const;

private:
    void init() override;
    void initLogin() override;
    void LoginOK() override;
    void MidNight() override;
    void onRelogin() override;

    void remind(int id, bool show);
    void onGateChecked();
    void onFunctionOpened(int funID);

    std::map<int32_t, ActivityData> _datas;
};

}  // namespace jade
