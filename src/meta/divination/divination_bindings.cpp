#include "core/lua/lua_binder.h"
#include "meta/divination/divination_logic.h"
#include "net/messages/action_info.h"

namespace jade {

LUA_CLASS(DivinationLogic) {
    LUA_READONLY(instance);
    LUA_CONSTANT(TICKET_ITEM);
    LUA_CONSTANT(SHOP_SCORE);
    LUA_CONSTANT(SHOP_BUY);
    LUA_GETTER(ShopScore);
    LUA_GETTER(Ticket);
    LUA_MEMBER(QueryDivinationShop);
    LUA_MEMBER(onShopScore);
}

}  // namespace jade
