/*
 * Keeps the shop scores and purchase counts current and passes changes to the shop panel on
 * screen. Requests go out through MsgShop and MsgAction; the answers arrive by the routes set in
 * init, are written into the maps first and then shown if the matching tab is selected, so the
 * maps are current even while the dialog is closed. Fragment scores are counted from the bag, and
 * honor and medal are taken from the player's info when there is one. onRelogin empties the maps,
 * after which LoginOK seeds them and asks again.
 */
#include "meta/shops/shop_logic.h"

#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "meta/shops/exchange_panel.h"
#include "meta/shops/integral_shop_panel.h"
#include "meta/shops/msg_shop.h"
#include "meta/shops/shop_dialog.h"
#include "meta/shops/shop_utils.h"
#include "meta/shops/shopping_mall_panel.h"
#include "meta/vip/vip_card_logic.h"
#include "net/messages/action_info.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int SCORE_TYPES = 10;

/// The exchange panel on screen: the dialog is open on one of the exchange tabs, the conquest tab included.
Ref<ExchangePanel> openExchangePanel() {
    const Ref<ShopDialog> dialog = ShopDialog::opened();
    if (!dialog) return nullptr;
    const int tab = dialog->selectedTab();
    // With no tab selected the index is -1, which falls below the range and gives null as well.
    if (tab < ShopDialog::TAB_XIANMENG || tab > ShopDialog::TAB_CONQUEST) return nullptr;
    return UIMgr::GetOpenedUI<ExchangePanel>(GameFunID::SHOP_XIANMENG);
}

uint32_t bagCount(int itemTypeID) {
    return ItemLogic::instance ? ItemLogic::instance->CheckItemCountInPackage(itemTypeID) : 0;
}

/// Entries of an id and a count; one without its separator is skipped, one that is not two numbers logged.
void readCounts(std::string_view text, char between, char within, std::string_view what,
                std::map<int32_t, int32_t>& counts) {
    for (const std::string& entry : split(text, between)) {
        const std::vector<std::string> fields = split(entry, within);
        // An empty text or a trailing separator ends here without a log line.
        if (fields.size() < 2) continue;
        const auto id = tryParseNumber<int32_t>(fields[0]);
        const auto count = tryParseNumber<int32_t>(fields[1]);
        if (!id || !count) {
            logWarning("shop: {} count that is not two numbers: {}", what, entry);
            continue;
        }
        // The count replaces the stored one and is not added to it, and for a repeated id the last
        // entry wins. Ids that the text does not name keep their old count, so a message may carry
        // just the changes.
        counts[*id] = *count;
    }
}

}  // namespace

void ShopLogic::init() {
    instance = this;
    DialogUtils::Register<ShopDialog>(GameFunID::SHOP_MALL);
    DialogUtils::RegisterPanel<ShoppingMallPanel>(GameFunID::SHOP_SHOPPINGMALL);
    DialogUtils::RegisterPanel<BindingMoneyPanel>(GameFunID::SHOP_BINDINGMONEY);
    DialogUtils::RegisterPanel<ExchangePanel>(GameFunID::SHOP_XIANMENG);
    DialogUtils::RegisterPanel<IntegralShopPanel>(GameFunID::SHOP_INTEGRAL);
    // Both actions and both strings are routed here once; the handlers below are reached through
    // these routes and not called by the panels.
    MsgAction::route(MsgShop::MALL_ACTION, {this, &ShopLogic::onMallAction});
    MsgAction::route(MsgShop::EXCHANGE_ACTION, {this, &ShopLogic::OnScoreResponse});
    MsgString::route(MsgString::STRING_TYPE_SHOP_LIMIT_BUY, {this, &ShopLogic::OnShopLimitBuy});
    MsgString::route(MsgString::STRING_EXCHANGE_COUNT, {this, &ShopLogic::OnExchangeCount});
}

void ShopLogic::initLogin() {
    GameMain::commander->regisiter<MsgShop>();
}

/// A purchase whose answer went with the old connection has still been counted by the server.
void ShopLogic::initReConnect() {
    queryCounts();
}

void ShopLogic::LoginOK() {
    // Types 1 to 10 are seeded with 0 when the map is empty. Scores that are already there are
    // kept, and the two fragment counts are refreshed either way.
    if (scores.empty())
        for (int type = 1; type <= SCORE_TYPES; ++type) scores[type] = 0;
    scores[SCORE_CHIP] = bagCount(CHIP_ITEM);
    scores[SCORE_JEWELRY_CHIP] = bagCount(JEWELRY_CHIP_ITEM);
    evtMgr->listen(ItemEvents::ITEM_COUNT_CHANGE, this, &ShopLogic::onItemCountChange);
    queryCounts();
}

void ShopLogic::MidNight() {
    queryCounts();
}

void ShopLogic::onRelogin() {
    // All three maps belong to one login, and since incoming counts are merged, leftovers would
    // show up under the next. The empty score map also makes LoginOK seed it again.
    scores.clear();
    num.clear();
    limitBuyCount_.clear();
}

void ShopLogic::queryCounts() {
    MsgShop::QueryExchangeInfo();
    MsgAction::QueryShopLimitBuy();
}

void ShopLogic::onItemCountChange(const Ref<ItemInfo>& item) {
    if (!item) return;
    const int type = item->itemTypeId();
    // Only these two fragments are followed item by item; the mount fragment's score is set in
    // countChips, when a score answer arrives.
    if (type != CHIP_ITEM && type != JEWELRY_CHIP_ITEM) return;
    // The bag is counted afresh instead of adding the change, so the score can't drift from what
    // the bag holds.
    scores[type == CHIP_ITEM ? SCORE_CHIP : SCORE_JEWELRY_CHIP] = bagCount(type);
    // The bosses drop fragments while the fragment tab stands.
    if (const Ref<ExchangePanel> panel = openExchangePanel()) panel->UpdatePlayerResource();
}

void ShopLogic::countChips() {
    scores[SCORE_MOUNT_CHIP] = bagCount(MOUNT_CHIP_ITEM);
    scores[SCORE_CHIP] = bagCount(CHIP_ITEM);
    scores[SCORE_JEWELRY_CHIP] = bagCount(JEWELRY_CHIP_ITEM);
}

void ShopLogic::QueryBuyItem(int id, int itemId, int count) {
    // The request is held back if the bag fails the check for one slot. While there is no item
    // logic to ask, it goes out unchecked.
    if (ItemLogic::instance && !ItemLogic::instance->CheckPackageCount(1, true, ItemLogic::TIPS_ALWAYS)) return;
    MsgShop::QueryBuyItem(id, itemId, count);
}

void ShopLogic::QueryExchangeItem(int id, int itemId) {
    MsgShop::QueryExchangeItem(id, itemId);
}

void ShopLogic::onMallAction(const ActionInfo& info) {
    OnShopBuyItem(static_cast<int32_t>(info.param1), static_cast<int32_t>(info.param2),
                  static_cast<int32_t>(info.param3));
}

void ShopLogic::OnShopBuyItem(int, int, int) {
    // The counts that a purchase changes come with string message 3005.
}

void ShopLogic::OnScoreResponse(const ActionInfo& info) {
    // The second parameter is the score type and the third its new value; the first is not read
    // here.
    const auto type = static_cast<int32_t>(info.param2);
    scores[type] = static_cast<uint32_t>(info.param3);
    if (GameMain::playerInfo) {
        // For honor and medal the player's own figures take the place of the value just stored;
        // without player info the server's value stays.
        if (type == SCORE_HONOR) scores[type] = GameMain::playerInfo->glory();
        if (type == SCORE_MEDAL) scores[type] = GameMain::playerInfo->medal();
    }
    // This runs after the store above, so for types 7, 8 and 10 the bag's count overrides whatever
    // the answer carried. It must also come before the panel update, which would otherwise show
    // old counts.
    countChips();
    if (const Ref<ExchangePanel> panel = openExchangePanel()) panel->UpdatePlayerResource();
}

void ShopLogic::OnShopLimitBuy(const std::string& info) {
    // With these separators "12-3|15-1" sets row 12 to 3 and row 15 to 1. The counts are stored
    // before the dialog is looked for, so they are kept when it is closed.
    readCounts(info, '|', '-', "a limited-purchase", limitBuyCount_);
    const Ref<ShopDialog> dialog = ShopDialog::opened();
    if (!dialog) return;
    Ref<MallTabPanel> panel;
    if (dialog->selectedTab() == ShopDialog::TAB_MALL)
        panel = UIMgr::GetOpenedUI<ShoppingMallPanel>(GameFunID::SHOP_SHOPPINGMALL);
    else if (dialog->selectedTab() == ShopDialog::TAB_BINDING)
        panel = UIMgr::GetOpenedUI<BindingMoneyPanel>(GameFunID::SHOP_BINDINGMONEY);
    // The pointer stays null on the other tabs, and also while the selected tab's panel is not
    // open yet.
    if (panel) panel->UpdateRenderStatus();
}

void ShopLogic::OnExchangeCount(const std::string& str) {
    // The separators differ from those of the limited purchases: here "12,3;15,1" sets good 12 to
    // 3 and good 15 to 1.
    readCounts(str, ';', ',', "an exchange", num);
    if (const Ref<ExchangePanel> panel = openExchangePanel()) panel->UpdateExchangeNums();
}

void ShopLogic::UpdateIntegral() {
    const Ref<ShopDialog> dialog = ShopDialog::opened();
    if (!dialog || dialog->selectedTab() != ShopDialog::TAB_INTEGRAL) return;
    if (const auto panel = UIMgr::GetOpenedUI<IntegralShopPanel>(GameFunID::SHOP_INTEGRAL)) panel->UpdateIntegralData();
}

void ShopLogic::SetScoreHonor() {
    // This changes the stored score alone and redraws no panel.
    if (GameMain::playerInfo) scores[SCORE_HONOR] = GameMain::playerInfo->glory();
}

void ShopLogic::SetScoreMedal() {
    if (GameMain::playerInfo) scores[SCORE_MEDAL] = GameMain::playerInfo->medal();
}

uint32_t ShopLogic::GetScoreBySort(int sort) const {
    // The lookup uses find because a const map has no inserting index; an unknown type reads as 0.
    const auto found = scores.find(sort);
    return found == scores.end() ? 0 : found->second;
}

float ShopLogic::CheckHasVipCardAndDiscount(int sortType) const {
    // A factor of 1 is the full price, and without the big card no VIP level changes that.
    if (!VipCardLogic::instance || !VipCardLogic::instance->HasCard(VipCardLogic::VIP_BIG_CARD)) return 1.0f;
    // The other score types keep privilege 0 and are still passed on to the discount lookup.
    int privilege = 0;
    switch (sortType) {
        case SCORE_GUILD: privilege = PrivilegeXianMengId; break;
        case SCORE_HONOR: privilege = PrivilegeHonorId; break;
        case SCORE_WAR_MERIT: privilege = PrivilegeBattleId; break;
        default: break;
    }
    const int vipLevel = GameMain::playerInfo ? static_cast<int>(GameMain::playerInfo->vipLevel()) : 0;
    return ShopUtils::GetHasDiscountOfVipLevel(privilege, vipLevel);
}

}  // namespace jade
