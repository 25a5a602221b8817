#pragma once

#include "core/logic/logic_base.h"

namespace jade {

struct ActionInfo;
class ItemInfo;

/// The divination's shop score, which the divination-score shop spends, and the boxes that a draw takes.
// TODO(divination): the draws, their results and lucky lists, the storage and the divination panel.
class DivinationLogic final : public LogicBase {
public:
    static constexpr uint32_t TICKET_ITEM = 95000303;
    /// The kinds of shop request: ask for the score, buy one.
    static constexpr int SHOP_SCORE = 1, SHOP_BUY = 2;

    static inline Handle<DivinationLogic> instance;

    int64_t ShopScore() const { return shopScore_; }
    /// Divination boxes in the bag.
    uint32_t Ticket() const { return ticket_; }

    /// A purchase (type 2) needs a free bag slot, and says so when there is none.
    void QueryDivinationShop(int type, int index, int itemid);
    void onShopScore(const ActionInfo& info);

private:
    void init() override;
    void LoginOK() override;
    void onRelogin() override;

    int64_t shopScore_ = 0;
    uint32_t ticket_ = 0;
};

}  // namespace jade
