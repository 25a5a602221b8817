#pragma once

#include "net/msg_base.h"

namespace jade {

/// The sender of shop purchases and exchanges. It claims no command: the server answers with generic actions and
/// string messages, which reach `ShopLogic` through their routes.
class MsgShop final : public MsgBase {
public:
    static constexpr int MALL_ACTION = 2022;
    static constexpr int EXCHANGE_ACTION = 2027;
    static constexpr int BUY_ACTION = 1;
    static constexpr int EXCHANGE_QUERY_TYPE = 1;
    static constexpr int EXCHANGE_BUY_ITEM = 2;

    /// `shopIndex` is the good's row id in its table.
    static void QueryBuyItem(int shopIndex, int itemId, int count);
    static void QueryExchangeInfo();
    static void QueryExchangeItem(int shopIndex, int itemId);
};

}  // namespace jade
