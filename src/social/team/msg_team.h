#pragma once

#include "net/msg_base.h"

namespace jade {

struct TeamAction;
struct TeamListAction;
struct TeamUserListAction;
struct RoomAction;
struct RoomListAction;

/// The team's commands: the nearby teams (1019) and players (1034), the action (1020) both ways and the hero's team
/// (1021). Replies go straight to the team logic.
class MsgTeam final : public MsgBase {
public:
    MsgTeam();

    static void SendTeamAction(const TeamAction& action);
    static void SendTeamListAction(const TeamListAction& request);
    static void SendTeamUserListAction(const TeamUserListAction& request);
    /// A team action with four values.
    static void sendAction(uint32_t action, int64_t data1, int64_t data2, int64_t data3, int64_t data4);
    static void queryStartGetTeammatesPosition();
    static void queryEndGetTeammatesPosition();
    static void queryTeammatesInfo();
};

/// The room's commands: the action (1116) both ways, a page of rooms (1117) and the hero's room (1118). Replies go
/// straight to the room logic.
class MsgRoom final : public MsgBase {
public:
    MsgRoom();

    static void SendRoomAction(const RoomAction& action);
    static void SendRoomListAction(const RoomListAction& request);
    /// The team action with four values, which rooms send too.
    static void sendAction(uint32_t action, int64_t data1, int64_t data2, int64_t data3, int64_t data4);
};

}  // namespace jade
