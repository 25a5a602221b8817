/*
 * Lays out and fills the parts that the tip cards have in common. A card is first put away far
 * below the screen, then filled by the show methods, and finally placed, which resizes the body
 * and everything that depends on it before centring the card. Sizes are changed by the difference
 * from the current ones, so a card can be reused for one item after another.
 */
#include "items/tips/tip_card.h"

#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "items/logic/item_logic.h"
#include "items/model/item_strings.h"
#include "items/model/item_utils.h"
#include "ui/boxes/message_box.h"
#include "widgets/panel.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr float OUT_OF_SIGHT = -10000;
constexpr auto PLAIN_COLOR = "ffffff";
constexpr auto UNMET_COLOR = "ff0000";
/// A shop pays this fraction of an item's price.
constexpr int SELLING_DIVISOR = 10;

}  // namespace

// Only the vertical place changes; the horizontal one stays until moveTo sets it.
void TipCard::putAway() {
    moveTo({}, OUT_OF_SIGHT);
    scrollView->placeAt(scrollView->home());
}

void TipCard::place(int contentHeight) {
    setContentHeight(contentHeight);
    // Read after the resize. The origin is the top edge, so a background 600 high is centred with
    // its top at 300.
    moveTo({}, background->height() / 2);
}

// A coordinate left empty keeps its present value, so height and side can be set independently.
void TipCard::moveTo(std::optional<float> x, std::optional<float> y) const {
    const Vec3 now = node()->localPosition();
    node()->setLocalPosition({x.value_or(now.x), y.value_or(now.y), now.z});
}

void TipCard::setContentHeight(int height) {
    // Going from 335 to 595 gives 260: the background grows by that much and the foot moves down
    // as far. Asking for the same height again changes nothing.
    const int growth = height - contentWidget->height();
    contentWidget->setHeight(height);
    background->setHeight(background->height() + growth);
    bottomPanel->setLocalPosition(bottomPanel->localPosition() - Vec3(0, growth, 0));

    // The scroll panel must already have a clip region. Its top edge stays and the bottom one
    // moves: with the top at 0 and a height of 400, the bottom lies at -400.
    Rect window = scrollView->panel()->clipRegion().value();
    window.min.y = window.max.y - static_cast<float>(height);
    scrollView->panel()->setClipRegion(window);
}

void TipCard::showSlot(const RenderData& record, int addedDepth) {
    // Gives back the slot of the item before, so that the card holds one at a time.
    slot_.clear();
    const Ref<ItemRender> slot = slot_.add(itemRenderDisplayObject);
    slot->AddBaseLayers(addedDepth);
    slot->clickHandler = unowned([] { return false; });
    slot->canLongPress = slot->isShowAmount = false;
    slot->setData(record);
}

// Replaces the whole text, and with it any mark added to the name of the item before.
void TipCard::showName(const Ref<Row>& row) const {
    const int color = MyJson::GetInt(row, "color");
    txtName->setText(
        formatText(SystemStrings::COLOR_STRING_MODEL, ItemUtils::colorCode(color), MyJson::GetString(row, "name")));
    ItemUtils::SetTipsItemBg(itemBg, color);
}

void TipCard::showKind(std::string_view kind) const {
    txtType->setText(formatText(ItemStrings::ITEM_TIPS_TYPE, PLAIN_COLOR, kind));
}

void TipCard::showLevel(int level) const {
    // A hero exactly at the level meets it: level 50 is enough for 50, but not for 51.
    const char* color = GameMain::playerInfo->level() < level ? UNMET_COLOR : PLAIN_COLOR;
    txtLevel->setText(formatText(ItemStrings::ITEM_TIPS_REQLEVEL, color, level));
}

/// Of several professions, only the last is named.
void TipCard::showProfession(uint32_t mask, bool warns) const {
    // A mask of 0 means no requirement and skips the loop; a mask that matches no profession
    // leaves the name empty.
    std::string name = mask == 0 ? ItemStrings::ITEM_TIPS_NO_REQ : "";
    for (uint32_t profession = 1; mask != 0 && profession <= Profession::COUNT; ++profession) {
        if (Profession::matchProfession(mask, profession)) {
            name = MyJson::GetString(Profession::GetProfData(profession), "name");
        }
    }
    // Without warns the text stays white even when the hero's profession does not fit.
    const bool isUnmet = warns && mask != 0 && !Profession::matchProfession(mask, GameMain::playerInfo->profession);
    txtProf->setText(formatText(ItemStrings::ITEM_TIPS_REQPROF, isUnmet ? UNMET_COLOR : PLAIN_COLOR, name));
}

void TipCard::showSellingPrice(const Ref<Row>& row) const {
    const int price = MyJson::GetInt(row, "price");
    iconMoney->setActive(price >= 1);
    // The division drops the remainder, so a price of 125 shows 12. Prices below 1 mean that the
    // item cannot be sold, and the coin is hidden too.
    txtSell->setText(price >= 1 ? formatText(ItemStrings::ITEM_TIPS_PRICE, price / SELLING_DIVISOR)
                                : ItemStrings::ITEM_TIPS_NO_SELL);
}

void TipCard::askToDrop(const Ref<ItemInfo>& item) const {
    // Holds its own reference, since the tip may be closed before the answer comes. With a null
    // item the question still appears, but a yes does nothing.
    const auto confirmDrop = [item](bool yes) {
        if (yes && item) ItemLogic::DropItem(item);
    };
    MessageBox4::instance()->Show(formatText(ItemStrings::ITEM_DROP_TIPS, txtName->text()), unowned(confirmDrop),
                                  SystemStrings::CONFIRM_STRING, SystemStrings::CANCLE_STRING);
}

}  // namespace jade
