/*
 * Drives the desktop payment service against a fake web function instead of a server. A call to
 * start turns the transaction text into a form, the fake records it and answers on the next frame,
 * and the service passes the outcome on through onResult. Tests therefore advance the loop before
 * they look at posts or results.
 */
#include <gtest/gtest.h>

#include "engine/loop/frame_loop.h"
#include "services/payment_service.h"

namespace jade::test {
namespace {

struct Post {
    std::string url;
    DesktopPaymentService::Form form;
};

class DesktopPayment : public testing::Test {
protected:
    DesktopPayment() {
        const auto web = [this](const std::string& url, const DesktopPaymentService::Form& form,
                                const DesktopPaymentService::ReplyHandler& onReply) {
            posts.push_back({url, form});
            // The answer comes a frame later, as a real one would come after the call. error and
            // reply are read only then, so a test can change them up to that moment.
            FrameLoop::nextFrame(unowned([this, onReply] { onReply(error, reply); }));
        };
        service = make<DesktopPaymentService>("http://pay.test", unowned(web));
        service->onResult.connect(unowned([this](const std::string& result) { results.push_back(result); }));
    }

    std::vector<Post> posts;
    std::vector<std::string> results;
    std::string error;
    std::string reply = R"({"code":"0","errmsg":"paid"})";
    Ref<DesktopPaymentService> service;
};

TEST_F(DesktopPayment, SettlesATransactionAtThePayPathAndReportsTheAnswer) {
    service->init("3001");
    service->start("transid=32011600&appid=3001");
    FrameLoop::advance(20);
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_EQ(posts[0].url, "http://pay.test/iapppay/pay.php");
    EXPECT_EQ(posts[0].form, (DesktopPaymentService::Form{{"transid", "32011600"}, {"appid", "3001"}}));
    EXPECT_EQ(results, std::vector<std::string>{R"({"code":"0","errmsg":"paid"})"});

    // reply still holds the paid answer, so this also shows that an error outweighs whatever body
    // comes with it.
    error = "HTTP 500";
    service->start("transid=32011601&appid=3001");
    FrameLoop::advance(20);
    EXPECT_EQ(results.back(), "failed: HTTP 500");
}

TEST_F(DesktopPayment, WithoutAnAppIdPaysNothing) {
    service->init("");
    service->start("transid=32011600&appid=");
    FrameLoop::advance(20);
    // The refusal comes before any request is made, yet it is still reported, so a caller waiting
    // for a result gets one.
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(results, std::vector<std::string>{"failed: no app id"});
}

}  // namespace
}  // namespace jade::test
