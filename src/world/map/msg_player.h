#pragma once

#include "net/msg_base.h"

namespace jade {

/// An object has come into the hero's view (command 1014). Raises "actor_appear" with the shared record of its kind.
class MsgPlayer final : public MsgBase {
public:
    MsgPlayer();

private:
    static void onActorIn(ByteArray& data);
};

}  // namespace jade
