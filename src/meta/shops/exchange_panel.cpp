#include "meta/shops/exchange_panel.h"

#include <cmath>

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/game_main.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "items/panels/item_panel.h"
#include "items/slot/item_render.h"
#include "items/tips/equip_tips.h"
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
#include "world/hero/player_info.h"

namespace jade {

JADE_FIELDS(ExchangePanelFields, "ExchangePanel");

namespace {

using namespace ExchangeConst;

constexpr Vec2 PLACE{11, -8};
constexpr auto RED = "[c][ff3838]{0}";
constexpr auto DISCOUNT_MARK = "sc_8ze";

/// By tab from 1: the VIP level from which its cells carry the discount mark, 0 for none.
constexpr std::array MARK_VIP_LEVEL{0, 1, 0, 2, 3, 0, 4};

bool isTab(int tab) {
    return tab >= TAB_XIANMENG && tab <= TAB_CONQUEST;
}
const char* headIconOf(int tab) {
    return isTab(tab) ? ShopStrings::STRING_PANELIMG_NAME[tab - 1] : "";
}
const char* cellIconOf(int tab) {
    return isTab(tab) ? ShopStrings::STRING_RENDERIMG_NAME[tab - 1] : "";
}
const char* outputOf(int tab) {
    return isTab(tab) ? ShopStrings::STRING_OUT_PUT[tab - 1] : "";
}

int sortOf(int tab) {
    return tab >= 0 && tab < static_cast<int>(SORT_BY_TABINDEX.size()) ? SORT_BY_TABINDEX[tab] : 0;
}

/// The fragment tab's icons follow the fragment that pays: mount, equipment or jewelry.
const char* chipIcon(int sort, bool inCell) {
    const size_t kind = sort == SORT_MOUNT ? 0 : sort == SORT_EQUIP ? 1 : 2;
    return inCell ? ShopStrings::STRING_RENDER_CHIP_NAME[kind] : ShopStrings::STRING_CHIP_NAME[kind];
}

/// Taken in float, as the price list prints it.
int discounted(float discount, int price) {
    return static_cast<int>(std::ceil(discount * static_cast<float>(price)));
}

float discountOf(int tab) {
    if (tab == TAB_EQUIP || !ShopLogic::instance) return 1.0f;
    return ShopLogic::instance->CheckHasVipCardAndDiscount(sortOf(tab));
}

int score(int sort) {
    return ShopLogic::instance ? ShopLogic::instance->GetScoreBySort(sort) : 0;
}

int vipLevel() {
    return static_cast<int>(GameMain::playerInfo->vipLevel());
}

/// The hero's guild level, or nothing outside a guild.
std::optional<int> guildLevel() {
    if (!XianmengLogic::instance || !XianmengLogic::instance->mySelfXianmengInfomation) return std::nullopt;
    return static_cast<int>(XianmengLogic::instance->mySelfXianmengInfomation->level);
}

/// A script's answer as a number; 0 without the script.
int askScript(const LuaHook& hook) {
    return tryParseNumber<int>(hook().toString()).value_or(0);
}

std::pair<int, int> goodsOf(std::string_view itemType) {
    const size_t star = itemType.find('*');
    const int item = tryParseNumber<int>(itemType.substr(0, star)).value_or(0);
    if (star == std::string_view::npos) return {item, 1};
    return {item, tryParseNumber<int>(itemType.substr(star + 1)).value_or(1)};
}

}  // namespace

ExchangeRender::ExchangeRender(ExchangePanel& panel, const Ref<Node>& cell, int row, float discount)
    : index(row), panel_(&panel), cell_(cell), renderFields_(bindFields<RenderFields>(cell)), discount_(discount) {
    PointerListener::of(cell)->onClick.connect(this, &ExchangeRender::onClick);
    itemRender_ = requestCellSlot(this, renderFields_->itemRender, &ExchangeRender::onClick);
}

void ExchangeRender::UpdateRenderData(int tab) {
    const RowList& rows = panel_->rows();
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    itemData_ = rows[index];
    const RenderFields& f = *renderFields_;
    f.imgYb2->setSpriteName(tab == TAB_EQUIP ? chipIcon(MyJson::GetInt(itemData_, "sort"), true) : cellIconOf(tab));
    f.imgYb2->makePixelPerfect();
    f.imgYb2->node()->setActive(true);
    itemType = MyJson::GetString(itemData_, "itemtype");
    id = MyJson::GetInt(itemData_, "id");
    level = MyJson::GetInt(itemData_, "level");
    levelType = MyJson::GetInt(itemData_, "type");
    prize = discounted(discount_, MyJson::GetInt(itemData_, "need_score"));
    f.txtVipPrize->setText(toText(prize));
    f.labelVipPrize->setText(ShopStrings::STRING_COST);
    f.labelVipPrize->node()->setActive(true);
    f.txtVipPrize->node()->setActive(true);
    showRequirement();
    exchangeType = tab;
    initItemData();
    UpdateExchangeNums();
}

void ExchangeRender::showRequirement() {
    const RenderFields& f = *renderFields_;
    int caption = -1;
    std::string value = toText(level);
    bool unmet = false;
    switch (levelType) {
        case TYPE_XIANMENG: {
            const auto guild = guildLevel();
            caption = 0;
            unmet = !guild || (level != 0 && *guild < level);
            break;
        }
        case TYPE_LEVEL:
            caption = 1;
            unmet = level != 0 && GameMain::playerInfo->level() < level;
            break;
        case TYPE_HALO:
            caption = 3;
            value = formatText(ShopStrings::HALO_PHASE, level);
            unmet = level != 0 && askScript(panel_->haloPhase) < level;
            break;
        case TYPE_HONOR:
            caption = 2;
            value = level >= 0 && level < static_cast<int>(ShopStrings::STRING_RANK_DAN.size())
                        ? ShopStrings::STRING_RANK_DAN[level]
                        : toText(level);
            unmet = level != 0 && askScript(panel_->crossRank) < level;
            break;
        default: break;
    }
    f.imgYb1->node()->setActive(false);
    f.imgGrayYb1->node()->setActive(false);
    f.labelPrize->node()->setActive(caption >= 0);
    f.txtPrize->node()->setActive(caption >= 0);
    if (caption < 0) return;
    const std::string label = ShopStrings::STRING_TYPE_LEVEL[caption];
    f.labelPrize->setText(unmet ? formatText(RED, label) : label);
    f.txtPrize->setText(unmet ? formatText(RED, value) : value);
}

void ExchangeRender::initItemData() {
    const auto [item, amount] = goodsOf(itemType);
    itemId = item;
    const RenderData data = goodsData(item, amount);
    itemRender_->setData(data);
    renderFields_->txtItemName->setText(coloredItemName(data.data));
}

void ExchangeRender::UpdateExchangeNums() {
    if (!ShopLogic::instance || !itemData_) return;
    const auto& counts = ShopLogic::instance->GetNum();
    const auto found = counts.find(id);
    if (found == counts.end()) return;
    surplus = MyJson::GetInt(itemData_, "num") - found->second;
    const RenderFields& f = *renderFields_;
    f.txtHotSale->setText(toText(std::max(surplus, 0)));
    const int markLevel = isTab(exchangeType) ? MARK_VIP_LEVEL[exchangeType] : 0;
    if (markLevel == 0) {
        f.imgLabelHotSale->node()->setActive(false);
    } else if (vipLevel() >= markLevel) {
        f.imgLabelHotSale->setSpriteName(DISCOUNT_MARK);
        f.imgLabelHotSale->node()->setActive(true);
    }
    f.imgHotSale->node()->setActive(true);
}

void ExchangeRender::onClick() {
    onItemSelectHandler(id, itemId, exchangeType, surplus);
}

void ExchangeRender::Dispose() {
    if (itemRender_) ItemRender::Release(std::exchange(itemRender_, nullptr));
    itemData_ = nullptr;
    onItemSelectHandler = {};
    renderFields_ = nullptr;
    cell_ = nullptr;
}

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
    fields->render->setActive(false);
}

void ExchangePanel::onOpened() {
    if (!data.isList() || data.asList().empty()) return;
    shopDialog_ = ShopDialog::opened();
    initRender(static_cast<int>(data.at(0).asInteger()));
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
    currentIndex = tab;
    selectedIndex_ = -1;
    const int count = static_cast<int>(rows_.size());
    for (const Ref<Node>& cell : itemRenderList_) cell->setActive(true);
    for (int i = static_cast<int>(itemRenderList_.size()); i < count; ++i) {
        const Ref<Node> cell = fields->render->clone(scroll);
        AddUISprites(cell);
        cell->setLocalScale({1, 1, 1});
        cell->setActive(true);
        itemRenderList_.push_back(cell);
        const Ref<ExchangeRender> render = exchangeRenderList_.emplace_back(make<ExchangeRender>(*this, cell, i, 1.0f));
        render->onItemSelectHandler = {this, &ExchangePanel::updateItemPanel};
    }
    for (int i = count; i < static_cast<int>(itemRenderList_.size()); ++i) itemRenderList_[i]->setActive(false);
    for (size_t i = 0; i < itemRenderList_.size(); ++i) {
        const float x = i % 2 == 0 ? RENDER_COL1_X : RENDER_COL2_X;
        itemRenderList_[i]->setLocalPosition({x, RENDER_ROW_Y + RENDER_ROW_SPACE * static_cast<float>(i / 2), 0});
    }
    for (int i = 0; i < count; ++i) {
        exchangeRenderList_[i]->setDiscount(discount);
        exchangeRenderList_[i]->UpdateRenderData(tab);
    }
    initPlayerData(tab);
    updateTxtOutPut(tab);
}

void ExchangePanel::setIconHide() {
    fields->imgRightIcon->node()->setActive(false);
    fields->labelNotice->node()->setActive(false);
    fields->btnBuy->node()->setActive(false);
    fields->btnContrast->node()->setActive(false);
}

void ExchangePanel::initPlayerData(int tab) {
    fields->imgIcon->setSpriteName(headIconOf(tab));
    fields->imgIcon->makePixelPerfect();
    for (const Ref<Node>& head : fields->chipHeads) head->setActive(tab == TAB_EQUIP);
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
            fields->txtExchangeNum->setText(toText(score(SORT_JEWELRY)));
            return;
        default: fields->txtExchangeNum->setText(toText(score(sortOf(currentIndex))));
    }
}

void ExchangePanel::updateTxtOutPut(int tab) {
    fields->txtOutPut->setText(std::string(ShopStrings::STRING_OUT_PUT_LABEL) + outputOf(tab));
}

void ExchangePanel::updateItemPanel(int id, int itemId, int tab, int surplus) {
    const Ref<ShopDialog> dialog = shopDialog_.lock();
    if (!dialog) return;
    dialog->SetItemPanelShow(false,
                             {fields->imgRightIcon->node(), fields->labelNotice->node(), fields->btnBuy->node()});
    const Ref<Row> row = ShopUtils::GetItemInfoById(3, 0, id);
    const auto found = std::ranges::find_if(exchangeRenderList_, [id](const auto& render) { return render->id == id; });
    if (found != exchangeRenderList_.end()) selectedIndex_ = static_cast<int>(found - exchangeRenderList_.begin());
    if (tab == TAB_EQUIP) {
        fields->btnContrast->node()->setActive(true);
        fields->imgRightIcon->setSpriteName(chipIcon(MyJson::GetInt(row, "sort"), false));
        fields->imgRightIcon->makePixelPerfect();
    }
    currentItemId = itemId;
    currentId = MyJson::GetInt(row, "id");
    fragmentSort = MyJson::GetInt(row, "sort");
    exchangeType = MyJson::GetInt(row, "type");
    exchangeLevel = MyJson::GetInt(row, "level");
    currentPrize = discounted(discountOf(tab), MyJson::GetInt(row, "need_score"));
    int count = 1;
    if (surplus >= 1) {
        // The fragment tab sells for three kinds of fragment: each good counts what pays for it.
        const int sort = currentIndex == TAB_EQUIP ? fragmentSort : sortOf(currentIndex);
        int64_t owned = score(sort);
        if (sort == SORT_BATTLE || sort == SORT_CONQUEST) {
            const LuaHook itemPanelInfo{"luaItemPanelUpdateInfo"};
            if (itemPanelInfo) owned = askScript(itemPanelInfo);
        }
        count = surplus;
        if (int64_t{currentPrize} * surplus > owned) count = static_cast<int>(divide(owned, int64_t{currentPrize}));
    }
    dialog->itemPanel->UpdateInfo(ItemPanel::ShopType::Exchange, itemId, currentPrize, count);
    updateBtnStatus(tab, surplus);
}

void ExchangePanel::updateBtnStatus(int, int surplus) {
    fields->btnBuy->node()->setActive(true);
    fields->btnBuy->setInteractable(surplus != 0);
    fields->labelNotice->node()->setActive(false);
}

void ExchangePanel::OnClickBtn() {
    if (ItemLogic::instance && !ItemLogic::instance->CheckPackageCount(1, true, ItemLogic::TIPS_ALWAYS)) return;
    if (!meetsRequirement()) return;
    QueryExchangeItem();
}

int ExchangePanel::rank() {
    if (currentDan == 0) currentDan = askScript(crossRank);
    return currentDan;
}

bool ExchangePanel::meetsRequirement() {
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
    if (luaCheckEnoughToExchangeItem_ && !luaCheckEnoughToExchangeItem_.ask(true, fragmentSort, total)) return;
    for (int i = 0; i < count; ++i) ShopLogic::instance->QueryExchangeItem(currentId, currentItemId);
}

void ExchangePanel::UpdateExchangeNums() {
    if (currentIndex == 0) return;
    for (size_t i = 0; i < rows_.size() && i < exchangeRenderList_.size(); ++i)
        exchangeRenderList_[i]->UpdateExchangeNums();
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(rows_.size()) || !ShopLogic::instance) return;
    const Ref<Row>& row = rows_[selectedIndex_];
    const auto& counts = ShopLogic::instance->GetNum();
    const auto found = counts.find(MyJson::GetInt(row, "id"));
    const Ref<ShopDialog> dialog = shopDialog_.lock();
    if (found == counts.end() || !dialog || !dialog->fields->itemInfoPanel->activeSelf()) return;
    updateItemPanel(found->first, currentItemId, currentIndex, MyJson::GetInt(row, "num") - found->second);
}

void ExchangePanel::onClickContrast() {
    const Ref<ItemInfo> item = ItemInfo::FromTypeID(currentItemId);
    if (!item || !item->IsUserEquip()) return;
    EquipTips::ShowEquipTips({.id = currentItemId, .info = item, .isOnlyTips = true});
}

void ExchangePanel::onClickOutPut(const Ref<Node>& clicked) {
    if (clicked && currentIndex == TAB_XIANMENG) DialogUtils::OpenDialog(GameFunID::XIANMENG_BASE, {}, true);
}

void ExchangePanel::clearSelectStatus() {
    selectedIndex_ = -1;
}

void ExchangePanel::onDisposed() {
    for (const Ref<ExchangeRender>& render : std::exchange(exchangeRenderList_, {})) render->Dispose();
    itemRenderList_.clear();
    rows_.clear();
    shopDialog_ = nullptr;
}

}  // namespace jade
