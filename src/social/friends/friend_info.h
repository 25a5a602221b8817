#pragma once

#include <string>
#include <vector>

#include "engine/base/object.h"
#include "social/friends/friend_const.h"

namespace jade {

class ByteArray;

/// Another player, and how the hero stands to them. It is changed in place, so whoever holds it sees the news.
class FriendInfo final : public Object {
public:
    /// Reads the record that follows the id into `known`, or into a new entry.
    static Ref<FriendInfo> FromBytes(ByteArray& data, uint64_t id, Ref<FriendInfo> known = nullptr);
    /// The server's relations carry more in their hundreds.
    static int32_t relationOf(int32_t sent) { return sent % 100; }

    /// Both leave out fight power, intimacy and `hasMessage`.
    static Ref<FriendInfo> clone(const FriendInfo& data);
    static bool isEqual(const FriendInfo& a, const FriendInfo& b);

    /// The decimal digits are those of `bnVip`, then three of the level, two of `vip` and one for being online.
    void UpdateInfo(uint64_t data);

    uint64_t id = 0;
    std::string name;
    uint32_t level = 0;
    uint32_t vip = 0;
    uint32_t profession = 0;
    uint32_t sex = 0;
    /// A `RELATION_TYPE`.
    int32_t relation = RELATION_XIANMENG;
    bool isOnline = false;
    uint32_t time = 0;
    /// The VIP level on the publishing platform.
    int32_t bnVip = 0;
    int32_t fightPower = 0;
    int32_t intimacy = 0;
    /// False for a stranger until the server has described them.
    bool isLevelKnown = false;
    /// The friends' page has opened on this conversation, and lists the entry first.
    bool hasMessage = false;
};

using FriendList = std::vector<Ref<FriendInfo>>;

}  // namespace jade
