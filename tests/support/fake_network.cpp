/*
 * Replaces the sockets and the web service with objects in memory. `FakeNetwork` installs a
 * factory, so the real TCP processor gets a `FakeConnection`, which records each attempt to
 * connect as a `FakeLink` and files sent packets there. Incoming packets take the opposite way,
 * from the link through its connection into the processor's queue, which is processed at once.
 * Link and connection point at each other, and whichever goes first must clear both pointers.
 * `FakeHttp` answers tasks from a table of replies when it is polled.
 */
#include "support/fake_network.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "core/game_main.h"
#include "core/text/text.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "net/package_proto.h"
#include "net/tcp_processor.h"
#include "net/transport/connection.h"
#include "support/core.h"

namespace jade::test {

class FakeConnection final : public Connection {
public:
    FakeConnection(FakeNetwork& network, TCPProcessor& processor) : network_(network), processor_(processor) {}
    ~FakeConnection() override { detach(); }

    bool ConnectServer(const ConnectParams& params) override {
        // The pointer stays valid while later attempts are added, because a deque doesn't move its
        // elements when it grows at the end. The link is recorded before the state changes, so a
        // refused attempt is listed too.
        link_ = &network_.links.emplace_back(FakeLink{params, {}, this});
        changeState(network_.refuseConnections ? TCP_STATE::ERROR : TCP_STATE::CONNECTED);
        return !network_.refuseConnections;
    }

    void Send(std::span<const uint8_t> packet) override {
        // Without a link or an open connection the packet vanishes silently.
        if (!link_ || State() != TCP_STATE::CONNECTED) return;
        // Reads the header in its order: tag, length, version, command. The length counts the
        // header as well. A wrong value fails the test but the packet is still recorded.
        ByteArray header({packet.begin(), packet.end()});
        EXPECT_EQ(header.readUShort(), PackageProto::PROTO_TAG);
        EXPECT_EQ(header.readUShort(), packet.size());
        EXPECT_EQ(header.readUShort(), PackageProto::PROTO_VERSION);
        EXPECT_LE(packet.size(), size_t{PackageProto::MAX_PACK_LEN});
        const auto body = packet.subspan(PackageProto::PROTO_HEADER_LENGTH);
        link_->sent.push_back({header.readShort(), ByteArray({body.begin(), body.end()})});
    }

    void Close(TCP_STATE state) override { changeState(state); }

    void deliver(int16_t cmd, const ByteArray& body) {
        std::vector<Package::Ptr> packs;
        packs.push_back(Package::Request(cmd, body.datas()));
        enqueue(packs);
        process();
    }

    void process() { processor_.process(); }

    // Cuts both directions and may be called twice: the second call finds no link. The destructor
    // relies on this when the network has detached the connection before.
    void detach() {
        if (link_) link_->connection = nullptr;
        link_ = nullptr;
    }

private:
    FakeNetwork& network_;
    TCPProcessor& processor_;
    FakeLink* link_ = nullptr;
};

// Takes two digits per byte, so "01 e903" gives 01, e9 and 03. A character that is no hexadecimal
// digit at the start of a pair makes `std::stoi` throw.
ByteArray bytes(std::string_view hex) {
    const std::string digits = replaceAll(hex, " ", "");
    ByteArray data;
    for (size_t i = 0; i < digits.size(); i += 2) {
        data.writeByte(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return data;
}

std::string toHex(const ByteArray& data) {
    return fmt::format("{:02x}", fmt::join(data.datas(), ""));
}

void FakeLink::receive(int16_t cmd, const ByteArray& body) {
    ASSERT_TRUE(connection) << "the connection is gone";
    connection->deliver(cmd, body);
}

void FakeLink::drop(TCP_STATE state) {
    ASSERT_TRUE(connection) << "the connection is gone";
    // Closing only changes the state; the processor has to run once more to report it.
    connection->Close(state);
    connection->process();
}

FakeNetwork::FakeNetwork() {
    startCore();
    // The factory must be in place before the processor is created and connects, and the commands
    // need the commander before they can register.
    TCPProcessor::connectionFactory =
        unowned([this](TCPProcessor& processor) { return std::make_unique<FakeConnection>(*this, processor); });
    TCPProcessor::CreateTCPProcessor();
    GameMain::commander->regisiter<MsgAction>();
    GameMain::commander->regisiter<MsgString>();
    GameMain::server->connetServer(ConnectParams::gameServer());
}

// The factory holds a pointer to this object and must go with it. Connections may outlive the
// links, so those still attached are made to forget them.
FakeNetwork::~FakeNetwork() {
    TCPProcessor::connectionFactory.reset();
    for (FakeLink& link : links) {
        if (link.connection) link.connection->detach();
    }
}

FakeLink& FakeNetwork::game() {
    // Searches from the newest link back, so after a reconnect the new connection is found. At
    // least one such link must exist, since the result is dereferenced unchecked.
    return *std::find_if(links.rbegin(), links.rend(),
                         [](const FakeLink& link) { return link.params.connetType != ConnetType::CROSS_SERVER; });
}

void FakeNetwork::receiveAction(int action, std::vector<int64_t> params) {
    receiveAction(action, GameMain::heroId(), std::move(params));
}

void FakeNetwork::receiveAction(int action, uint64_t userID, std::vector<int64_t> params) {
    ByteArray body;
    body.writeUShort(static_cast<uint16_t>(action)).writeObjectId(userID);
    // The message has exactly six parameters: {5} is filled up to 5, 0, 0, 0, 0, 0, and a seventh
    // would be cut off.
    params.resize(6);
    for (const int64_t param : params) body.writeInt64(param);
    receive(Commands::MSG_ACTION, body);
}

void FakeNetwork::receiveString(int id, std::string_view text) {
    receive(Commands::MSG_STRING, ByteArray().writeInt(id).writeString(text));
}

std::vector<SentPacket> FakeNetwork::takeSent() {
    return std::exchange(game().sent, {});
}

std::vector<std::string> FakeNetwork::takeBodies(int16_t cmd) {
    std::vector<std::string> bodies;
    for (const SentPacket& packet : game().sent) {
        if (packet.cmd == cmd) bodies.push_back(toHex(packet.body));
    }
    // Removes only this command; other packets keep their order and wait for a later take.
    std::erase_if(game().sent, [cmd](const SentPacket& packet) { return packet.cmd == cmd; });
    return bodies;
}

std::vector<std::string> FakeNetwork::takeActions() {
    std::vector<std::string> actions;
    for (const std::string& hex : takeBodies(Commands::MSG_ACTION)) {
        ByteArray body = bytes(hex);
        // The bytes have just been written, so reading has to go back to the start.
        body.setPosition(0);
        const ActionInfo info = ActionInfo::fromBytes(body);
        std::vector<int64_t> params{info.param1, info.param2, info.param3, info.param4, info.param5, info.param6};
        while (!params.empty() && params.back() == 0) params.pop_back();
        actions.push_back(fmt::format("{}({})", info.action, fmt::join(params, ", ")));
    }
    return actions;
}

std::string FakeHttp::Request::field(std::string_view name) const {
    const auto found = std::find_if(form.begin(), form.end(), [&](const auto& entry) { return entry.first == name; });
    return found == form.end() ? "" : found->second;
}

std::vector<FakeHttp::Request> FakeHttp::requests(std::string_view urlPart) const {
    std::vector<Request> matching = requests_;
    std::erase_if(matching, [&](const Request& request) { return !contains(request.url, urlPart); });
    return matching;
}

void FakeHttp::awake() {
    HTTPRequest::awake();
    GameMain::http = this;
}

std::optional<std::string> FakeHttp::poll(const HttpTask& task) {
    // A held-up task is polled again and again, and the flag keeps it from being recorded more
    // than once.
    if (!waiting_) requests_.push_back({task.url, task.param});
    // Where several pieces match the URL, the first in the map's key order wins.
    const auto reply = std::find_if(replies.begin(), replies.end(),
                                    [&](const auto& entry) { return contains(task.url, entry.first); });
    // Only a task with a handler waits for a reply; without one it ends at once with an empty
    // text.
    waiting_ = reply == replies.end() && task.handler;
    if (waiting_) return std::nullopt;
    return reply == replies.end() ? "" : reply->second;
}

}  // namespace jade::test
