#pragma once

#include <string>
#include <vector>

#include "social/team/team_records.h"

namespace jade {

/// One room action (command 1116). The request carries a password; the reply does not.
struct RoomAction {
    static constexpr int ROOM_ACT_NONE = 0, ROOM_ACT_CREATE = 1, ROOM_ACT_LEAVE = 2, ROOM_ACT_KICKOUT = 3,
                         ROOM_ACT_SET_LEADER = 4, ROOM_ACT_CONFIG = 5, ROOM_ACT_START_FIGHT = 6, ROOM_ACT_JOIN = 7,
                         ROOM_ACT_INVITE = 8, ROOM_ACT_ROOM_LIST = 9, ROOM_ACT_ROOM_MTACH = 10,
                         ROOM_ACT_LEADERDISSROOM = 11;
    /// What `param1` of ROOM_ACT_CONFIG changes.
    static constexpr uint64_t CONFIG_AUTO_START = 1, CONFIG_READY = 2, CONFIG_ALLOT = 3;

    static RoomAction fromBytes(ByteArray& data);
    /// Without the closing zero byte, which the message class adds.
    void toBytes(ByteArray& data) const;

    int action = ROOM_ACT_NONE;
    uint64_t param1 = 0;
    uint64_t param2 = 0;
    uint64_t param3 = 0;
    uint64_t roomType = 0;
    std::string password;
};

/// One member of the hero's room: 92 bytes.
class RoomMemberInfo final : public TeamMemberBaseInfo {
public:
    static Ref<RoomMemberInfo> fromByte(ByteArray& data);

    bool isReady = false;
};

/// The hero's room (command 1118).
class RoomInfoAction final : public Object {
public:
    static constexpr int TYPE_DUPLICATE = 1, TYPE_ACTIVITY = 2, TYPE_TOWERTRIALS = 3;

    /// The rest of the message, after the room id that the message class read.
    static Ref<RoomInfoAction> fromBytes(ByteArray& data, uint64_t roomID);

    /// The step config id times 100, plus the room type: what the room panel is told to list.
    static int64_t getTeamTypeID(int64_t duplicateID, int difficulty, int roomType, int step);
    static int64_t getTeamTypeIDByDuplicateID(int64_t duplicateType, int roomType);
    /// Team dungeons and tower trials, which behave alike; not activities.
    static constexpr bool isDungeonRoom(int roomType) {
        return roomType == TYPE_DUPLICATE || roomType == TYPE_TOWERTRIALS;
    }

    int32_t type() const { return typeID; }
    /// The dungeon, or for an activity room the daily activity.
    int32_t actType() const { return typeID / 100000; }
    Ref<RoomMemberInfo> member(uint64_t playerID) const;

    /// The low 32 bits of the wire's id; `fullID` keeps them all, for joining and shouting.
    int32_t id = 0;
    uint64_t fullID = 0;
    uint64_t powerLimit = 0;
    /// A step config id: dungeon × 100000 + difficulty × 1000 + step.
    int32_t typeID = 0;
    uint64_t leaderID = 0;
    bool isAutoStart = false;
    int32_t allotType = 0;
    int32_t roomType = 0;
    bool hasPassword = false;
    std::vector<Ref<RoomMemberInfo>> roomMember;
};

/// One room of a list page: 83 bytes.
struct RoomListInfo {
    static RoomListInfo fromBytes(ByteArray& data);

    uint64_t id = 0;
    int32_t count = 0;
    uint64_t powerLimit = 0;
    bool hasPassword = false;
    std::string leaderName;
    int32_t prof = 0;
    int32_t type = 0;
    int32_t roomType = 0;
};

/// A page of rooms (command 1117).
struct RoomListAction {
    static RoomListAction fromBytes(ByteArray& data);
    /// The request: page, flag and count only.
    void toBytes(ByteArray& data) const;

    int32_t page = 1;
    int32_t type = 0;
    int32_t roomType = 0;
    int32_t flag = 0;
    int32_t num = 0;
    std::vector<RoomListInfo> infos;
};

}  // namespace jade
