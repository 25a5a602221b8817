// How many small packets a second get from a loopback socket to their handler.

#include <chrono>
#include <thread>

#include "core/game_main.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/loop/frame_loop.h"
#include "net/messages/msg_action.h"
#include "net/package_proto.h"
#include "net/tcp_processor.h"
#include "net/transport/encrypt_server.h"
#include "support/core.h"
#include "support/loopback_server.h"

namespace jade {
namespace {

// Measures how fast scrambled packets cross a real socket and reach a counting handler. The main
// thread builds one stream and replays it in each round: a helper thread writes it to a loopback
// server while the main thread runs the frame loop that receives it. The handler and the measuring
// loop share one counter.
constexpr int PACKETS = 1'000'000;
constexpr int ROUNDS = 3;

/// Generic actions, 66 bytes each, scrambled as a server would send them.
std::vector<uint8_t> makeStream() {
    ByteArray& packet = MsgBase::request(Commands::MSG_ACTION).writeUShort(MsgAction::ACTION_BLOODCD);
    const auto bytes = PackageProto::seal(packet.writeString("", 7 * sizeof(int64_t))).datas();
    std::vector<uint8_t> stream;
    for (int i = 0; i < PACKETS; ++i) stream.insert(stream.end(), bytes.begin(), bytes.end());
    // The copies are joined first and scrambled in one pass, before any clock starts, so this work
    // stays out of the rate.
    EncryptServer(settings().scrambler).entrypt(stream);
    return stream;
}

double measure(const std::vector<uint8_t>& stream, int& handled) {
    test::LoopbackServer server;
    TCPProcessor::CreateTCPProcessor();
    GameMain::commander->regisiter<MsgAction>();
    GameMain::server->connetServer({.host = "127.0.0.1", .port = server.port()});
    server.accept();

    // The handler registered in main adds to this same variable, so each round has to start it
    // from zero.
    handled = 0;
    const auto start = std::chrono::steady_clock::now();
    // About 66 MB go out. A blocking write on the main thread could fill the socket's buffers
    // while nobody reads.
    std::thread sender([&] { server.write(stream); });
    while (handled < PACKETS && GameMain::server->state() == TCP_STATE::CONNECTED) FrameLoop::advance(20);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // The thread borrows the server and the stream by reference, so it must end before they do.
    sender.join();
    GameMain::server->CloseServer();
    return handled / elapsed.count();
}

}  // namespace
}  // namespace jade

int main() {
    using namespace jade;
    test::startCore();
    int handled = 0;
    MsgAction::route(MsgAction::ACTION_BLOODCD, unowned([&handled] { ++handled; }));
    const std::vector<uint8_t> stream = makeStream();
    double best = 0;
    for (int round = 0; round < ROUNDS; ++round) best = std::max(best, measure(stream, handled));
    fmt::print("packets_per_s {:.0f}\n", best);
    exitProcess(0);
}
