/*
 * Checks how settings files, the screen size and the server's configuration end up in the game's
 * global values, and where debug lines and queued reports go. Settings travel from a file through
 * readFile into the one shared settings() object, and apply() and GameConfig::Init() then carry
 * them on to WebParam, GameConfig and Device. As this state is global, the defaults that a test
 * expects hold only while nothing has changed them before it runs.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/d.h"
#include "core/game_config.h"
#include "core/settings.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/loop/frame_loop.h"
#include "support/core.h"
#include "support/logs.h"
#include "support/paths.h"

namespace jade {
namespace {

/// Reads a settings file with this content, and gives the error, if any.
std::string readSettings(std::string_view content) {
    const std::string path = test::scratchDir() + "/mine.json";
    files::write(path, content);
    try {
        settings().readFile(path);
        return "";
    } catch (const Error& error) {
        // Cuts the scratch folder out of the message, so that the expected texts hold wherever the
        // tests run.
        return replaceAll(error.what(), test::scratchDir(), "");
    }
}

TEST(Settings, FilesAreLayeredAndReachTheHub) {
    EXPECT_EQ(readSettings(R"({"apiHost": "a:81", "dataDir": "saves", "scrambler": {"k": 4294967295}})"), "");
    // This second file gives only scrambler.s1, so k must keep 4294967295, the largest uint32_t,
    // from the first file: nested objects are merged, not replaced.
    EXPECT_EQ(readSettings(R"({"paymentHost": "https://pay/v2", "platform": "ios", "scrambler": {"s1": 7}})"), "");
    settings().apply();
    GameConfig::Init();
    EXPECT_EQ(WebParam::gameResConfigURL, "http://a:81/channel/config?channelid={0}");
    EXPECT_EQ(WebParam::CDKeyURL, "https://pay/v2/cdkey.php");
    EXPECT_EQ(GameConfig::LocalURL, test::scratchDir() + "/saves/");
    EXPECT_EQ(Device::platform(), Platform::IOS);
    EXPECT_EQ(std::pair(settings().scrambler.s1, settings().scrambler.k), std::pair(uint8_t{7}, 4294967295u));
}

TEST(Settings, ABrokenFileIsNamedAndChangesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\"apiHost\": \"x\",\n\"productCode\": secret}", "line 2 is not valid JSON"},
        {"", "line 1 is not valid JSON"},
        {"[]", "it must hold a JSON object"},
        {R"({"apiHost": "x", "apihost": "y"})", R"(there is no setting "apihost")"},
        {R"({"apiHost": "x", "developer": 1})", R"("developer" must be true or false)"},
        {R"({"scrambler": {"s1": 256}})", R"("scrambler.s1" must be a whole number from 0 to 255)"},
    };
    for (const auto& [content, problem] : cases) {
        EXPECT_EQ(readSettings(content), std::string("settings file /mine.json: ") + problem);
    }
    // Several cases put a valid apiHost before the mistake. A reader that stored values as it went
    // would leave "x" here.
    EXPECT_EQ(settings().apiHost, "localhost");
}

TEST(GameConfig, ScalesFollowTheScreen) {
    // Width, height, then the three expected values. 1024x768 gives a UI scale of 1024 / 1920 =
    // 0.5333, as the width is the tighter side (768 / 1080 = 0.7111), and a design width of 1080 *
    // 1024 / 768 = 1440. At 2400x1080 the height decides: 1080 / 1080 = 1.
    const std::array<float, 5> cases[] = {
        {1024, 768, 0.5333f, 1440, 0.75f},
        {2732, 2048, 1.4229f, 1440.7031f, 0.9486f},
        {2400, 1080, 1, 2400, 1},
    };
    for (const auto& [width, height, uiScale, designWidth, actorScale] : cases) {
        GameConfig::setScreenSize(static_cast<int>(width), static_cast<int>(height));
        EXPECT_NEAR(GameConfig::REAL_UI_SCALE, uiScale, 1e-4);
        EXPECT_NEAR(GameConfig::PIXEL_DESIGN_WIDTH, designWidth, 1e-2);
        EXPECT_NEAR(GameConfig::REAL_UI_ACTOR_SCALE, actorScale, 1e-4);
    }
}

TEST(WebParam, TheConfigurationOverridesOnlyWhatItGives) {
    settings().apply();
    GameConfig::AddConfigParam("resversion", {"100", "101"});
    GameConfig::AddConfigParam("servername", {"青玉京", ""});
    GameConfig::AddConfigParam("channelpayway", {"four"});
    GameConfig::AddConfigParam("resbaseurl2", {"http://mirror/"});
    // With true the second value of a pair counts, so the version becomes 101. An empty second
    // value falls back to the first, and a lone value is used as it is.
    WebParam::readServerConfig(true);
    EXPECT_EQ(WebParam::serverResVersion, 101);
    EXPECT_EQ(WebParam::serverInfo.serverName, "青玉京");
    // "four" is no number, so the setting stays at 2.
    EXPECT_EQ(WebParam::channelPayWay, 2u);
    EXPECT_EQ(WebParam::scriptURLs.at("resBaseUrl2"), "http://mirror/");
    EXPECT_EQ(WebParam::serverListURL, "http://localhost/serverlist.php?plat={0}");
}

TEST(WebParam, OnlyARealChangeOfServerIsTimed) {
    test::startCore();
    EXPECT_EQ(WebParam::lastCrossserverTagChangeTime(), -1);
    GameMain::timerMgr->setServerTime(1000);
    WebParam::setRemote(1);
    FrameLoop::advance(500);
    WebParam::setRemote(1);
    // 1000 ms of server time plus eight hours (28,800,000 ms). The second setRemote(1) changes
    // nothing and must not move the time.
    EXPECT_EQ(WebParam::lastCrossserverTagChangeTime(), 28'801'000);
}

TEST(DebugLog, LinesReachTheLogOnlyForDevelopers) {
    struct Overlay : DebugOutput {
        void appendText(const std::string& line) override { text += line; }
        std::string text;
    } overlay;
    D::debugPanel = &overlay;
    D::L("quiet", 5, nullptr);
    GameMain::DEBUG_DEV = true;
    D::L("loud");
    // One space follows each argument. The nullptr adds no text but still gets its space, hence
    // the two spaces after 5.
    EXPECT_EQ(overlay.text, "quiet 5  loud ");
    EXPECT_FALSE(test::logged("quiet"));
    EXPECT_TRUE(test::logged("loud"));
}

TEST(DebugLog, QueuedReportsLeaveInOrderOnceThereIsAServer) {
    test::startCore();
    std::string posted;
    D::postReport = unowned([&](const std::string& url, const D::Form& form) {
        posted += url;
        for (const auto& [name, value] : form) posted += formatText(" {0}={1}", name, value);
    });
    D::StartLog();
    // No log server is set when this report's turn comes, so it is dropped, not kept for later.
    D::queueReport("Info", "unheard");
    FrameLoop::advance(1000);
    GameConfig::logServer = "/log";
    // Reports may be queued from another thread. The join makes sure that both are waiting, a
    // before b, when the frames advance.
    std::thread([] { D::queueReport("Error", "a"), D::queueReport("Info", "b"); }).join();
    FrameLoop::advance(1000);
    EXPECT_EQ(posted, "/log Type=Error Message=a/log Type=Info Message=b");
}

}  // namespace
}  // namespace jade
