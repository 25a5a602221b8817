#pragma once

#include <map>

#include "core/logic/logic_base.h"
#include "core/ordered_map.h"
#include "social/chat/chat_message_data.h"
#include "social/friends/friend_info.h"

namespace jade {

class HintMiniInfo;

/// The hero's relations and private conversations. The server owns the relations: but for strangers, an entry changes
/// only when a reply says so. Nothing here outlasts a relogin.
///
///   friend_logic.cpp       the store, requests and replies
///   friend_logic_chat.cpp  private messages
class FriendLogic final : public LogicBase {
public:
    static inline Handle<FriendLogic> instance;

    /// By player id. No entry is ever removed: a relation that ends leaves a stranger.
    OrderedMap<uint64_t, Ref<FriendInfo>> friends;
    /// By the other party's name.
    std::map<std::string, ChatMessages> friendMessageDatas;
    /// Whose conversation last grew while the friends' page was closed. The page takes it when it opens.
    std::string lastSendMessageFriend;

    // These give null for somebody who is not in the store.
    Ref<FriendInfo> find(uint64_t id) const;
    Ref<FriendInfo> GetFriendBy(const std::string& name) const;
    /// Those of one `RELATION_TYPE`, in the order of the store.
    FriendList GetFriendListBy(int32_t relation) const;

    // Requests. One that is refused here tells the player why.

    /// By the name when `id` is 0. Says whether it asked the server.
    bool AddFriend(uint64_t id, const std::string& name);
    /// Enters somebody to talk to, unless they are known, and asks the server about them.
    void AddStranger(uint64_t id, const std::string& name);
    void AddBlackList(uint64_t id);
    void RemoveFriend(uint64_t id);
    void QueryGoodFriendList();
    /// While on, the lists are asked for at once and then every half minute.
    void EnabledCheckFriendList(bool on);

    /// A voice message may have any length. False, after telling the player, when the message was not sent.
    bool SendMessage(const std::string& friendName, const std::string& msg, bool isVoice = false);
    /// Takes a private message that has arrived; the hero's own come back this way too.
    void AddMessage(const Ref<ChatMessageData>& msg);
    /// The name of the party that is not the hero.
    static const std::string& partnerOf(const ChatMessageData& msg);

    // The player's settings
    bool isShowFriendAddTips() const;
    void setShowFriendAddTips(bool on);
    bool isReciveFriendMessage() const;
    void setReciveFriendMessage(bool on);

    // The server's news. That of a player who is not in the store changes nothing.

    void OnAddfriend(uint64_t id, uint32_t addType, const std::string& name);
    void OnRemovefriend(uint64_t id) { OnChangefriend(id, RELATION_STRANGER); }
    void OnChangefriend(uint64_t id, int32_t relation);
    /// `data` as for `FriendInfo::UpdateInfo`.
    void OnUpdataFriendInfo(uint64_t id, uint64_t data);
    void OnUpdataFriendsInfo(uint64_t id, bool isOnline);
    void OnFriendOffline(const std::string& name);
    /// A fresh record of that player has come.
    void OnFriendInfo(uint64_t id);
    /// Redraws whatever shows the store.
    void UpdateFriend();
    /// Whose message waits to be read, once; the hint that tells of it goes with it.
    std::string takeLastWriter();

private:
    struct AddRequest {
        uint64_t id;
        std::string name;
    };

    void init() override;
    void onRelogin() override;
    void LoginOK() override;

    void delayCheckType();
    void OnAddFriendSucceed(uint64_t id);
    void onOtherPlayerAddMe(uint64_t id, const std::string& name);
    void showAddRequests();
    void openAddFriendMessageBox();
    void openFriendPanel();
    /// Stores a private message that is welcome, and shows or signals it.
    void keep(const Ref<ChatMessageData>& msg);
    /// Keeps a message back until the server's record of its sender tells whether the sender may write.
    void hold(const Ref<ChatMessageData>& msg);

    /// Oldest first.
    std::vector<AddRequest> addMeList_;
    Ref<HintMiniInfo> hintInfo_;
    Ref<HintMiniInfo> privateChatHintInfo_;
    /// By sender id: messages from a sender last known below the chat level, until a fresh record of theirs.
    std::map<uint64_t, ChatMessages> heldMessages_;
    /// Server time.
    double lastSendTime_ = 0;
    Timer delayCheck_;
    /// The team's invite panel lists the friends a moment after they change.
    static constexpr int INVITE_PANEL_DELAY_MS = 200;
    Timer delayInvitePanel_;
};

}  // namespace jade
