/*
 * Runs one connection over a socket with two threads. ConnectServer opens the socket, writes the
 * connect packet itself where one is due, sets CONNECTED and only then starts the threads.
 * Outgoing bytes wait in the ring for the send thread; incoming ones are descrambled, framed and
 * queued by the receive thread, which puts its tick answers into the same ring. Closing happens
 * under sendLock_, so when both threads fail, only the first failure is logged and sets the state.
 */
#include "net/transport/tcp_client.h"

#include <array>
#include <system_error>

#include "core/game_main.h"
#include "core/settings.h"
#include "core/time/date_time.h"
#include "core/time/server_time.h"
#include "engine/base/log.h"
#include "net/commands.h"
#include "net/package_proto.h"
#include "net/transport/socket.h"

namespace jade {
namespace {

using namespace std::chrono_literals;

constexpr auto CONNECT_TIMEOUT = 5s;  // the frame stands still meanwhile
constexpr auto STREAM_TIMEOUT = 120s;
constexpr size_t RING_SIZE = 65536;
constexpr size_t SEND_BLOCK_SIZE = 4096;
constexpr size_t READ_BLOCK_SIZE = 16384;
constexpr int16_t MSG_NET_TICK = 1153;

/// A socket error's number and text, or any other failure's message.
std::string describe(const std::exception& failure) {
    const auto* error = dynamic_cast<const std::system_error*>(&failure);
    return error ? fmt::format("{} ({})", error->code().value(), error->what()) : failure.what();
}

/// The device's own clock, which unlike the game's may be read from any thread.
int64_t localTimeOfDay() {
    const auto now = std::chrono::system_clock::now();
    const time_t seconds = std::chrono::system_clock::to_time_t(now);
    tm local{};
    localtime_r(&seconds, &local);
    // The offset can carry the sum past midnight, hence the remainder: 20:00 UTC is 72,000,000 ms,
    // eight hours east adds 28,800,000, and 100,800,000 modulo a day leaves 14,400,000, which is
    // 04:00.
    return (now.time_since_epoch() / 1ms + local.tm_gmtoff * MS_PER_SECOND) % MS_PER_DAY;
}

}  // namespace

TCPClient::TCPClient()
    : sendDatas_(RING_SIZE), encryptSend_(settings().scrambler), encryptRecv_(settings().scrambler) {}

TCPClient::~TCPClient() {
    Close(TCP_STATE::OUTER);
    // Joined after Close has released sendLock_, which the threads may need on their way out. A
    // thread that was never started is not joinable.
    if (sendThread_.joinable()) sendThread_.join();
    if (receiveThread_.joinable()) receiveThread_.join();
}

bool TCPClient::ConnectServer(const ConnectParams& params) {
    // One object serves one socket. Only a failure inside the Socket constructor leaves this null
    // and permits another try.
    if (socket_) {
        logError("服务器连接失败: this connection has been used");
        return false;
    }
    try {
        socket_ = std::make_unique<Socket>(params.host, params.port, CONNECT_TIMEOUT);
        socket_->setTimeout(STREAM_TIMEOUT);
        // Other addresses get no connect packet, and their send scrambler keeps its starting code.
        if (isGameAddress(params.host, params.port)) sendConnect(params);
        traffic_.open(socket_->localPort());
        // Must precede the threads: both loops end at once in any state but CONNECTED.
        changeState(TCP_STATE::CONNECTED);
        receiveThread_ = std::thread(&TCPClient::runThread, this, &TCPClient::ReceiveData);
        sendThread_ = std::thread(&TCPClient::runThread, this, &TCPClient::SendData);
    } catch (const std::exception& failure) {
        logError("服务器连接失败{}", describe(failure));
        Close(TCP_STATE::ERROR);
        return false;
    }
    logInfo("服务器连接成功");
    return true;
}

void TCPClient::sendConnect(const ConnectParams& params) {
    ByteArray request = PackageProto::BuildNewPack();
    request.writeShort(Commands::MSG_CONNECT).writeUInt64(0).writeUInt(params.verify).writeNameString(params.account);
    request.writeUInt(params.serverID).writeInt(params.platform);
    request.writeInt(params.connetType != ConnetType::NORMAL).writeInt(params.channel);

    const auto plain = PackageProto::seal(request).datas();
    // The scrambler rewrites the bytes in place, so it gets a copy.
    std::vector<uint8_t> bytes(plain.begin(), plain.end());
    encryptSend_.entrypt(bytes);
    socket_->write(bytes);
    traffic_.addSent(bytes.size());
    // Changed only after the connect packet has gone out under the starting code. No lock is
    // needed, as the send thread does not run yet.
    encryptSend_.changeCode(settings().scrambler.k);
}

void TCPClient::Send(std::span<const uint8_t> packet) {
    const std::lock_guard guard(sendLock_);
    if (State() != TCP_STATE::CONNECTED) {
        logInfo("服务器未连接成功，不能发送数据");
    } else if (sendDatas_.writeBytes(packet)) {
        // Counted when queued, not when written to the socket.
        traffic_.addSent(packet.size());
        sendWakeup_.notify_one();
    } else {
        logError("The send ring is full: a packet of {} bytes is dropped", packet.size());
    }
}

void TCPClient::Close(TCP_STATE state) {
    const std::lock_guard guard(sendLock_);
    closeLocked(state);
}

/// Closes from one of the threads. Closing wakes both, and what they then stumble over is not the cause.
void TCPClient::breakOff(TCP_STATE state, const std::string& reason) {
    const std::lock_guard guard(sendLock_);
    // The state is tested under the lock that closing holds, so a thread woken by a close finds it
    // already changed and leaves that state alone.
    if (State() != TCP_STATE::CONNECTED) return;
    logError("{}", reason);
    closeLocked(state);
}

void TCPClient::closeLocked(TCP_STATE state) {
    sendDatas_.Clear();
    // Before a connection stands there may be no socket at all, as when connecting failed.
    if (State() == TCP_STATE::CONNECTED) {
        socket_->shutdown();
        logInfo("客户端-关闭Socket连接");
    }
    changeState(state);
    traffic_.close();
    // Without this the send thread would sleep on with an empty ring, and the destructor would
    // wait for it forever.
    sendWakeup_.notify_one();
}

void TCPClient::runThread(void (TCPClient::*body)()) {
    try {
        (this->*body)();
    } catch (const std::exception& failure) {
        // An exception that left a thread's function would end the whole program, so it becomes a
        // state here.
        breakOff(TCP_STATE::EXCEPTION, "Socket Exception:" + describe(failure));
    }
}

void TCPClient::SendData() {
    std::array<uint8_t, SEND_BLOCK_SIZE> buffer;
    for (;;) {
        std::unique_lock lock(sendLock_);
        sendWakeup_.wait(lock, [this] { return !sendDatas_.empty() || State() != TCP_STATE::CONNECTED; });
        if (State() != TCP_STATE::CONNECTED) return;
        const auto block = sendDatas_.readBytes(buffer);
        // The block is already copied out. Holding the lock through the write would make Send and
        // Close wait for a slow socket.
        lock.unlock();
        encryptSend_.entrypt(block);
        socket_->write(block);
    }
}

void TCPClient::ReceiveData() {
    std::array<uint8_t, READ_BLOCK_SIZE> buffer;
    while (State() == TCP_STATE::CONNECTED) {
        const auto block = socket_->read(buffer);
        if (block.empty()) return breakOff(TCP_STATE::READ_ZERO, "ERROR:读取到网络数据为0， 是否服务器断开连接");
        if (!receive(block)) return;
        traffic_.addReceived(block.size());
    }
}

// Works in place, so the caller's block is changed. A packet split over two blocks stays in the
// framer until the second call completes it.
bool TCPClient::receive(std::span<uint8_t> block) {
    encryptRecv_.entrypt(block);
    framer_.append(block);
    return readPacks();
}

/// Queues every whole packet that has arrived. False when the stream turned out to be garbled.
bool TCPClient::readPacks() {
    PacketFramer::Frame frame;
    PacketFramer::Result result;
    while ((result = framer_.findPack(frame)) == PacketFramer::Result::COMPLETE) {
        if (frame.cmd == MSG_NET_TICK) GameMain::serverNetTick = static_cast<double>(localTimeOfDay());
        if (frame.cmd == Commands::MSG_TICK) {
            onTick(frame.body);
        } else {
            framed_.push_back(Package::Request(frame.cmd, frame.body));
        }
    }
    // Runs before the result is judged, so whole packets ahead of a garbled one are still
    // delivered.
    enqueue(framed_);
    if (result == PacketFramer::Result::INCOMPLETE) return true;
    breakOff(TCP_STATE::PACK_ILLEGAL, fmt::format("Package Illegal: command {}", frame.cmd));
    return false;
}

void TCPClient::onTick(std::span<const uint8_t> body) {
    tickPack_.reset(body);
    // Read before the same array is rebuilt as the answer. 64 bits hold the milliseconds:
    // 1,700,000,000 s becomes 1,700,000,000,000.
    const int64_t seconds = tickPack_.readUInt();
    if (serverTime) serverTime->setServerTime(static_cast<double>(seconds * MS_PER_SECOND));

    PackageProto::BuildProto(tickPack_).writeShort(Commands::MSG_TICK);
    // Only the part within the second is sent: 14,400,250 gives 250.
    tickPack_.writeInt(static_cast<int32_t>(localTimeOfDay() % MS_PER_SECOND));
    Send(PackageProto::seal(tickPack_).datas());
}

}  // namespace jade
