/*
 * Writes and reads the bodies of two commands: the address queries with the moves between servers,
 * and the small actions sent over side links. In each pair the reader must follow the writer's
 * field order, since nothing in the body names a field. An echoed ending action is passed to
 * CrossServerActionMgr, which uses the address in it to find the link.
 */
#include "net/cross/msg_cross_server.h"

#include "core/d.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "net/cross/cross_server_action_mgr.h"

namespace jade {
namespace {

// Sets the layout that onCrossServerActions relies on: action byte, hero id, p1, two zero 64-bit
// fields, then the text. The caller still has to send the result.
ByteArray& utilRequest(int action, uint64_t p1, std::string_view p4) {
    ByteArray& data = MsgBase::request(Commands::MSG_CROSSSERVER_UTILACTION);
    data.writeByte(static_cast<uint8_t>(action)).writeObjectId(GameMain::heroId());
    return data.writeUInt64(p1).writeUInt64(0).writeUInt64(0).writeString(p4);
}

}  // namespace

CrossServerAction CrossServerAction::FromBytes(ByteArray& data) {
    // Braced initialisers run from left to right, so the reads happen in field order. The url
    // takes whatever remains and must stay last.
    return {.act = data.readByte(),
            .crossServerActType = data.readInt(),
            .plat = data.readInt(),
            .server = data.readInt(),
            .param1 = data.readInt64(),
            .param2 = data.readInt64(),
            .url = data.readRestString()};
}

MsgCrossServer::MsgCrossServer(Receiver onAction) {
    handle(Commands::MSG_CROSSSERVER,
           unowned([onAction](ByteArray& data) { onAction(CrossServerAction::FromBytes(data)); }));
}

void MsgCrossServer::ToQueryServerUrlandPortbyPlatandSererID(int platform, int serverID) {
    // Fields not named here keep their zero defaults and are still written, so the body has the
    // same layout for every act.
    sendMessage({.act = MSG_ACROSS_SERVERINFO_BY_SERVER, .plat = platform, .server = serverID});
}

void MsgCrossServer::ToQueryServerUrlAndPortByPlayerID(uint64_t playerID) {
    sendMessage({.act = MSG_ACROSS_SERVERINFO_BY_USERID, .param1 = static_cast<int64_t>(playerID)});
    D::L(formatText("request playerID:{0}", playerID));
}

void MsgCrossServer::ToQueryServerUrlAndPortByCrossServerActType(int type) {
    sendMessage({.act = MSG_ACROSS_SERVERINFO_BY_CROSSTYPE, .crossServerActType = type});
    D::L(formatText("request actType:{0}", type));
}

void MsgCrossServer::ToRequestGoBackServer() {
    sendMessage({.act = MSG_ACROSS_BACK});
}

void MsgCrossServer::sendMessage(const CrossServerAction& action) {
    // The act travels as one byte, so its value must fit 0 to 255.
    ByteArray& data = request(Commands::MSG_CROSSSERVER).writeByte(static_cast<uint8_t>(action.act));
    data.writeInt(action.crossServerActType).writeInt(action.plat).writeInt(action.server);
    send(data.writeInt64(action.param1).writeInt64(action.param2).writeString(action.url));
}

MsgCrossServerUtil::MsgCrossServerUtil() {
    handle(Commands::MSG_CROSSSERVER_UTILACTION, {this, &MsgCrossServerUtil::onCrossServerActions});
}

ByteArray& MsgCrossServerUtil::endingAction(const std::string& url, int port) {
    // The port travels in p1. Port 8080 goes out as a 64-bit 8080 and is narrowed to 32 bits again
    // when the echo is read.
    return utilRequest(ACTION_ENDING, static_cast<uint64_t>(port), url);
}

void MsgCrossServerUtil::sendAction(int action, uint64_t p1, int activityType) {
    // The activity type is not part of the body; it goes to send beside it.
    send(utilRequest(action, p1, {}), activityType);
}

void MsgCrossServerUtil::onCrossServerActions(ByteArray& data) {
    // Other actions are left unread by this handler.
    if (data.readByte() != ACTION_ENDING) return;
    data.skip(sizeof(uint64_t));  // the player id
    const auto port = static_cast<int32_t>(data.readUint64());
    // Steps over the two zero fields, 16 bytes, to reach the url.
    data.skip(2 * sizeof(uint64_t));
    CrossServerActionMgr::Instance().Close(data.readRestString(), port);
}

}  // namespace jade
