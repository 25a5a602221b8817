#pragma once

#include "social/friends/friend_chat_emoji_panel.h"
#include "social/friends/friend_chat_panel.h"
#include "social/friends/friend_list_panel.h"
#include "ui/framework/core_ui.h"

namespace jade {

struct FriendPanelFields : Fields {
    Field<FriendListPanel> friendListPanel{this, "friendListPanel"};
    Field<FriendChatPanel> friendChatPanel{this, "friendChatPanel"};
    Field<FriendChatEmojiPanel> friendEmojiPanel{this, "friendEmojiPanel"};
    /// Stands in for the chat while nobody is chosen.
    Field<Node> objectUnSelectFriend{this, "objectUnSelectFriend"};
};
JADE_FIELDS(FriendPanelFields, "FriendPanel");
JADE_FIELDS(FriendRender, "FriendPanel", "friendRender");

/// The social dialog's page of friends: their groups on the left, and a conversation on the right. Its parameter is the
/// name to talk to; without one it takes whoever wrote last while it was closed.
class FriendPanel final : public PanelOf<FriendPanelFields> {
public:
    /// Null unless it is open.
    static Ref<FriendPanel> opened();

    void Open(const Value& param = {}, int id = 0) override;
    void Close() override;

    void UpdateChatByFriendName(const std::string& name);
    /// Turns to the last writer when no conversation is chosen.
    void TakeWaitingWriter();
    void UpdateFriendList() { fields->friendListPanel->UpdateFriendList(); }
    bool AppendMessage(const Ref<ChatMessageData>& message) { return fields->friendChatPanel->AppendMessage(message); }
    void AppendTagInput(const std::string& tag, const std::string& prefix) {
        fields->friendChatPanel->AppendTagInput(tag, prefix);
    }
    void onOpenEmojiPanel() { fields->friendEmojiPanel->Open(); }

private:
    std::string getUIResource() override;
    void init() override { isNeedAtlas = true; }
    void onUIReady() override;
    void delaySetPosition() override;
    void onOpened() override;
    void reopen() override { showWantedChat(); }
    void onClosed() override;

    void showWantedChat();
    void showChatWith(const std::string& name);
    /// Has that entry, which may be null, listed first in place of the last.
    void setTarget(const Ref<FriendInfo>& info);
    void onSelectEmoji(const std::string& name);

    Ref<FriendInfo> targetFriendInfo_;
};

}  // namespace jade
