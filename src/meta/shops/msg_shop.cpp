/*
 * Turns each shop request into a hero action: the action number, its kind, then the row id, item
 * id and, for purchases, the count.
 */
#include "meta/shops/msg_shop.h"

#include "net/messages/msg_action.h"

namespace jade {

void MsgShop::QueryBuyItem(int shopIndex, int itemId, int count) {
    MsgAction::forHero(MALL_ACTION, BUY_ACTION, shopIndex, itemId, count);
}

void MsgShop::QueryExchangeInfo() {
    MsgAction::forHero(EXCHANGE_ACTION, EXCHANGE_QUERY_TYPE);
}

void MsgShop::QueryExchangeItem(int shopIndex, int itemId) {
    MsgAction::forHero(EXCHANGE_ACTION, EXCHANGE_BUY_ITEM, shopIndex, itemId);
}

}  // namespace jade
