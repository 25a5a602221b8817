/*
 * Gives Lua scripts the network layer: the packet buffer, packet building, handler lookup, the TCP
 * connection, cross-server sends and HTTP posts. A script gets the shared objects from GameMain,
 * builds or reads packets with ByteArray, and passes them to the senders. Small lambdas stand in
 * where a C++ signature does not suit a script.
 */
#include "core/game_main.h"
#include "core/lua/lua_binder.h"
#include "net/commander.h"
#include "net/cross/cross_server_action_mgr.h"
#include "net/http/http_request.h"
#include "net/ip_utils.h"
#include "net/msg_base.h"
#include "net/package_proto.h"
#include "net/tcp_processor.h"

namespace jade {
namespace {

// Each value becomes text, and a null row gives an empty form, so a script may post without
// fields.
HttpForm formOf(const Ref<Row>& fields) {
    HttpForm form;
    if (!fields) return form;
    for (const auto& [name, value] : *fields) form.emplace_back(name, value.toString());
    return form;
}

}  // namespace

LUA_CLASS(ByteArray) {
    // From a packet's string, to be read; from nothing, to be written.
    type.function("new",
                  [](std::string_view bytes) { return ByteArray(std::vector<uint8_t>(bytes.begin(), bytes.end())); })
        .defaults("");
    LUA_CONSTANT(MAX_NAMESIZE);
    LUA_PROPERTY(position, setPosition);
    LUA_GETTER(actLength);
    LUA_GETTER(bytesAvailable);
    // Scripts get the bytes as a string under the name `datas`; the C++ method of that name
    // returns a span.
    type.property("datas", &ByteArray::asText);
    LUA_MEMBER(readByte);
    LUA_MEMBER(readBool);
    LUA_MEMBER(readShort);
    LUA_MEMBER(readUShort);
    LUA_MEMBER(readInt);
    LUA_MEMBER(readUInt);
    LUA_MEMBER(readInt64);
    LUA_MEMBER(readUint64);
    LUA_MEMBER(readObjectId);
    LUA_MEMBER(readString);
    LUA_MEMBER(readNameString);
    LUA_MEMBER(readRestString);
    LUA_MEMBER(readBytes);
    LUA_MEMBER(writeByte);
    LUA_MEMBER(writeShort);
    LUA_MEMBER(writeUShort);
    LUA_MEMBER(writeInt);
    LUA_MEMBER(writeUInt);
    LUA_MEMBER(writeInt64);
    LUA_MEMBER(writeUInt64);
    LUA_MEMBER(writeObjectId);
    LUA_MEMBER(writeNameString);
    // The number of arguments picks the overload: "abc" alone writes 3 bytes, while "abc" with 5
    // writes the text and two zeros.
    LUA_OVERLOAD(writeString, std::string_view);
    LUA_OVERLOAD(writeString, std::string_view, int);
}

LUA_CLASS(PackageProto) {
    type.function("BuildPack", &PackageProto::BuildNewPack);  // a script's buffer is always its own
    LUA_MEMBER(BuildNewPack);
    LUA_MEMBER(BuildProto);
    LUA_CONSTANT(PROTO_HEADER_LENGTH);
    LUA_CONSTANT(MAX_PACK_LEN);
}

LUA_CLASS(MsgBase) {
    LUA_OVERLOAD(request, int16_t);
    // The default covers only the int, so the buffer must always be given.
    LUA_OVERLOAD(send, ByteArray&, int).defaults(0);
}

LUA_CLASS(Commander) {
    LUA_MEMBER(getCommand);
    // The C++ getCommandByType is a template, which a script cannot call, so this one takes the
    // class name as a string.
    type.function("getCommandByType", &Commander::getCommandByName);
}

LUA_CLASS(TCPProcessor) {
    LUA_MEMBER(sendData);
    LUA_MEMBER(CloseServer);
    LUA_MEMBER(enqueue);
    LUA_GETTER(state);
    LUA_GETTER(commander);
    LUA_GETTER(LastPauseTime);
    LUA_PROPERTY(pause, setPause);
}

LUA_ENUM(TCP_STATE) {
    LUA_CONSTANT(NONE);
    LUA_CONSTANT(CONNECTED);
    LUA_CONSTANT(PAUSED);
    LUA_CONSTANT(CLOSED);
    LUA_CONSTANT(ERROR);
    LUA_CONSTANT(READ_ZERO);
    LUA_CONSTANT(PACK_ILLEGAL);
    LUA_CONSTANT(OUTER);
    LUA_CONSTANT(EXCEPTION);
}

// The manager is fetched inside each call, so scripts call these as plain functions with the
// request first.
LUA_CLASS(CrossServerActionMgr) {
    type.function("SendByPlayerID", [](ByteArray& request, uint64_t playerID) {
        CrossServerActionMgr::Instance().SendByPlayerID(request, playerID);
    });
    type.function("SendByCrossServerActType", [](ByteArray& request, int activityType) {
        CrossServerActionMgr::Instance().SendByCrossServerActType(request, activityType);
    });
}

LUA_CLASS(HTTPRequest) {
    type.function("luaPost", [](HTTPRequest& http, std::string url, Ref<Function> handler, Ref<Row> fields) {
        http.luaPost(std::move(url), handler, formOf(fields));
    });
}

LUA_CLASS(IPUtils) {
    LUA_MEMBER(GetIP);
}

// Scripts may use these objects but cannot replace them.
LUA_CLASS(GameMain) {
    LUA_READONLY(server);
    LUA_READONLY(commander);
    LUA_READONLY(http);
}

}  // namespace jade
