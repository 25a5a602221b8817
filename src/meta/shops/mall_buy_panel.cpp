/*
 * Drives the window for choosing how many units of a good to buy. MallBuyDialogFields holds the
 * whole behaviour: Update shows a record and works out price and limit, the buttons and the number
 * pad change currentAmount, and onClickBuy passes the result to ItemLogic. MallBuyPanel and
 * MallBuyDialog are two hosts around it; both receive the record and a starting amount as a value
 * list and set closeHandler before the window can be used.
 */
#include "meta/shops/mall_buy_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "meta/shops/shop_strings.h"
#include "social/messages/message_utils.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {
JADE_FIELDS(MallBuyDialogFields, "MallBuyDialog");

namespace {

constexpr auto WHITE = "ffffff", RED = "ff0000";
constexpr auto NAME = "[{0}]{1}[-]";
constexpr auto TYPE = "类型: [c][{0}]{1}[-]";
constexpr auto LEVEL = "等级: [c][{0}]{1}[-]";
constexpr auto PROFESSION = "职业: [c][{0}]{1}[-]";
constexpr int PROFESSIONS = 4;

// A record with item info is described by the row of its type; one without it carries the row
// itself.
Ref<Row> rowOf(const RenderData& record) {
    return record.info ? record.info->typeData() : record.data;
}

// Bit 0 stands for profession 1, so a mask of 4 names profession 3. A mask of 0 means that there
// is no requirement.
std::string professionOf(uint32_t mask) {
    if (mask == 0) return ShopStrings::ITEM_TIPS_NO_REQ;
    std::string name;
    for (uint32_t prof = 1; prof <= PROFESSIONS; ++prof)
        if (mask & (1u << (prof - 1))) name = MyJson::GetString(Profession::GetProfData(prof), "name");
    return name;
}

// Unpacks the list built by the ShowMallBuyDialog methods: the record, then the amount. The amount
// may be left out and is then 0, so callers check the list size before using it.
std::pair<RenderData, int> paramOf(const Value& param) {
    const ValueList& list = param.asList();
    return {list.at(0).as<RenderData>(), list.size() > 1 ? static_cast<int>(list[1].asInteger()) : 0};
}

}  // namespace

void MallBuyDialogFields::onBound() {
    btnClose->onClick.connect(this, &MallBuyDialogFields::close);
    btnMinus->onClick.connect(this, &MallBuyDialogFields::onClickMinus);
    btnPlus->onClick.connect(this, &MallBuyDialogFields::onClickPlus);
    btnMax->onClick.connect(this, &MallBuyDialogFields::onClickMax);
    btnBuy->onClick.connect(this, &MallBuyDialogFields::onClickBuy);
    PointerListener::of(lockScene)->onClick.connect(this, &MallBuyDialogFields::close);
    PointerListener::of(txtAmount->node())->onClick.connect(this, &MallBuyDialogFields::onClickAmount);
    // A click on the item shows no tip.
    itemRender->itemRender->clickHandler = unowned([] { return false; });
}

// Starts over for a new record: the amount goes back to 1, and price and limit are worked out
// again. A wanted starting amount must therefore be set after this call.
void MallBuyDialogFields::Update(const RenderData& renderData) {
    record_ = renderData;
    itemRender->itemRender->setData(renderData);
    currentAmount = MIN_AMOUNT;
    const Ref<Row> row = rowOf(renderData);
    const int color = MyJson::GetInt(row, "color");
    txtName->setText(formatText(NAME, ItemUtils::colorCode(color), MyJson::GetString(row, "name")));
    ItemUtils::SetTipsItemBg(itemBg, color);
    if (MyJson::GetInt(row, "equipposition") == 0) {
        const uint32_t sort = MyJson::GetUInt(row, "sort");
        const auto& sorts = ShopStrings::STRING_ITEM_TYPE;
        // A sort beyond the table leaves the type empty rather than reading past its end.
        txtType->setText(formatText(TYPE, WHITE, sort < sorts.size() ? sorts[sort] : ""));
    }
    const int level = MyJson::GetInt(row, "reqlevel");
    if (level < 1) {
        txtLevel->setText(formatText(LEVEL, WHITE, ShopStrings::ITEM_TIPS_NO_REQ));
    } else {
        // Red marks a level that the hero has not reached; an equal level stays white.
        txtLevel->setText(formatText(LEVEL, GameMain::playerInfo->level() < level ? RED : WHITE, level));
    }
    txtProf->setText(formatText(PROFESSION, WHITE, professionOf(MyJson::GetUInt(row, "profmask"))));
    txtDesc->setText(MessageUtils::FormatString(MyJson::GetString(row, "desc"), 0));
    itemPriceMoney = MyJson::GetInt(row, "price");
    // A good without a price is as dear as the most that may be bought at once.
    const int64_t money = int64_t{GameMain::playerInfo->money()} + GameMain::playerInfo->money2();
    const int64_t affordable = itemPriceMoney > 0 ? money / itemPriceMoney : MAX_AMOUNT;
    // Both kinds of money count together: 500 and 250 at a price of 200 allow 3 units. A hero who
    // cannot pay for one still gets 1, so the limit does not fall below the smallest amount, and
    // great wealth stops at 999.
    maxAmount = static_cast<int>(std::clamp<int64_t>(affordable, MIN_AMOUNT, MAX_AMOUNT));
    updatePrice();
}

void MallBuyDialogFields::updatePrice() {
    txtAmount->setText(toText(currentAmount));
    // Multiplied in 64 bits, as 999 units of a dear good can exceed an int.
    txtTotalPrice->setText(toText(int64_t{currentAmount} * itemPriceMoney));
}

// Also takes the number from the input pad, which can be out of range: 0 becomes 1 and 5000
// becomes 999.
void MallBuyDialogFields::updateAmount(int amount) {
    currentAmount = std::clamp(amount, MIN_AMOUNT, MAX_AMOUNT);
    updatePrice();
}

void MallBuyDialogFields::onClickPlus() {
    // Stops at what the money allows, as worked out in Update.
    currentAmount = std::min(maxAmount, currentAmount + 1);
    updatePrice();
}

void MallBuyDialogFields::onClickMinus() {
    currentAmount = std::max(currentAmount - 1, MIN_AMOUNT);
    updatePrice();
}

void MallBuyDialogFields::onClickMax() {
    currentAmount = maxAmount;
    updatePrice();
}

void MallBuyDialogFields::onClickAmount() {
    inputPanel->Show(0, {this, &MallBuyDialogFields::updateAmount});
}

// The type number comes from the item info if there is one, otherwise from the row. Closing comes
// last because it can dispose the window that owns these fields.
void MallBuyDialogFields::onClickBuy() {
    const int itemTypeID = record_.info ? record_.info->itemTypeId() : MyJson::GetInt(rowOf(record_), "id");
    ItemLogic::instance->BuyItem(itemTypeID, currentAmount, itemPriceMoney);
    close();
}

void MallBuyDialogFields::close() {
    closeHandler();
}

void MallBuyPanel::ShowMallBuyDialog(const RenderData& data, int defautBuyAmount) {
    DialogUtils::OpenPanel(GameFunID::MALL_BUY, GameMain::GameDialogUI, nullptr, Value::list(data, defautBuyAmount));
}

void MallBuyPanel::init() {
    funID = GameFunID::MALL_BUY;
}

void MallBuyPanel::onUIReady() {
    fields->closeHandler = {this, &MallBuyPanel::closePanel};
}

void MallBuyPanel::onOpened() {
    const auto [record, amount] = paramOf(data);
    // The record goes first: Update resets the amount to 1 and would wipe out a starting amount
    // set before it.
    fields->Update(record);
    if (data.asList().size() > 1) fields->updateAmount(amount);
}

void MallBuyPanel::closePanel() {
    DialogUtils::ClosePanel(this);
}

void MallBuyDialog::ShowMallBuyDialog(const RenderData& data, int defautBuyAmount) {
    // An open dialog is used again and shows the new record; one that is gone is replaced.
    if (!instance || !instance->alive()) instance = make<MallBuyDialog>();
    instance->Open(Value::list(data, defautBuyAmount), 0);
}

void MallBuyDialog::onUIReady() {
    fields->closeHandler = {this, &MallBuyDialog::Close};
}

void MallBuyDialog::onOpened() {
    const auto [record, amount] = paramOf(data);
    fields->Update(record);
    if (data.asList().size() > 1) fields->updateAmount(amount);
}

// Closing also disposes, so the next ShowMallBuyDialog builds a new dialog.
void MallBuyDialog::Close() {
    DialogBase::Close();
    Dispose();
}

void MallBuyDialog::Dispose() {
    DialogBase::Dispose();
    // The comparison keeps an older dialog from clearing the reference to a newer one. It stands
    // last because dropping the reference may free this object.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace jade
