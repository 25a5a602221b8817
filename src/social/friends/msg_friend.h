/*
 * Offers a static call for each friend request, all of them funnelled through the private
 * `sendMessage`. Sending needs no instance; receiving does, since the constructor is what
 * registers the two handlers.
 */
#pragma once

#include "net/msg_base.h"

namespace jade {

/// The friend actions, and the records of players. What arrives goes straight to `FriendLogic`.
class MsgFriend final : public MsgBase {
public:
    // These numbers go over the wire and count up from 1, so `FRIENDACT_DEL` is 3. A value put in
    // the middle would shift all those after it.
    enum Act : uint8_t {
        FRIENDACT_QUERY = 1,
        FRIENDACT_FRIENDINFO,
        FRIENDACT_DEL,
        FRIENDACT_CHANGERELATION,
        FRIENDACT_ADDFRIEND,
        FRIENDACT_QUERYSTRANGER,
        FRIENDACT_SENDUNCERTAININFO,
    };

    MsgFriend();

    static void QueryFriends(int32_t type) { sendMessage(FRIENDACT_QUERY, type); }
    static void QueryInfo(uint64_t id) { sendMessage(FRIENDACT_FRIENDINFO, id); }
    /// `relation` is the present one.
    static void RemoveFriend(uint64_t id, int32_t relation) { sendMessage(FRIENDACT_DEL, id, relation); }
    static void ChangeFriend(uint64_t id, int32_t relation) { sendMessage(FRIENDACT_CHANGERELATION, id, relation); }
    static void AddFriendByid(uint64_t id) { sendMessage(FRIENDACT_ADDFRIEND, id); }
    // Shares its action with `AddFriendByid`: an id of 0 together with a name marks this form.
    static void AddFriendByName(const std::string& name) { sendMessage(FRIENDACT_ADDFRIEND, 0, 0, name); }
    static void QueryStrangerInfo(uint64_t id, const std::string& name) {
        sendMessage(FRIENDACT_QUERYSTRANGER, id, 0, name);
    }
    static void QuryInfoByType(int32_t type) { sendMessage(FRIENDACT_SENDUNCERTAININFO, type); }

private:
    static void sendMessage(Act act, uint64_t data1, int64_t data2 = 0, std::string_view name = {});

    void msgFriends(ByteArray& data);
    void msgFriendsInfo(ByteArray& data);
};

}  // namespace jade
