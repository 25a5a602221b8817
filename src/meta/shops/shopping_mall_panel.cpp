/*
 * Builds and runs the two mall tabs, which share all their code and differ by `kind_`: it picks
 * the goods table, the currency, the row lookup and whether a purchase asks first. A clicked cell
 * reports its good to updateItemPanel, which stores it as the current one and fills the dialog's
 * item panel. The buy button then works from that stored good and the amount in the panel, through
 * an optional confirm box, and ends in buy, which checks money and daily limit before it sends the
 * request. When new bought counts come, UpdateRenderStatus refreshes the panel and the cells.
 */
#include "meta/shops/shopping_mall_panel.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "meta/shops/shop_cell.h"
#include "meta/shops/shop_dialog.h"
#include "meta/shops/shop_logic.h"
#include "meta/shops/shop_strings.h"
#include "meta/shops/shop_utils.h"
#include "meta/vip/vip_card_logic.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {

JADE_FIELDS(MallTabFields, "ShoppingMallPanel");

namespace {

constexpr Vec2 PLACE{11, -8};
/// How far the price lines rise when the remaining count shows below the price.
constexpr Vec3 LIMIT_RISE{0, 24, 0};
constexpr auto BOUND_INGOT_SPRITE = "gem";
/// The rows of the item slot's lookups by item type.
constexpr int BOUND_ROW = 0, MALL_ROW = 1;

std::string colored(std::string_view color, std::string_view text) {
    return formatText(SystemStrings::COLOR_STRING_MODEL, color, text);
}

// Without a VipCardLogic the hero counts as having no card.
bool hasCard(int type) {
    return VipCardLogic::instance && VipCardLogic::instance->HasCard(type);
}

/// How many of the mall row `id` the hero bought today, when the server said.
std::optional<int> boughtOf(int id) {
    // An empty result means the count is unknown, which differs from a count of 0: the callers
    // then show no remaining number and do not hold back a purchase.
    if (!ShopLogic::instance) return std::nullopt;
    const auto& bought = ShopLogic::instance->LimitBuyCount();
    const auto found = bought.find(id);
    return found == bought.end() ? std::nullopt : std::optional(found->second);
}

// Virtual items have a table of their own, so the id decides which table is asked.
Ref<Row> typeRowOf(int itemId) {
    if (VirtualitemUtils::IsSpecialID(itemId)) return VirtualitemUtils::GetVirtualitemData(itemId);
    return ItemUtils::GetItemData(itemId);
}

}  // namespace

// The numbers are read from the row first, because initItemData and UpdateHasCardStatus work from
// them. The cell and its item slot both lead to onClickRender, so a click on the icon chooses the
// good as well.
ShoppingMallRender::ShoppingMallRender(MallTabPanel& panel, const Ref<Node>& cell, Ref<Row> row)
    : panel_(&panel), renderFields_(bindFields<RenderFields>(cell)), itemData_(std::move(row)) {
    itemId = MyJson::GetInt(itemData_, "itemtype");
    prize = MyJson::GetInt(itemData_, "origprice");
    id = MyJson::GetInt(itemData_, "id");
    limitNums = MyJson::GetInt(itemData_, "limit");
    PointerListener::of(cell)->onClick.connect(this, &ShoppingMallRender::onClickRender);
    // Kept before anything moves the price lines, so that UpdateHasCardStatus can start from this
    // place each time and the rise never adds up.
    priceAlone_ = renderFields_->prizeWidget->localPosition();
    itemRender_ = requestCellSlot(this, renderFields_->itemRender, &ShoppingMallRender::onClickRender);
    initItemData();
    UpdateHasCardStatus();
}

void ShoppingMallRender::initItemData() {
    const bool isVirtual = VirtualitemUtils::IsSpecialID(itemId);
    // A virtual item has no ItemInfo; its slot is filled from the id and the table row.
    const Ref<ItemInfo> item = isVirtual ? nullptr : ItemInfo::FromTypeID(itemId);
    const Ref<Row> row = typeRowOf(itemId);
    itemRender_->setData({.id = itemId, .info = item, .data = row, .isOnlyTips = true});
    const RenderFields& f = *renderFields_;
    f.txtPrize->setText(toText(prize));
    f.labelPrize->setText(ShopStrings::STRING_PRIZE[0]);
    f.txtItemName->setText(coloredItemName(row));
    f.imgHotSale->node()->setActive(MyJson::GetInt(itemData_, "salesort") == 1);
    f.txtHotSale->setText(ShopStrings::STRING_HOT_SALE);
    // The cell's coin is an ingot; the bound-ingot mall shows its own.
    if (!panel_->paysIngots()) f.imgYb1->setSpriteName(BOUND_INGOT_SPRITE);
}

// Puts the cell back to its plain state, then shows the remaining count if there is one to show,
// so it can run any number of times. With a limit of 5, 2 bought shows 3 and 5 bought shows 0; 6
// bought leaves the line hidden. The big card, a limit of 0 or an unknown count leave it hidden
// too.
void ShoppingMallRender::UpdateHasCardStatus() {
    const RenderFields& f = *renderFields_;
    f.prizeWidget->setLocalPosition(priceAlone_);
    f.labelVipPrize->node()->setActive(false);
    f.txtVipPrize->node()->setActive(false);
    f.imgYb2->node()->setActive(false);
    f.imgGrayYb2->node()->setActive(false);
    if (panel_->isHasVipBigCard || limitNums == 0) return;
    const auto bought = boughtOf(id);
    if (!bought) return;
    const int remaining = limitNums - *bought;
    if (remaining < 0) return;
    f.prizeWidget->setLocalPosition(priceAlone_ + LIMIT_RISE);
    f.labelVipPrize->node()->setActive(true);
    f.labelVipPrize->setText(ShopStrings::STRING_REMAINING);
    f.txtVipPrize->node()->setActive(true);
    f.txtVipPrize->setText(toText(remaining));
}

// Uses the same second line as UpdateHasCardStatus, so whichever of the two runs last decides what
// it shows. The golden card decides which price looks active: with it the plain price turns grey
// and the privilege price is coloured, without it the other way round.
void ShoppingMallRender::UpdateVipCardStatus() {
    const RenderFields& f = *renderFields_;
    const bool held = hasCard(VipCardLogic::VIP_GOLDEN_CARD);
    f.imgGrayYb1->node()->setActive(held);
    f.imgYb1->node()->setActive(!held);
    f.imgGrayYb2->node()->setActive(!held);
    f.imgYb2->node()->setActive(held);
    const char* plain = held ? "bebebe" : "bdd6ea";
    const char* privileged = held ? "e8cb60" : "bebebe";
    f.txtPrize->setText(colored(plain, toText(prize)));
    f.labelPrize->setText(colored(plain, ShopStrings::STRING_PRIZE[0]));
    // Taken in float, as the price list prints it: 0.8 of 100 is 80.
    const auto privilegePrice = static_cast<int64_t>(std::ceil(ShopLogic::PRIVILEGE_PRIZE * static_cast<float>(prize)));
    f.txtVipPrize->node()->setActive(true);
    f.labelVipPrize->node()->setActive(true);
    f.txtVipPrize->setText(colored(privileged, toText(privilegePrice)));
    f.labelVipPrize->setText(colored(privileged, ShopStrings::STRING_PRIZE[1]));
}

void ShoppingMallRender::onClickRender() {
    onItemSelectHandler(itemId, prize, id);
}

// Gives the item slot back and drops the callback and the fields. The status updates read the
// fields, so none of them may run on this cell afterwards.
void ShoppingMallRender::Dispose() {
    if (itemRender_) ItemRender::Release(std::exchange(itemRender_, nullptr));
    itemData_ = nullptr;
    onItemSelectHandler = {};
    renderFields_ = nullptr;
}

// The constructor keeps what tells the tabs apart; init later hands the function id to the base
// class's field.
MallTabPanel::MallTabPanel(Kind kind, int funID, const char* resource, const char* cellName)
    : kind_(kind), funID_(funID), resource_(resource), cellName_(cellName) {}

ShoppingMallPanel::ShoppingMallPanel()
    : MallTabPanel(Kind::Mall, GameFunID::SHOP_SHOPPINGMALL, "ShoppingMallPanel", "ShoppingMallRender") {}

BindingMoneyPanel::BindingMoneyPanel()
    : MallTabPanel(Kind::BoundMoney, GameFunID::SHOP_BINDINGMONEY, "BindingMoneyPanel", "BindingMoneyRender") {}

void MallTabPanel::init() {
    funID = funID_;
    disposesOnClose = true;
}

void MallTabPanel::onUIReady() {
    fields_ = bindFields<MallTabFields>(displayObject);
    fields_->btnBuy->onClick.connect(this, &MallTabPanel::onClickBtn);
    // The recharge button is optional in the layout, so each use of it has to test for it first.
    // Both buttons share one handler, which tells them apart by node.
    if (fields_->btnRecharge) fields_->btnRecharge->onClick.connect(this, &MallTabPanel::onClickBtn);
    initRender();
}

void MallTabPanel::initRender() {
    // Must be set before the cells are made, since each cell's constructor runs
    // UpdateHasCardStatus, which reads it.
    isHasVipBigCard = hasCard(VipCardLogic::VIP_BIG_CARD);
    const Ref<Node> scroll = fields_->scrollView->node();
    const Ref<Node> render = scroll->findDescendant(cellName_);
    // Without the template cell the tab logs a warning and stays empty.
    if (!render) return logWarning("shop: {} has no cell {}", resource_, cellName_);
    // The template stays hidden and serves just as the source of the clones, which are switched on
    // one by one.
    render->setActive(false);
    const RowList& rows = kind_ == Kind::Mall ? ShopUtils::GetShoppingMallData() : ShopUtils::GetBindingMoneyData();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Ref<Node> cell = render->clone(scroll);
        cell->setLocalScale({1, 1, 1});
        const float x = i % 2 == 0 ? RENDER_COL1_X : RENDER_COL2_X;
        // Two goods share a row, by whole division: good 3 goes to the second column, x 545, and
        // row 1, y -18 - 220 = -238.
        cell->setLocalPosition({x, RENDER_ROW_Y + RENDER_ROW_SPACE * static_cast<float>(i / 2), 0});
        cell->setActive(true);
        const Ref<ShoppingMallRender> cellRender =
            renderList_.emplace_back(make<ShoppingMallRender>(*this, cell, rows[i]));
        cellRender->onItemSelectHandler = {this, &MallTabPanel::updateItemPanel};
    }
    // Done after the loop, when all the cells are under the scroll node.
    choice_.regroup(scroll);
}

void MallTabPanel::onOpened() {
    shopDialog_ = ShopDialog::opened();
    // No good is chosen yet, so the currency icon and the buttons stay hidden.
    fields_->imgYb->setActive(false);
    fields_->btnBuy->node()->setActive(false);
    if (fields_->btnRecharge) fields_->btnRecharge->node()->setActive(false);
}

void MallTabPanel::delaySetPosition() {
    setPosition(PLACE.x, PLACE.y);
}

// Makes a good the current one and shows it in the dialog's panel. It does nothing once the dialog
// is gone.
void MallTabPanel::updateItemPanel(int itemId, int prize, int id) {
    const Ref<ShopDialog> dialog = shopDialog_.lock();
    if (!dialog) return;
    dialog->SetItemPanelShow(false, {fields_->imgYb, fields_->btnRecharge ? fields_->btnRecharge->node() : nullptr,
                                     fields_->btnBuy->node()});
    // Stored before currentRow is called, because that looks the row up by `currentItemId`.
    currentItemId = itemId;
    currentId = id;
    currentItemPrize = prize;
    const int limit = MyJson::GetInt(currentRow(), "limit");
    const auto bought = boughtOf(id);
    int surplus = 0;
    // 0 stands for no limit to show: the good has none, the big card lifts it, or the count is
    // unknown. A used-up limit must not look the same, so it gives 1: with a limit of 5, 2 bought
    // gives 3 and 5 bought gives 1. The purchase itself is then stopped in buy.
    if (limit != 0 && !isHasVipBigCard && bought) surplus = std::max(limit - *bought, 1);
    const auto type = kind_ == Kind::Mall ? ItemPanel::ShopType::Mall : ItemPanel::ShopType::BoundMoney;
    dialog->itemPanel->UpdateInfo(type, itemId, prize, surplus);
}

void MallTabPanel::UpdateRenderStatus() {
    // The panel is filled again only while it is visible with a good chosen; the cells are updated
    // in either case.
    const Ref<ShopDialog> dialog = shopDialog_.lock();
    if (dialog && dialog->fields->itemInfoPanel->activeSelf() && currentItemId > 0)
        updateItemPanel(currentItemId, currentItemPrize, currentId);
    for (const Ref<ShoppingMallRender>& render : renderList_) render->UpdateHasCardStatus();
}

Ref<Row> MallTabPanel::currentRow() const {
    // Mall rows are found by item type and currency, so the last argument, the exchange row's id,
    // is 0.
    return ShopUtils::GetItemInfoById(kind_ == Kind::Mall ? MALL_ROW : BOUND_ROW, currentItemId, 0);
}

void MallTabPanel::onClickBtn(const Ref<Node>& button) {
    if (fields_->btnRecharge && button == fields_->btnRecharge->node()) {
        DialogUtils::CloseDialog(GameFunID::SHOP_MALL);
        DialogUtils::OpenDialog(GameFunID::SHOP_RECHARGE, {}, true);
        return;
    }
    const Ref<Row> row = currentRow();
    const Ref<ShopDialog> dialog = shopDialog_.lock();
    if (!row || !dialog) return;
    const int count = dialog->itemPanel->BuyCount();
    // Only purchases with ingots ask first, until the box is ticked; bound ingots are spent at
    // once.
    if (kind_ == Kind::Mall && isNeedShowMsgBox) {
        // Widened before multiplying, since a total can pass the range of int: 50000 times 100000
        // is 5000000000.
        const int64_t total = int64_t{MyJson::GetInt(row, "origprice")} * count;
        const std::string name = MyJson::GetString(typeRowOf(currentItemId), "name");
        MessageBox5::instance()->ShowConsumeConfirm(formatText(ShopStrings::STRING_BUY_EMONEY_NOTICE, total, name),
                                                    {this, &MallTabPanel::onClickBuyItem},
                                                    {this, &MallTabPanel::onCheckBox}, false);
        return;
    }
    buy(row, count);
}

// The row and the amount are read again when the answer comes, so the purchase follows the panel
// as it stands at that moment. A refusal, a missing row or a closed dialog ends it without a
// request.
void MallTabPanel::onClickBuyItem(bool confirmed) {
    const Ref<Row> row = currentRow();
    const Ref<ShopDialog> dialog = shopDialog_.lock();
    if (confirmed && row && dialog) buy(row, dialog->itemPanel->BuyCount());
}

void MallTabPanel::onCheckBox(bool ticked) {
    isNeedShowMsgBox = !ticked;
}

// Checks the money first, then the daily limit, so a hero short of both hears of the money. The
// total is worked out anew from the row and does not come from the confirm box.
void MallTabPanel::buy(const Ref<Row>& row, int count) {
    const int64_t total = int64_t{MyJson::GetInt(row, "origprice")} * count;
    const bool isMall = kind_ == Kind::Mall;
    const uint32_t money = isMall ? GameMain::playerInfo->emoney() : GameMain::playerInfo->emoney2();
    if (money < total) return MessageLogic::ShowErrorMessage(ShopStrings::BUT_ITEM_NOTICE[isMall ? 1 : 0]);
    const int limit = MyJson::GetInt(row, "limit");
    const auto bought = boughtOf(MyJson::GetInt(row, "id"));
    // Stops when nothing is left, as with a limit of 5 and 5 bought, and offers the way to the
    // card instead. An unknown count does not stop the request.
    if (limit != 0 && !isHasVipBigCard && bought && limit - *bought < 1) {
        if (WebParam::isAppleReviewVersion) return;
        return MessageBox4::instance()->Show(ShopStrings::STRING_LIMIT_NUM, unowned([](bool confirmed) {
                                                 if (confirmed) DialogUtils::OpenDialog(GameFunID::WELFARE_HALL_CARD);
                                             }),
                                             ShopStrings::LIMIT_BOX_CONFIRM, ShopStrings::LIMIT_BOX_CANCEL);
    }
    ShopLogic::instance->QueryBuyItem(currentId, currentItemId, count);
}

void MallTabPanel::onDisposed() {
    // The list is emptied before the cells are disposed, so nothing that walks `renderList_` can
    // reach a cell whose fields are gone.
    for (const Ref<ShoppingMallRender>& render : std::exchange(renderList_, {})) render->Dispose();
    choice_.dispose();
    shopDialog_ = nullptr;
    fields_ = nullptr;
}

}  // namespace jade
