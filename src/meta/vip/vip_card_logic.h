#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/logic/logic_base.h"

namespace jade {

struct ActionInfo;
class VipAttribute;

/// One card's state as the server last reported it.
struct CardStatus {
    /// The last report said the card is in force.
    bool isActive = false;
    /// Monthly cards: the start of the end date, in milliseconds of server time. A later report that the card is not
    /// in force keeps it.
    double endTime = 0;
    /// The permanent card: its purchase time; any value above 0 means owned.
    double buyTime = 0;
    /// The last raw value, to notice a change.
    double returnTime = 0;
    /// The card's reward has been taken today.
    bool hasGain = false;
};

/// The three VIP cards: two monthly cards that run to an end date, and a permanent one. The server reports each card
/// and which rewards were taken; a monthly card runs out by the clock, after which the logic asks again every second.
///
/// A card's type is its index here; on the wire its number is the type + 1.
class VipCardLogic final : public LogicBase {
public:
    static constexpr int VIP_SILVER_CARD = 0;
    static constexpr int VIP_GOLDEN_CARD = 1;
    static constexpr int VIP_BIG_CARD = 2;
    /// The goods that pay for each card.
    static constexpr int VIP_SILVER_CARD_ID = 12;
    static constexpr int VIP_GOLDEN_CARD_ID = 14;
    static constexpr int VIP_BIG_CARD_ID = 13;
    /// Ingot prices by card type.
    static constexpr std::array VIP_CARD_PRIZE{30, 68, 98};
    static inline const std::map<int, std::map<std::string, int>> VIP_CARD_ATTRIBTE{
        {VIP_GOLDEN_CARD, {{"atk", 1000}, {"def", 1000}, {"exp", 100}}}};
    static constexpr int CHECKING_TIMER_DURING = 1000;

    /// Card status: not owned, owned with its reward waiting, owned with the reward taken.
    static constexpr int STATUS_NONE = 0;
    static constexpr int STATUS_CAN_GAIN = 1;
    static constexpr int STATUS_GAINED = 2;

    static inline Handle<VipCardLogic> instance;

    /// Empty from a relogin until the next login.
    std::vector<CardStatus> cardStatus;
    /// Days left of the monthly cards; -1 when not in force.
    int silverCardIndate = -1;
    int BigCardIndate = -1;
    /// The welfare hall's card tab was opened during this login.
    bool alreadyOpen = false;
    int curConfirmBuyCardType = 0;
    Ref<VipAttribute> vipAttribute;

    /// Owned now: a monthly card before its end, the permanent card once bought. False for any other type.
    bool HasCard(int cardType) const;
    /// -1 for a type outside the list, else one of the statuses above.
    int GetVipCardStatus(int cardType) const;
    /// Some reward waits, or the tab was not opened yet and no card is owned.
    bool NeedNotice() const;
    /// Only `true` acts: the welfare hall redraws its red points.
    void setNeedNotice(bool isNeed);

    void QueryVipCardInfo();
    void QueryCardRewardsStatus();
    /// Sent only while the card's reward waits.
    void QueryGainCardReward(int cardType);
    /// Buys a card with ingots, after the confirmation that the player's setting asks for.
    void QueryBuyVipCard(int cardType);

    /// `nCardType` is the card's number.
    void OnVipCardInfo(int32_t nCardType, int64_t returnTime);
    void OnCardRewardStatus(int64_t cardRewardsStatus);

    void startVipcardCheckingTimer();
    void removeVipcardCheckingTimer();

private:
    void init() override;
    void onRelogin() override;
    void initLogin() override;
    void LoginOK() override;
    /// A card bought or a reward taken while the line was down is known only by asking again.
    void initReConnect() override {
        QueryVipCardInfo();
        QueryCardRewardsStatus();
    }

    void onVipCardInfo(const ActionInfo& info);
    void onVipAction(const ActionInfo& info);
    void applyMonthlyCard(int cardType, int64_t returnTime);
    void onVipcardCheckingTimer();
    void onConfirmBuy(bool remindAgain);

    Timer checkingTimer_;
};

}  // namespace jade
