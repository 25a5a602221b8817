#pragma once

#include <map>

#include "core/logic/logic_base.h"

namespace jade {

struct ActionInfo;
class ItemInfo;

/// The shops' state for one login: the player's shop scores, how often each exchange good was taken and how often
/// each limited mall good was bought, as the server last reported them. The server decides every purchase.
class ShopLogic final : public LogicBase {
public:
    /// Score types, the currencies of the exchange shops; 2 and 6 carry none.
    static constexpr int SCORE_GUILD = 1, SCORE_MEDAL = 3, SCORE_HONOR = 4, SCORE_WAR_MERIT = 5, SCORE_CHIP = 7,
                         SCORE_JEWELRY_CHIP = 8, SCORE_CONQUEST = 9, SCORE_MOUNT_CHIP = 10;
    /// The fragments counted from the bag.
    static constexpr int CHIP_ITEM = 95001372, JEWELRY_CHIP_ITEM = 95001373, MOUNT_CHIP_ITEM = 95001421;
    /// The privilege rows of the guild's, the honor and the war-merit shops' discounts.
    static constexpr int PrivilegeXianMengId = 8, PrivilegeHonorId = 9, PrivilegeBattleId = 10;
    /// The price factor of the mall's privilege price.
    static constexpr float PRIVILEGE_PRIZE = 0.8f;

    static inline Handle<ShopLogic> instance;

    std::map<int32_t, uint32_t> scores;
    std::map<int32_t, int32_t> num;

    /// Buys `count` of the mall or bound-mall good of row `id`, which sells `itemId`, when a bag slot is free.
    void QueryBuyItem(int id, int itemId, int count);
    void QueryExchangeItem(int id, int itemId);

    void OnShopBuyItem(int action, int id, int amount);
    void OnScoreResponse(const ActionInfo& info);
    void OnShopLimitBuy(const std::string& info);
    void OnExchangeCount(const std::string& str);

    /// The hero's glory and medals changed.
    void SetScoreHonor();
    void SetScoreMedal();
    /// The divination shop's score changed.
    void UpdateIntegral();

    /// Scores are the server's words without a sign: glory above two billion is still glory.
    uint32_t GetScoreBySort(int sort) const;
    const std::map<int32_t, int32_t>& GetNum() const { return num; }
    /// Bought counts by mall row id.
    const std::map<int32_t, int32_t>& LimitBuyCount() const { return limitBuyCount_; }
    /// The price factor of an exchange shop: its VIP discount, which only the big card grants.
    float CheckHasVipCardAndDiscount(int sortType) const;

private:
    void init() override;
    void initLogin() override;
    void initReConnect() override;
    void LoginOK() override;
    void MidNight() override;
    void onRelogin() override;

    void queryCounts();
    void countChips();
    void onItemCountChange(const Ref<ItemInfo>& item);
    void onMallAction(const ActionInfo& info);

    std::map<int32_t, int32_t> limitBuyCount_;
};

}  // namespace jade
