/*
 * Shows the black market's goods in two columns and buys the chosen one. Cells are cloned from a
 * template when the UI is ready, and each keeps its place in the list, from which it reads its
 * good again on every redraw. A click on a cell goes to updateItemPanel, which remembers the place
 * and fills the shop dialog's item panel; the buy button then hands that good to BlackMarketLogic.
 * When a new list arrives, the logic calls UpdateStatus to redraw cells, item panel and button.
 */
#include "meta/shops/black_market_panel.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "items/panels/item_panel.h"
#include "items/slot/item_render.h"
#include "meta/shops/black_market_logic.h"
#include "meta/shops/shop_cell.h"
#include "meta/shops/shop_dialog.h"
#include "meta/shops/shop_strings.h"
#include "social/messages/message_logic.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {

JADE_FIELDS(BlackMarketPanelFields, "BlackMarketPanel");

namespace {

constexpr Vec2 PLACE{11, -8};
constexpr int TICK_MS = 1000;
constexpr int SOLD_OUT = 0, PAID_IN_BOUND_INGOTS = 1;
constexpr int LEAST_DISCOUNT = 4, NO_DISCOUNT = 10;
/// The VIP slots, from 0.
constexpr int VIP_CELL_1 = BlackMarketLogic::VIP_SLOT_1 - 1, VIP_CELL_2 = BlackMarketLogic::VIP_SLOT_2 - 1;
constexpr auto INGOT_SPRITE = "ingot", BOUND_INGOT_SPRITE = "gem";

// The static empty list gives the reference something to point to while there is no logic.
const RowList& goods() {
    static const RowList none;
    return BlackMarketLogic::instance ? BlackMarketLogic::instance->BlackMarketInfo() : none;
}

// An index outside the list gives null, which covers a new list shorter than the old one. The
// returned Ref keeps the row alive even if the list is replaced.
Ref<Row> goodAt(int index) {
    const RowList& list = goods();
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
}

int vipLevel() {
    return static_cast<int>(GameMain::playerInfo->vipLevel());
}

}  // namespace

BlackMarketRender::BlackMarketRender(BlackMarketPanel& panel, const Ref<Node>& cell, int at)
    : index(at), cell_(cell), renderFields_(bindFields<RenderFields>(cell)) {
    (void)panel;
    // The cell and the item slot inside it share one handler, so a click on either selects the
    // good.
    PointerListener::of(cell)->onClick.connect(this, &BlackMarketRender::onClickItemRender);
    itemRender_ = requestCellSlot(this, renderFields_->itemRender, &BlackMarketRender::onClickItemRender);
    // One price: the second row of the shared cell stays empty.
    renderFields_->labelVipPrize->node()->setActive(false);
    renderFields_->imgYb2->node()->setActive(false);
    renderFields_->txtVipPrize->node()->setActive(false);
    // The first drawing comes last because it writes into the slot and the fields set up above.
    UpdateRenderInfo(at);
}

void BlackMarketRender::UpdateRenderInfo(int at) {
    index = at;
    itemData_ = goodAt(at);
    // A cell whose place has no good in the current list is hidden, and comes back when a later
    // list fills the place. While hidden it keeps the values of its last good.
    cell_->setActive(itemData_ != nullptr);
    if (!itemData_) return;
    initItemData();
    initItemStatus(at);
}

void BlackMarketRender::initItemData() {
    itemId = MyJson::GetInt(itemData_, "id");
    prize = MyJson::GetInt(itemData_, "price");
    type = MyJson::GetInt(itemData_, "type");
    status = MyJson::GetInt(itemData_, "status");
    count = MyJson::GetInt(itemData_, "count");
    discount = MyJson::GetInt(itemData_, "discount");
}

void BlackMarketRender::initItemStatus(int at) {
    const RenderFields& f = *renderFields_;
    const bool onSale = status != SOLD_OUT;
    f.imgYb1->setSpriteName(type == PAID_IN_BOUND_INGOTS ? BOUND_INGOT_SPRITE : INGOT_SPRITE);
    f.imgYb1->node()->setActive(onSale);
    f.labelPrize->node()->setActive(onSale);
    f.txtPrize->node()->setActive(onSale);
    f.blackMarketSellOut->setActive(!onSale);

    // The floor concerns the badge, not the price: discount 2 shows badge 4, 8 shows 8, and 10 or
    // more shows none.
    const int shownDiscount = std::max(discount, LEAST_DISCOUNT);
    // Places 6 and 7 are the server's goods 7 and 8. Once sold out they drop the VIP line and show
    // just the sold-out mark.
    const bool vipCell = (at == VIP_CELL_1 || at == VIP_CELL_2) && onSale;
    f.vipLevelObj->setActive(vipCell);
    if (vipCell) {
        const int needed = at == VIP_CELL_1 ? BlackMarketLogic::VIP_SLOT_1_LEVEL : BlackMarketLogic::VIP_SLOT_2_LEVEL;
        // At VIP level 2 the first VIP cell counts as unlocked (2 >= 1) and the second does not (2
        // < 3); the text differs, the cell is drawn either way.
        const bool unlocked = vipLevel() >= needed;
        f.txtVipUnLockLevel->setText(formatText(ShopStrings::SHOP_STRS[unlocked ? 1 : 0], needed));
    }
    const bool discounted = shownDiscount < NO_DISCOUNT;
    if (discounted) f.imgLabelHotSale->setSpriteName(formatText(ShopStrings::DISCOUNT_BADGE, shownDiscount));
    f.imgLabelHotSale->node()->setActive(discounted);
    f.imgLabelBg->node()->setActive(discounted);

    const RenderData data = goodsData(itemId, count);
    itemRender_->setData(data);
    f.txtItemName->setText(coloredItemName(data.data));
    f.txtPrize->setText(toText(prize));
    f.labelPrize->setText(ShopStrings::STRING_PRIZE[0]);
}

void BlackMarketRender::onClickItemRender() {
    onItemSelectHandler(index);
}

void BlackMarketRender::Dispose() {
    // The exchange empties the member before the slot is released, so a second Dispose does not
    // release it again.
    if (itemRender_) ItemRender::Release(std::exchange(itemRender_, nullptr));
    itemData_ = nullptr;
    onItemSelectHandler = {};
    // From here on the render must not be redrawn: UpdateRenderInfo uses the cell and the fields
    // without checking them.
    renderFields_ = nullptr;
    cell_ = nullptr;
}

void BlackMarketPanel::init() {
    funID = GameFunID::SHOP_BLACKMARKET;
    disposesOnClose = true;
}

void BlackMarketPanel::onUIReady() {
    fields->btnBuy->onClick.connect(this, &BlackMarketPanel::onClickBtn);
    // This node is the template for the cells. It stays hidden, so initRender has to activate
    // every clone itself.
    fields->render->setActive(false);
    initRender();
}

void BlackMarketPanel::initRender() {
    // The cells are made once: later lists redraw them.
    const Ref<Node> scroll = fields->scrollView->node();
    for (size_t i = 0; i < goods().size(); ++i) {
        const Ref<Node> cell = fields->render->clone(scroll);
        AddUISprites(cell);
        cell->setLocalScale({1, 1, 1});
        cell->setActive(true);
        const float x = i % 2 == 0 ? RENDER_COL1_X : RENDER_COL2_X;
        // Cells fill row by row: index 5 goes to the second column (5 % 2 = 1), two row spacings
        // below or above the first row (5 / 2 = 2), depending on the sign of the spacing.
        cell->setLocalPosition({x, RENDER_ROW_Y + RENDER_ROW_SPACE * static_cast<float>(i / 2), 0});
        const Ref<BlackMarketRender> render =
            renderList_.emplace_back(make<BlackMarketRender>(*this, cell, static_cast<int>(i)));
        render->onItemSelectHandler = {this, &BlackMarketPanel::updateItemPanel};
    }
    // Regrouping waits until all cells hang under the scroll node.
    choice_.regroup(scroll);
}

void BlackMarketPanel::onOpened() {
    shopDialog_ = ShopDialog::opened();
    every(TICK_MS, &BlackMarketPanel::UpdateTime);
    // The first call is made by hand so that the countdown is right before the first second is
    // over.
    UpdateTime();
    // No good is chosen yet, so the currency icons and the buy button have nothing to refer to.
    setIconHide();
}

void BlackMarketPanel::delaySetPosition() {
    setPosition(PLACE.x, PLACE.y);
}

void BlackMarketPanel::setIconHide() {
    fields->imgYb->setActive(false);
    fields->imgBy->setActive(false);
    fields->btnBuy->node()->setActive(false);
}

void BlackMarketPanel::UpdateTime() {
    // The panel does no counting of its own: it shows the value that the logic's timer renews.
    const double left = BlackMarketLogic::instance ? BlackMarketLogic::instance->NextTimeNum() : 0;
    fields->txtUpdateTime->setText(TimeUtils::TimeMSToString(static_cast<int64_t>(left)));
}

Ref<Row> BlackMarketPanel::selected() const {
    return goodAt(selectIndex);
}

void BlackMarketPanel::updateItemPanel(int index) {
    const Ref<ShopDialog> dialog = shopDialog_.lock();
    const Ref<Row> good = goodAt(index);
    // Without a dialog or a good the earlier choice is left as it was.
    if (!dialog || !good) return;
    dialog->SetItemPanelShow(false, {fields->imgYb, fields->imgBy, fields->btnBuy->node()});
    // The flag tells a real choice from the mere value of selectIndex; UpdateStatus and onClickBtn
    // both depend on it.
    chosen_ = true;
    selectIndex = index;
    updateYbImg(MyJson::GetInt(good, "type"));
    updateBtnStatus(MyJson::GetInt(good, "status"));
    dialog->itemPanel->UpdateInfo(ItemPanel::ShopType::BlackMarket, MyJson::GetInt(good, "id"),
                                  MyJson::GetInt(good, "price"), 1);
}

void BlackMarketPanel::updateYbImg(int type) {
    fields->imgYb->setActive(type != PAID_IN_BOUND_INGOTS);
    fields->imgBy->setActive(type == PAID_IN_BOUND_INGOTS);
}

void BlackMarketPanel::updateBtnStatus(int status) {
    fields->btnBuy->setInteractable(status != SOLD_OUT);
}

void BlackMarketPanel::UpdateStatus() {
    for (const Ref<BlackMarketRender>& render : renderList_) render->UpdateRenderInfo(render->index);
    // A refresh puts other goods in the places: the goods panel tells the one now at the chosen place, whose price
    // the buy button pays.
    if (chosen_) updateItemPanel(selectIndex);
    // Needed even after updateItemPanel, which returns early when the chosen place is now empty;
    // this call then disables the button.
    UpdateBuyItemPanel();
}

void BlackMarketPanel::UpdateBuyItemPanel() {
    const Ref<Row> good = selected();
    // Without a good there, nothing can be bought.
    updateBtnStatus(good ? MyJson::GetInt(good, "status") : SOLD_OUT);
}

void BlackMarketPanel::onClickBtn() {
    const Ref<Row> good = selected();
    if (!chosen_ || !good || !BlackMarketLogic::instance) return;
    const int level = vipLevel();
    // The cell can be selected at any VIP level; the level is checked here, before the order
    // reaches BuyItem.
    if (selectIndex == VIP_CELL_1 && level < BlackMarketLogic::VIP_SLOT_1_LEVEL)
        return MessageLogic::ShowErrorMessage(ShopStrings::SHOP_STRS[2]);
    if (selectIndex == VIP_CELL_2 && level < BlackMarketLogic::VIP_SLOT_2_LEVEL)
        return MessageLogic::ShowErrorMessage(ShopStrings::SHOP_STRS[3]);
    // Places count from 0 here and from 1 in the order, so place 6 is sent as 7. The button goes
    // along so that BuyItem can disable it until the next list.
    BlackMarketLogic::instance->BuyItem(selectIndex + 1, MyJson::GetInt(good, "id"), MyJson::GetInt(good, "price"),
                                        MyJson::GetInt(good, "type"), fields->btnBuy);
}

void BlackMarketPanel::clearSelectStatus() {
    // selectIndex keeps its old value; clearing the flag is enough to stop a purchase or a redraw
    // of the item panel.
    chosen_ = false;
    choice_.clear();
}

void BlackMarketPanel::onDisposed() {
    // The list is emptied before its renders are disposed, so the panel holds no disposed render
    // that UpdateStatus could redraw.
    for (const Ref<BlackMarketRender>& render : std::exchange(renderList_, {})) render->Dispose();
    choice_.dispose();
    shopDialog_ = nullptr;
}

}  // namespace jade
