/*
 * Replaces the shop's goods in ItemLogic with the item data of the reported types, in their order,
 * and signals once the list is complete. A buy-back change signals too, then calls the scripts.
 */
#include "items/logic/goods_logic.h"

#include "items/logic/item_actions.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_utils.h"

namespace jade {

void GoodsLogic::constructed() {
    instance = this;
    GameMain::evtMgr->listen(ItemEvents::ITEM_GOODS, this, &GoodsLogic::OnGoods);
}

void GoodsLogic::OnGoods(const ItemGoodsAction& goods) {
    auto& rows = ItemLogic::instance->itemShop;
    rows.clear();
    for (const uint64_t id : goods.goodsIDs) rows.push_back(ItemUtils::GetItemData(id));
    changed();
}

void GoodsLogic::OwnGoodsShop() {
    changed();
    luaOnGoods_();
}

}  // namespace jade
