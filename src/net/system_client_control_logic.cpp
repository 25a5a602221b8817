/*
 * Wraps a slot number, and for a save its text, into client-control requests that MsgUtils sends.
 */
#include "net/system_client_control_logic.h"

#include "net/messages/msg_utils.h"

namespace jade {

void SystemClientControlLogic::Query(int slot) {
    MsgUtils::SendClientCtrlBuf({.act = ClientControlAction::CLIENT_BUF_ACT_QUERY, .type = slot});
}

void SystemClientControlLogic::Save(int slot, const std::string& text) {
    MsgUtils::SendClientCtrlBuf({.act = ClientControlAction::CLIENT_BUF_ACT_SAVE, .type = slot, .buf = text});
}

}  // namespace jade
