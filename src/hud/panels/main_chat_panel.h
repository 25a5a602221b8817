#pragma once

#include <deque>

#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"

namespace jade {

struct ChatMessageData;

/// One message of the chat strip: its channel's tag, its sender and its text.
class MainChatMessageRender final : public Fields {
public:
    /// Names the emoticons, which the strip does not draw. A tag that is no emoticon is dropped.
    static std::string ReplaceEmojiText(std::string_view text);

    void SetData(const ChatMessageData& data);
    int height() const { return txtContent_->height(); }

private:
    void setChannelBy(int channel);

    Field<Label> txtChannel_{this, "txtPlayerChannel"};
    Field<Sprite> channelBg_{this, "txtPlayerChannel/bg"};
    Field<Label> txtContent_{this, "txtContent"};
};
JADE_FIELDS(MainChatMessageRender, "MainBottomCentertPanel", "messageRenderModel");

/// The last few chat messages, with the newest in view. A tap opens the chat; its button records for the world.
class MainChatPanel final : public Fields {
public:
    void Open();
    void Close() { node()->setActive(false); }
    bool isOpened() const { return node()->activeSelf(); }

    /// Starts over from the chat's history.
    void UpdateMessage();
    void AppendMessage(const ChatMessageData& data);
    /// While hidden in this sense, it still shows but opens nothing.
    void HideChatPanel(bool isHide) { isHidden_ = isHide; }

private:
    void onBound() override;
    void addMessageRenderBy(const ChatMessageData& data);
    void MoveScrollToLast();
    void onClick() const;

    Field<Node> btnVoice_{this, "btnVoice"};
    /// Shows while there are no messages.
    Field<Node> txtInvitation_{this, "txtInvitation"};
    Field<Panel> listScrollView_{this, "listScrollView"};
    Field<Node> messageRenderModel_{this, "messageRenderModel"};

    /// Oldest first.
    std::deque<Ref<MainChatMessageRender>> showingMessageRenders_;
    std::vector<Ref<MainChatMessageRender>> freeMessageRenderPool_;
    int messageRenderIndex_ = 0;
    bool isHidden_ = false;
};

}  // namespace jade
