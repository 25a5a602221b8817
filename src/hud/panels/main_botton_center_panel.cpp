/*
 * Keeps the medicine button, the chat strip and the marks for automatic running and fighting up to
 * date. Opening the panel subscribes to item, level and dialog events, which pick the pill anew,
 * and to kept chat messages, which go on to the strip. The pick is stored in targetPillItemID_,
 * and a tap works from it, so the pill used or offered for sale is the type last drawn on the
 * button. Listeners bring only later changes; refreshAll fills in what is already there.
 */
#include "hud/panels/main_botton_center_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "hud/main/medicine.h"
#include "hud/main/world_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_utils.h"
#include "meta/shops/mall_buy_panel.h"
#include "social/chat/chat_logic.h"
#include "social/messages/message_logic.h"
#include "world/hero/player_events.h"

namespace jade {
namespace {

LuaHook luaOnCheckUsePillMsg{"luaOnCheckUsePillMsg"};

}  // namespace

void MainBottonCenterPanel::onUIReady() {
    onTap(fields->btnUsePill, {this, &MainBottonCenterPanel::onClickUsePill});
}

void MainBottonCenterPanel::onOpened() {
    const auto checkPill = [this] { onCheckPill(); };
    listenWhileOpen(CommonEvent::DIALOG_ALL_CLOSED, checkPill);
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, checkPill);
    listenWhileOpen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, checkPill);
    ChatLogic::messageKept.connect(whileOpen(&MainBottonCenterPanel::AppendMessage));
    refreshAll();
}

void MainBottonCenterPanel::refreshAll() {
    fields->mainChatPanel->Open();
    onCheckPill();
    UpdateUsePillCdUI();
}

void MainBottonCenterPanel::AppendMessage(const Ref<ChatMessageData>& message) {
    if (isOpened) fields->mainChatPanel->AppendMessage(*message);
}

// Does nothing while fields is null; the request is then dropped, not remembered for later.
void MainBottonCenterPanel::HideChatPanel(bool isHide) {
    if (fields) fields->mainChatPanel->HideChatPanel(isHide);
}

Ref<Row> MainBottonCenterPanel::GetBestPillDataBy(bool isInPackage) {
    if (!isInPackage) return ItemUtils::GetItemData(Medicine::bestType());
    const Ref<ItemInfo> pill = Medicine::bestInBag();
    return pill ? ItemUtils::GetItemData(pill->itemTypeId()) : nullptr;
}

// A pill in the bag wins over a stronger one that is not there. With no pill at all the method
// leaves early, and the button and targetPillItemID_ keep their last values.
void MainBottonCenterPanel::onCheckPill() {
    Ref<Row> pill = GetBestPillDataBy(true);
    if (!pill) pill = GetBestPillDataBy(false);
    if (!pill || !ItemLogic::instance) return;
    targetPillItemID_ = MyJson::GetInt(pill, "id");
    fields->btnUsePill->setActive(true);
    fields->txtPillCount->setText(toText(ItemLogic::instance->CheckItemCountInPackage(targetPillItemID_)));
    showTexture(*fields->iconPill, MyJson::GetString(pill, "rid"), TEXTURE_TYPE::ICON);
}

// Uses one pill from the bag, or else opens the purchase dialog for the same type. A true answer
// from the Lua hook ends the tap before any of this.
void MainBottonCenterPanel::onClickUsePill() const {
    if (luaOnCheckUsePillMsg.ask(false)) return;
    if (isAwayFromHome()) return MessageLogic::ShowErrorMessage(SystemStrings::REMOTE_PILL_ERROR);
    if (const Ref<ItemInfo> pill = ItemLogic::instance->GetItemByType(targetPillItemID_)) {
        return ItemLogic::instance->UseItem(pill, GameMain::heroId(), 1);
    }
    const Ref<Row> pill = ItemUtils::GetItemData(targetPillItemID_);
    // A hero who can afford none still gets the dialog: an amount of 0 is raised to 1, while 7
    // stays 7.
    const auto amount = std::max<uint32_t>(Medicine::affordable(pill), 1);
    MallBuyPanel::ShowMallBuyDialog({.id = targetPillItemID_, .data = pill}, static_cast<int>(amount));
}

void MainBottonCenterPanel::SetAutoRunTextActive(bool isShow) {
    if (isShow) fields->imgAutoFight->setActive(false);
    fields->imgAutoRun->setActive(isShow);
}

void MainBottonCenterPanel::SetAutoFightTextActive(bool isShow) {
    if (isShow) fields->imgAutoRun->setActive(false);
    fields->imgAutoFight->setActive(isShow);
}

void MainBottonCenterPanel::SetAutoFlyInfo(const Ref<AutoTransferInfo>& info) {
    fields->autoTransferButton->info = info;
    fields->autoTransferButton->node()->setActive(static_cast<bool>(info));
}

// Reads the time left once per call, so the countdown moves only as often as this is called. With
// 2.3 left the label rounds up to 3, and it goes away only at 0.
void MainBottonCenterPanel::UpdateUsePillCdUI() {
    const float left = WorldLogic::medicCD();
    fields->usePillCDMask->setFillAmount(left / SystemConst::USE_PILL_CD_TIME);
    fields->txtUsePillCD->node()->setActive(left > 0);
    fields->txtUsePillCD->setText(toText(truncateTo(std::ceil(left))));
}

}  // namespace jade
