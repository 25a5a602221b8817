/*
 * Runs the exchange shops' single panel: it lists a tab's goods, shows the chosen one and sends
 * the exchange requests. onOpened takes the tab from the opening data and initRender builds the
 * cells; a click on a cell leads to updateItemPanel, which fills the current fields that the buy
 * button later relies on. OnClickBtn then checks the bag and the good's requirement before
 * QueryExchangeItem sends anything. UpdateExchangeNums brings the cells and the open details up to
 * date with the exchange counts. Rows, nodes and renders share one index, which selectedIndex_
 * uses as well.
 */
#include "meta/shops/exchange_panel.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "items/panels/item_panel.h"
#include "items/slot/item_render.h"
#include "items/tips/equip_tips.h"
#include "meta/shops/detail/exchange_helpers.h"
#include "meta/shops/shop_cell.h"
#include "meta/shops/shop_dialog.h"
#include "meta/shops/shop_logic.h"
#include "meta/shops/shop_strings.h"
#include "meta/shops/shop_utils.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_records.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace exchange_detail;

JADE_FIELDS(ExchangePanelFields, "ExchangePanel");

namespace {

using namespace ExchangeConst;

constexpr Vec2 PLACE{11, -8};

const char* headIconOf(int tab) {
    // Tabs count from 1 and the names from 0, so tab 5 reads entry 4. The guard keeps tab 0, the
    // state before the first tab, from reading entry -1.
    return isTab(tab) ? ShopStrings::STRING_PANELIMG_NAME[tab - 1] : "";
}
const char* outputOf(int tab) {
    return isTab(tab) ? ShopStrings::STRING_OUT_PUT[tab - 1] : "";
}

/// Guild contribution and the bosses' fragments are earned here; medals, honour, war merit and conquest points come
/// from no activity of this game, so their shops name no source rather than one the player cannot find.
bool hasSource(int tab) {
    return tab == TAB_XIANMENG || tab == TAB_EQUIP;
}

float discountOf(int tab) {
    // 1 is the full price: fragments get no VIP discount, and neither does a panel without the
    // shop logic.
    if (tab == TAB_EQUIP || !ShopLogic::instance) return 1.0f;
    return ShopLogic::instance->CheckHasVipCardAndDiscount(sortOf(tab));
}

uint32_t score(int sort) {
    return ShopLogic::instance ? ShopLogic::instance->GetScoreBySort(sort) : 0;
}

}  // namespace

RowList ExchangePanel::rowsOf(int tab) {
    return ShopUtils::GetExchangeData(tab == TAB_EQUIP ? SORT_EQUIP : sortOf(tab));
}

void ExchangePanel::init() {
    funID = GameFunID::SHOP_XIANMENG;
    disposesOnClose = true;
}

void ExchangePanel::onUIReady() {
    fields->btnContrast->onClick.connect(this, &ExchangePanel::onClickContrast);
    fields->btnBuy->onClick.connect(this, &ExchangePanel::OnClickBtn);
    PointerListener::of(fields->txtOutPut->node())->onClick.connect(this, &ExchangePanel::onClickOutPut);
    // The template stays hidden; initRender clones it and switches each clone on.
    fields->render->setActive(false);
}

void ExchangePanel::onOpened() {
    // Without a tab in the data nothing is built or listened to, and currentIndex keeps its value.
    if (!data.isList() || data.asList().empty()) return;
    shopDialog_ = ShopDialog::opened();
    initRender(static_cast<int>(data.at(0).asInteger()));
    // The guild's goods ask a guild level: the hero may join, leave or be expelled while they stand.
    if (XianmengLogic::instance)
        XianmengLogic::instance->ownGuildChanged.connect(whileOpen([this] {
            if (currentIndex != TAB_XIANMENG) return;
            for (const Ref<ExchangeRender>& render : exchangeRenderList_) render->UpdateRenderData(currentIndex);
        }));
    // Others ask the hero's level, which he may reach fighting on behind the shop.
    listenWhileOpen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, [this] {
        for (const Ref<ExchangeRender>& render : exchangeRenderList_) render->UpdateRenderData(currentIndex);
    });
}

void ExchangePanel::delaySetPosition() {
    setPosition(PLACE.x, PLACE.y);
}

void ExchangePanel::initRender(int tab) {
    setIconHide();
    rows_ = rowsOf(tab);
    const float discount = discountOf(tab);
    const Ref<Node> scroll = fields->scrollView->node();
    fields->scrollView->ResetPosition();
    // Set before initPlayerData, because UpdatePlayerResource picks the labels by currentIndex and
    // not by an argument.
    currentIndex = tab;
    // An index kept from the former tab would point UpdateExchangeNums at an unrelated good.
    selectedIndex_ = -1;
    const int count = static_cast<int>(rows_.size());
    for (const Ref<Node>& cell : itemRenderList_) cell->setActive(true);
    // Cells are reused between tabs and created just for the shortfall: going from 5 goods to 8
    // clones three more, and going back to 5 hides the last three. Both lists grow together, which
    // keeps their indices equal.
    for (int i = static_cast<int>(itemRenderList_.size()); i < count; ++i) {
        const Ref<Node> cell = fields->render->clone(scroll);
        AddUISprites(cell);
        cell->setLocalScale({1, 1, 1});
        cell->setActive(true);
        itemRenderList_.push_back(cell);
        // The full price is a starting value; the loop below sets the tab's discount before the
        // cell is drawn, for new and reused cells alike.
        const Ref<ExchangeRender> render = exchangeRenderList_.emplace_back(make<ExchangeRender>(*this, cell, i, 1.0f));
        render->onItemSelectHandler = {this, &ExchangePanel::updateItemPanel};
    }
    for (int i = count; i < static_cast<int>(itemRenderList_.size()); ++i) itemRenderList_[i]->setActive(false);
    for (size_t i = 0; i < itemRenderList_.size(); ++i) {
        const float x = i % 2 == 0 ? RENDER_COL1_X : RENDER_COL2_X;
        // Two cells share a row through the integer division: cell 3 is in the second column, at x
        // 545 and y -18 - 220 = -238.
        itemRenderList_[i]->setLocalPosition({x, RENDER_ROW_Y + RENDER_ROW_SPACE * static_cast<float>(i / 2), 0});
    }
    for (int i = 0; i < count; ++i) {
        exchangeRenderList_[i]->setDiscount(discount);
        exchangeRenderList_[i]->UpdateRenderData(tab);
    }
    choice_.regroup(scroll);
    initPlayerData(tab);
    updateTxtOutPut(tab);
}

void ExchangePanel::setIconHide() {
    // With no good chosen there is nothing to buy or compare, so these stay hidden until
    // updateItemPanel brings them back.
    fields->imgRightIcon->node()->setActive(false);
    fields->labelNotice->node()->setActive(false);
    fields->btnBuy->node()->setActive(false);
    fields->btnContrast->node()->setActive(false);
}

void ExchangePanel::initPlayerData(int tab) {
    fields->imgIcon->setSpriteName(headIconOf(tab));
    fields->imgIcon->makePixelPerfect();
    for (const Ref<Node>& head : fields->chipHeads) head->setActive(tab == TAB_EQUIP);
    // On the fragment tab this icon depends on the chosen good's sort, so updateItemPanel sets it
    // instead.
    if (tab != TAB_EQUIP) {
        fields->imgRightIcon->setSpriteName(headIconOf(tab));
        fields->imgRightIcon->makePixelPerfect();
    }
    UpdatePlayerResource();
}

void ExchangePanel::UpdatePlayerResource() {
    switch (currentIndex) {
        case 0: return;
        case TAB_BATTLE:
        case TAB_CONQUEST:
            // The scripts know how war merit and conquest points are shown.
            luaUpdatePlayerResource_(currentIndex);
            return;
        case TAB_EQUIP:
            fields->txtMountNum->setText(toText(score(SORT_MOUNT)));
            fields->txtEquipNum->setText(toText(score(SORT_EQUIP)));
            // The label that shows the single score of other tabs serves for jewelry fragments
            // here.
            fields->txtExchangeNum->setText(toText(score(SORT_JEWELRY)));
            return;
        default: fields->txtExchangeNum->setText(toText(score(sortOf(currentIndex))));
    }
}

void ExchangePanel::updateTxtOutPut(int tab) {
    fields->txtOutPut->node()->setActive(hasSource(tab));
    fields->txtOutPut->setText(std::string(ShopStrings::STRING_OUT_PUT_LABEL) + outputOf(tab));
}

// Runs both on a click on a cell and from UpdateExchangeNums after the counts change, so it works
// out price, count and button afresh each time. `id` names the exchange row, `itemId` the item
// type, and `surplus` how many exchanges are left.
void ExchangePanel::updateItemPanel(int id, int itemId, int tab, int surplus) {
    const Ref<ShopDialog> dialog = shopDialog_.lock();
    if (!dialog) return;
    dialog->SetItemPanelShow(false,
                             {fields->imgRightIcon->node(), fields->labelNotice->node(), fields->btnBuy->node()});
    const Ref<Row> row = ShopUtils::GetItemInfoById(3, 0, id);
    const auto found = std::ranges::find_if(exchangeRenderList_, [id](const auto& render) { return render->id == id; });
    if (found != exchangeRenderList_.end()) selectedIndex_ = static_cast<int>(found - exchangeRenderList_.begin());
    if (tab == TAB_EQUIP) {
        // Only a piece of equipment can be compared with the one worn: for a material the button would do nothing.
        const Ref<ItemInfo> goods = ItemInfo::FromTypeID(itemId);
        fields->btnContrast->node()->setActive(goods && goods->IsUserEquip());
        fields->imgRightIcon->setSpriteName(chipIcon(MyJson::GetInt(row, "sort"), false));
        fields->imgRightIcon->makePixelPerfect();
    }
    currentItemId = itemId;
    // These fields are what OnClickBtn, meetsRequirement and QueryExchangeItem work from.
    // fragmentSort takes the row's sort on every tab, not just the fragment one.
    currentId = MyJson::GetInt(row, "id");
    fragmentSort = MyJson::GetInt(row, "sort");
    exchangeType = MyJson::GetInt(row, "type");
    exchangeLevel = MyJson::GetInt(row, "level");
    // The discounted price is rounded up: 0.8 of 123 is 98.4, reckoned as (8 * 123 + 9) / 10 = 99.
    currentPrize = discounted(discountOf(tab), MyJson::GetInt(row, "need_score"));
    int count = 1;
    if (surplus >= 1) {
        // The fragment tab sells for three kinds of fragment: each good counts what pays for it.
        const int sort = currentIndex == TAB_EQUIP ? fragmentSort : sortOf(currentIndex);
        // Wide enough for the whole unsigned score, which an int could turn negative.
        int64_t owned = score(sort);
        if (sort == SORT_BATTLE || sort == SORT_CONQUEST) {
            // War merit and conquest points are taken from the script when it is there; otherwise
            // the score read above stands.
            const LuaHook itemPanelInfo{"luaItemPanelUpdateInfo"};
            if (itemPanelInfo) owned = askScript(itemPanelInfo);
        }
        count = surplus;
        // Offers no more than the hero can pay for: at a price of 30 with 5 left and 100 owned,
        // 150 is too much, so the count becomes 3. The product is widened so that a large price
        // cannot overflow.
        if (int64_t{currentPrize} * surplus > owned) count = static_cast<int>(divide(owned, int64_t{currentPrize}));
    }
    dialog->itemPanel->UpdateInfo(ItemPanel::ShopType::Exchange, itemId, currentPrize, count);
    updateBtnStatus(tab, surplus);
}

void ExchangePanel::updateBtnStatus(int, int surplus) {
    fields->btnBuy->node()->setActive(true);
    // Just 0 disables the button; a negative surplus leaves it enabled, with the count of 1 that
    // updateItemPanel starts from.
    fields->btnBuy->setInteractable(surplus != 0);
    fields->labelNotice->node()->setActive(false);
}

void ExchangePanel::OnClickBtn() {
    // The bag comes before the requirement, so a hero who fails both hears about the bag alone.
    if (ItemLogic::instance && !ItemLogic::instance->CheckPackageCount(1, true, ItemLogic::TIPS_ALWAYS)) return;
    if (!meetsRequirement()) return;
    QueryExchangeItem();
}

int ExchangePanel::rank() {
    // 0 stands for "no answer yet", so the script is asked again until it gives a rank; after that
    // the stored one is used for as long as the panel lives.
    if (currentDan == 0) currentDan = askScript(crossRank);
    return currentDan;
}

bool ExchangePanel::meetsRequirement() {
    // Doubles as the index of the notice to show, with -1 for no refusal: 0 is the guild's, 1 the
    // arena rank's, 2 the hero level's.
    int refusal = -1;
    switch (exchangeType) {
        case TYPE_HONOR:
            if (exchangeLevel != 0 && rank() < exchangeLevel) refusal = 1;
            break;
        case TYPE_LEVEL:
            if (exchangeLevel != 0 && GameMain::playerInfo->level() < exchangeLevel) refusal = 2;
            break;
        case TYPE_XIANMENG: {
            const auto guild = guildLevel();
            // Unlike the other two, a guild good with level 0 still asks for something: the hero
            // must be in a guild.
            if (!guild || (exchangeLevel != 0 && *guild < exchangeLevel)) refusal = 0;
            break;
        }
        default: break;
    }
    if (refusal >= 0) MessageLogic::ShowErrorMessage(ShopStrings::STRING_LEVEL_NOTICE[refusal]);
    return refusal < 0;
}

void ExchangePanel::QueryExchangeItem() {
    const Ref<ShopDialog> dialog = shopDialog_.lock();
    if (!dialog || !ShopLogic::instance) return;
    const int count = dialog->itemPanel->BuyCount();
    const int64_t total = int64_t{currentPrize} * count;
    // The script judges the price of the whole order, not of one piece. When the hook is absent
    // this check is skipped.
    if (luaCheckEnoughToExchangeItem_ && !luaCheckEnoughToExchangeItem_.ask(true, fragmentSort, total)) return;
    // A request carries no count, so each piece needs its own: a count of 3 sends three.
    for (int i = 0; i < count; ++i) ShopLogic::instance->QueryExchangeItem(currentId, currentItemId);
}

void ExchangePanel::UpdateExchangeNums() {
    if (currentIndex == 0) return;
    // Bounded by both lists, since cells left hidden from a longer tab can outnumber the rows.
    for (size_t i = 0; i < rows_.size() && i < exchangeRenderList_.size(); ++i)
        exchangeRenderList_[i]->UpdateExchangeNums();
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(rows_.size()) || !ShopLogic::instance) return;
    const Ref<Row>& row = rows_[selectedIndex_];
    const auto& counts = ShopLogic::instance->GetNum();
    const auto found = counts.find(MyJson::GetInt(row, "id"));
    const Ref<ShopDialog> dialog = shopDialog_.lock();
    // Refreshes the details only while they are on screen; otherwise a change in the counts would
    // open them unasked.
    if (found == counts.end() || !dialog || !dialog->fields->itemInfoPanel->activeSelf()) return;
    // What is left is the row's allowance less the exchanges made: 5 allowed and 2 made pass on 3,
    // which also renews the offered count and the button.
    updateItemPanel(found->first, currentItemId, currentIndex, MyJson::GetInt(row, "num") - found->second);
}

void ExchangePanel::onClickContrast() {
    const Ref<ItemInfo> item = ItemInfo::FromTypeID(currentItemId);
    // Repeats the test that shows the button, so that a call with no comparable item chosen opens
    // no tips.
    if (!item || !item->IsUserEquip()) return;
    EquipTips::ShowEquipTips({.id = currentItemId, .info = item, .isOnlyTips = true});
}

void ExchangePanel::onClickOutPut(const Ref<Node>& clicked) {
    // The guild tab's source is the one with a dialog to open from here; a click on another tab's
    // label does nothing.
    if (clicked && currentIndex == TAB_XIANMENG) DialogUtils::OpenDialog(GameFunID::XIANMENG_BASE, {}, true);
}

void ExchangePanel::clearSelectStatus() {
    // With no index, UpdateExchangeNums still refreshes the cells but leaves the details alone.
    selectedIndex_ = -1;
    choice_.clear();
}

void ExchangePanel::onDisposed() {
    // The list is emptied before the first Dispose, so nothing called from there finds a
    // half-disposed render in it. Each render holds a plain pointer to this panel and must be
    // finished with before the panel goes.
    for (const Ref<ExchangeRender>& render : std::exchange(exchangeRenderList_, {})) render->Dispose();
    choice_.dispose();
    itemRenderList_.clear();
    rows_.clear();
    shopDialog_ = nullptr;
}

}  // namespace jade
