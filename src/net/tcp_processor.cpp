/*
 * Runs the main-thread side of a connection: each step reports a change of state, then hands
 * packets to the handlers registered with the commander. Packets come from the connection's
 * mailbox and from a local queue, which also keeps what a pause cut off. A handler may destroy the
 * processor in mid-step, so `server_` can become null between two calls.
 */
#include "net/tcp_processor.h"

#include <iterator>

#include "core/game_main.h"
#include "core/time/timer_mgr.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "net/commander.h"
#include "net/commands.h"
#include "net/messages/msg_to_lua.h"
#include "net/package_proto.h"
#include "net/transport/tcp_client.h"

namespace jade {
namespace {

Ref<TCPProcessor> addProcessor(Node& node) {
    const auto processor = node.add<TCPProcessor>();
    // While GameMain::commander is still null, SetCommander makes a registry, which
    // CreateTCPProcessor then stores, so that later processors share it.
    processor->SetCommander(GameMain::commander);
    processor->SetServerTimer(GameMain::timerMgr.get());
    processor->commander()->regisiter<MsgToLua>();
    return processor;
}

}  // namespace

void TCPProcessor::CreateTCPProcessor() {
    if (GameMain::server) GameMain::server->destroyNow();
    GameMain::server = addProcessor(*GameMain::timerMgr->node());
    GameMain::commander = GameMain::server->commander();
}

Ref<TCPProcessor> TCPProcessor::CreateCrossServerProcessor() {
    return addProcessor(*Node::create(fmt::format("CrossServer_TCPProcessor{}", ++GameMain::crossServerID)));
}

TCPProcessor::TCPProcessor() : server_(connectionFactory ? connectionFactory(*this) : std::make_unique<TCPClient>()) {}

TCPProcessor::~TCPProcessor() = default;

void TCPProcessor::onDestroy() {
    server_.reset();
}

void TCPProcessor::SetCommander(Ref<Commander> commander) {
    commander_ = commander ? std::move(commander) : make<Commander>();
}

void TCPProcessor::SetServerTimer(IServerTime* clock) {
    if (server_) server_->serverTime = clock;
}

bool TCPProcessor::connetServer(const ConnectParams& params) {
    connetType_ = params.connetType;
    return server_ && server_->ConnectServer(params);
}

void TCPProcessor::sendData(ByteArray& request) {
    if (!server_) return logInfo("server == null，无法发送数据");
    server_->Send(PackageProto::seal(request).datas());
}

void TCPProcessor::CloseServer() {
    // Leaves any other state alone, so that the way a connection failed or ended is not
    // overwritten by OUTER.
    if (state() == TCP_STATE::CONNECTED) server_->Close(TCP_STATE::OUTER);
}

TCP_STATE TCPProcessor::state() const {
    return server_ ? server_->State() : TCP_STATE::OUTER;
}

void TCPProcessor::setPause(bool pause) {
    pause_ = pause;
    lastPauseTime_ = GameMain::timerMgr->serverTime();
}

void TCPProcessor::enqueue(int16_t cmd, const ByteArray& body) {
    localPacks_.push_back(Package::Request(cmd, body.datas()));
}

void TCPProcessor::process() {
    if (!commander_) return;
    const Ref<TCPProcessor> self = this;  // a handler may replace this processor
    reportStateChange();
    // Evaluated after the report, so a handler that pauses there also stops this step's packets.
    // Held packets stay in their queues. Outside the first map entry, packets that came before a
    // disconnect are still dispatched after it.
    const bool held = pause_ || (state() != TCP_STATE::CONNECTED && GameMain::isFirstEnterMap);
    if (server_ && !held) dispatchPacks();
    if (!server_) logInfo("commander.execute执行了销毁TCPProcessor,之前的server == null");
}

void TCPProcessor::reportStateChange() {
    // Without a handler the change is not taken, so it stays pending until one is registered.
    if (!server_ || !commander_->getCommand(Commands::MSG_TCP_STATUS_CHANGED)) return;
    if (const auto state = server_->takeStateChange()) {
        ByteArray change;
        // The payload is two 32-bit values, connection type and then new state, rewound so that
        // the handler reads from the start.
        change.writeInt(static_cast<int32_t>(connetType_)).writeInt(static_cast<int32_t>(*state)).setPosition(0);
        dispatch(Commands::MSG_TCP_STATUS_CHANGED, change);
    }
}

void TCPProcessor::dispatchPacks() {
    // The queue is emptied before the loop, so packets that a handler enqueues wait for the next
    // step.
    std::vector<Package::Ptr> packs = std::exchange(localPacks_, {});
    const size_t localCount = packs.size();
    server_->getPacks(packs);

    for (size_t i = 0; i < packs.size(); ++i) {
        // A pause set by a handler stops received packets but not local ones. With 2 local and 3
        // received packets, a pause during index 3 moves index 4 to the local queue, behind
        // anything enqueued meanwhile.
        if (pause_ && i >= localCount) {
            localPacks_.insert(localPacks_.end(), std::make_move_iterator(packs.begin() + static_cast<ptrdiff_t>(i)),
                               std::make_move_iterator(packs.end()));
            return;
        }
        // Only this side may report a change of state.
        if (packs[i]->cmd != Commands::MSG_TCP_STATUS_CHANGED) dispatch(packs[i]->cmd, packs[i]->bytes);
    }
}

void TCPProcessor::dispatch(int16_t cmd, ByteArray& data) {
    Ref<ICommand> handler = commander_->getCommand(cmd);
    if (!handler) handler = commander_->getCommand(Commands::FALLBACK);
    if (!handler) return;
    // An exception ends only this command; the step's remaining packets still go out.
    try {
        handler->execute(cmd, data);
    } catch (...) {
        reportException(fmt::format("command {}", cmd));
    }
}

}  // namespace jade
