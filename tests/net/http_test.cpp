/*
 * Runs the HTTP queue against a small server on the same machine, driven from the test's own
 * thread. Posting only queues a request; advancing the frame loop starts its transfer and later
 * hands the reply to its handler. serve plays one whole exchange between those two steps, and the
 * replies gather in order in one list.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/game_main.h"
#include "core/lua/lua_mgr.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "engine/loop/frame_loop.h"
#include "net/http/http_request.h"
#include "net/net_activity.h"
#include "support/core.h"
#include "support/logs.h"
#include "support/loopback_server.h"

namespace jade::test {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

class Http : public testing::Test {
protected:
    // The core comes first, since the request component is hung on its camera root.
    Http() {
        startCore();
        GameMain::http = GameMain::cameraRoot->add<HTTPRequest>();
    }

    std::string url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", server.port(), path); }

    void post(const std::string& address, HttpForm form = {}) {
        GameMain::http->post(address, unowned([this](const std::string& reply) { replies.push_back(reply); }), form);
    }

    /// Answers the next request, and gives its first line and its body.
    std::string serve(const std::string& status, const std::string& reply) {
        // Starts the queued transfer; without it accept would wait for a connection that nobody
        // opens.
        FrameLoop::advance(20);
        server.accept();
        std::string head;
        while (!head.ends_with("\r\n\r\n")) head += static_cast<char>(server.read(1).at(0));
        // 16 is the length of the header's name with its colon and space. A request without the
        // header, such as a GET, has an empty body.
        const size_t length = head.find("Content-Length: ");
        const auto body = server.read(length == std::string::npos ? 0 : std::stoul(head.substr(length + 16)));
        const std::string answer =
            fmt::format("HTTP/1.0 {}\r\nContent-Length: {}\r\n\r\n{}", status, reply.size(), reply);
        server.write({reinterpret_cast<const uint8_t*>(answer.data()), answer.size()});
        finish();
        return head.substr(0, head.find(" HTTP")) + ' ' + std::string(body.begin(), body.end());
    }

    void finish() {
        // The transfer must be over before the frames run, as they deliver its reply.
        ASSERT_TRUE(NetActivity::waitForTransfers(60s));
        FrameLoop::advance(20);
    }

    LoopbackServer server;
    Lines replies;
};

TEST_F(Http, RequestsGoOneAtATimeInOrder) {
    post(url("/a?x=1"));
    // The handler throws on purpose: the requests behind it must still go out. The form's fields
    // make this a POST, and a space is sent as %20.
    GameMain::http->post(url("/b"), unowned([] { throw Error("bad handler"); }), {{"名", "a b&c"}, {"empty", ""}});
    post(url("/c?token=secret"));
    LuaMgr::DoString(
        formatText("jade.GameMain.http:luaPost('{0}', function(text) got = text end, {n = 5})", url("/d")));

    FrameLoop::advance(100);
    EXPECT_EQ(NetActivity::pendingTransfers(), 1);
    EXPECT_EQ(serve("200 OK", "玉"), "GET /a?x=1 ");
    EXPECT_EQ(serve("200 OK", ""), "POST /b %E5%90%8D=a%20b%26c&empty=");
    EXPECT_TRUE(faulted("bad handler"));
    serve("503 Busy", "sorry");
    EXPECT_EQ(serve("200 OK", "for Lua"), "POST /d n=5");

    EXPECT_EQ(replies, (Lines{"玉", "error"}));
    EXPECT_EQ(LuaMgr::DoString("return got").at(0), Value("for Lua"));
    EXPECT_TRUE(logged("/c: HTTP status 503"));
    // The failed address is logged without its query, which may carry a token.
    EXPECT_FALSE(logged("secret"));
    EXPECT_EQ(GameMain::http->pending(), 0u);
}

TEST_F(Http, NoFailureBlocksTheQueue) {
    GameMain::http->timeout = 100ms;
    post(url("/never-answered"));
    // This server is gone by the end of the statement, so its port refuses the connection.
    post(fmt::format("http://127.0.0.1:{}/", LoopbackServer().port()));
    post("file:///etc/hostname");
    post("");
    while (GameMain::http->pending() > 0) finish();
    // Four failures of different kinds, and each handler is called once with "error".
    EXPECT_EQ(replies, Lines(4, "error"));
}

TEST_F(Http, DroppingATransferAbortsIt) {
    auto transfer = std::make_unique<HttpTransfer>(url("/big"));
    // Accepted but not answered, so the transfer is still under way when it is dropped.
    server.accept();
    transfer.reset();
    EXPECT_TRUE(NetActivity::waitForTransfers(10s));
}

}  // namespace
}  // namespace jade::test
