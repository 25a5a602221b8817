/*
 * Makes the team and room logic, their message classes and the records they hand over available to
 * Lua. Scripts start from the instance of a logic class, call its methods and read the records it
 * returns or holds. Each macro takes just the C++ identifier, so the spelling there is the one
 * scripts use, and renaming a member means changing it here and in the scripts that use it. The
 * records' data fields are bound read-only, which leaves changes to the logic classes.
 */
#include "core/lua/lua_binder.h"
#include "net/messages/action_info.h"
#include "social/team/msg_team.h"
#include "social/team/room_logic.h"
#include "social/team/team_logic.h"

namespace jade {

LUA_CLASS(TeamLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(IsTeamOpen);
    LUA_MEMBER(isUserTeamOpen);
    LUA_MEMBER(CreateTeam);
    LUA_MEMBER(Invite);
    LUA_MEMBER(snedInvite);
    LUA_MEMBER(JoinTeam);
    LUA_MEMBER(JoinUserTeam);
    LUA_MEMBER(LeaveTeam);
    LUA_MEMBER(KickoutMember);
    LUA_MEMBER(SetLeader);
    LUA_MEMBER(AcceptJoinApply);
    // Default arguments are not part of a C++ member function's type, so the binding has to be
    // given them. A script that leaves out the trailing arguments passes false for both.
    LUA_MEMBER(ApplyInviteMember).defaults(false, false);
    LUA_MEMBER(ApplyInviteCreate);
    LUA_MEMBER(QueryTeamList);
    LUA_MEMBER(QueryTeamUserList);
    LUA_MEMBER(QueryTeamUserPos);
    LUA_MEMBER(queryAllTeammatePos);
    LUA_MEMBER(myTeam);
    LUA_MEMBER(hasTeam);
    LUA_MEMBER(teamNum);
    LUA_MEMBER(memberCount);
    LUA_MEMBER(isLeader);
    LUA_MEMBER(isTeammate);
    LUA_MEMBER(GetLeaderInfo);
    LUA_MEMBER(getNamebyID);
    LUA_MEMBER(applyList);
    LUA_MEMBER(inviteList);
    LUA_MEMBER(curMapIndex);
    LUA_MEMBER(DeleteInviteItem);
    LUA_MEMBER(ClearInviteList);
    LUA_MEMBER(ClearApplyList);
    LUA_MEMBER(HideInviteHint);
    LUA_MEMBER(HideApplyHint);
    LUA_MEMBER(hintInviteTips);
    LUA_MEMBER(hintApplyTips);
    LUA_MEMBER(getTipsContent);
    // These three settings can be reached in two ways: as properties that pair getter and setter,
    // and through the setters bound by name below. Both ways end in the same setter, so a change
    // to it covers both.
    LUA_PROPERTY(refuseInvite, setRefuseInvite);
    LUA_PROPERTY(autoApply, setAutoApply);
    LUA_PROPERTY(autoInvite, setAutoInvite);
    LUA_MEMBER(isCanAutoInvite);
    LUA_MEMBER(setRefuseInvite);
    LUA_MEMBER(setAutoApply);
    LUA_MEMBER(setAutoInvite);
    LUA_MEMBER(teamMatesPos);
    // The handlers for incoming messages are bound too; a script that calls one has the logic
    // apply the record as if it had been reported.
    LUA_MEMBER(OnTeamListAction);
    LUA_MEMBER(OnTeamAction);
    LUA_MEMBER(OnTeamInfoAction);
    LUA_MEMBER(OnTeamUserListAction);
    LUA_MEMBER(OnTeamInviteMember);
    LUA_MEMBER(OnTeamInviteCreateTeam);
    LUA_MEMBER(OnTeamAskJoinTeam);
    LUA_MEMBER(onQueryPlayerPos);
    LUA_MEMBER(showTeammatesPositions);
    LUA_MEMBER(msgboxResult);
}

// The fields that members have in common. RoomMemberInfo derives from this class, so its own block
// further down adds no more than the ready flag.
LUA_CLASS(TeamMemberBaseInfo) {
    LUA_READONLY(id);
    LUA_READONLY(name);
    LUA_READONLY(prof);
    LUA_READONLY(level);
    LUA_READONLY(curlife);
    LUA_READONLY(maxlife);
    LUA_READONLY(power);
    LUA_READONLY(line);
    LUA_READONLY(mapid);
}

LUA_CLASS(TeamMemberInfo) {
    LUA_READONLY(cloth);
    LUA_READONLY(fashionType);
    LUA_READONLY(status);
}

LUA_CLASS(TeamInfoAction) {
    LUA_READONLY(teamid);
    LUA_READONLY(teamType);
    LUA_READONLY(leaderid);
    LUA_READONLY(num);
    LUA_READONLY(infos);
}

// The constants are bound beside the fields so that a script can compare act with a name instead
// of a number.
LUA_CLASS(TeamAction) {
    LUA_READONLY(act);
    LUA_READONLY(id);
    LUA_READONLY(data);
    LUA_CONSTANT(TEAM_ACT_NONE);
    LUA_CONSTANT(TEAM_ACT_CREATE);
    LUA_CONSTANT(TEAM_ACT_JOIN);
    LUA_CONSTANT(TEAM_ACT_ACCEPT_JOINAPPLY);
    LUA_CONSTANT(TEAM_ACT_LEAVE);
    LUA_CONSTANT(TEAM_ACT_SET_LEADER);
    LUA_CONSTANT(TEAM_ACT_DISSMISS);
    LUA_CONSTANT(TEAM_ACT_KICKOUT);
    LUA_CONSTANT(TEAM_ACT_INVITE_MEMBER);
    LUA_CONSTANT(TEAM_ACT_APPLY_MEMBER);
    LUA_CONSTANT(TEAM_ACT_INVITE_CREATE);
    LUA_CONSTANT(TEAM_ACT_APPLY_CREATE);
    LUA_CONSTANT(TEAM_ACT_FLY_TEAMLEADER);
    LUA_CONSTANT(TEAM_ACT_JOIN_USER_TEAM);
    LUA_CONSTANT(TEAM_ACT_DUPREPLY);
    LUA_CONSTANT(TEAM_ACT_LEADERCANCELDUP);
    LUA_CONSTANT(TEAM_ACT_TEAMDUPQUERY);
    LUA_CONSTANT(TEAM_ACT_QUERY_GET_TEAMMATES_POSITION);
    LUA_CONSTANT(TEAM_ACT_QUERYSELFTEAM);
}

LUA_CLASS(TeamListInfo) {
    LUA_READONLY(id);
    LUA_READONLY(teamType);
    LUA_READONLY(num);
    LUA_READONLY(level);
    LUA_READONLY(vip);
    LUA_READONLY(prof);
    LUA_READONLY(power);
    LUA_READONLY(name);
}

LUA_CLASS(TeamUserListInfo) {
    LUA_READONLY(id);
    LUA_READONLY(name);
    LUA_READONLY(level);
    LUA_READONLY(vip);
    LUA_READONLY(prof);
    LUA_READONLY(power);
    LUA_READONLY(bnVip);
}

// This page and the user page below have the same four names, so a script can page through both
// alike; what differs is the entry type in infos.
LUA_CLASS(TeamListAction) {
    LUA_READONLY(page);
    LUA_READONLY(flag);
    LUA_READONLY(num);
    LUA_READONLY(infos);
}

LUA_CLASS(TeamUserListAction) {
    LUA_READONLY(page);
    LUA_READONLY(flag);
    LUA_READONLY(num);
    LUA_READONLY(infos);
}

LUA_CLASS(MsgTeam) {
    LUA_MEMBER(sendAction);
    LUA_MEMBER(queryStartGetTeammatesPosition);
    LUA_MEMBER(queryEndGetTeammatesPosition);
    LUA_MEMBER(queryTeammatesInfo);
}

LUA_CLASS(MsgRoom) {
    LUA_MEMBER(sendAction);
}

// Scripts should ask hasRoom before they read myRoom, which is empty while the hero is in no room.
// The signals are not bound, so redrawing on a change is wired up in C++.
LUA_CLASS(RoomLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(CreateRoom);
    LUA_MEMBER(LeaveTeam);
    LUA_MEMBER(KickoutMember);
    LUA_MEMBER(setLeader);
    LUA_MEMBER(SetAutoStart);
    LUA_MEMBER(Ready);
    LUA_MEMBER(setAllotMode);
    // Needs the full 64-bit room id: fullID of a RoomInfoAction, or id of a RoomListInfo. The id
    // of a RoomInfoAction has lost its upper half.
    LUA_MEMBER(JoinRoom);
    LUA_MEMBER(InviteMember);
    LUA_MEMBER(QueryRoomList);
    LUA_MEMBER(match);
    LUA_MEMBER(StartFight);
    // Static in C++, like inInSpecialMap below, so it can answer without a room.
    LUA_MEMBER(checkCreate);
    LUA_MEMBER(hasRoom);
    LUA_MEMBER(findMemberInfo);
    LUA_MEMBER(isLeader);
    LUA_MEMBER(inInSpecialMap);
    LUA_MEMBER(isAutoStarting);
    LUA_MEMBER(autoStartTimeleft);
    LUA_MEMBER(showDarkMask);
    LUA_MEMBER(OnRoomAction);
    LUA_MEMBER(OnRoomListAction);
    LUA_MEMBER(OnRoomInfoAction);
    LUA_READONLY(myRoom);
    LUA_READONLY(myOldRoom);
    // Writable, unlike the two rooms above, because this and the difficulty are input to the
    // logic: they have to be set before the hero gets the room.
    LUA_MEMBER(chatRoomFunId);
    LUA_MEMBER(difficulty);
}

LUA_CLASS(RoomInfoAction) {
    LUA_CONSTANT(TYPE_DUPLICATE);
    LUA_CONSTANT(TYPE_ACTIVITY);
    LUA_CONSTANT(TYPE_TOWERTRIALS);
    LUA_MEMBER(getTeamTypeID);
    LUA_MEMBER(getTeamTypeIDByDuplicateID);
    // Methods in C++, but read like fields in a script. For typeID 1203004, type gives the whole
    // number and actType gives 12, the remainder being dropped by the integer division.
    LUA_GETTER(type);
    LUA_GETTER(actType);
    LUA_MEMBER(member);
    LUA_READONLY(id);
    LUA_READONLY(fullID);
    LUA_READONLY(powerLimit);
    LUA_READONLY(typeID);
    LUA_READONLY(leaderID);
    LUA_READONLY(isAutoStart);
    LUA_READONLY(allotType);
    LUA_READONLY(roomType);
    LUA_READONLY(hasPassword);
    LUA_READONLY(roomMember);
}

// What the params mean depends on the action. For ROOM_ACT_CONFIG, param1 is 1 for automatic
// start, 2 for ready and 3 for allotment; those names are not bound, so a script compares numbers.
// The password is left out as well: it is written into requests and not read from replies.
LUA_CLASS(RoomAction) {
    LUA_CONSTANT(ROOM_ACT_NONE);
    LUA_CONSTANT(ROOM_ACT_CREATE);
    LUA_CONSTANT(ROOM_ACT_LEAVE);
    LUA_CONSTANT(ROOM_ACT_KICKOUT);
    LUA_CONSTANT(ROOM_ACT_SET_LEADER);
    LUA_CONSTANT(ROOM_ACT_CONFIG);
    LUA_CONSTANT(ROOM_ACT_START_FIGHT);
    LUA_CONSTANT(ROOM_ACT_JOIN);
    LUA_CONSTANT(ROOM_ACT_INVITE);
    LUA_CONSTANT(ROOM_ACT_ROOM_LIST);
    LUA_CONSTANT(ROOM_ACT_ROOM_MTACH);
    LUA_CONSTANT(ROOM_ACT_LEADERDISSROOM);
    LUA_READONLY(action);
    LUA_READONLY(param1);
    LUA_READONLY(param2);
    LUA_READONLY(param3);
    LUA_READONLY(roomType);
}

LUA_CLASS(RoomListInfo) {
    LUA_READONLY(id);
    LUA_READONLY(count);
    LUA_READONLY(powerLimit);
    LUA_READONLY(hasPassword);
    LUA_READONLY(leaderName);
    LUA_READONLY(prof);
    // This and the room type are copied from the page while it is decoded, so an entry can be used
    // without its page.
    LUA_READONLY(type);
    LUA_READONLY(roomType);
}

LUA_CLASS(RoomListAction) {
    LUA_READONLY(page);
    LUA_READONLY(type);
    LUA_READONLY(roomType);
    LUA_READONLY(flag);
    LUA_READONLY(num);
    LUA_READONLY(infos);
}

LUA_CLASS(RoomMemberInfo) {
    LUA_READONLY(isReady);
}

}  // namespace jade
