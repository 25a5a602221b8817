/*
 * Lists what Lua scripts may use of the shop logics and the two buying windows. There is one block
 * per class, and a member left out of its block is not offered by this binding. Scripts depend on
 * the names given here, so check them before renaming or removing an entry.
 */
#include "core/lua/lua_binder.h"
#include "meta/shops/black_market_logic.h"
#include "meta/shops/consumer_guide_logic.h"
#include "meta/shops/mall_buy_panel.h"
#include "meta/shops/shop_logic.h"
#include "net/messages/action_info.h"

namespace jade {

LUA_CLASS(BlackMarketLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(QUERY_ITEM_INFO);
    LUA_CONSTANT(QUERY_BUY_ITEM);
    LUA_GETTER(BlackMarketInfo);
    // The setter is bound twice, as the write side of the property and as a method, so scripts can
    // use either form.
    LUA_PROPERTY(NextTimeNum, setNextTimeNum);
    LUA_MEMBER(setNextTimeNum);
    LUA_PROPERTY(IsNeedNotice, setIsNeedNotice);
    LUA_MEMBER(setIsNeedNotice);
    LUA_GETTER(refreshTimes);
    LUA_MEMBER(OnBlackMarketInfo);
    LUA_MEMBER(QueryItemInfo);
    LUA_MEMBER(QueryBuyItem);
    LUA_MEMBER(BuyItem);
    LUA_MEMBER(onConfirmMessageBox5);
    LUA_MEMBER(UpdateIconNotice);
    LUA_MEMBER(needWaring);
    LUA_MEMBER(checkNextRefreshTime);
}

LUA_CLASS(ConsumerGuideLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(BATCH);
    LUA_MEMBER(noNeedShowConfirmFunIDs);
    LUA_MEMBER(AutoBuy);
    LUA_MEMBER(showSources);
}

LUA_CLASS(MallBuyPanel) {
    LUA_MEMBER(ShowMallBuyDialog);
    LUA_MEMBER(closePanel);
}

// Scripts open and close the dialog through these entries; Dispose is not listed, as Close already
// runs it.
LUA_CLASS(MallBuyDialog) {
    LUA_READONLY(instance);
    LUA_MEMBER(ShowMallBuyDialog);
    LUA_MEMBER(Close);
}

LUA_CLASS(ShopLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(scores);
    LUA_MEMBER(num);
    LUA_MEMBER(QueryBuyItem);
    LUA_MEMBER(QueryExchangeItem);
    LUA_MEMBER(OnShopBuyItem);
    LUA_MEMBER(OnScoreResponse);
    LUA_MEMBER(OnShopLimitBuy);
    LUA_MEMBER(OnExchangeCount);
    LUA_MEMBER(SetScoreHonor);
    LUA_MEMBER(SetScoreMedal);
    LUA_MEMBER(UpdateIntegral);
    LUA_MEMBER(GetScoreBySort);
    LUA_MEMBER(GetNum);
    LUA_GETTER(LimitBuyCount);
    LUA_MEMBER(CheckHasVipCardAndDiscount);
}

}  // namespace jade
