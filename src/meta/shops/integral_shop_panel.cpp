/*
 * Runs the shop tab that sells goods for divination score. When the UI is ready, initRender clones
 * one hidden template into a two-column list, one IntegralShopRender per row. A click on a cell
 * reaches updateItemPanel, which remembers the good and hands it to the item panel of the
 * surrounding ShopDialog; onClickBtn later reads the amount back from there and sends the
 * purchase. The dialog is held as a handle, so each use locks it and gives up if it is gone.
 */
#include "meta/shops/integral_shop_panel.h"

#include "assets/data/my_json.h"
#include "combat/ui/skill_item_guide_tips.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "items/panels/item_panel.h"
#include "items/slot/item_render.h"
#include "meta/divination/divination_logic.h"
#include "meta/shops/consumer_guide_utils.h"
#include "meta/shops/shop_cell.h"
#include "meta/shops/shop_dialog.h"
#include "meta/shops/shop_strings.h"
#include "meta/shops/shop_utils.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

JADE_FIELDS(IntegralShopPanelFields, "IntegralShopPanel");

namespace {

constexpr Vec2 PLACE{11, -8};
constexpr Vec3 GUIDE_PLACE{-270, 280, 0};
/// Where the score's source leads: a screen that this game does not have.
constexpr int SCORE_SOURCE = 5830000;
constexpr auto SCORE_SPRITE = "zb-icon2";

// Without the divination logic the score counts as 0, so a good with a price above 0 cannot be
// bought.
int64_t shopScore() {
    return DivinationLogic::instance ? DivinationLogic::instance->ShopScore() : 0;
}

}  // namespace

IntegralShopRender::IntegralShopRender(const Ref<Node>& cell, Ref<Row> row)
    : renderFields_(bindFields<RenderFields>(cell)), itemData_(std::move(row)) {
    // "95001372*5" sells five fragments.
    const std::string item = MyJson::GetString(itemData_, "item");
    const size_t star = item.find('*');
    // With no star, the cut at npos keeps the whole text, so a bare item number is read as well.
    // An unreadable one gives 0, which the panel treats as no choice.
    itemId = tryParseNumber<int>(std::string_view(item).substr(0, star)).value_or(0);
    // Without a star the amount keeps its initial 1.
    if (star != std::string::npos) amount = tryParseNumber<int>(std::string_view(item).substr(star + 1)).value_or(1);
    prize = MyJson::GetInt(itemData_, "needpoint");
    id = MyJson::GetInt(itemData_, "id");
    PointerListener::of(cell)->onClick.connect(this, &IntegralShopRender::onClickRender);
    // The slot takes clicks on its own area, so it reports to the same method as the cell.
    itemRender_ = requestCellSlot(this, renderFields_->itemRender, &IntegralShopRender::onClickRender);
    const RenderData data = goodsData(itemId, amount);
    itemRender_->setData(data);
    const RenderFields& f = *renderFields_;
    f.txtItemName->setText(coloredItemName(data.data));
    // One price, in score, on the second line of the shared cell.
    f.labelPrize->node()->setActive(false);
    f.imgYb1->node()->setActive(false);
    f.txtPrize->node()->setActive(false);
    f.labelVipPrize->setText(ShopStrings::STRING_PRIZE[0]);
    f.imgYb2->setSpriteName(SCORE_SPRITE);
    f.imgYb2->node()->setActive(true);
    f.txtVipPrize->setText(toText(prize));
}

void IntegralShopRender::onClickRender() {
    onItemSelectHandler(itemId, prize, id);
}

void IntegralShopRender::Dispose() {
    // Taking the pointer out of the member first keeps a repeated Dispose from releasing the slot
    // twice.
    if (itemRender_) ItemRender::Release(std::exchange(itemRender_, nullptr));
    itemData_ = nullptr;
    onItemSelectHandler = {};
    renderFields_ = nullptr;
}

void IntegralShopPanel::init() {
    funID = GameFunID::SHOP_INTEGRAL;
    disposesOnClose = true;
}

void IntegralShopPanel::onUIReady() {
    fields->btnBuy->onClick.connect(this, &IntegralShopPanel::onClickBtn);
    PointerListener::of(fields->txtOutPut->node())->onClick.connect(this, &IntegralShopPanel::onClickOutPut);
    fields->txtOutPut->setText(std::string(ShopStrings::STRING_OUT_PUT_LABEL) + ShopStrings::STRING_OUT_PUT[6]);
    // This node is the template for the cells. It stays hidden itself, and initRender switches
    // each clone on after placing it.
    fields->render->setActive(false);
    initRender();
}

// Lays the goods out in pairs, left then right, going down. The template must already be bound, so
// this runs from onUIReady.
void IntegralShopPanel::initRender() {
    const Ref<Node> scroll = fields->scrollView->node();
    const RowList& rows = ShopUtils::GetIntegralData();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Ref<Node> cell = fields->render->clone(scroll);
        AddUISprites(cell);
        cell->setLocalScale({1, 1, 1});
        const float x = i % 2 == 0 ? RENDER_COL1_X : RENDER_COL2_X;
        // The integer division gives the line: goods 0 and 1 sit at y -18, and good 3 at x 545, y
        // -18 - 220 = -238.
        cell->setLocalPosition({x, RENDER_ROW_Y + RENDER_ROW_SPACE * static_cast<float>(i / 2), 0});
        cell->setActive(true);
        const Ref<IntegralShopRender> render = renderList_.emplace_back(make<IntegralShopRender>(cell, rows[i]));
        render->onItemSelectHandler = {this, &IntegralShopPanel::updateItemPanel};
    }
    // Runs after the loop, when all the cells are under the scroll node.
    choice_.regroup(scroll);
}

// The dialog handle is taken first because updateItemPanel needs it. Clearing the choice comes
// last, so the tab opens with nothing selected and with the icon and the buy button hidden.
void IntegralShopPanel::onOpened() {
    shopDialog_ = ShopDialog::opened();
    UpdateIntegralData();
    fields->imgIcon->setActive(false);
    fields->btnBuy->node()->setActive(false);
    clearSelectStatus();
}

void IntegralShopPanel::delaySetPosition() {
    setPosition(PLACE.x, PLACE.y);
}

void IntegralShopPanel::UpdateIntegralData() {
    // An item number of 0 means that nothing is chosen. Otherwise the same good is sent to the
    // item panel again, so that it works with the new score.
    if (currentItemId > 0) updateItemPanel(currentItemId, currentItemPrize, currentId);
    fields->txtNumber->setText(toText(shopScore()));
}

void IntegralShopPanel::updateItemPanel(int itemId, int prize, int id) {
    const Ref<ShopDialog> dialog = shopDialog_.lock();
    // Leaving here keeps the earlier choice, so the remembered good and the one in the item panel
    // do not drift apart.
    if (!dialog) return;
    dialog->SetItemPanelShow(false, {fields->imgIcon, fields->btnBuy->node()});
    currentItemId = itemId;
    currentId = id;
    currentItemPrize = prize;
    dialog->itemPanel->UpdateInfo(ItemPanel::ShopType::Score, itemId, prize, 1);
}

void IntegralShopPanel::updateBtnStatus(int price) {
    // A score equal to the price is enough.
    fields->btnBuy->setInteractable(shopScore() >= price);
}

// Needs an open dialog, a chosen good and the divination logic; without one of them the click does
// nothing.
void IntegralShopPanel::onClickBtn() {
    const Ref<ShopDialog> dialog = shopDialog_.lock();
    if (!dialog || currentItemId <= 0 || !DivinationLogic::instance) return;
    const int count = dialog->itemPanel->BuyCount();
    // The product is taken in 64 bits: 999 units at 3000000 make 2997000000, more than an int
    // holds.
    if (shopScore() >= int64_t{count} * currentItemPrize) {
        // The request carries no amount, so one is sent per unit: a count of 3 sends three.
        for (int i = 0; i < count; ++i)
            DivinationLogic::instance->QueryDivinationShop(DivinationLogic::SHOP_BUY, currentId, currentItemId);
        return;
    }
    // The guide is shown if there is data on where the score comes from; without it the player
    // gets a message alone.
    if (!ConsumerGuideUtils::GetItemResourceData(SCORE_ITEM))
        return MessageLogic::ShowErrorMessage(SystemStrings::ITEM_RESOURCE_NOT_OPEN);
    MessageLogic::ShowErrorMessage(ShopStrings::STR_NOT_ENOUGH_INTEGRAL);
    SkillItemGuideTips::Show(SCORE_ITEM, GUIDE_PLACE);
}

void IntegralShopPanel::onClickOutPut() {
    DialogUtils::OpenDialog(SCORE_SOURCE);
}

void IntegralShopPanel::clearSelectStatus() {
    // All three are cleared together, as they describe one good; the 0 in currentItemId is what
    // the other methods test.
    currentItemId = currentId = currentItemPrize = 0;
    choice_.clear();
}

void IntegralShopPanel::onDisposed() {
    // The list is moved out first, so renderList_ is already empty while the cells are disposed
    // one by one.
    for (const Ref<IntegralShopRender>& render : std::exchange(renderList_, {})) render->Dispose();
    choice_.dispose();
    shopDialog_ = nullptr;
}

}  // namespace jade
