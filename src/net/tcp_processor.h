#pragma once

#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "net/transport/package.h"
#include "net/transport/tcp_state.h"

namespace jade {

class Commander;
class Connection;
class IServerTime;

/// Owns one game connection, and in every fixed step hands its state changes and packets to their handlers.
/// Destroying it closes the connection without reporting the change.
class TCPProcessor final : public Component {
public:
    /// Where connections come from; a TCPClient while this is empty. Tests put theirs here.
    static inline Callback<std::unique_ptr<Connection>(TCPProcessor&)> connectionFactory;

    /// Replaces GameMain::server by an unconnected processor. The first call also makes GameMain::commander.
    static void CreateTCPProcessor();
    /// A processor for a side link, on a node of its own, which the caller destroys.
    static Ref<TCPProcessor> CreateCrossServerProcessor();

    TCPProcessor();
    ~TCPProcessor() override;

    /// Null makes a new, empty registry.
    void SetCommander(Ref<Commander> commander);
    const Ref<Commander>& commander() const { return commander_; }
    void SetServerTimer(IServerTime* clock);

    /// Blocks until connected or failed: `connetServer(ConnectParams::gameServer())`.
    bool connetServer(const ConnectParams& params);
    /// Fills in the length and copies the request, whose buffer is then free again.
    void sendData(ByteArray& request);
    /// Closes a working connection, which is reported as OUTER.
    void CloseServer();
    TCP_STATE state() const;

    /// While paused, packets wait in order. Changes of state are still reported.
    bool pause() const { return pause_; }
    void setPause(bool pause);
    /// The server time at which `setPause` was last called.
    double LastPauseTime() const { return lastPauseTime_; }

    /// Dispatches a locally made packet in the next step, as if it had been received. `body` has no header.
    void enqueue(int16_t cmd, const ByteArray& body);
    /// The work of a fixed step: reports a change of state, then dispatches what has arrived.
    void process();

private:
    void fixedUpdate() override { process(); }
    void onDestroy() override;
    void reportStateChange();
    void dispatchPacks();
    void dispatch(int16_t cmd, ByteArray& data);

    std::unique_ptr<Connection> server_;
    ConnetType connetType_ = ConnetType::NORMAL;
    Ref<Commander> commander_;
    std::vector<Package::Ptr> localPacks_;  // injected, or cut off by a pause; they go first
    bool pause_ = false;
    double lastPauseTime_ = 0;
};

}  // namespace jade
