/*
 * Carries private messages both ways. An arriving message passes AddMessage, which drops it, holds
 * it back or gives it to keep; a held one goes on to keep once OnFriendInfo brings a record with a
 * sufficient level. Conversations are filed under the other party's name, and keep decides whether
 * the open page shows a message or it has to wait. SendMessage checks the receiver, the length and
 * the pause between messages before anything goes out.
 */
#include "core/text/text.h"
#include "hud/notices/hint_mini_logic.h"
#include "social/chat/chat_logic.h"
#include "social/chat/chat_strings.h"
#include "social/chat/chat_utils.h"
#include "social/friends/friend_logic.h"
#include "social/friends/friend_panel.h"
#include "social/friends/friend_strings.h"
#include "social/friends/msg_friend.h"
#include "social/messages/message_logic.h"
#include "social/messages/msg_message.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace FriendConst;

bool isFromHero(const ChatMessageData& msg) {
    return msg.senderName == GameMain::playerInfo->name;
}

/// None when the hero may write to that entry, which may be null.
std::optional<FriendString::Message> obstacleTo(const Ref<FriendInfo>& receiver) {
    // The first obstacle found is the one told, so the entry is tested for null before its fields
    // are read.
    if (!receiver) return FriendString::NOBODY_CHOSEN;
    if (!receiver->isOnline) return FriendString::RECEIVER_OFFLINE;
    // cmp_less compares by value even when one side is signed and the other is not.
    if (std::cmp_less(GameMain::playerInfo->level(), FRIEND_CHAT_LIMIT_LEVEL)) return FriendString::SENDER_TOO_LOW;
    if (receiver->level < RECEIVE_CHAT_MESSAGE_LEVEL) return FriendString::RECEIVER_TOO_LOW;
    return std::nullopt;
}

}  // namespace

// Ann's message to Bo and Bo's answer both give "Bo" on Ann's side, so they share a conversation.
// The reference points into the message and must not outlive it.
const std::string& FriendLogic::partnerOf(const ChatMessageData& msg) {
    return isFromHero(msg) ? msg.receiverName : msg.senderName;
}

void FriendLogic::AddMessage(const Ref<ChatMessageData>& msg) {
    if (msg->senderID != GameMain::heroId()) {
        if (!isReciveFriendMessage()) return;
        // Makes sure that there is an entry, so the result of find below can be used without a
        // null check.
        AddStranger(msg->senderID, msg->senderName);
        const Ref<FriendInfo> sender = find(msg->senderID);
        // The level may be that of the last list, from before the sender grew: ask again before dropping.
        if (sender->isLevelKnown && sender->level < FRIEND_CHAT_LIMIT_LEVEL) return hold(msg);
    }
    keep(msg);
}

void FriendLogic::hold(const Ref<ChatMessageData>& msg) {
    ChatMessages& held = heldMessages_[msg->senderID];
    // Only the first held message asks the server; later ones wait for the same answer.
    if (held.empty()) MsgFriend::QueryStrangerInfo(msg->senderID, msg->senderName);
    held.push_back(msg);
}

void FriendLogic::OnFriendInfo(uint64_t id) {
    const auto found = heldMessages_.find(id);
    if (found == heldMessages_.end()) return;
    const ChatMessages held = std::move(found->second);
    // Taken out before the level is tested, so the next message from a sender who is still too low
    // asks anew.
    heldMessages_.erase(found);
    const Ref<FriendInfo> sender = find(id);
    // A sender still below the limit loses the held messages.
    if (!sender || sender->level < FRIEND_CHAT_LIMIT_LEVEL) return;
    for (const Ref<ChatMessageData>& msg : held) keep(msg);
}

void FriendLogic::keep(const Ref<ChatMessageData>& msg) {
    ChatMessages& conversation = friendMessageDatas[partnerOf(*msg)];
    // Makes room before the new message is added, so the newest is not among those removed.
    ChatLogic::CheckAndRemoveOverstepMessage(conversation);
    conversation.push_back(msg);

    // A message to another conversation than the one on the page waits for the player as with the page closed.
    if (const Ref<FriendPanel> panel = FriendPanel::opened(); panel && panel->AppendMessage(msg)) return;
    lastSendMessageFriend = partnerOf(*msg);
    // The hero's own messages can wait for the page too, but raise no hint.
    if (privateChatHintInfo_ && !isFromHero(*msg)) privateChatHintInfo_->setCount(1);
    // Has to follow the two steps above: a page without a conversation takes the name and zeroes
    // the hint at once.
    if (const Ref<FriendPanel> panel = FriendPanel::opened()) panel->TakeWaitingWriter();
}

bool FriendLogic::SendMessage(const std::string& friendName, const std::string& msg, bool isVoice) {
    if (const auto obstacle = obstacleTo(GetFriendBy(friendName))) {
        MessageLogic::ShowErrorMessage(formatText(FriendString::FRIENDS_MESS[*obstacle], FRIEND_CHAT_LIMIT_LEVEL));
        return false;
    }
    // The length is that of the text as typed, before escaping.
    if (!isVoice && !ChatUtils::checkLength(msg)) return false;
    if (timerMgr->serverTime() - lastSendTime_ < FRIEND_CHAT_TIME_LIMITE) {
        MessageLogic::ShowErrorMessage(ChatString::PANEL_CHAT_ERROR[ChatString::TOO_OFTEN]);
        return false;
    }
    if (!MessageLogic::instance->SendMessage(MsgMessage::CHL_PRIVATE, friendName, ChatUtils::escape(msg))) return false;
    // Noted only after a successful send, so a refused message does not start the pause.
    lastSendTime_ = timerMgr->serverTime();
    return true;
}

}  // namespace jade
