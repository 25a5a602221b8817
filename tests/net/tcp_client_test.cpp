// The transport and the processor over real loopback sockets.

#include "net/transport/tcp_client.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/game_main.h"
#include "core/settings.h"
#include "core/time/timer_mgr.h"
#include "core/web_param.h"
#include "engine/loop/frame_loop.h"
#include "net/messages/msg_reconnect.h"
#include "net/tcp_processor.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/logs.h"
#include "support/loopback_server.h"

namespace jade::test {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

// Polls because the sockets work outside the frame loop. It runs no frames itself, and it calls
// the condition many times, so that must not change anything. After 60 seconds it gives up with
// false, so a test fails instead of hanging.
template <class Condition>
bool eventually(Condition condition) {
    for (const auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
        if (condition()) return true;
        std::this_thread::sleep_for(100us);
    }
    return false;
}

class Recorder final : public MsgBase {
public:
    Recorder() {
        for (const int16_t cmd : {2001, 2002}) {
            handle(cmd,
                   {this, [this, cmd](ByteArray& data) { lines.push_back(fmt::format("{}:{}", cmd, toHex(data))); }});
        }
    }
    Lines lines;
};

class Loopback : public testing::Test {
protected:
    // The recorder and the state handler are registered once and go on working when connect() puts
    // a new processor in place.
    Loopback() {
        startCore();
        TCPProcessor::CreateTCPProcessor();
        recorder = GameMain::commander->regisiter<Recorder>();
        GameMain::commander->regisiter<MsgReConnect>(unowned([this](TCP_STATE state) { states.push_back(state); }));
    }

    /// On a fresh processor, and without a connect packet.
    void connect() {
        TCPProcessor::CreateTCPProcessor();
        // A new connection starts the cipher from the beginning on both sides, and the link's
        // count of received bytes starts at zero.
        toClient = fromClient = EncryptServer(settings().scrambler);
        written = 0;
        ASSERT_TRUE(GameMain::server->connetServer({.host = "127.0.0.1", .port = server.port()}));
        server.accept();
    }

    // Encrypts a copy in place. The cipher moves on with each byte, so the plain bytes have to
    // pass through here once and in stream order.
    void write(std::span<const uint8_t> plain) {
        std::vector<uint8_t> stream(plain.begin(), plain.end());
        toClient.entrypt(stream);
        server.write(stream);
        written += stream.size();
    }

    void writeAndWait(std::span<const uint8_t> plain) {
        write(plain);
        // Waits until the client has taken in each byte written so far. Without this two writes
        // could arrive as one, and a cut between them would test nothing.
        ASSERT_TRUE(eventually([&] { return NetActivity::links().at(0).received == written; }));
    }

    std::string read(size_t count) {
        std::vector<uint8_t> stream = server.read(count);
        fromClient.entrypt(stream);
        return toHex(ByteArray(stream));
    }

    TCP_STATE brokenState() {
        // The link vanishes from the list first; the frame after that hands the state to the
        // handler. NONE means that nothing was reported.
        EXPECT_TRUE(eventually([] { return NetActivity::links().empty(); }));
        FrameLoop::advance(20);
        return states.empty() ? TCP_STATE::NONE : states.back();
    }

    LoopbackServer server;
    EncryptServer toClient{settings().scrambler};
    EncryptServer fromClient{settings().scrambler};
    uint64_t written = 0;
    Ref<Recorder> recorder;
    std::vector<TCP_STATE> states;
};

TEST_F(Loopback, ConnectPacketComesFirstAndChangesTheCode) {
    WebParam::host = "127.0.0.1";
    WebParam::port = server.port();
    WebParam::accountID = "ann";
    WebParam::verifyId = 0x80000001;
    WebParam::serverInfo.serverID = 5;
    WebParam::platform = 2;
    WebParam::roleChannel = 10;
    ASSERT_TRUE(GameMain::server->connetServer(ConnectParams::gameServer(ConnetType::RECONNECT)));
    MsgBase::send(MsgBase::request(2001).writeByte(7));
    server.accept();

    // The length is 0x64, 100 bytes: a header of 8, then 8 + 4 + 64 + 16. The account fills 64
    // bytes, "ann" and 61 zeros, and verifyId keeps its top bit.
    EXPECT_EQ(read(100), toHex(bytes("0000 6400 0b00 1c04  0000000000000000 01000080 616e6e" + std::string(122, '0') +
                                     "05000000 02000000 01000000 0a000000")));
    // The client changes its code right after the connect packet, so the test has to do so after
    // exactly 100 bytes, before it decrypts the next 9.
    fromClient.changeCode(0x4A616465);
    EXPECT_EQ(read(9), "000009000b00d10707");
    EXPECT_EQ(NetActivity::links().at(0).sent, 109u);
}

TEST_F(Loopback, AStreamCutAtAnyByteGivesTheSamePackets) {
    // A packet, a tick with a nonsense length, a header alone, and a packet of another version.
    const ByteArray stream =
        bytes("0000 0b00 0b00 d107 010203  0000 0800 0b00 bc0b e8030000  0000 0800 0b00 d207  0000 0900 0c00 d107 04");
    connect();
    // The stream has 11 + 12 + 8 + 9 = 40 bytes, so 39 cuts go over one connection. The tick
    // claims 8 bytes but takes 12, and a wrong count would spoil the packets behind it.
    for (size_t cut = 1; cut < stream.datas().size(); ++cut) {
        writeAndWait(stream.datas().first(cut));
        writeAndWait(stream.datas().subspan(cut));
        FrameLoop::advance(20);
        ASSERT_EQ(std::exchange(recorder->lines, {}), (Lines{"2001:010203", "2002:", "2001:04"})) << "cut at " << cut;
        // The answer's last four bytes vary, so just its header is compared.
        ASSERT_EQ(read(12).substr(0, 16), "00000c000b00bc0b") << "cut at " << cut;
    }
}

TEST_F(Loopback, TheTickIsAnsweredWhileDispatchIsPaused) {
    connect();
    GameMain::server->setPause(true);
    // The tick stands behind a packet that is held back and is handled all the same. It carries
    // 0x000f4240, 1,000,000 seconds, which become 1,000,000,000 ms plus eight hours.
    writeAndWait(bytes("0000 0800 0b00 d107  0000 0c00 0b00 bc0b 40420f00").datas());

    ByteArray answer = bytes(read(12));
    answer.setPosition(8);
    EXPECT_LT(answer.readUInt(), 1000u);
    EXPECT_EQ(GameMain::timerMgr->serverTime(), 1'000'000'000 + 8 * 3'600'000);
    FrameLoop::advance(100);
    EXPECT_TRUE(recorder->lines.empty());
    GameMain::server->setPause(false);
    FrameLoop::advance(20);
    EXPECT_EQ(recorder->lines, Lines{"2001:"});
}

TEST_F(Loopback, AnIllegalHeaderBreaksTheConnectionAfterWhatCameBefore) {
    // A length of 1025, a length of 7 that is shorter than the header, a first field that is not
    // zero, and version 0. The packet in front has 1024 bytes, the largest length accepted here,
    // and must still be dispatched.
    for (const char* header :
         {"0000 0104 0b00 d107", "0000 0700 0b00 d107", "0100 0800 0b00 d107", "0000 0800 0000 d107"}) {
        connect();
        states.clear();
        write(bytes("0000 0004 0b00 d207" + std::string(2 * 1016, '0') + header).datas());
        EXPECT_EQ(brokenState(), TCP_STATE::PACK_ILLEGAL) << header;
        EXPECT_EQ(std::exchange(recorder->lines, {}).size(), 1u) << header;
    }
    EXPECT_TRUE(logged("Package Illegal: command 2001"));
}

TEST_F(Loopback, EachKindOfCloseIsReportedOnceWithItsCause) {
    connect();
    server.close();
    EXPECT_EQ(brokenState(), TCP_STATE::READ_ZERO);
    MsgBase::send(MsgBase::request(2001));
    EXPECT_TRUE(logged("服务器未连接成功，不能发送数据"));

    connect();
    server.abort();
    EXPECT_EQ(brokenState(), TCP_STATE::EXCEPTION);
    EXPECT_TRUE(logged("Socket Exception:104"));

    connect();
    GameMain::server->CloseServer();
    EXPECT_TRUE(server.read(1).empty());
    EXPECT_EQ(brokenState(), TCP_STATE::OUTER);

    connect();
    // Replacing the processor closes its socket, as the empty read shows, but adds no state to the
    // three from the closes above.
    TCPProcessor::CreateTCPProcessor();
    EXPECT_TRUE(server.read(1).empty());
    FrameLoop::advance(100);
    EXPECT_EQ(states.size(), 3u) << "CONNECTED is overtaken each time, and a destroyed processor reports nothing";
}

TEST_F(Loopback, FailingToConnectIsAState) {
    // The temporary server is gone at the end of this line, so its port is one where nobody
    // listens.
    const int deadPort = LoopbackServer().port();
    for (const ConnectParams& params :
         {ConnectParams{.host = "127.0.0.1", .port = deadPort}, ConnectParams{.host = "", .port = 1},
          ConnectParams{.host = "127.0.0.1", .port = 65536 + server.port()}}) {
        // The third port would wrap round to the live server if it were cut to sixteen bits, so it
        // must be refused. Each failure is returned at once and also reported as a state.
        TCPProcessor::CreateTCPProcessor();
        states.clear();
        EXPECT_FALSE(GameMain::server->connetServer(params));
        EXPECT_EQ(brokenState(), TCP_STATE::ERROR);
    }
    EXPECT_TRUE(logged("服务器连接失败111"));
}

TEST_F(Loopback, ASlowReaderLosesWholePacketsAndNeverSeesATornStream) {
    connect();
    const std::string packet = "0000e8030b00d107" + std::string(2 * 992, '5');
    while (!logged("The send ring is full")) MsgBase::send(MsgBase::request(2001).writeString(std::string(992, 'U')));

    // The server has read nothing so far. Each packet has 1000 bytes, so a remainder would mean
    // that part of one was queued; the whole ones must then decrypt without a gap.
    const uint64_t accepted = NetActivity::links().at(0).sent;
    ASSERT_EQ(accepted % 1000, 0u);
    for (uint64_t i = 0; i < accepted / 1000; ++i) ASSERT_EQ(read(1000), packet);
}

TEST_F(Loopback, ClosingFromAllSidesAtOnceNeitherCrashesNorHangs) {
    const ByteArray packet = bytes("0000 0004 0b00 d107" + std::string(2 * 1016, '0'));
    for (int round = 0; round < 60; ++round) {
        TCPClient client;
        ASSERT_TRUE(client.ConnectServer({.host = "127.0.0.1", .port = server.port()}));
        server.accept();
        // The peer closes in even rounds and aborts in odd ones, and each third round the client
        // closes too, while this thread goes on sending. Both threads are joined before the client
        // they refer to is destroyed.
        std::thread peer([&] { round % 2 ? server.abort() : server.close(); });
        std::thread closer([&] {
            if (round % 3 == 0) client.Close(TCP_STATE::OUTER);
        });
        for (int i = 0; i < 20; ++i) client.Send(packet.datas());
        peer.join();
        closer.join();
        ASSERT_TRUE(eventually([&] { return isBroken(client.State()); }));
    }
}

}  // namespace
}  // namespace jade::test
