/*
 * Turns a shortage on a growth screen into mall purchase requests, and shows where an item can be
 * got. AutoBuy records the request in pending_ and prices it, then asks the player or goes
 * straight on; onConfirmDice picks the currency, and ConfirmAutoBuy finds the mall row, checks it
 * and sends the batches. Those later steps read pending_ rather than taking everything as
 * arguments, so AutoBuy must have filled it first. A refusal on the way ends in fail, which tells
 * the waiting screen.
 */
#include "meta/shops/consumer_guide_logic.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "items/panels/item_guide_tips.h"
#include "meta/shops/consumer_guide_utils.h"
#include "meta/shops/msg_shop.h"
#include "meta/shops/shop_cell.h"
#include "meta/shops/shop_logic.h"
#include "meta/shops/shop_strings.h"
#include "meta/shops/shopping_mall_utils.h"
#include "meta/vip/vip_card_logic.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using ShoppingMallUtils::COST_BOUND_INGOTS;
using ShoppingMallUtils::COST_INGOTS;

int otherCost(int costType) {
    return costType == COST_INGOTS ? COST_BOUND_INGOTS : COST_INGOTS;
}

bool hasBigCard() {
    return VipCardLogic::instance && VipCardLogic::instance->HasCard(VipCardLogic::VIP_BIG_CARD);
}

/// How many of the mall row the hero bought today, when the server said.
std::optional<int> boughtOf(int id) {
    // No count means "not known", which callers treat as no limit to apply. It is not the same as
    // zero bought.
    if (!ShopLogic::instance) return std::nullopt;
    const auto& bought = ShopLogic::instance->LimitBuyCount();
    const auto found = bought.find(id);
    return found == bought.end() ? std::nullopt : std::optional(found->second);
}

const char* colorCodeOf(const Ref<Row>& item) {
    // Read as unsigned, so the one bound check covers every bad index; a colour outside the table
    // falls back to white.
    const uint32_t color = MyJson::GetUInt(item, "color");
    return color < SystemConst::SYSTEM_COLOR_STRING.size() ? SystemConst::SYSTEM_COLOR_STRING[color] : "ffffff";
}

}  // namespace

ConsumerGuideLogic::Purchase ConsumerGuideLogic::pending_;

void ConsumerGuideLogic::init() {
    instance = this;
    evtMgr->listen(CommonEvent::MSG_ITEMRESOURCE_GUIDE, this, &ConsumerGuideLogic::onItemresourceGuide);
}

void ConsumerGuideLogic::onItemresourceGuide(int itemTypeID) {
    showSources(ConsumerGuideUtils::GetItemResourceData(itemTypeID));
}

void ConsumerGuideLogic::showSources(const Ref<Row>& itemData) {
    // The missing row is tested first, so its message wins even where the guide is switched off as
    // a whole.
    if (!itemData) return MessageLogic::ShowErrorMessage(SystemStrings::ITEM_RESOURCE_NOT_OPEN);
    if (WebParam::isAppleReviewVersion) return MessageLogic::ShowErrorMessage(SystemStrings::ITEM_RESOURCE_NOT_NEED);
    ItemGuideTips::Instance()->Open(itemData);
}

void ConsumerGuideLogic::AutoBuy(int gameFunID, uint64_t itemId, int count, Action successHandler, Action failedHandler,
                                 bool isCanBangYuanBuy) {
    // Stored before any check, because fail reads its handler from here. The cost stays 0 until
    // the price is known.
    pending_ = {.gameFunID = gameFunID,
                .itemId = itemId,
                .count = count,
                .successHandler = std::move(successHandler),
                .failedHandler = std::move(failedHandler)};
    // The mall and item tables are asked by a 32-bit type, while the price lookup below keeps the
    // full 64-bit id.
    const auto typeID = static_cast<int32_t>(itemId);
    const Ref<Row> item = ItemUtils::GetItemData(typeID);
    const Ref<Row> price = ConsumerGuideUtils::GetConsumerGuideDataByTypeId(itemId);
    // The screen waits for an answer either way: without a price it must hear that nothing was bought.
    if (!item || !price) return fail();
    // Widened before multiplying: 100000 pieces at 50000 come to 5000000000, which a 32-bit int
    // cannot hold.
    pending_.cost = int64_t{count} * MyJson::GetInt(price, "emoney");
    // Bound ingots can go first only where the bound-ingot mall sells the item; else the ingot mall takes ingots.
    const bool boundFirst =
        isCanBangYuanBuy && ShoppingMallUtils::GetShoppingMallDataByItemType(typeID, COST_BOUND_INGOTS) != nullptr;
    const char* question = boundFirst ? SystemStrings::SYS_NOTICE_COST_EMONEY_TO_BUY_BANGYUAN
                                      : SystemStrings::SYS_NOTICE_COST_EMONEY_TO_BUY;
    const std::string text =
        formatText(question, pending_.cost, colorCodeOf(item), MyJson::GetString(item, "name"), count);
    // A screen whose question was waived takes the same path as a confirmed one; false repeats the
    // waiver, which onConfirmDice does not record twice.
    if (std::ranges::count(noNeedShowConfirmFunIDs, gameFunID) > 0) return onConfirmDice(false);
    MessageBox::instance()->Show(text, unowned(&ConsumerGuideLogic::onConfirmDice), unowned(&ConsumerGuideLogic::fail));
}

void ConsumerGuideLogic::onConfirmDice(bool isShowConfirmBoxNext) {
    if (!isShowConfirmBoxNext && std::ranges::count(noNeedShowConfirmFunIDs, pending_.gameFunID) == 0)
        noNeedShowConfirmFunIDs.push_back(pending_.gameFunID);
    // One currency must cover the whole cost, with no split between the two. For a cost of 300,
    // 300 bound ingots pay for it, while 299 leave the choice to ingots.
    const int costType = int64_t{GameMain::playerInfo->emoney2()} >= pending_.cost ? COST_BOUND_INGOTS : COST_INGOTS;
    ConfirmAutoBuy(pending_.itemId, costType);
}

void ConsumerGuideLogic::ConfirmAutoBuy(uint64_t itemId, int costType) {
    const auto typeID = static_cast<int32_t>(itemId);
    // Set once the purchase has moved from the bound-ingot mall to the other. Without it, an item
    // sold in the bound-ingot mall alone would fall back to the same row and loop for ever.
    bool switched = false;
    for (;;) {
        Ref<Row> row = ShoppingMallUtils::GetShoppingMallDataByItemType(typeID, costType);
        if (!row) {
            // costType changes together with the row, so the balance tested below is that of the
            // mall which really sells the item.
            costType = otherCost(costType);
            row = ShoppingMallUtils::GetShoppingMallDataByItemType(typeID, costType);
        }
        if (!row) {
            MessageLogic::ShowErrorMessage(ShopStrings::HAS_NOT_GOODS_IN_MALL);
            return fail();
        }
        const PlayerInfo& hero = *GameMain::playerInfo;
        const uint32_t balance = costType == COST_BOUND_INGOTS ? hero.emoney2() : hero.emoney();
        if (int64_t{balance} < pending_.cost) {
            // The box's answer is not awaited: the purchase fails at once, and agreeing merely
            // opens the recharge dialog. The player has to start the purchase again afterwards.
            MessageBox4::instance()->Show(ShopStrings::HAS_NO_ENOUGH_EMONEY, unowned(&ConsumerGuideLogic::onOpenMall),
                                          SystemStrings::CONFIRM_STRING, SystemStrings::CANCLE_STRING);
            return fail();
        }
        const int id = MyJson::GetInt(row, "id");
        const int itemType = MyJson::GetInt(row, "itemtype");
        const int limit = MyJson::GetInt(row, "limit");
        // The card lifts the daily limit, and a limit of 0 or less means none. Without a count
        // from the server the check is passed over here too.
        const auto bought = hasBigCard() || limit <= 0 ? std::nullopt : boughtOf(id);
        if (bought) {
            const int remaining = limit - *bought;
            // All or nothing: with a limit of 10 and 7 bought, 3 remain, so a purchase of 5 is
            // refused here rather than cut to 3.
            if (remaining < 1 || remaining < pending_.count) {
                // The ingot mall's row has a limit of its own.
                if (costType == COST_BOUND_INGOTS && !switched) {
                    switched = true;
                    costType = COST_INGOTS;
                    continue;
                }
                const std::string name = coloredItemName(ItemUtils::GetItemData(itemType));
                MessageLogic::ShowErrorMessage(formatText(SystemStrings::AUTO_BUY_COUNT_LIMITE, name));
                return fail();
            }
        }
        // The mall keeps out what a full bag cannot take, and the screen would go on as though it had bought.
        if (!ItemLogic::instance->CheckItemCanPutInPackage(static_cast<uint32_t>(itemType),
                                                           static_cast<uint32_t>(pending_.count), true)) {
            return fail();
        }
        // A handler may start the next purchase: it gets the state free.
        const Action success = pending_.successHandler;
        // Requests are split at BATCH: 2500 goes out as 999, 999 and 502. Exactly 999 skips the
        // loop and goes out as the single request below.
        for (; pending_.count > BATCH; pending_.count -= BATCH) buyItem(id, itemType, BATCH, limit);
        if (pending_.count >= 1) buyItem(id, itemType, pending_.count, limit);
        if (success) success();
        return;
    }
}

void ConsumerGuideLogic::buyItem(int id, int itemTypeId, int count, int limitBuyCount) {
    if (!hasBigCard() && limitBuyCount > 0) {
        // Cuts a request to what the daily limit leaves, using the same exemptions as
        // ConfirmAutoBuy's check.
        if (const auto bought = boughtOf(id)) count = std::min(count, limitBuyCount - *bought);
    }
    MsgShop::QueryBuyItem(id, itemTypeId, count);
}

void ConsumerGuideLogic::onOpenMall(bool state) {
    if (state) DialogUtils::OpenDialog(GameFunID::SHOP_RECHARGE);
}

void ConsumerGuideLogic::fail() {
    // Copied before the call, since the handler may start another purchase and so overwrite
    // pending_ while it is still running.
    const Action failed = pending_.failedHandler;
    if (failed) failed();
}

}  // namespace jade
