#pragma once

#include <condition_variable>
#include <memory>
#include <thread>

#include "net/net_activity.h"
#include "net/transport/connection.h"
#include "net/transport/cycle_byte.h"
#include "net/transport/encrypt_server.h"
#include "net/transport/packet_framer.h"

namespace jade {

class Socket;

/// A connection to a game server. A send thread drains the ring into the socket; a receive thread frames the stream
/// and answers the server's tick itself, so the answer waits neither for a frame nor for paused dispatch.
class TCPClient final : public Connection {
public:
    TCPClient();
    /// Closes, and waits for both threads.
    ~TCPClient() override;

    bool ConnectServer(const ConnectParams& params) override;
    void Send(std::span<const uint8_t> packet) override;
    void Close(TCP_STATE state) override;

    /// The receive thread's work on a block read from the socket: descrambles it, answers the ticks and queues the
    /// packets that are whole. False when the stream turns out to be garbled, which ends the connection.
    bool receive(std::span<uint8_t> block);

private:
    void sendConnect(const ConnectParams& params);
    void runThread(void (TCPClient::*body)());
    void SendData();
    void ReceiveData();
    bool readPacks();
    void onTick(std::span<const uint8_t> body);
    void breakOff(TCP_STATE state, const std::string& reason);
    void closeLocked(TCP_STATE state);

    std::unique_ptr<Socket> socket_;
    NetActivity::LinkCounter traffic_;

    std::mutex sendLock_;  // guards the ring, and makes closing one step
    std::condition_variable sendWakeup_;
    CycleByte sendDatas_;
    EncryptServer encryptSend_;  // the send thread's, once it runs
    std::thread sendThread_;

    // The receive thread's.
    EncryptServer encryptRecv_;
    PacketFramer framer_;
    std::vector<Package::Ptr> framed_;
    ByteArray tickPack_;
    std::thread receiveThread_;
};

}  // namespace jade
