#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "net/byte_array.h"
#include "net/http/http_request.h"
#include "net/transport/tcp_state.h"

namespace jade::test {

/// Bytes from hexadecimal digits; blanks are ignored: `bytes("01 e903")`. Writes append: `bytes().writeInt(5)`.
ByteArray bytes(std::string_view hex = {});
/// Lower-case digits without blanks.
std::string toHex(const ByteArray& data);

struct SentPacket {
    int16_t cmd;
    /// Without the header, ready to be read.
    ByteArray body;
};

/// The far end of one connection that the code under test has made.
struct FakeLink {
    /// Dispatches a packet at once, through the real processor, unless that is paused. No time passes.
    void receive(int16_t cmd, const ByteArray& body);
    /// The connection ends, and its processor reports it at once.
    void drop(TCP_STATE state = TCP_STATE::READ_ZERO);

    ConnectParams params;
    std::vector<SentPacket> sent;
    /// Null once its processor is gone.
    class FakeConnection* connection = nullptr;
};

/// Plays the servers without sockets. It starts the core, and leaves GameMain::server connected, with MsgAction
/// and MsgString registered.
class FakeNetwork {
public:
    FakeNetwork();
    ~FakeNetwork();

    // On the game connection
    void receive(int16_t cmd, const ByteArray& body) { game().receive(cmd, body); }
    /// A generic action about the hero, or about `userID`.
    void receiveAction(int action, std::vector<int64_t> params = {});
    void receiveAction(int action, uint64_t userID, std::vector<int64_t> params);
    void receiveString(int id, std::string_view text);

    /// Each of these takes what was sent since the last take. `takeSent` gives all packets, `takeBodies` those of one
    /// command in hexadecimal, `takeActions` the generic actions without their trailing zeros: "2061(1, 1001, 5)".
    std::vector<SentPacket> takeSent();
    std::vector<std::string> takeBodies(int16_t cmd);
    std::vector<std::string> takeActions();

    /// The latest connection that is no side link.
    FakeLink& game();
    /// Every attempt to connect, oldest first.
    std::deque<FakeLink> links;
    bool refuseConnections = false;
};

/// Plays the web service. Becomes GameMain::http when it is added: `node->add<FakeHttp>()`.
class FakeHttp final : public HTTPRequest {
public:
    struct Request {
        std::string url;
        HttpForm form;
        /// Empty when the field is missing.
        std::string field(std::string_view name) const;
    };

    /// Replies by a piece of the URL. A request with a handler that matches none holds up the queue until one does.
    std::map<std::string, std::string> replies;
    /// The requests begun so far whose URL holds `urlPart`.
    std::vector<Request> requests(std::string_view urlPart = {}) const;

private:
    void awake() override;
    std::optional<std::string> poll(const HttpTask& task) override;

    std::vector<Request> requests_;
    bool waiting_ = false;
};

}  // namespace jade::test
