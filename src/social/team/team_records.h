#pragma once

#include <string>
#include <vector>

#include "engine/base/object.h"

namespace jade {

class ByteArray;

namespace TeamConst {
inline constexpr int MAX_MEMBER_COUNT = 4;
inline constexpr int TEAM_STATE_NONE = 0, TEAM_STATE_LEADER = 1, TEAM_STATE_MEMBER = 2;
inline constexpr int TEAM_TYPE_TEAM = 1, TEAM_TYPE_ROOM = 2;
inline constexpr int TYPE_APPLY = 1, TYPE_INVITE = 2;
/// Between two shouts of a room into the world chat, in ms.
inline constexpr int WAIT_TALK_TIME = 15000;
}  // namespace TeamConst

/// One team action (command 1020), both ways: 17 bytes.
struct TeamAction {
    static constexpr int TEAM_ACT_NONE = 0, TEAM_ACT_CREATE = 1, TEAM_ACT_JOIN = 2, TEAM_ACT_ACCEPT_JOINAPPLY = 3,
                         TEAM_ACT_LEAVE = 4, TEAM_ACT_SET_LEADER = 5, TEAM_ACT_DISSMISS = 6, TEAM_ACT_KICKOUT = 7,
                         TEAM_ACT_INVITE_MEMBER = 8, TEAM_ACT_APPLY_MEMBER = 9, TEAM_ACT_INVITE_CREATE = 10,
                         TEAM_ACT_APPLY_CREATE = 11, TEAM_ACT_FLY_TEAMLEADER = 12, TEAM_ACT_JOIN_USER_TEAM = 13,
                         TEAM_ACT_DUPREPLY = 14, TEAM_ACT_LEADERCANCELDUP = 15, TEAM_ACT_TEAMDUPQUERY = 16,
                         TEAM_ACT_QUERY_GET_TEAMMATES_POSITION = 17, TEAM_ACT_QUERYSELFTEAM = 18;

    static TeamAction fromBytes(ByteArray& data);
    void toBytes(ByteArray& data) const;

    int act = TEAM_ACT_NONE;
    uint64_t id = 0;
    uint64_t data = 0;
};

/// What team members and room members share.
class TeamMemberBaseInfo : public Object {
public:
    uint64_t id = 0;
    std::string name;
    int32_t prof = 0;
    int32_t level = 0;
    int32_t curlife = 0;
    int32_t maxlife = 0;
    int32_t power = 0;
    int32_t line = 0;
    int32_t mapid = 0;
};

/// One member of the hero's team: 100 bytes.
class TeamMemberInfo final : public TeamMemberBaseInfo {
public:
    static constexpr int WAITING = 0, AGREED = 1, REFUSED = 2;

    static Ref<TeamMemberInfo> fromBytes(ByteArray& data);

    int32_t cloth = 0;
    int32_t fashionType = 0;
    /// The answer to the dungeon vote, kept by the leader's client.
    int32_t status = WAITING;
    int32_t _oriReincarnationLev = 0;
    int32_t weapon = 0;
    int32_t godArmsType = 0;
    int32_t wingType = 0;
    int32_t title = 0;
};

/// The hero's team (command 1021). The views sort `infos` in place.
class TeamInfoAction final : public Object {
public:
    static Ref<TeamInfoAction> fromBytes(ByteArray& data);

    uint64_t teamid = 0;
    int32_t teamType = 0;
    uint64_t leaderid = 0;
    int32_t num = 0;
    std::vector<Ref<TeamMemberInfo>> infos;
    uint64_t powerLimit = 0;
    int32_t password = -1;
};

/// A teammate's last known place.
struct TeamMemberPosInfo {
    int64_t mapId = 0;
    int64_t posX = 0;
    int64_t posY = 0;
};

/// One nearby team: 87 bytes.
struct TeamListInfo {
    static TeamListInfo fromBytes(ByteArray& data);

    uint64_t id = 0;
    int32_t teamType = 0;
    int32_t num = 0;
    int32_t level = 0;
    int32_t vip = 0;
    int32_t prof = 0;
    int32_t power = 0;
    std::string name;
    int32_t password = -1;
    int32_t _oriReincarnationLev = 0;
};

/// One nearby player: 86 bytes.
struct TeamUserListInfo {
    static TeamUserListInfo fromBytes(ByteArray& data);

    uint64_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t vip = 0;
    int32_t prof = 0;
    int32_t power = 0;
    int32_t bnVip = 0;
    int32_t _oriReincarnationLev = 0;
};

/// A page of nearby teams (command 1019). The request is the three header bytes.
struct TeamListAction {
    static TeamListAction fromBytes(ByteArray& data);
    void toBytes(ByteArray& data) const;

    int page = 1;
    /// 1 or more when a further page exists.
    int flag = 0;
    int num = 0;
    std::vector<TeamListInfo> infos;
};

/// A page of nearby players (command 1034), laid out as the team list.
struct TeamUserListAction {
    static TeamUserListAction fromBytes(ByteArray& data);
    void toBytes(ByteArray& data) const;

    int page = 1;
    int flag = 0;
    int num = 0;
    std::vector<TeamUserListInfo> infos;
};

}  // namespace jade
