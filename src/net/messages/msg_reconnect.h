#pragma once

#include "net/msg_base.h"
#include "net/transport/tcp_state.h"

namespace jade {

/// Hands each change of a connection's state to whoever cares for that kind of connection.
class MsgReConnect final : public MsgBase {
public:
    using StateHandler = Callback<void(TCP_STATE)>;

    /// `onGameState` gets the game connection's state as it is now, which may be newer than the change.
    explicit MsgReConnect(StateHandler onGameState);

private:
    void onStateChanged(ByteArray& data);

    StateHandler onGameState_;
};

}  // namespace jade
