/*
 * Carries the commands of teams and rooms between the bytes and the logic classes. An arriving
 * message is parsed and handed on within its handler, and is dropped when the logic it belongs to
 * does not exist. A request is filled from a record and sent in the same call, so no state of a
 * team or room is kept here.
 */
#include "social/team/msg_team.h"

#include "core/game_main.h"
#include "social/team/room_logic.h"
#include "social/team/room_records.h"
#include "social/team/team_logic.h"
#include "social/team/team_records.h"
#include "world/hero/player_info.h"

namespace jade {

MsgTeam::MsgTeam() {
    handle(Commands::MSG_TEAMLIST, unowned([](ByteArray& data) {
               // The instance is looked up on each message, not at registration, so the handlers
               // may be registered before the logic exists.
               if (TeamLogic::instance) TeamLogic::instance->OnTeamListAction(TeamListAction::fromBytes(data));
           }));
    handle(Commands::MSG_TEAM, unowned([](ByteArray& data) {
               if (TeamLogic::instance) TeamLogic::instance->OnTeamAction(TeamAction::fromBytes(data));
           }));
    handle(Commands::MSG_TEAMINFO, unowned([](ByteArray& data) {
               if (TeamLogic::instance) TeamLogic::instance->OnTeamInfoAction(TeamInfoAction::fromBytes(data));
           }));
    handle(Commands::MSG_TEAMUSERLIST, unowned([](ByteArray& data) {
               if (TeamLogic::instance) TeamLogic::instance->OnTeamUserListAction(TeamUserListAction::fromBytes(data));
           }));
}

void MsgTeam::SendTeamAction(const TeamAction& action) {
    ByteArray& data = request(Commands::MSG_TEAM);
    action.toBytes(data);
    send(data);
}

void MsgTeam::SendTeamListAction(const TeamListAction& page) {
    ByteArray& data = request(Commands::MSG_TEAMLIST);
    page.toBytes(data);
    send(data);
}

void MsgTeam::SendTeamUserListAction(const TeamUserListAction& page) {
    ByteArray& data = request(Commands::MSG_TEAMUSERLIST);
    page.toBytes(data);
    send(data);
}

void MsgTeam::sendAction(uint32_t action, int64_t data1, int64_t data2, int64_t data3, int64_t data4) {
    // The action is cut to one byte, so codes above 255 would change: 256 would go out as 0.
    send(request(Commands::MSG_TEAM, static_cast<uint8_t>(action), {data1, data2, data3, data4}));
}

void MsgTeam::queryStartGetTeammatesPosition() {
    // The second value tells the start of the query, 1, from its end, 2. The cast to a signed
    // value keeps all 64 bits of the id.
    sendAction(TeamAction::TEAM_ACT_QUERY_GET_TEAMMATES_POSITION, static_cast<int64_t>(GameMain::playerInfo->id), 1, 0,
               0);
}

void MsgTeam::queryEndGetTeammatesPosition() {
    sendAction(TeamAction::TEAM_ACT_QUERY_GET_TEAMMATES_POSITION, static_cast<int64_t>(GameMain::playerInfo->id), 2, 0,
               0);
}

void MsgTeam::queryTeammatesInfo() {
    sendAction(TeamAction::TEAM_ACT_QUERYSELFTEAM, static_cast<int64_t>(GameMain::playerInfo->id), 0, 0, 0);
}

MsgRoom::MsgRoom() {
    handle(Commands::MSG_ROOM, unowned([](ByteArray& data) {
               if (RoomLogic::instance) RoomLogic::instance->OnRoomAction(RoomAction::fromBytes(data));
           }));
    handle(Commands::MSG_ROOMLIST, unowned([](ByteArray& data) {
               if (RoomLogic::instance) RoomLogic::instance->OnRoomListAction(RoomListAction::fromBytes(data));
           }));
    handle(Commands::MSG_ROOMINFO, unowned([](ByteArray& data) {
               // The room's id stands in front of the record and must be read first, so that
               // fromBytes begins at the right byte.
               const uint64_t roomID = data.readUint64();
               if (RoomLogic::instance) RoomLogic::instance->OnRoomInfoAction(RoomInfoAction::fromBytes(data, roomID));
           }));
}

void MsgRoom::SendRoomAction(const RoomAction& action) {
    ByteArray& data = request(Commands::MSG_ROOM);
    action.toBytes(data);
    // A zero byte follows the record here; the other requests in this file go out without one.
    send(data.writeByte(0));
}

void MsgRoom::SendRoomListAction(const RoomListAction& page) {
    ByteArray& data = request(Commands::MSG_ROOMLIST);
    page.toBytes(data);
    send(data);
}

void MsgRoom::sendAction(uint32_t action, int64_t data1, int64_t data2, int64_t data3, int64_t data4) {
    // Goes out under the team's command, not the room's, and so shares the cut of the action to
    // one byte.
    MsgTeam::sendAction(action, data1, data2, data3, data4);
}

}  // namespace jade
