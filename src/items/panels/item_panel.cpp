/*
 * Fills the shop's panel for a chosen good and keeps the amount to buy within what the shop
 * allows. UpdateInfo is the entry: it shows the good, works out the largest amount from the shop's
 * type, the price and the surplus, and starts again at the smallest. The buttons and the number
 * pad then all go through updateAmount, which clamps the amount and refreshes both the number and
 * the total. The price and the maximum are shared state, so they have to be set before
 * updateAmount runs.
 */
#include "items/panels/item_panel.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "items/equip/equip_string.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "meta/shops/shop_strings.h"
#include "social/messages/message_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/panel.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using ShopType = ItemPanel::ShopType;

constexpr auto& TIPS = EquipString::ITEM_TIPS_STRING;
// These are positions in a shared text table, so a change of its order changes the wording here.
constexpr auto BASE_HEADING = TIPS[7], RANDOM_HEADING = TIPS[9], BASE = TIPS[36], OPENS_WITH = TIPS[47];
constexpr auto GRADE = TIPS[78], RANDOM_PROPERTY = TIPS[79];
constexpr auto HEADING_COLOR = "D5C557";
constexpr auto TEXT_COLOR = "bdd6ea";

std::string colored(std::string_view color, std::string_view text) {
    return formatText(SystemStrings::COLOR_STRING_MODEL, color, text);
}

// The index comes from table data, so one beyond the texts gives an empty label instead of a read
// past the end.
const char* entryOf(std::span<const char* const> texts, uint32_t index) {
    return index < texts.size() ? texts[index] : "";
}

// Describes a piece by its base property and a placeholder line for each random property that its
// colour opens. If the colour opens 2, two such lines follow, and then one that names the grade at
// which 3 open.
std::string describePiece(const ItemInfo& piece) {
    std::string text = formatText("{0}\n{1}{2}  +{3}\n{4}\n", colored(HEADING_COLOR, BASE_HEADING), BASE,
                                  PropertyUtils::property(piece.basePropertyType()), piece.GetPropertyBase(),
                                  colored(HEADING_COLOR, RANDOM_HEADING));
    const size_t open = piece.color() < Property::RANK_OPEN_COUNT.size() ? Property::RANK_OPEN_COUNT[piece.color()] : 0;
    for (size_t i = 0; i < open; ++i) text += formatText("{0}\n", RANDOM_PROPERTY);
    // Skipped when the colour opens none, and when the table has no entry for one more.
    if (open > 0 && open + 1 < Property::STRING_OPEN_COUNT.size()) {
        const char* color = EquipString::STRENGTH_COLOR[Property::STRING_OPEN_COUNT[open + 1]];
        text += formatText(OPENS_WITH, formatText(GRADE, color), open + 1);
    }
    return text;
}

/// The most that a shop of this type lets the hero buy.
int64_t limitOf(ShopType type, int64_t price, int64_t surplus) {
    // A price of 0 or less would make the division meaningless, so money does not limit such a
    // good. Otherwise the division rounds down: 1000 at a price of 300 buys 3, and a surplus of 2
    // then lowers that to 2.
    const auto affordable = [price](int64_t money) { return price > 0 ? money / price : ItemPanel::MAX_AMOUNT; };
    const auto ofSurplus = [surplus](int64_t most) { return surplus != 0 ? std::min(most, surplus) : most; };
    switch (type) {
        case ShopType::Mall: return ofSurplus(affordable(GameMain::playerInfo->emoney()));
        case ShopType::BoundMoney: return ofSurplus(affordable(GameMain::playerInfo->emoney2()));
        case ShopType::BlackMarket: return ItemPanel::MIN_AMOUNT;
        case ShopType::Exchange: return surplus;
        case ShopType::Score: return price > 0 ? affordable(ItemPanel::shopScore()) : ofSurplus(ItemPanel::MAX_AMOUNT);
    }
    // Reached by a value that is none of the enumerators, as can come from a cast number.
    return ItemPanel::MAX_AMOUNT;
}

}  // namespace

void ItemPanel::onBound() {
    // A false result makes ItemRender::onClick stop before it opens a tip. A long press does not
    // ask this handler.
    slot_->itemRender->clickHandler = unowned([] { return false; });
    // The buttons may step past either end, since updateAmount brings the amount back into range.
    btnReduce_->onClick.connect(this, [this] { updateAmount(amount_ - 1); });
    btnAdd_->onClick.connect(this, [this] { updateAmount(amount_ + 1); });
    btnMax_->onClick.connect(this, [this] { updateAmount(maxAmount_); });
    PointerListener::of(txtNumber_->node())->onClick.connect(this, [this] {
        // The shop's page took its depths after the dialog that holds this panel: the pad and its veil go over it, so
        // that a tap on the goods closes the pad rather than choosing another good under it.
        inputPanel_->node()->get<Panel>()->setDepth(UIMgr::GetParentLayer(GAME_UILAYER::GameDialogUI) + 1);
        inputPanel_->Show(0, {this, &ItemPanel::updateAmount});
    });
}

void ItemPanel::UpdateInfo(ShopType type, int itemId, int price, int surplus) {
    for (const Ref<Node>& control : amountControls_) control->setActive(type != ShopType::BlackMarket);
    showGood(itemId);
    scrollView_->ResetPosition();
    price_ = price;
    // Clamped while still 64 bits wide, so a huge purse cannot overflow the int. A hero who can
    // afford none still gets 1 here, which also keeps the range in updateAmount valid.
    maxAmount_ = static_cast<int>(std::clamp<int64_t>(limitOf(type, price, surplus), MIN_AMOUNT, MAX_AMOUNT));
    updateAmount(MIN_AMOUNT);
}

// A virtual item has no ItemInfo and takes its row from its own table; the rest of the method
// reads both kinds through that one row.
void ItemPanel::showGood(int itemId) {
    const Ref<ItemInfo> item = VirtualitemUtils::IsSpecialID(itemId) ? nullptr : ItemInfo::FromTypeID(itemId);
    const Ref<Row> row = item ? item->typeData() : VirtualitemUtils::GetVirtualitemData(itemId);
    slot_->itemRender->setData({.id = itemId, .info = item, .data = row, .isOnlyTips = true});

    const int color = MyJson::GetInt(row, "color");
    ItemUtils::SetTipsItemBg(itemBg_, color);
    txtItemName_->setText(colored(ItemUtils::colorCode(color), MyJson::GetString(row, "name")));
    txtItemVocation_->setText(entryOf(ShopStrings::STRING_PROFESSION, MyJson::GetUInt(row, "profession")));
    const std::string slotName = MyJson::GetString(row, "equippositionname");
    // An empty name or "0" marks a good that is not worn, whose type is then named by its sort.
    const bool isWorn = !slotName.empty() && slotName != "0";
    txtItemType_->setText(isWorn ? slotName : entryOf(ShopStrings::STRING_ITEM_TYPE, MyJson::GetUInt(row, "sort")));
    const int level = MyJson::GetInt(row, "reqlevel");
    txtItemLevel_->setText(level < 1 ? ShopStrings::ITEM_TIPS_NO_REQ : toText(level));

    // Equipment gets a text built from the piece, other goods the one in their row. Both pass
    // through forReview before the message formatting and the colour are applied.
    const std::string description = item && item->IsUserEquip() ? describePiece(*item) : MyJson::GetString(row, "desc");
    txtItemContent_->setText(colored(TEXT_COLOR, MessageUtils::FormatString(ItemUtils::forReview(description))));
}

// The clamp needs a maximum no smaller than MIN_AMOUNT, which the initial value and UpdateInfo
// both ensure.
void ItemPanel::updateAmount(int amount) {
    amount_ = std::clamp(amount, MIN_AMOUNT, maxAmount_);
    txtNumber_->setText(toText(amount_));
    // Multiplied in 64 bits: 999 at a price of 3,000,000 come to 2,997,000,000, more than an int
    // holds.
    txtTotalPrize_->setText(toText(int64_t{price_} * amount_));
}

}  // namespace jade
