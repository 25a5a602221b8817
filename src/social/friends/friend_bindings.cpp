/*
 * Registers the friend logic, the player entry, the friends' panel, the message sender, the
 * relation enum and one string with the Lua binder. Each name is bound as it is spelled in C++, so
 * renaming a member here also changes what scripts have to call.
 */
#include "core/lua/lua_binder.h"
#include "social/friends/friend_logic.h"
#include "social/friends/friend_panel.h"
#include "social/friends/friend_strings.h"
#include "social/friends/msg_friend.h"

namespace jade {

LUA_CLASS(FriendLogic) {
    LUA_READONLY(instance);
    // The conversations that `FriendChatPanel` looks up by the partner's name.
    LUA_READONLY(friendMessageDatas);
    LUA_MEMBER(lastSendMessageFriend);
    // Each property pairs a getter with a setter. Both setters are also bound below as plain
    // methods, so scripts can use either form.
    LUA_PROPERTY(isShowFriendAddTips, setShowFriendAddTips);
    LUA_PROPERTY(isReciveFriendMessage, setReciveFriendMessage);
    LUA_MEMBER(find);
    LUA_MEMBER(GetFriendBy);
    LUA_MEMBER(GetFriendListBy);
    LUA_MEMBER(AddFriend);
    LUA_MEMBER(AddStranger);
    LUA_MEMBER(AddBlackList);
    LUA_MEMBER(RemoveFriend);
    LUA_MEMBER(QueryGoodFriendList);
    LUA_MEMBER(EnabledCheckFriendList);
    // The default stands in for the last argument when a script leaves it out.
    LUA_MEMBER(SendMessage).defaults(false);
    LUA_MEMBER(AddMessage);
    LUA_MEMBER(UpdateFriend);
    LUA_MEMBER(takeLastWriter);
    LUA_MEMBER(setShowFriendAddTips);
    LUA_MEMBER(setReciveFriendMessage);
    LUA_MEMBER(partnerOf);
    LUA_MEMBER(OnAddfriend);
    LUA_MEMBER(OnRemovefriend);
    LUA_MEMBER(OnChangefriend);
    LUA_MEMBER(OnUpdataFriendInfo);
    LUA_MEMBER(OnUpdataFriendsInfo);
    LUA_MEMBER(OnFriendOffline);
    LUA_MEMBER(OnFriendInfo);
}

LUA_CLASS(FriendInfo) {
    // Scripts can read these fields but not assign them; changes go through C++, as in
    // `FriendInfo::UpdateInfo`.
    LUA_READONLY(id);
    LUA_READONLY(name);
    LUA_READONLY(level);
    LUA_READONLY(vip);
    LUA_READONLY(profession);
    LUA_READONLY(sex);
    LUA_READONLY(relation);
    LUA_READONLY(isOnline);
    LUA_READONLY(time);
    LUA_READONLY(bnVip);
    LUA_READONLY(fightPower);
    LUA_READONLY(intimacy);
    LUA_READONLY(hasMessage);
    // Both are static in C++: the entries are arguments, and neither works on an entry of its own.
    LUA_MEMBER(clone);
    LUA_MEMBER(isEqual);
}

LUA_CLASS(FriendPanel) {
    LUA_MEMBER(UpdateChatByFriendName);
    LUA_MEMBER(UpdateFriendList);
    LUA_MEMBER(AppendTagInput);
    LUA_MEMBER(onOpenEmojiPanel);
}

LUA_CLASS(MsgFriend) {
    LUA_MEMBER(QueryFriends);
    LUA_MEMBER(QueryInfo);
    LUA_MEMBER(QuryInfoByType);
    LUA_MEMBER(RemoveFriend);
    LUA_MEMBER(ChangeFriend);
    LUA_MEMBER(AddFriendByid);
    LUA_MEMBER(AddFriendByName);
    LUA_MEMBER(QueryStrangerInfo);
}

LUA_ENUM(RELATION_TYPE) {
    // The C++ values count up from 0 in this order, so `RELATION_COUPLE` is 6.
    // `FriendInfo::relation` holds the same numbers as a plain integer.
    LUA_CONSTANT(RELATION_XIANMENG);
    LUA_CONSTANT(RELATION_GOODFRIENDS);
    LUA_CONSTANT(RELATION_ENEMYS);
    LUA_CONSTANT(RELATION_BLACKLIST);
    LUA_CONSTANT(RELATION_STRANGER);
    LUA_CONSTANT(RELATION_EMPTY);
    LUA_CONSTANT(RELATION_COUPLE);
}

LUA_NAMESPACE(FriendString) {
    LUA_CONSTANT(FRIENDS_MESS);
}

}  // namespace jade
