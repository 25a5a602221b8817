#include "core/game_main.h"
#include "login_fixture.h"
#include "support/logs.h"
#include "ui/boxes/message_box.h"

namespace jade::test {
namespace {

constexpr auto SECRET = "S3CRET";

class LoginCheck : public LoginFixture {
protected:
    LoginCheck() {
        WebParam::SDKLoginCheckURL = "web/check";
        WebParam::isLoadReconectServersByRemote = false;
    }

    /// What the box says after the check got this answer.
    std::string check(const std::string& answer) {
        PlatformManager::instance()->LoginCheck({{"username", "ann"}, {"token", "t"}});
        reply("web/check", answer);
        return shows("MessageBox5") ? textOf("MessageBox5/txtContent") : "";
    }
};

TEST_F(LoginCheck, OneThatFailsOrRefusesForgetsTheLoginAndLogsNoPass) {
    EXPECT_EQ(check(fmt::format("<r><code>0</code><server istest='1' pass='{}' checktime='9'/></r>", SECRET)), "");
    EXPECT_TRUE(PlatformManager::isLoginSuccessed && WebParam::isTestUser);
    EXPECT_EQ(WebParam::pass, SECRET);

    // The box stays open and shows each answer in turn. The developer build also logs the channel's debug lines, but
    // loads only from a resource server, so it is switched on once the box is there.
    MessageBox5::instance()->ShowInfoConfirm("?");
    settle();
    GameMain::DEBUG_DEV = true;
    const std::pair<std::string, const char*> failures[] = {
        {"error", "登录验证失败!"},
        {fmt::format("<r><code>3</code><server istest='1' pass='{}' checktime='9'/></r>", SECRET), "登录验证失败!(3)"},
        {fmt::format("<r><code>0</code><server istest='1' pass=\"{}\"/></r>", SECRET), "登录验证信息解析失败,请重试!"},
    };
    for (const auto& [answer, box] : failures) {
        PlatformManager::isLoginSuccessed = WebParam::isTestUser = true;
        WebParam::pass = "earlier";
        EXPECT_EQ(check(answer), box);
        EXPECT_FALSE(PlatformManager::isLoginSuccessed || WebParam::isTestUser) << answer;
        EXPECT_EQ(WebParam::pass, "") << answer;
    }
    GameMain::DEBUG_DEV = false;
    EXPECT_TRUE(logged("登录失败!"));
    EXPECT_FALSE(logged(SECRET));
}

}  // namespace
}  // namespace jade::test
