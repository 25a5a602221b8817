#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "net/transport/package.h"
#include "net/transport/tcp_state.h"

namespace jade {

class IServerTime;

/// What a processor needs of its connection, and the mailbox through which the connection's threads reach the main
/// thread. TCPClient is the real one. A connection is used once: a reconnect makes a new one.
class Connection {
public:
    virtual ~Connection() = default;

    /// Blocks until connected or failed.
    virtual bool ConnectServer(const ConnectParams& params) = 0;
    /// Queues a finished packet; logs and drops it when there is no connection or no room. Any thread.
    virtual void Send(std::span<const uint8_t> packet) = 0;
    /// Drops what is unsent and ends in the given state. Packets already received stay. Any thread.
    virtual void Close(TCP_STATE state) = 0;

    TCP_STATE State() const { return state_; }
    /// The last change of state that nobody has taken yet.
    std::optional<TCP_STATE> takeStateChange();
    /// Moves every received packet to the end of `packs`.
    void getPacks(std::vector<Package::Ptr>& packs);

    /// The clock that the server's ticks set, from the receive thread. Set before connecting; outlives the connection.
    IServerTime* serverTime = nullptr;

protected:
    void changeState(TCP_STATE state);
    /// Hands packets to the main thread and leaves `packs` empty.
    void enqueue(std::vector<Package::Ptr>& packs);

private:
    std::mutex recvLock_;
    std::vector<Package::Ptr> recvDatas_;
    std::atomic<TCP_STATE> state_ = TCP_STATE::NONE;  // written under the lock, together with the flag
    bool stateChanged_ = false;
};

}  // namespace jade
