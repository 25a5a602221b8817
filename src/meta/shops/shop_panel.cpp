/*
 * Shows the bag's shop as a scrolling grid of two cells a row, with one tab for goods and one for
 * items to buy back. Choosing a tab empties the cells and asks ItemLogic for the list; when
 * GoodsLogic reports a change, OnGoods reads the list of the current tab and refills the cells.
 * Cells are made in pairs, reused for both tabs and never removed while the panel lives, so a cell
 * beyond the list holds an empty record. A tap passes from the cell to onClickItem, which buys
 * back or opens the buy box.
 */
#include "meta/shops/shop_panel.h"

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "items/bag/package_panel.h"
#include "items/logic/goods_logic.h"
#include "items/logic/item_logic.h"
#include "meta/shops/mall_buy_panel.h"
#include "social/messages/message_logic.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {

struct ShopPanelFields : Fields {
    FieldList<Toggle> tabs{this, {"tabShop", "tabBuyBack"}};
    Field<Button> btnBack{this, "btnBack"};
    Field<ScrollView> scrollView{this, "scrollView"};
    Field<Node> shopItemRender{this, "shopItemRender"};
};
JADE_FIELDS(ShopPanelFields, "ShopPanel");
JADE_FIELDS(ShopItemRender, "ShopPanel", "body/scrollView/shopItemRender");

namespace {

constexpr Vec2 CORNER{-6, -115};
constexpr int EXCLUSION_MASK = 9;
constexpr int BUY_BACK_TAB = 1;
constexpr size_t INIT_ROW_COUNT = 6, CELLS_A_ROW = 2;
constexpr float FIRST_X = 20, LAST_X = 452, FIRST_Y = -14, ROW_PADDING = 150;
constexpr auto LEVEL_TOO_LOW = SystemStrings::DLG_SHOP_NOTICE[0];

}  // namespace

void ShopItemRender::onBound() {
    PointerListener::of(node())->onClick.connect(this, &ShopItemRender::onClick);
    // The slot handles its own taps, so its handler leads to the same onClick as the rest of the
    // cell; otherwise a tap on the icon would not buy.
    slot->itemRender->clickHandler = {this, [this] {
                                          onClick();
                                          return false;
                                      }};
}

void ShopItemRender::setData(RenderData record) {
    // The row and the filled state are read before the record is moved into the slot below, after
    // which its pointers can no longer be relied on.
    const Ref<Row> row = record.info ? record.info->typeData() : record.data;
    const bool isFilled = record.id != RenderData::STATE_NONE_DATA;
    slot->itemRender->setData(std::move(record));
    slot->node()->setActive(isFilled);
    numBg->setActive(isFilled);
    txtName->setText(MyJson::GetString(row, "name"));
    txtPrice->setText(toText(MyJson::GetUInt(row, "price")));
}

void ShopItemRender::onClick() {
    // Empty cells stay active and can be tapped; without this test onClickItem would get a record
    // with neither item nor row.
    if (data().id == RenderData::STATE_NONE_DATA) return;
    // The cast to void gives both branches the same type, whatever the script returns.
    luaClickHandler ? void(luaClickHandler->call(data())) : clickHandler(data());
}

void ShopPanel::init() {
    flag1 = EXCLUSION_MASK;
    disposesOnClose = true;
}

std::string ShopPanel::getUIResource() {
    return DBUtils::HasUIRes("ShopPanel_res") ? "ShopPanel_res" : "ShopPanel";
}

void ShopPanel::onUIReady() {
    fields_ = bindFields<ShopPanelFields>(displayObject);
    tabbar_ = make<Tabbar>(fields_->tabs, 0);
    tabbar_->selectHandler = {this, &ShopPanel::onSelectTabbar};
    // Six rows of two make 12 empty cells, so the grid is filled before the first list arrives.
    for (size_t row = 0; row < INIT_ROW_COUNT; ++row) AddTwoRender();
    fields_->btnBack->onClick.connect(this, [] {
        if (const auto bag = UIMgr::GetOpenedUI<PackagePanel>(GameFunID::PACAKGE_PANEL)) bag->onCloseShop();
    });
    // The listener is connected before the first request goes out, so no answer can come unheard.
    GoodsLogic::instance->changed.connect(this, &ShopPanel::OnGoods);
    ItemLogic::instance->QueryShopItems();
}

void ShopPanel::onOpened() {
    setPosition(CORNER.x, CORNER.y);
}

/// The buy box of a good goes with the shop: left open on the dialogs' layer, it would stay behind the bag when the
/// bag comes back above it (after another dialog, a reconnect's among them), and keep every good's tap from opening it.
void ShopPanel::onClosed() {
    if (const Ref<MallBuyPanel> buying = UIMgr::GetOpenedUI<MallBuyPanel>(GameFunID::MALL_BUY)) buying->Close();
}

void ShopPanel::OpenBuyBackPanel() {
    // Selecting the tab that is already on reports no change, so in that case the handler is
    // called directly to ask for the list again.
    showsBuyBack() ? onSelectTabbar() : tabbar_->SetSelectedIndex(BUY_BACK_TAB);
}

bool ShopPanel::showsBuyBack() const {
    return tabbar_->selectedIndex == BUY_BACK_TAB;
}

void ShopPanel::onSelectTabbar() {
    // The old records go at once, or they could still be seen and tapped under the new tab until
    // the answer comes.
    showRecords({});
    fields_->scrollView->ResetPosition();
    showsBuyBack() ? ItemLogic::instance->QueryMyShopItems() : ItemLogic::instance->QueryShopItems();
}

void ShopPanel::OnGoods() {
    std::vector<RenderData> records;
    // The tab is read when the change arrives, not when the list was asked for. A late answer for
    // the other tab therefore redraws this tab's own list.
    if (showsBuyBack()) {
        for (const Ref<ItemInfo>& item : ItemLogic::instance->itemShopOwn) {
            // A sold item travels in `info` and a good's row in `data`; onClickItem tells the two
            // apart by whether `info` is set.
            records.push_back({.id = item->itemTypeId(), .info = item, .isOnlyTips = true});
        }
    } else {
        for (const Ref<Row>& good : ItemLogic::instance->itemShop) {
            if (good) records.push_back({.id = MyJson::GetInt(good, "id"), .data = good, .isOnlyTips = true});
        }
    }
    showRecords(records);
}

void ShopPanel::showRecords(const std::vector<RenderData>& records) {
    while (renders_.size() < records.size()) AddTwoRender();
    // Cells past the records are emptied, not hidden. With 13 records the grid grows to 14 cells,
    // and the last one stays blank.
    for (size_t i = 0; i < renders_.size(); ++i) renders_[i]->setData(i < records.size() ? records[i] : RenderData());
}

void ShopPanel::AddTwoRender() {
    // The size is taken before the pair is added, and the whole-number division gives the row:
    // with 12 cells the next row is 6, so y is -14 - 150 * 6 = -914.
    const float y = FIRST_Y - ROW_PADDING * static_cast<float>(renders_.size() / CELLS_A_ROW);
    for (const float x : {FIRST_X, LAST_X}) {
        const Ref<Node> cell = fields_->shopItemRender->clone(fields_->scrollView->node());
        cell->setActive(true);
        cell->setLocalPosition({x, y, 0});
        const Ref<ShopItemRender> render = renders_.emplace_back(bindFields<ShopItemRender>(cell));
        render->clickHandler = {this, &ShopPanel::onClickItem};
        render->setData({});
    }
}

void ShopPanel::onClickItem(const RenderData& record) {
    // An item bought back goes for its full amount at once, with no level check and no buy box.
    if (const Ref<ItemInfo>& sold = record.info) {
        return ItemLogic::instance->BuyItemOwn(sold->id, sold->amount, sold->price());
    }
    // A hero exactly at the required level may buy; one below it gets the message, and the box
    // stays closed.
    if (GameMain::playerInfo->level() < MyJson::GetInt(record.data, "reqlevel")) {
        return MessageLogic::ShowErrorMessage(LEVEL_TOO_LOW);
    }
    MallBuyPanel::ShowMallBuyDialog(record, 1);
}

}  // namespace jade
