/*
 * Links message classes to the wire in both directions. Requests are built in the one buffer that
 * PackageProto shares and go out on the game connection or a cross-server link, while arriving
 * commands are matched against the handlers that `handle` has collected.
 */
#include "net/msg_base.h"

#include "core/game_main.h"
#include "engine/base/log.h"
#include "net/cross/cross_server_action_mgr.h"
#include "net/package_proto.h"
#include "net/tcp_processor.h"

namespace jade {

ByteArray& MsgBase::request(int16_t cmd) {
    return PackageProto::BuildPack().writeShort(cmd);
}

ByteArray& MsgBase::request(int16_t cmd, uint8_t action, std::initializer_list<int64_t> values) {
    ByteArray& data = request(cmd).writeByte(action);
    for (const int64_t value : values) data.writeInt64(value);
    return data;
}

void MsgBase::send(ByteArray& request) {
    GameMain::server->sendData(request);
}

void MsgBase::send(ByteArray& request, int crossServerActType) {
    if (crossServerActType == 0) return send(request);
    CrossServerActionMgr::Instance().SendByCrossServerActType(request, crossServerActType);
}

std::vector<int16_t> MsgBase::interectings() const {
    std::vector<int16_t> ids;
    for (const auto& entry : handlers_) ids.push_back(entry.first);
    return ids;
}

void MsgBase::execute(int16_t cmd, ByteArray& data) {
    for (const auto& [id, handler] : handlers_) {
        // The list is scanned in order of registration and the first match ends the search, so a
        // second handler for the same id is never reached.
        if (id == cmd) return handler(data);
    }
}

void MsgBase::handle(int16_t cmd, Handler handler) {
    handlers_.emplace_back(cmd, std::move(handler));
}

}  // namespace jade
