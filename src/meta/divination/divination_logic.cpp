#include "meta/divination/divination_logic.h"

#include "items/logic/item_logic.h"
#include "items/panels/item_panel.h"
#include "meta/shops/shop_logic.h"
#include "net/messages/action_info.h"
#include "net/messages/msg_action.h"

namespace jade {
namespace {

uint32_t boxesInBag() {
    return ItemLogic::instance ? ItemLogic::instance->CheckItemCountInPackage(DivinationLogic::TICKET_ITEM) : 0;
}

}  // namespace

void DivinationLogic::init() {
    instance = this;
    MsgAction::route(MsgAction::ACTION_DIVINATION_SHOP, {this, &DivinationLogic::onShopScore});
    ItemPanel::shopScore = {this, [this] { return shopScore_; }};
}

void DivinationLogic::LoginOK() {
    ticket_ = boxesInBag();
    QueryDivinationShop(SHOP_SCORE, 0, 0);
}

void DivinationLogic::onRelogin() {
    shopScore_ = 0;
    ticket_ = 0;
}

void DivinationLogic::QueryDivinationShop(int type, int index, int itemid) {
    if (type == SHOP_BUY && ItemLogic::instance &&
        !ItemLogic::instance->CheckPackageCount(1, true, ItemLogic::TIPS_ALWAYS))
        return;
    MsgAction::queryDivinationShop(type, index, itemid);
}

void DivinationLogic::onShopScore(const ActionInfo& info) {
    shopScore_ = info.param1;
    ticket_ = boxesInBag();
    if (ShopLogic::instance) ShopLogic::instance->UpdateIntegral();
}

}  // namespace jade
