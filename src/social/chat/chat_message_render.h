#pragma once

#include "social/chat/chat_message_data.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "widgets/tween/tweener.h"

namespace jade {

enum class MESSAGE_RENDER_TYPE { OTHER_PLAYER_MESSAGE, SELF_MESSAGE, SYSTEM_MESSAGE };

/// One row of a chat: a text with emoticons and links, or a voice message. It is bound to one of the theme's components
/// "chat-row", "chat-row-own" and "chat-row-system".
class ChatMessageRender final : public Fields {
public:
    MESSAGE_RENDER_TYPE type = MESSAGE_RENDER_TYPE::OTHER_PLAYER_MESSAGE;
    Handle<Atlas> emojiAtlas;
    /// With the address of the link that was tapped.
    Callback<void(const std::string&)> onClickLinkHandler;

    /// The row's height is final when this returns.
    void SetData(const Ref<ChatMessageData>& data);
    void SetSystemData(const std::string& newMsg);

private:
    void onBound() override;

    void setChannelBy(int channel);
    void showSender();
    void SetMessage(const std::string& newMsg);
    void fitBubble();
    void showVoice();

    void onClickLink();
    void onShowSenderMenuList();
    void onPlayVoice();
    void stopVoiceAnimation();

    Field<Label> txtContent{this, "txtContent"};
    // A system row has none of the rest but the channel's tag, and a row of a private chat may lack that.
    OptionalField<Label> txtChannel{this, "txtPlayerChannel"};
    OptionalField<Sprite> channelBg{this, "txtPlayerChannel/bg"};
    OptionalField<TextureWidget> iconHead{this, "playerlIcon"};
    OptionalField<Label> txtName{this, "txtPlayerName"};
    /// Behind the text; it keeps the top corner that is its pivot.
    OptionalField<Sprite> bubble{this, "bubble"};
    OptionalField<Node> contentVoice{this, "contentVoice"};
    OptionalField<AlphaTween> iconVoiceAnimation{this, "contentVoice/iconVoice"};
    OptionalField<Node> btnPlayVoice{this, "contentVoice/btnPlayVoice"};
    OptionalField<Label> txtVoiceLength{this, "contentVoice/btnPlayVoice/TxtName"};
    OptionalField<Label> txtVoiceContent{this, "contentVoice/txtContent"};

    Ref<ChatMessageData> messageData_;
    bool isStartPlayVoice_ = false;
};

}  // namespace jade
