/*
 * Draws the chat strip from line objects that are used again instead of destroyed. Opening or
 * refreshing puts the visible lines in the free pool and rebuilds from the tail of the chat
 * history, while a new message adds just one line. Either way lines are filled first and the list
 * is laid out afterwards, because the layout needs the height of the finished text. A line is in
 * the showing queue or in the pool, never in both.
 */
#include "hud/panels/main_chat_panel.h"

#include "core/constants/game_fun_id.h"
#include "core/text/pattern.h"
#include "core/text/text.h"
#include "hud/panels/hud_panel.h"
#include "social/chat/chat_const.h"
#include "social/chat/chat_logic.h"
#include "social/chat/chat_strings.h"
#include "social/chat/chat_utils.h"
#include "social/chat/voice/voice_button.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

constexpr int LINE_GAP = 6;

bool isSystem(int channel) {
    return channel == MsgMessage::CHL_SPECIALUSERINFO || channel == MsgMessage::CHL_USERSYSTEMTIPS;
}

}  // namespace

// Turns /emoji_3$ into EMOJI_TEXT[3]; a number past the end of that table gives an empty string.
std::string MainChatMessageRender::ReplaceEmojiText(std::string_view text) {
    static const Pattern emojiRegex(R"(/emoji_(\d+)\$)");
    return emojiRegex.replace(text, [](const PatternMatch& tag) -> std::string {
        const uint32_t number = tryParseNumber<uint32_t>(tag.groups[1]).value_or(0);
        return number < ChatString::EMOJI_TEXT.size() ? ChatString::EMOJI_TEXT[number] : "";
    });
}

// Text from the two system channels goes out without a sender's name. Unescaping comes last, after
// the emoticon tags have been replaced.
void MainChatMessageRender::SetData(const ChatMessageData& data) {
    setChannelBy(data.channel);
    std::string text = data.isVoice ? ChatString::MAIN_CHAT_VOICE_TEXT + data.voiceSpeechText : data.message;
    if (!isSystem(data.channel)) text = formatText(ChatString::MAIN_CHAT_MESSAGE_MODE, data.senderName, text);
    txtContent_->setText(ChatUtils::unescape(ReplaceEmojiText(text)));
}

void MainChatMessageRender::setChannelBy(int channel) {
    const auto entryOf = [channel](const std::map<int, std::string>& table) {
        const auto found = table.find(channel);
        return found == table.end() ? "" : found->second;
    };
    txtChannel_->setText(entryOf(ChatString::MSG_CHANNEL_NAME));
    channelBg_->setSpriteName(entryOf(ChatString::MSG_CHANNEL_BG_SPRITE_NAME));
}

void MainChatPanel::onBound() {
    onTap(node(), {this, &MainChatPanel::onClick});
    VoiceButton::on(btnVoice_, MsgMessage::CHL_GLOBAL);
}

void MainChatPanel::onClick() const {
    if (!isHidden_) DialogUtils::OpenDialog(GameFunID::CHAT_BASE);
}

void MainChatPanel::Open() {
    node()->setActive(true);
    UpdateMessage();
}

void MainChatPanel::UpdateMessage() {
    for (const Ref<MainChatMessageRender>& line : std::exchange(showingMessageRenders_, {})) {
        line->node()->setActive(false);
        freeMessageRenderPool_.push_back(line);
    }
    messageRenderIndex_ = 0;
    if (ChatLogic::instance) {
        const ChatMessages& history = ChatLogic::instance->allMessageDatas;
        const size_t shown = std::min(history.size(), ChatConst::MAIN_CHAT_MAX_MESSAGE_COUNT);
        // Takes the newest messages in their old order: with 30 kept and a limit of 5, i runs from
        // 25 to 29. The unsigned subtraction cannot wrap, because shown is at most the size.
        for (size_t i = history.size() - shown; i < history.size(); ++i) addMessageRenderBy(*history[i]);
    }
    MoveScrollToLast();
}

void MainChatPanel::AppendMessage(const ChatMessageData& data) {
    addMessageRenderBy(data);
    MoveScrollToLast();
}

void MainChatPanel::addMessageRenderBy(const ChatMessageData& data) {
    Ref<MainChatMessageRender> line;
    // A full strip gives its oldest line to the new message, so the count never passes the limit.
    // Otherwise a pooled line is taken, and the model is cloned only when the pool is empty.
    if (showingMessageRenders_.size() == ChatConst::MAIN_CHAT_MAX_MESSAGE_COUNT) {
        line = showingMessageRenders_.front();
        showingMessageRenders_.pop_front();
    } else if (!freeMessageRenderPool_.empty()) {
        line = freeMessageRenderPool_.back();
        freeMessageRenderPool_.pop_back();
    } else {
        line = bindFields<MainChatMessageRender>(messageRenderModel_->clone(messageRenderModel_->parent()));
    }
    line->SetData(data);
    // Index 3 on channel 2 gives the name 03_2.
    line->node()->setName(formatText("{0}_{1}", zeroPadded(messageRenderIndex_++, 2), data.channel));
    line->node()->setSiblingIndex(-1);
    line->node()->setActive(true);
    showingMessageRenders_.push_back(line);
}

/// A short list hangs from the top of the window; a long one stands on its bottom.
void MainChatPanel::MoveScrollToLast() {
    float total = 0;
    for (const Ref<MainChatMessageRender>& line : showingMessageRenders_)
        total += static_cast<float>(line->height() + LINE_GAP);
    float y = std::max(total - listScrollView_->height(), 0.0f);
    for (const Ref<MainChatMessageRender>& line : showingMessageRenders_) {
        line->node()->setLocalPosition({0, y, 0});
        y -= static_cast<float>(line->height() + LINE_GAP);
    }
    txtInvitation_->setActive(showingMessageRenders_.empty());
}

}  // namespace jade
