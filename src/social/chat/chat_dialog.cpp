/*
 * Runs the chat window: it wires the buttons, slides the window and its right-hand area in and
 * out, and passes chosen emoticons and items to the input. The toggle
 * `btnCloseEmojiAndPackagePanel` holds whether the right-hand area is out, and its change handler
 * plays the slide. Closing is in two steps: the button only starts the reverse slide, and the
 * dialog goes back when that slide has ended.
 */
#include "social/chat/chat_dialog.h"

#include "assets/data/db_utils.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_utils.h"
#include "scene/camera/image_effects.h"
#include "social/chat/chat_logic.h"
#include "social/chat/chat_strings.h"
#include "social/guild/xianmeng_logic.h"
#include "social/team/team_logic.h"
#include "ui/controls/tabbar.h"
#include "world/hero/player_events.h"

namespace jade {

void ChatDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::SHOW_SCENE;
    survivesCloseAll = true;
    isNeedAtlas = true;
}

std::string ChatDialog::getUIResource() {
    // The newer layout is optional; the fields are bound by the same names in either one.
    return DBUtils::HasUIRes("chatDialog_new") ? "chatDialog_new" : "chatDialog";
}

void ChatDialog::onUIReady() {
    fields->btnCloseChatPanel->onClick.connect(this, &ChatDialog::onCloseChatPanel);
    fields->panelTween->onFinished.connect(this, &ChatDialog::onPanelClosed);
    fields->chatPanel->btnEmoji->onClick.connect(this, &ChatDialog::onOpenEmojiPanel);

    fields->btnCloseEmojiAndPackagePanel->onChange.connect(this, &ChatDialog::onCloseEmojiAndPackagePanel);
    // The slide finishes at both ends. The node is hidden only if the toggle is off by then, so an
    // area that has just come out stays visible.
    fields->rightPanelTween->onFinished.connect(
        this, [this] { fields->rightPanelTween->node()->setActive(fields->btnCloseEmojiAndPackagePanel->value()); });
    rightBtns_ = make<Tabbar>(std::vector<Ref<Toggle>>{fields->btnEmoji, fields->btnPackage});
    rightBtns_->selectHandler = {this, [this](const Ref<Toggle>& tab) { showRightPage(tab == fields->btnPackage); }};
    fields->emojiPanel->onSelectEmojiCallBack = {this, &ChatDialog::onSelectEmoji};
    fields->packagePanel->onSelectItemHandler = &onSelectPackageItem;
}

void ChatDialog::onOpened() {
    fields->chatPanel->Open();
    // The hero may fight on behind the window, and pick up or use up what its bag pages show.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] { fields->packagePanel->refresh(); });
    // And rise to the world channel's level, where he may speak at once.
    listenWhileOpen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, [this] { fields->chatPanel->updateInputView(); });
    // Or be taken into a team or a guild, or leave it, while its tab stands.
    if (TeamLogic::instance) {
        // Both connections are bound to the time the window is open, so reopening it does not pile
        // up handlers.
        TeamLogic::instance->refreshRequested.connect(whileOpen([this] { fields->chatPanel->updateInputView(); }));
    }
    if (XianmengLogic::instance) {
        XianmengLogic::instance->membershipChanged.connect(whileOpen([this] { fields->chatPanel->updateInputView(); }));
    }
    fields->panelTween->restart();
    GameMain::blurEffect->setEnabled(false);
}

void ChatDialog::onClosed() {
    // Silent, because a normal change would run `onCloseEmojiAndPackagePanel` and start a slide in
    // a window that is going away. The lines below put the area straight into its hidden state
    // instead.
    fields->btnCloseEmojiAndPackagePanel->setValueSilently(false);
    fields->rightPanelTween->setEnabled(false);
    fields->rightPanelTween->setFactor(0);
    fields->rightPanelTween->node()->setActive(false);
    fields->packagePanel->onChatDialogClose();
    fields->chatPanel->Close();
}

void ChatDialog::onCloseChatPanel() {
    fields->panelTween->playReverse();
    fields->btnCloseEmojiAndPackagePanel->setValue(false);
}

void ChatDialog::onPanelClosed() {
    // The tween also finishes after sliding in, with factor 1; only factor 0 means that the window
    // has slid out.
    if (fields->panelTween->factor() == 0) back();
}

void ChatDialog::onCloseEmojiAndPackagePanel() {
    const bool isOut = fields->btnCloseEmojiAndPackagePanel->value();
    if (isOut) {
        // Shown before the slide starts, since the last slide back left the node inactive. The
        // area comes out on the emoticons by default.
        fields->rightPanelTween->node()->setActive(true);
        onOpenEmojiPanel();
    }
    fields->rightPanelTween->play(isOut);
}

void ChatDialog::onOpenEmojiPanel() {
    fields->btnCloseEmojiAndPackagePanel->setValue(true);
    rightBtns_->SetSelectedItem(fields->btnEmoji);
}

void ChatDialog::onOpenPackagePanel() {
    // The order matters: turning the toggle on runs its change handler, which selects the emoticon
    // tab. Selecting the bag afterwards makes the bag win; the other way round the emoticons would
    // show.
    fields->btnCloseEmojiAndPackagePanel->setValue(true);
    rightBtns_->SetSelectedItem(fields->btnPackage);
}

void ChatDialog::showRightPage(bool isPackage) {
    if (isPackage) {
        fields->emojiPanel->Close();
        fields->packagePanel->Open();
    } else {
        fields->packagePanel->Close();
        fields->emojiPanel->Open();
    }
}

void ChatDialog::onSelectEmoji(const std::string& emojiName) {
    // The input is hidden where the hero may not write, so an emoticon added there would go
    // unnoticed.
    if (!fields->chatPanel->mayWrite()) return;
    fields->chatPanel->AppendInputText(formatText(ChatString::EMOJI_FORMAT_MODE, emojiName));
}

void ChatDialog::onSelectPackageItem(uint64_t itemId) {
    // An item that has left the bag since its cell was drawn is not found, and the tap does
    // nothing.
    if (const Ref<ItemInfo> item = ItemLogic::find(ItemLogic::instance->itemPack, itemId)) {
        ChatLogic::instance->InsertChatTag("item", itemId, item->name(), ItemUtils::Encoder(item), item->color());
    }
}

}  // namespace jade
