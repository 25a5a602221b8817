#include "core/lua/lua_binder.h"
#include "meta/shops/consumer_guide_logic.h"
#include "meta/shops/mall_buy_panel.h"
#include "meta/shops/shop_logic.h"
#include "net/messages/action_info.h"

namespace jade {

LUA_CLASS(ConsumerGuideLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(showSources);
}

LUA_CLASS(MallBuyPanel) {
    LUA_MEMBER(ShowMallBuyDialog);
    LUA_MEMBER(closePanel);
}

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
    LUA_MEMBER(GetScoreBySort);
    LUA_MEMBER(GetNum);
    LUA_GETTER(LimitBuyCount);
    LUA_MEMBER(CheckHasVipCardAndDiscount);
}

}  // namespace jade
