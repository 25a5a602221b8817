/*
 * Sorts connection changes by their kind: a cross-server one goes to CrossServerActionMgr with the
 * state read from the packet, any other makes the callback receive the live state of
 * GameMain::server.
 */
#include "net/messages/msg_reconnect.h"

#include "core/game_main.h"
#include "net/cross/cross_server_action_mgr.h"
#include "net/tcp_processor.h"

namespace jade {

MsgReConnect::MsgReConnect(StateHandler onGameState) : onGameState_(std::move(onGameState)) {
    handle(Commands::MSG_TCP_STATUS_CHANGED, {this, &MsgReConnect::onStateChanged});
}

void MsgReConnect::onStateChanged(ByteArray& data) {
    if (static_cast<ConnetType>(data.readInt()) == ConnetType::CROSS_SERVER) {
        CrossServerActionMgr::Instance().OnStateChanged(static_cast<TCP_STATE>(data.readInt()));
    } else {
        onGameState_(GameMain::server->state());
    }
}

}  // namespace jade
