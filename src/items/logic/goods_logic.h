#pragma once

#include "core/lua/lua_hook.h"

namespace jade {

struct ItemGoodsAction;

/// Keeps the goods of the shop that the bag trades with.
class GoodsLogic final : public Object {
public:
    static constexpr uint32_t SPECIAL_SHOP_NPC = 3;

    static inline Handle<GoodsLogic> instance;

    /// Named in every request to the shop.
    uint32_t idNPC = SPECIAL_SHOP_NPC;
    /// The goods or the buy-back list have changed.
    Signal<> changed;

    /// Tells the shop's window and the scripts of a change of the buy-back list.
    void OwnGoodsShop();

private:
    void constructed() override;
    void OnGoods(const ItemGoodsAction& goods);

    LuaHook luaOnGoods_{"luaOnGoods"};
};

}  // namespace jade
