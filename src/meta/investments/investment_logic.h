#pragma once

#include <array>
#include <vector>

#include "core/logic/logic_base.h"

namespace jade {

struct ActionInfo;
class PrayDialog;

/// The fund and the financing of the welfare hall: plans bought once, whose tiers open by the hero's level and are
/// claimed once each. The server keeps whether a plan is bought and which tiers were claimed; this keeps the three
/// values it last reported of each plan and the red-point rule of its tabs.
class InvestmentLogic final : public LogicBase {
public:
    static constexpr int InvestFund = 1;
    static constexpr int InvestFinancing = 2;
    /// Ingots, by plan - 1.
    static constexpr std::array<uint32_t, 2> INVESTMENT_TYPE_MONEY{500, 2000};
    static constexpr int INVESTMENT_QUERY = 1;
    static constexpr int INVESTMENT_RECEIVE = 2;
    static constexpr int INVESTMENT_BUY = 3;
    /// Where the hall's tab bar holds each plan's tab.
    static constexpr int FUND_TAB = 4, FINANCING_TAB = 5;

    static inline Handle<InvestmentLogic> instance;

    /// Empty until the plan's first state reply; then bought, claimed-tier mask, and a value the server adds.
    const std::vector<int32_t>& InvestFundData() const { return investFundData; }
    void setInvestFundData(std::vector<int32_t> data) { investFundData = std::move(data); }
    const std::vector<int32_t>& InvestFinancingData() const { return investFinancingData; }
    void setInvestFinancingData(std::vector<int32_t> data) { investFinancingData = std::move(data); }
    bool AlreadyFundOpen() const { return alreadyFundOpen; }
    void setAlreadyFundOpen(bool open) { alreadyFundOpen = open; }
    bool AlreadyFinancingOpen() const { return alreadyFinancingOpen; }
    void setAlreadyFinancingOpen(bool open) { alreadyFinancingOpen = open; }

    /// Null for a type other than 1 and 2.
    const std::vector<int32_t>* stateOf(int type) const;
    /// A filled list whose first value says bought.
    bool IsBought(int type) const;

    void QueryInvestmentReceive(int type, int day);
    void QueryInvestmentBuy(int type);

    /// True before the plan's first state reply, and once every tier of a bought plan is claimed.
    bool IsAllReceived(int type) const;
    bool IsGetByDay(int type, int day) const;
    /// Not bought and its tab not looked at since login, or bought with a tier open by level and not claimed.
    bool CheckNeedNotice(int type) const;

    void OnInvestmentAction(const ActionInfo& info);

private:
    void init() override;
    void LoginOK() override;
    /// A purchase or claim answered while the line was down is known only by asking again.
    void initReConnect() override { queryAll(); }
    void MidNight() override { queryAll(); }
    void onRelogin() override;

    void queryAll();
    void refreshOpenHall();
    void onLevelChanged();

    std::vector<int32_t> investFundData;
    std::vector<int32_t> investFinancingData;
    bool alreadyFundOpen = false;
    bool alreadyFinancingOpen = false;
    Handle<PrayDialog> dialog;
};

}  // namespace jade
