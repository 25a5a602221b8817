// The fuzz targets that play a whole client: every feature logic, a hero on the field, a fake network and web service.

#include <fmt/ranges.h>

#include "core/game_main.h"
#include "core/web_param.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "fuzz/fuzzing.h"
#include "hud/settings/system_set_dialog.h"
#include "net/commander.h"
#include "net/commands.h"
#include "net/tcp_processor.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/boot/login_replies.h"
#include "startup/boot/server_config.h"
#include "startup/boot/web_reply.h"
#include "startup/login/login_logic.h"
#include "startup/login/server_lists.h"
#include "startup/sdk/platform_manager.h"
#include "support/world.h"

namespace jade::fuzz {
namespace {

/// A packet's body is at most this long; its length comes from the input.
constexpr size_t MOST_BODY_BYTES = 1024 - 8;
/// After each packet, and after each input.
constexpr int STEP_MS = Clock::FIXED_STEP_MS;
constexpr int SETTLE_MS = 200;

struct Client {
    test::FakeNetwork net;
    Ref<test::FakeHttp> http = test::startWorld();
    /// What the registry held once the hero stood on the map.
    std::vector<int16_t> commands;
};

Client* client = nullptr;

/// Every id that some message class claims, from the registry itself, so that a new class is fuzzed as it comes.
std::vector<int16_t> registeredCommands() {
    std::vector<int16_t> ids;
    for (int id = INT16_MIN; id <= INT16_MAX; ++id) {
        if (id != Commands::MSG_TCP_STATUS_CHANGED && GameMain::commander->getCommand(static_cast<int16_t>(id))) {
            ids.push_back(static_cast<int16_t>(id));
        }
    }
    return ids;
}

void startClient() {
    if (client) return;
    client = new Client;  // for the process, as the game's own state is
    // What start-up makes besides the logics.
    PlatformManager::InitSdkName();
    PlatformManager::instance()->InitSdkCallBack(GameMain::cameraRoot);
    GameMain::gamePreLoader = GameMain::cameraRoot->add<GamePreLoader>();
    GameMain::InitlogicMgr();
    test::logInOnField(client->net);
    client->commands = registeredCommands();
    logInfo("{} commands are registered: {}", client->commands.size(), fmt::join(client->commands, " "));
    for (const std::string& fault : takeFaults()) throw Error("the client did not start: {}", fault);
}

/// A connection that a packet has dropped is made again, as a reconnect would.
test::FakeLink& link() {
    test::FakeLink& game = client->net.game();
    if (game.connection && GameMain::server->state() == TCP_STATE::CONNECTED) return game;
    if (!GameMain::server) TCPProcessor::CreateTCPProcessor();
    GameMain::server->connetServer(ConnectParams::gameServer());
    return client->net.game();
}

/// Each packet is a choice of command (two bytes), a length (two bytes) and a body, until the input ends. FALLBACK
/// stands for a command that nobody claims, whose id is the choice itself.
std::vector<std::string> feedCommands(std::span<const uint8_t> bytes) {
    Input input(bytes);
    while (!input.empty()) {
        const uint16_t choice = input.u16();
        const size_t length = input.u16() % (MOST_BODY_BYTES + 1);
        const auto body = input.take(length);
        int16_t cmd = client->commands[choice % client->commands.size()];
        if (cmd == Commands::FALLBACK) cmd = static_cast<int16_t>(choice);
        if (cmd == Commands::MSG_TCP_STATUS_CHANGED || cmd == Commands::FALLBACK) continue;
        test::FakeLink& game = link();
        if (game.connection) game.receive(cmd, ByteArray(std::vector<uint8_t>(body.begin(), body.end())));
        FrameLoop::advance(STEP_MS);
    }
    FrameLoop::advance(SETTLE_MS);
    client->net.game().sent.clear();
    return unexpectedFaults();
}

// Web replies

constexpr auto SERVER_LIST = "fuzz/servers?plat={0}", RECENT_SERVERS = "fuzz/recent?p={0}&u={1}&c={2}",
               LOGIN_CHECK = "fuzz/check", GIFT_CODE = "fuzz/cdkey";

void startWebClient() {
    startClient();
    WebParam::serverListURL = SERVER_LIST;
    WebParam::recentServerListURL = RECENT_SERVERS;
    WebParam::SDKLoginCheckURL = LOGIN_CHECK;
    WebParam::CDKeyURL = GIFT_CODE;
}

/// Lets the web service give `reply` to what `request` asks, and nothing more.
template <class Request>
void answer(const std::string& reply, Request request) {
    client->http->replies.clear();
    client->http->replies[""] = reply;
    request();
    FrameLoop::advance(SETTLE_MS);
    client->http->replies[""] = "ok";
}

/// The first byte chooses the request, or the reader of its reply; the rest is the reply.
std::vector<std::string> feedWebReplies(std::span<const uint8_t> bytes) {
    Input input(bytes);
    const uint8_t choice = input.byte();
    const bool flag = choice & 0x80;
    const std::string reply = input.rest();
    switch (choice % 8) {
        case 0: ServerStatusReply::read(reply, flag); break;
        case 1: LoginReply::read(reply); break;
        case 2: ServerListReply::parse(reply); break;
        case 3:
            if (readWebReply(reply, "the server configuration",
                             [](const XmlDocument& xml) { ServerConfig::storeParams(xml); })) {
                WebParam::readServerConfig(ServerConfig::chooseAppVersion());
            }
            break;
        case 4: answer(reply, [] { LoginLogic::instance->LoadServerlist(); }); break;
        case 5: answer(reply, [] { LoginLogic::instance->LoadRecentServersByRemote(); }); break;
        case 6: answer(reply, [] { PlatformManager::instance()->LoginCheck({}); }); break;
        case 7: SystemSetDialog::onExchangeResult(reply); break;
    }
    FrameLoop::advance(STEP_MS);
    return unexpectedFaults();
}

}  // namespace

const Target COMMANDS{"commands", &startClient, &feedCommands};
const Target WEB_REPLIES{"web_replies", &startWebClient, &feedWebReplies};

}  // namespace jade::fuzz
