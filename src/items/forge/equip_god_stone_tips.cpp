/*
 * Fills a tip about one of two god stones from the values last given to Show. Show stores them and
 * opens the tip, or redraws it if it is already drawn; updateData then picks the stone, its counts
 * and its steps by type_, and setActiveSelf hides what concerns the bag when the tip is about
 * another player. itemTypeId_, usedNum_ and maxUsedNum_ are set by updateData and reused by
 * onUseItem. A change of item counts refreshes only the bag count.
 */
#include "items/forge/equip_god_stone_tips.h"

#include "assets/data/my_json.h"
#include "core/constants/property_utils.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "items/equip/equip_part_logic.h"
#include "items/equip/equip_string.h"
#include "items/equip/equip_utils.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "social/messages/message_logic.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr auto WORN = "bdd6ea";
constexpr auto EMPTY = "8f8f8f";
constexpr auto BAG_COUNT = "当前拥有{0}：";
constexpr auto CONDITION = "txtMaxcondition ({0})";
constexpr int CELL_LAYERS = 10;

}  // namespace

// The values are stored before Open because onOpened draws from them.
void EquipGodStoneTips::Show(FORGE_TYPE type, int itemusedNum, bool isPlayerSelf, uint64_t playerID) {
    type_ = type;
    itemusedNum_ = itemusedNum;
    isPlayerSelf_ = isPlayerSelf;
    playerID_ = playerID;
    if (!isOpened) return Open();
    // Opened a moment ago and not yet shown, its opening reads these.
    if (itemRender_) updateData();
}

// Passing 0 makes updateData take the hero's own counts. It also turns a tip about another player
// into the hero's, and opens one that is closed.
void EquipGodStoneTips::UpdateCurrentData() {
    Show(type_, 0, true, GameMain::playerInfo->id);
}

void EquipGodStoneTips::init() {
    coversModels = true;
}

void EquipGodStoneTips::onUIReady() {
    PointerListener::of(fields->btnClose)->onClick.connect(this, &EquipGodStoneTips::Close);
    PointerListener::of(fields->lockScene)->onClick.connect(this, &EquipGodStoneTips::Close);
    PointerListener::of(fields->btnItemUse)->onClick.connect(this, &EquipGodStoneTips::onUseItem);
}

void EquipGodStoneTips::onOpened() {
    // updateData fills this slot, so it has to exist first.
    if (!itemRender_) {
        itemRender_ = ItemRender::Request();
        itemRender_->SetParent(fields->item);
        itemRender_->SetScale(1);
        itemRender_->SetPosition(0, 0);
        itemRender_->AddBaseLayers(CELL_LAYERS);
        itemRender_->clickHandler = {this, [](const Ref<ItemRender>&) { return false; }};
    }
    updateData();
    // The fight behind the tip picks up the stones while it stands.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] { setActiveSelf(isPlayerSelf_); });
}

void EquipGodStoneTips::onClosed() {
    // The null slot also tells Show that nothing is drawn yet.
    if (itemRender_) ItemRender::Release(std::exchange(itemRender_, nullptr));
}

std::string EquipGodStoneTips::coloredName() const {
    const Ref<Row> row = ItemUtils::GetItemData(itemTypeId_);
    // The colour is held to the table's range: -1 becomes 0, and with six entries 9 would become
    // 5.
    const auto color = static_cast<size_t>(std::max(MyJson::GetInt(row, "color"), 0));
    return formatText(SystemStrings::COLOR_STRING_MODEL,
                      SystemConst::SYSTEM_COLOR_STRING[std::min(color, SystemConst::SYSTEM_COLOR_STRING.size() - 1)],
                      MyJson::GetString(row, "name"));
}

void EquipGodStoneTips::updateData() {
    const ItemLogic& items = *ItemLogic::instance;
    const bool strengthen = type_ != FORGE_TYPE::SUPER_ADDITION;
    itemTypeId_ =
        static_cast<int>(strengthen ? ItemLogic::GODSTONE_STRENGTH_ITEMID : ItemLogic::GODSTONE_ADDITION_ITEMID);
    // A count given to Show wins; 0 falls back to the hero's own count for the chosen stone.
    usedNum_ = itemusedNum_ ? itemusedNum_ : strengthen ? items.usedStrengthStoneNum : items.usedAdditionStoneNum;
    maxUsedNum_ = strengthen ? ItemLogic::GetStrengthGodStoneMaxUsedNum() : ItemLogic::GetAdditionGodStoneMaxUsedNum();
    const RowList steps =
        strengthen ? EquipUtils::equipGodStoneStrengthLevel2Num() : EquipUtils::godStoneAdditionLevel2Num();
    const char* stepText = EquipString::GODSTONE_STRING[strengthen ? 1 : 3];

    const Ref<Row> stone = ItemUtils::GetItemData(itemTypeId_);
    itemRender_->setData({.id = itemTypeId_, .isOnlyTips = true});
    fields->labelPillInPackCount->setText(formatText(BAG_COUNT, MyJson::GetString(stone, "name")));
    fields->txtTitleName->setText(coloredName());
    ItemUtils::SetTipsItemBg(fields->itemBg, MyJson::GetInt(stone, "color"));
    fields->txtUseCount->setText(formatText(EquipString::GODSTONE_STRING[2], usedNum_, maxUsedNum_));
    fields->txtUseCount->node()->setActive(true);

    const auto lines = fields->addAttrs->node()->children();
    // Stops at the shorter of the slots and the lines that the layout provides.
    for (size_t i = 0; i < ItemLogic::EQUIPPART_INDEX.size() && i < lines.size(); ++i) {
        const uint32_t slot = ItemLogic::EQUIPPART_INDEX[i];
        // The strengthen call takes the count itself, while addition multiplies a value per stone:
        // 3 with 5 eaten makes 15.
        const int gain = strengthen ? ItemLogic::GetGodStoneStrengthPartProperty(static_cast<int>(slot), usedNum_)
                                    : EquipPartLogic::GetPartAdditionProperty(static_cast<int>(slot)) * usedNum_;
        const char* color = items.IsEquipPosition(playerID_, static_cast<int>(slot)) ? WORN : EMPTY;
        const Ref<PropertyRender> line = bindFields<PropertyRender>(lines[i]);
        line->SetAttrName(
            formatText(EquipString::GODSTONE_STRING[5], color, std::string(EquipString::positionName(slot)) + ":"));
        line->SetAttrValue(formatText(EquipString::GODSTONE_STRING[0], color,
                                      PropertyUtils::property(EquipUtils::GetItemPropertyTypeByEquipPosition(slot)),
                                      gain));
        line->HideAddAttr(true);
    }
    const auto conditions = fields->maxConditions->children();
    // The two stones can have different numbers of steps, so labels from the last draw are hidden
    // first.
    for (const Ref<Node>& condition : conditions) condition->setActive(false);
    size_t shown = 0;
    for (const Ref<Row>& step : steps) {
        // Steps without an allowance take no label number: goddan 0, 0, 5, 10 puts the last two
        // rows in labels 1 and 2.
        if (MyJson::GetInt(step, "goddan") <= 0) continue;
        const Ref<Node> label = fields->maxConditions->find(formatText(CONDITION, shown + 1));
        if (label) {
            label->setActive(true);
            label->get<Label>()->setText(
                formatText(stepText, MyJson::GetInt(step, "id"), MyJson::GetInt(step, "goddan")));
        }
        // Counted even when the layout has no such label, so surplus steps are left out.
        ++shown;
    }
    // Comes last, because for another player it blanks the txtUseCount written above.
    setActiveSelf(isPlayerSelf_);
}

void EquipGodStoneTips::setActiveSelf(bool isPlayerSelf) {
    fields->btnItemUse->setActive(isPlayerSelf);
    fields->labelPillInPackCount->node()->setActive(isPlayerSelf);
    fields->txtInPackCount->node()->setActive(isPlayerSelf);
    if (isPlayerSelf) {
        fields->txtInPackCount->setText(toText(ItemLogic::instance->CheckItemCountInPackage(itemTypeId_)));
    } else {
        fields->txtUseCount->setText("");
    }
}

void EquipGodStoneTips::onUseItem() {
    ItemLogic& items = *ItemLogic::instance;
    const Ref<ItemInfo> stone = items.GetItemByType(static_cast<uint32_t>(itemTypeId_));
    // The allowance is checked first, so a hero at the limit hears of that even with no stone in
    // the bag. Both numbers date from the last updateData.
    if (usedNum_ >= maxUsedNum_) {
        return MessageLogic::ShowErrorMessage(formatText(EquipString::GOD_STONE_USED_MAX_TIPS, coloredName()));
    }
    if (!stone) return MessageLogic::ShowErrorMessage(formatText(SystemStrings::ITEM_NOT_ENOUGH, coloredName()));
    items.UseItem(stone, GameMain::playerInfo->id, 1);
}

}  // namespace jade
