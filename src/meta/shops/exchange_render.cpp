/*
 * Fills one cell of the exchange shop from the table row at its index. UpdateRenderData copies the
 * row into members, then runs showRequirement for the entry condition, initItemData for the item
 * slot and UpdateExchangeNums for the stock that is left; these steps read what the earlier lines
 * stored. A click on the cell or on its item slot goes through onClick to the handler set from
 * outside. Dispose gives the slot back and drops the references.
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
#include "items/slot/item_render.h"
#include "meta/shops/detail/exchange_helpers.h"
#include "meta/shops/shop_cell.h"
#include "meta/shops/shop_logic.h"
#include "meta/shops/shop_strings.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_records.h"
#include "social/messages/message_logic.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace exchange_detail;

namespace {

using namespace ExchangeConst;

// The colour tag is not closed here, so it runs to the end of the label it is put in.
constexpr auto RED = "[c][ff3838]{0}";
constexpr auto DISCOUNT_MARK = "sc_8ze";

/// By tab from 1: the VIP level from which its cells carry the discount mark, 0 for none.
constexpr std::array MARK_VIP_LEVEL{0, 1, 0, 2, 3, 0, 4};

// Tabs count from 1 and the sprite names from 0, so tab 3 takes entry 2. A number that is no tab
// gives an empty name instead of an index outside the table.
const char* cellIconOf(int tab) {
    return isTab(tab) ? ShopStrings::STRING_RENDERIMG_NAME[tab - 1] : "";
}

int vipLevel() {
    return static_cast<int>(GameMain::playerInfo->vipLevel());
}

// Splits "item*amount": "95001372*5" gives {95001372, 5}, and a text without a star means one
// unit. An unreadable item becomes 0 and an unreadable amount becomes 1.
std::pair<int, int> goodsOf(std::string_view itemType) {
    const size_t star = itemType.find('*');
    const int item = tryParseNumber<int>(itemType.substr(0, star)).value_or(0);
    if (star == std::string_view::npos) return {item, 1};
    return {item, tryParseNumber<int>(itemType.substr(star + 1)).value_or(1)};
}

}  // namespace

ExchangeRender::ExchangeRender(ExchangePanel& panel, const Ref<Node>& cell, int row, float discount)
    : index(row), panel_(&panel), cell_(cell), renderFields_(bindFields<RenderFields>(cell)), discount_(discount) {
    // The slot covers part of the cell and takes its own clicks, so both are tied to the same
    // method.
    PointerListener::of(cell)->onClick.connect(this, &ExchangeRender::onClick);
    itemRender_ = requestCellSlot(this, renderFields_->itemRender, &ExchangeRender::onClick);
}

void ExchangeRender::UpdateRenderData(int tab) {
    const RowList& rows = panel_->rows();
    // A cell can have an index beyond the rows of the current tab; it then keeps what it showed
    // before.
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    itemData_ = rows[index];
    const RenderFields& f = *renderFields_;
    f.imgYb2->setSpriteName(tab == TAB_EQUIP ? chipIcon(MyJson::GetInt(itemData_, "sort"), true) : cellIconOf(tab));
    // Sizing follows the sprite name, because the size is taken from the sprite that is set at
    // that moment.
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
    // This must be set before UpdateExchangeNums, which picks the discount mark by tab.
    exchangeType = tab;
    initItemData();
    UpdateExchangeNums();
}

// Each case picks a caption and decides whether the hero falls short; the shared end then writes
// both labels, in red when unmet. A level of 0 asks for nothing, except that the guild case still
// asks for membership.
void ExchangeRender::showRequirement() {
    const RenderFields& f = *renderFields_;
    int caption = -1;
    std::string value = toText(level);
    bool unmet = false;
    switch (levelType) {
        case TYPE_XIANMENG: {
            const auto guild = guildLevel();
            caption = 0;
            // The test for no guild comes first, since there is no level to read without one. With
            // a need of 5, a guild of level 3 is unmet and one of level 5 passes.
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
            // The level is an index into the rank names; a value outside the table is shown as a
            // plain number.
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
    // A caption of -1 marks a type without a requirement: both labels are hidden by now and there
    // is no text to look up.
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
    // The row is null before the first fill and after Dispose, when the bound fields are gone too,
    // so this test also guards their use below.
    if (!ShopLogic::instance || !itemData_) return;
    const auto& counts = ShopLogic::instance->GetNum();
    const auto found = counts.find(id);
    if (found == counts.end()) return;
    // The row holds the limit and the logic holds the count to take off it: a limit of 5 with a
    // count of 2 leaves 3. The result may drop below 0; the label then shows 0, while onClick
    // passes the raw number on.
    surplus = MyJson::GetInt(itemData_, "num") - found->second;
    const RenderFields& f = *renderFields_;
    f.txtHotSale->setText(toText(std::max(surplus, 0)));
    // The table has an unused entry 0, so here the tab is the index without a shift: tab 4 needs
    // VIP level 2.
    const int markLevel = isTab(exchangeType) ? MARK_VIP_LEVEL[exchangeType] : 0;
    if (markLevel == 0) {
        f.imgLabelHotSale->node()->setActive(false);
    } else if (vipLevel() >= markLevel) {
        // The mark names the price under it: without the card that grants the discount, the full price is asked.
        f.imgLabelHotSale->setSpriteName(DISCOUNT_MARK);
        f.imgLabelHotSale->node()->setActive(discount_ < 1.0f);
    }
    f.imgHotSale->node()->setActive(true);
}

void ExchangeRender::onClick() {
    onItemSelectHandler(id, itemId, exchangeType, surplus);
}

void ExchangeRender::Dispose() {
    // The exchange clears the member before the slot is released, so a second Dispose does not
    // release it again.
    if (itemRender_) ItemRender::Release(std::exchange(itemRender_, nullptr));
    itemData_ = nullptr;
    onItemSelectHandler = {};
    renderFields_ = nullptr;
    cell_ = nullptr;
}

}  // namespace jade
