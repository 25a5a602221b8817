#pragma once

#include "social/chat/chat_links.h"
#include "social/chat/chat_message_list.h"
#include "social/chat/chat_utils.h"
#include "widgets/controls/button.h"
#include "widgets/controls/text_input.h"

namespace jade {

/// The conversation with one player, and the row in which the hero writes or speaks to them.
class FriendChatPanel final : public Fields {
public:
    Field<Button> btnEmoji{this, "btnEmoji"};

    /// Opens on that conversation.
    void SelectFriendToChat(const std::string& name);
    void Close() { node()->setActive(false); }
    bool isOpened() const { return node()->activeSelf(); }

    /// Shows a new message if it belongs to the open conversation, and tells whether it did.
    bool AppendMessage(const Ref<ChatMessageData>& message);
    /// Left out when it does not fit whole: the input would cut an emoticon's tag down to plain text.
    void AppendInputText(const std::string& text) {
        if (ChatUtils::fitsInput(txtInput->value() + text)) txtInput->setValue(txtInput->value() + text);
    }
    void AppendTagInput(const std::string& tag, const std::string& prefix) {
        txtInput->setValue(txtInput->value() + prefix + tag);
    }

    /// A link that lacks a field it needs does nothing.
    void onClickLink(const std::string& url);

private:
    void onBound() override;
    void UpdateMessageByFriendName(const std::string& name);
    void addMessageRenderBy(const Ref<ChatMessageData>& message);
    void updateInputWordNum();
    void onSendMessage();

    Field<Label> txtTitleName{this, "txtTitleName"};
    Field<ChatMessageList> list{this, "messages"};
    Field<Node> btnVoice{this, "btnVoice"};
    /// A second button of the same use, which a script may hide.
    OptionalField<Node> btnVoiceNew{this, "inputPanel/btnVoiceNew"};
    Field<TextInput> txtInput{this, "txtInput"};
    Field<Label> txtInputWordNum{this, "txtInputWordNum"};
    Field<Button> btnSend{this, "btnSend"};

    std::string chatFriendName_;
    Ref<ChatLinks> links_ = make<ChatLinks>();
};

}  // namespace jade
