/*
 * Fills one chat row with a text, a voice message or a system notice. `SetData` is the entry: it
 * stores the message, sends system rows down a short path, and otherwise sets channel and sender
 * and shows either the text or the voice part. Rows are reused, so each call must undo what the
 * previous message left behind. Taps work on the stored message, and playing by hand first stops
 * the automatic queue in `ChatLogic`.
 */
#include "social/chat/chat_message_render.h"

#include "assets/data/profession.h"
#include "assets/textures/texture_slot.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/text/utf8.h"
#include "social/chat/chat_const.h"
#include "social/chat/chat_links.h"
#include "social/chat/chat_logic.h"
#include "social/chat/chat_strings.h"
#include "social/chat/chat_utils.h"
#include "social/chat/voice/chat_voice_mgr.h"
#include "ui/controls/rich_ui_label.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

constexpr Vec2 BUBBLE_PADDING{18, 14};
constexpr float SPEECH_TEXT_Y = -80;

// Optional parts may be absent from the layout, so a null node is accepted.
void show(const Ref<Node>& node, bool isShown) {
    if (node) node->setActive(isShown);
}

/// What a label and its emoticons cover, in its own space. Its text starts at its origin.
Rect printedRect(const Label& label) {
    // The text hangs below its origin: a printed size of 120 by 40 gives (0, -40) to (120, 0). An
    // emoticon reaching up to (130, 6) widens that to (130, 6); the lower left corner stays.
    Rect rect{{0, -label.printedSize().y}, {label.printedSize().x, 0}};
    for (const Ref<Sprite>& emoticon : label.node()->getAllInChildren<Sprite>()) {
        rect.max = glm::max(rect.max, emoticon->rectIn(label.node()).max);
    }
    return rect;
}

}  // namespace

void ChatMessageRender::onBound() {
    PointerListener::of(txtContent->node())->onClick.connect(this, &ChatMessageRender::onClickLink);
    if (iconHead)
        PointerListener::of(iconHead->node())->onClick.connect(this, &ChatMessageRender::onShowSenderMenuList);
    if (btnPlayVoice) PointerListener::of(btnPlayVoice)->onClick.connect(this, &ChatMessageRender::onPlayVoice);
}

void ChatMessageRender::SetData(const Ref<ChatMessageData>& data) {
    messageData_ = data;
    // The row's type decides here, not the message's channel: a system row is labelled with the
    // system tips channel whatever the data says.
    if (type == MESSAGE_RENDER_TYPE::SYSTEM_MESSAGE) return SetSystemData(data->message);

    // A reused row may still be marked as playing its former message.
    stopVoiceAnimation();
    setChannelBy(data->channel);
    showSender();
    show(contentVoice, data->isVoice);
    show(txtContent->node(), !data->isVoice);
    if (bubble) show(bubble->node(), !data->isVoice);
    data->isVoice ? showVoice() : SetMessage(data->message);
}

void ChatMessageRender::SetSystemData(const std::string& newMsg) {
    setChannelBy(MsgMessage::CHL_USERSYSTEMTIPS);
    SetMessage(newMsg);
}

void ChatMessageRender::setChannelBy(int channel) {
    using namespace ChatString;
    // A channel without an entry leaves the tag as it was.
    if (txtChannel && MSG_CHANNEL_NAME.contains(channel)) txtChannel->setText(MSG_CHANNEL_NAME.at(channel));
    if (channelBg && MSG_CHANNEL_BG_SPRITE_NAME.contains(channel)) {
        channelBg->setSpriteName(MSG_CHANNEL_BG_SPRITE_NAME.at(channel));
    }
}

void ChatMessageRender::showSender() {
    if (txtName) txtName->setText(messageData_->senderName);
    if (!iconHead) return;
    // Cleared first, so that a reused row does not keep the former sender's picture when the new
    // profession is unknown.
    clearTexture(*iconHead);
    // The sender names the profession, so only a real one has its picture fetched.
    if (!Profession::GetProfData(messageData_->senderProfession)) return;
    Profession::showHeadIcon(*iconHead, messageData_->senderProfession);
}

void ChatMessageRender::SetMessage(const std::string& newMsg) {
    const Ref<RichUILabel> richLabel = txtContent->node()->getOrAdd<RichUILabel>();
    richLabel->atlas = emojiAtlas;
    richLabel->ClearData();
    txtContent->setText(ChatUtils::unescape(newMsg));
    // The emoticons must be laid out before the bubble is fitted, since `printedRect` measures
    // them too.
    richLabel->ShowEmotionLabel();
    if (bubble) fitBubble();
}

void ChatMessageRender::fitBubble() {
    const Rect printed = printedRect(*txtContent);
    // A printed area of 130 by 46 gives a bubble of 166 by 74: the padding counts on both sides,
    // and fractions are cut off.
    bubble->setSize(glm::ivec2(printed.size() + 2.0f * BUBBLE_PADDING));
    const Rect around = bubble->rectIn(txtContent->node()->parent());
    // The bubble's rectangle is read after the resize, which moves its edges around the pivot.
    // Subtracting `printed.max.y` lowers the text when an emoticon stands above it: if it rises by
    // 6, the text starts 20 below the bubble's top, and the emoticon 14.
    txtContent->node()->setLocalPosition(
        {around.min.x + BUBBLE_PADDING.x, around.max.y - BUBBLE_PADDING.y - printed.max.y, 0});
}

void ChatMessageRender::showVoice() {
    if (txtVoiceLength) txtVoiceLength->setText(formatText("{0}s", messageData_->voiceTime));
    // A reference: the shortened text is stored in the message itself, which other lists and rows
    // share.
    std::string& words = messageData_->voiceSpeechText;
    words = Utf8::substr(words, 0, ChatConst::VOICE_MAX_SPEECH_TEXT_COUNT);
    if (txtVoiceContent) {
        const Ref<Node> label = txtVoiceContent->node();
        label->setActive(!words.empty());
        label->setLocalPosition({label->localPosition().x, SPEECH_TEXT_Y, 0});
        txtVoiceContent->setText(ChatUtils::unescape(words));
    }
    // Requested when the row is filled, ahead of any tap on the play button.
    ChatVoiceMgr::instance()->DownLoadVoiceFile(messageData_->voiceFileUrl);
}

void ChatMessageRender::onClickLink() {
    const std::string url = txtContent->GetUrlAtPosition(Pointer::lastWorldPosition());
    // A tap beside every link yields an empty address and is ignored.
    if (!url.empty()) onClickLinkHandler(url);
}

void ChatMessageRender::onShowSenderMenuList() {
    const uint64_t senderID = messageData_->senderID;
    // Neither the system nor the hero himself gets a menu.
    if (senderID != 0 && senderID != GameMain::heroId()) ChatLinks::showPlayerMenu(senderID, messageData_->senderName);
}

void ChatMessageRender::onPlayVoice() {
    // Read before the stop, which could run `stopVoiceAnimation` and lower the flag. A tap on a
    // playing row therefore only stops it, while a tap on another row stops the current voice and
    // starts its own.
    const bool wasPlaying = isStartPlayVoice_;
    ChatLogic::instance->StopAutoPlayVoice();
    if (wasPlaying || messageData_->voiceFileUrl.empty()) return;
    isStartPlayVoice_ = true;
    if (iconVoiceAnimation) iconVoiceAnimation->restart();
    ChatVoiceMgr::instance()->StartPlayVoice("", messageData_->voiceFileUrl,
                                             {this, &ChatMessageRender::stopVoiceAnimation});
}

void ChatMessageRender::stopVoiceAnimation() {
    isStartPlayVoice_ = false;
    if (!iconVoiceAnimation) return;
    iconVoiceAnimation->setEnabled(false);
    // Halting the tween may leave the icon half faded, so full opacity is restored.
    iconVoiceAnimation->node()->get<Widget>()->setAlpha(1);
}

}  // namespace jade
