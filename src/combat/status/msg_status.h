/*
 * Ties the status command to its records: incoming bytes are parsed and raised as ACTOR_STATUS,
 * outgoing requests are serialized and sent.
 */
#pragma once

#include "combat/status/status_records.h"
#include "net/msg_base.h"

namespace jade {

class MsgStatus final : public MsgBase {
public:
    MsgStatus() { raise(Commands::MSG_STATUS, CommonEvent::ACTOR_STATUS, &StatusActionInfo::fromBytes); }

    static void sendStatusRequest(const StatusActionInfo& info) { send(info.toBytes(request(Commands::MSG_STATUS))); }
};

}  // namespace jade
