#pragma once

#include <vector>

#include "core/logic/logic_base.h"
#include "core/value.h"

namespace jade {

/// Buys what a growth screen is short of, on the spot, from the malls; and answers MSG_ITEMRESOURCE_GUIDE by showing
/// where an item that the hero lacks can be got. One purchase is pending at a time.
class ConsumerGuideLogic final : public LogicBase {
public:
    /// The most that one purchase request asks for.
    static constexpr int BATCH = 999;

    static inline Handle<ConsumerGuideLogic> instance;
    /// The screens whose question the player asked not to see again, for the life of the process.
    static inline std::vector<int32_t> noNeedShowConfirmFunIDs;

    /// Buys `count` of the item type `itemId` for the screen `gameFunID`, in bound ingots when they pay for it all,
    /// else in ingots. `successHandler` runs once the requests are sent; `failedHandler` when the player declines or
    /// the purchase cannot be made. `isCanBangYuanBuy` only says in the question that bound ingots go first, where the
    /// bound-ingot mall sells the item.
    static void AutoBuy(int gameFunID, uint64_t itemId, int count, Action successHandler, Action failedHandler,
                        bool isCanBangYuanBuy);
    /// `itemData` is a row of client_itemresource; for null, the player is told that there is no source.
    static void showSources(const Ref<Row>& itemData);

private:
    void init() override;
    void onItemresourceGuide(int itemTypeID);

    static void onConfirmDice(bool isShowConfirmBoxNext);
    static void ConfirmAutoBuy(uint64_t itemId, int costType);
    static void buyItem(int id, int itemTypeId, int count, int limitBuyCount);
    static void onOpenMall(bool state);
    static void fail();

    struct Purchase {
        int gameFunID = 0;
        uint64_t itemId = 0;
        int count = 0;
        /// In ingots; the product of a count and a price from outside, so it is wide.
        int64_t cost = 0;
        Action successHandler, failedHandler;
    };
    static Purchase pending_;
};

}  // namespace jade
