/*
 * Runs the window that shows one piece of equipment and, when the hero wears another piece in the
 * same slot, a second card with that one beside it. `ShowEquipTips` stores the record and opens
 * the window; `onOpened` fills the cards, and the delayed layout and effects follow. The buttons
 * for the piece act on `targetItemInfo_`, which is set at each opening and outlives `Close`, so a
 * handler may close the tip first and use the piece afterwards.
 */
#include "items/tips/equip_tips.h"

#include "assets/data/db_utils.h"
#include "items/equip/equip_string.h"
#include "items/logic/item_logic.h"
#include "items/logic/msg_item.h"
#include "items/model/item_positions.h"
#include "items/model/item_utils.h"
#include "items/tips/equip_tips_card.h"
#include "social/chat/chat_logic.h"
#include "ui/boxes/message_box.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {

struct EquipTipsFields : Fields {
    Field<Node> lockScene{this, "lockScene"};
    Field<EquipTipsCard> equipTips{this, "equipTips"};
    Field<EquipTipsCard> contrastEquipTips{this, "contrastEquipTips"};
};
JADE_FIELDS(EquipTipsFields, "EquipTips");

namespace {

constexpr int FUN_ID = 5400000;
// The left edges of the cards
constexpr float X_ALONE = -309, X_COMPARED = 32, X_CONTRAST = -650;
// The effects start after the layout, when the lines stand in their final places.
constexpr int LAYOUT_DELAY_MS = 200, EFFECT_DELAY_MS = 300;
/// How near its end a card must be scrolled for its hint to go.
constexpr float MAIN_END_MARGIN = 100, CONTRAST_END_MARGIN = 50;
constexpr auto WILL_BE_BOUND = EquipString::EQUIP_PACKAGE_STRINGS[9];

void putOn(const Ref<ItemInfo>& item) {
    ItemLogic::instance->UseItem(item, GameMain::playerInfo->id);
}

}  // namespace

void EquipTips::ShowEquipTips(const RenderData& renderData, OPERATION_TYPE type) {
    if (!renderData.info) return logWarning("An equipment tip needs an item, not only the type {}", renderData.id);
    const Ref<EquipTips> tip = instance();
    // Scripts count the modes from 1, so NORMAL is 1 and selling to the exchange is 3.
    const int mode = static_cast<int>(type) + 1;
    // A falsy answer from the script keeps this window from opening; a tip that is already open
    // then keeps its record, as that is stored below.
    if (tip->luaOpenEquipTipsNew_ && !tip->luaOpenEquipTipsNew_(renderData, mode).truthy()) return;
    tip->type_ = type;
    tip->renderData_ = renderData;
    tip->Open();
}

void EquipTips::init() {
    originalFunID = FUN_ID;
    coversModels = true;
}

std::string EquipTips::getUIResource() {
    return DBUtils::HasUIRes("EquipTips_new") ? "EquipTips_new" : "EquipTips";
}

void EquipTips::onUIReady() {
    fields_ = bindFields<EquipTipsFields>(displayObject);
    PointerListener::of(fields_->lockScene)->onClick.connect(this, &EquipTips::Close);
    EquipTipsCard& card = *fields_->equipTips;
    card.btnClose->onClick.connect(this, &EquipTips::Close);
    card.btnUseEquip->onClick.connect(this, &EquipTips::onUseEquip);
    card.btnUnEquip->onClick.connect(this, &EquipTips::onUnEquip);
    card.btnDrop->onClick.connect(this, &EquipTips::onClickDrop);
    // The handler is looked up at the click, so one set after the tip was shown still counts.
    card.btnBuy->onClick.connect(this, [this] { handOver(onBuyHandler); });
    card.btnSell->onClick.connect(this, [this] { handOver(onSellHandler); });
    card.endMargin = MAIN_END_MARGIN;
    fields_->contrastEquipTips->endMargin = CONTRAST_END_MARGIN;
    // The main card's button closes both.
    fields_->contrastEquipTips->btnClose->node()->setActive(false);
    card.onGem.connect(this, &EquipTips::onOpenGemTips);
    fields_->contrastEquipTips->onGem.connect(this, &EquipTips::onOpenGemTips);
}

void EquipTips::onOpened() {
    closeWithTheDialogs();
    targetItemInfo_ = renderData_.info;
    const Ref<ItemInfo> worn = ItemLogic::instance->wornAt(targetItemInfo_->equipposition());
    // The worn piece itself gets a single card instead of being compared with itself.
    const bool isContrastEquip = worn && worn != targetItemInfo_;

    fields_->equipTips->Update(renderData_, type_);
    // Comes after `Update`, which sets the worn tag that decides between the buttons.
    fields_->equipTips->showButtons(type_, renderData_.isOnlyTips);
    // A piece is put on from the bag only; the binding question would ask in vain for one in the storage.
    if (targetItemInfo_->position == ItemPositions::ITEMPOSITION_STORAGE) {
        // Comes after `showButtons`, which would turn the button on again.
        fields_->equipTips->btnUseEquip->node()->setActive(false);
    }
    fields_->equipTips->showBetter(isContrastEquip && worn->CalcFightPower() < targetItemInfo_->CalcFightPower());
    fields_->equipTips->moveTo(isContrastEquip ? X_COMPARED : X_ALONE);
    fields_->contrastEquipTips->node()->setActive(isContrastEquip);
    if (isContrastEquip) {
        fields_->contrastEquipTips->Update({.id = worn->itemTypeId(), .info = worn}, type_);
        fields_->contrastEquipTips->moveTo(X_CONTRAST);
    }

    after(LAYOUT_DELAY_MS, [this, isContrastEquip] { layOut(isContrastEquip); });
    after(EFFECT_DELAY_MS, [this] {
        fields_->equipTips->setRandomEffect();
        // When this card is hidden its lines are inactive, so nothing shines.
        fields_->contrastEquipTips->setRandomEffect();
    });
}

// The contrast card is released too, whether or not it was filled this time.
void EquipTips::onClosed() {
    fields_->equipTips->release();
    fields_->contrastEquipTips->release();
}

void EquipTips::layOut(bool isContrastEquip) {
    EquipTipsCard& card = *fields_->equipTips;
    card.fitContent();
    if (!isContrastEquip) return;
    // The tops are level, at the place of the higher card, so that neither leaves the screen.
    EquipTipsCard& contrast = *fields_->contrastEquipTips;
    contrast.fitContent();
    // The larger y is the higher place: tops at 210 and 260 both go to 260.
    const float top = std::max(card.node()->localPosition().y, contrast.node()->localPosition().y);
    card.moveTo({}, top);
    contrast.moveTo({}, top);
}

void EquipTips::onUseEquip() {
    Close();
    // The server refuses such a piece without a word, so say why before asking to bind it.
    if (!ItemLogic::instance->CheckEquipItem(targetItemInfo_, true)) return;
    if (targetItemInfo_->isBound()) return putOn(targetItemInfo_);
    // The question may be answered after another tip has replaced `targetItemInfo_`, so the piece
    // is held by the callback itself.
    const auto confirmEquip = [item = targetItemInfo_](bool yes) {
        if (yes) putOn(item);
    };
    MessageBox5::instance()->ShowInfoConfirm(WILL_BE_BOUND, unowned(confirmEquip));
}

void EquipTips::onUnEquip() {
    // The piece needs a free place in the bag; without one the tip stays open.
    if (!ItemLogic::instance->CheckPackageCount(1, true, ItemLogic::TIPS_ALWAYS)) return;
    MsgItem::unEquip(GameMain::playerInfo->id, targetItemInfo_->position);
    Close();
}

void EquipTips::onClickDrop() {
    fields_->equipTips->askToDrop(targetItemInfo_);
    Close();
}

void EquipTips::onShowEquip() {
    const Ref<ItemInfo> item = targetItemInfo_;
    ChatLogic::instance->InsertChatTag("item", item->id, item->name(), ItemUtils::Encoder(item), item->color());
    Close();
}

void EquipTips::onOpenGemTips(int hole) {
    const uint32_t slot = targetItemInfo_->equipposition();
    // A hole without a gem has no tip to open, so this one stays.
    if (!gemHole(slot, hole).gem) return;
    Close();
    openGemTip(slot, hole);
}

void EquipTips::handOver(const Callback<void(const Ref<ItemInfo>&)>& handler) {
    handler(targetItemInfo_);
    Close();
}

}  // namespace jade
