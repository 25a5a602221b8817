/*
 * Checks three places where the game meets the channel or the device: the check of a channel
 * login, the Android back key and the address of a payment request. The login check and the
 * payment go through the fake web service, the first reading its answer and the second the url
 * asked for. The back key test types Escape and looks at the message box.
 */
#include "core/game_main.h"
#include "engine/platform/device.h"
#include "login_fixture.h"
#include "startup/boot/game_startup.h"
#include "startup/sdk/iapp_pay_platform.h"
#include "support/logs.h"
#include "support/pointer.h"
#include "ui/boxes/message_box.h"
#include "widgets/controls/text_input.h"
#include "widgets/label.h"

namespace jade::test {
namespace {

constexpr auto SECRET = "S3CRET";

class LoginCheck : public LoginFixture {
protected:
    LoginCheck() {
        // LoginCheck asks this address, and check answers it under the same name.
        WebParam::SDKLoginCheckURL = "web/check";
        WebParam::isLoadReconectServersByRemote = false;
    }

    /// What the box says after the check got this answer.
    std::string check(const std::string& answer) {
        // An empty result means that no box is open, which is how a passed check shows.
        PlatformManager::instance()->LoginCheck({{"username", "ann"}, {"token", "t"}});
        reply("web/check", answer);
        return shows("MessageBox5") ? textOf("MessageBox5/txtContent") : "";
    }
};

TEST_F(LoginCheck, OneThatFailsOrRefusesForgetsTheLoginAndLogsNoPass) {
    // Code 0 with all attributes passes, and the server's values for the test user and the pass
    // are taken over.
    EXPECT_EQ(check(fmt::format("<r><code>0</code><server istest='1' pass='{}' checktime='9'/></r>", SECRET)), "");
    EXPECT_TRUE(PlatformManager::isLoginSuccessed && WebParam::isTestUser);
    EXPECT_EQ(WebParam::pass, SECRET);

    // The box stays open and shows each answer in turn. The developer build also logs the channel's debug lines, but
    // loads only from a resource server, so it is switched on once the box is there.
    MessageBox5::instance()->ShowInfoConfirm("?");
    settle();
    GameMain::DEBUG_DEV = true;
    // Three ways to fail: no readable answer, a refusal with code 3, and code 0 without checktime.
    // The pass stands once in single and once in double quotes, so the log check at the end covers
    // both spellings.
    const std::pair<std::string, const char*> failures[] = {
        {"error", "登录验证失败!"},
        {fmt::format("<r><code>3</code><server istest='1' pass='{}' checktime='9'/></r>", SECRET), "登录验证失败!(3)"},
        {fmt::format("<r><code>0</code><server istest='1' pass=\"{}\"/></r>", SECRET), "登录验证信息解析失败,请重试!"},
    };
    for (const auto& [answer, box] : failures) {
        // Values of an earlier login are put in place before each answer; without them the checks
        // below would pass even if nothing were cleared.
        PlatformManager::isLoginSuccessed = WebParam::isTestUser = true;
        WebParam::pass = "earlier";
        EXPECT_EQ(check(answer), box);
        EXPECT_FALSE(PlatformManager::isLoginSuccessed || WebParam::isTestUser) << answer;
        EXPECT_EQ(WebParam::pass, "") << answer;
    }
    // The flag is static and not part of the fixture. The checks above are EXPECTs, so this line
    // is reached even when one of them fails.
    GameMain::DEBUG_DEV = false;
    EXPECT_TRUE(logged("登录失败!"));
    EXPECT_FALSE(logged(SECRET));
}

using BackKey = LoginFixture;

TEST_F(BackKey, AsksToQuitUnlessItOnlyPutsTheKeyboardAway) {
    Device::setPlatform(Platform::Android);
    GameMain::cameraRoot->add<GameStartup>();
    const Ref<TextInput> field = Node::create("Field")->add<TextInput>();
    field->setLabel(Node::create("Label", field->node())->add<Label>());
    field->setFocused(true);
    // The first press only takes the focus from the field. The second finds no focused field and
    // asks whether to quit.
    typeKey(Key::Escape);
    settle();
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(shows("MessageBox5"));
    typeKey(Key::Escape);
    settle();
    EXPECT_EQ(textOf("MessageBox5/txtContent"), "是否退出游戏？");
}

using Payment = LoginFixture;

TEST_F(Payment, TheOrderCarriesTheAccountEscapedOnceWithinItsEscapedParameters) {
    WebParam::iAppPayRequestURL = "web/pay?w={0}&u={1}&p={2}&x={3}";
    // The account is escaped as a value, a%26b%20c, and again with the whole parameter text, where
    // each % becomes %25: a%2526b%2520c. Escaped only once, its & would split the parameters.
    WebParam::accountID = "a&b c";
    IAppPayPlatform::instance()->StartIAppPay(7, 9, 6.5);
    settle();
    // The user id is 0 because this test receives no user information.
    EXPECT_EQ(http->requests("web/pay").at(0).url,
              "web/pay?w=7&u=9&p=platform%3D2%26channelid%3D10%26server%3D5%26username%3Da%2526b%2520c%26userid%3D0"
              "%26product%3D7&x=6.5");
}

}  // namespace
}  // namespace jade::test
