/*
 * Packs each friend request into one fixed layout and hands what arrives to `FriendLogic`, which
 * holds the friends. Nothing is kept here between packets.
 */
#include "social/friends/msg_friend.h"

#include "social/friends/friend_logic.h"

namespace jade {

MsgFriend::MsgFriend() {
    handle(Commands::MSG_FRIENDS, {this, &MsgFriend::msgFriends});
    handle(Commands::MSG_FRIENDSINFO, {this, &MsgFriend::msgFriendsInfo});
}

void MsgFriend::sendMessage(Act act, uint64_t data1, int64_t data2, std::string_view name) {
    send(request(Commands::MSG_FRIENDS).writeByte(act).writeObjectId(data1).writeInt64(data2).writeString(name));
}

void MsgFriend::msgFriends(ByteArray& data) {
    const uint8_t act = data.readByte();
    const uint64_t id = data.readObjectId();
    // Both numbers are read for every action, used or not, because the text that
    // `FRIENDACT_ADDFRIEND` needs lies behind them. Actions without a case, such as
    // `FRIENDACT_QUERY`, are ignored.
    const uint64_t value = data.readUint64();
    FriendLogic& logic = *FriendLogic::instance;
    switch (act) {
        case FRIENDACT_FRIENDINFO: return logic.OnUpdataFriendInfo(id, value);
        case FRIENDACT_DEL: return logic.OnRemovefriend(id);
        case FRIENDACT_CHANGERELATION: return logic.OnChangefriend(id, static_cast<int32_t>(value));
        case FRIENDACT_ADDFRIEND: return logic.OnAddfriend(id, static_cast<uint32_t>(value), data.readRestString());
        case FRIENDACT_SENDUNCERTAININFO: return logic.OnUpdataFriendsInfo(id, value != 0);
        default: return;
    }
}

void MsgFriend::msgFriendsInfo(ByteArray& data) {
    const uint64_t id = data.readObjectId();
    FriendLogic& logic = *FriendLogic::instance;
    // `find` runs before the map changes, so `FromBytes` is given what was held for this player.
    // The two calls after it then work with the new record already in place.
    logic.friends.insert_or_assign(id, FriendInfo::FromBytes(data, id, logic.find(id)));
    logic.UpdateFriend();
    logic.OnFriendInfo(id);
}

}  // namespace jade
