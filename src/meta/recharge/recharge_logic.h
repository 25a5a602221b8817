#pragma once

#include <array>
#include <optional>

#include "core/logic/logic_base.h"

namespace jade {

struct ActionInfo;

/// The recharge state that the server reports: first recharge, the day's gifts and amount, which recharge cells were
/// bought once, and a copy of the VIP level for the recharge dialog. It decides which recharge icon the main screen
/// shows, when the first-recharge bubble is offered, and it starts every real-money payment.
///
/// The client keeps no pending payment: nothing here changes but by the server's replies.
class RechargeLogic final : public LogicBase {
public:
    static inline Handle<RechargeLogic> instance;

    static constexpr int VIP_MAX_LEVEL = 12;
    /// The goods of each recharge cell, by cell number 1 to 7.
    static constexpr std::array RECHARGE_GOODS_ID{0, 1, 2, 3, 4, 5, 6, 8};
    /// The day's amounts from which the daily gifts are chosen.
    static constexpr int ONE_MONEY = 60, TWO_MONEY = 300, THREE_MONEY = 980;
    static constexpr int DAILYCHARGE_AWARD_COUNT = 4;
    static constexpr int MSG_FIRST_RECHARGE = 1, MSG_FIRST_GAINAWARD = 2, MSG_FIRST_OPEN_DIALOG = 3;
    static constexpr int MSG_DAILY_RECHARGE = 1, MSG_DAILY_GAINAWARD = 2;
    static constexpr int MSG_RECHARGE_GIVE = 3;
    /// The first-recharge gift needs this many free bag slots.
    static constexpr int FIRST_AWARD_SLOTS = 4;
    /// Pay ways of the server configuration.
    static constexpr uint32_t PAY_WAY_SERVICE = 2, PAY_WAY_CHANNEL = 4;

    /// -1 not yet reported; 0 never recharged; 1 recharged, gift not claimed; 2 and above claimed.
    int64_t firstChargeType = -1;
    /// yyMMdd of the first recharge; 0 for none.
    int64_t gotFirstChargeTime = 0;
    /// The daily gifts bought today, bit n for gift n.
    int64_t dailychargetype = 0;
    /// What was recharged today, as the server counts it.
    int64_t hasgetmoney = 0;
    /// Bit n - 1 is set once recharge cell n was bought.
    int32_t firstInfo = 0;
    int32_t vipLevel = 0;
    int32_t vipProgress = 0;
    bool hasOpenDailyChargeUI = false;
    bool hasInitDailyChargeMainIcon = false;
    bool hasOpenFirstChargeUI = false;
    /// The bubble was offered since the last relogin, whether it showed or not.
    bool hasOpenFirstChargeTips = false;
    bool hasShowFirstChargeTips1 = false;
    bool hasShowFirstChargeTips2 = false;

    int64_t FirstChargeType() const { return firstChargeType; }
    int32_t VipProgress() const { return vipProgress; }

    void QueryFirstRecharge();
    /// Only with room in the bag for the whole gift; else the bag says so.
    void GainFirstRecharge();
    void QueryDailyChargeType();
    void QueryRechargeGive();
    void QueryVipInfo();

    /// Hands a payment for `client_goods` row `goodsId` to the channel's pay way, and records nothing.
    void GotoPay(int goodsId);

    /// When a dialog opens: the first time since login or midnight, its icon stops glowing.
    void TryRomoveFirstChargeMainIconRemind();
    void TryRomoveDailyChargeMainIconRemind();
    /// 1 when daily gift `type` (0 to 3) was bought today.
    int GetGainStatus(int type) const;
    bool checkHasGain(int type) const { return GetGainStatus(type) == 1; }
    /// Whether today's amount reaches the first, second or third threshold.
    bool checkIsReach(int type) const;
    /// Whether recharge cell `index` was never bought.
    bool CheckIsFirstRecharge(int index) const;

    void updateFirstChargeNotice();
    void UpdateDailyChargeNotice();

private:
    void init() override;
    void initLogin() override { QueryFirstRecharge(); }
    void initReConnect() override { QueryFirstRecharge(); }
    void LoginOK() override;
    void MidNight() override;
    void onRelogin() override;

    void onVipAction(const ActionInfo& info);
    void onFirstCharge(const ActionInfo& info);
    void onRechargeGive(const ActionInfo& info);
    void OnVipInfo(const ActionInfo& info);
    void OnFirstRechargeInfo(const ActionInfo& info);
    void OnRechargeInfo(const ActionInfo& info);
    void OnRechargeGive(int32_t action, int32_t info);

    void initDailyChargeMainIcon();
    void checkOpenFirstChargeTips();
    void onMainTopRightPanelUnfold(bool isUnfold);
    void onDelayCheckLoginOK(bool completed);
    void onOpenTag(int funID);
    void onDialogOpened(int funID);
    bool bothTipsShown() const { return hasShowFirstChargeTips1 && hasShowFirstChargeTips2; }
};

}  // namespace jade
