/*
 * Runs the real start-up against canned web replies, then tests the rules it rests on one at a
 * time: the choice of channel and parameters, the comparison of versions, the opening of a server
 * and the list of files to fetch. A Boot test first fills in replies and settings, then calls
 * start(), which applies them and lets the chain run to its end. Much of the outcome lands in
 * static state such as WebParam and GameDB, so the tests set what they depend on before they call
 * anything.
 */
#include "assets/data/game_db.h"
#include "assets/loading/load_mgr.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "core/settings.h"
#include "core/web_param.h"
#include "engine/data/files.h"
#include "engine/data/xml.h"
#include "engine/loop/frame_loop.h"
#include "engine/platform/input.h"
#include "services/phone_plugin.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/boot/game_startup.h"
#include "startup/boot/login_replies.h"
#include "startup/boot/resource_check.h"
#include "startup/boot/server_config.h"
#include "support/assets.h"
#include "support/fake_network.h"
#include "support/paths.h"
#include "support/ui.h"

namespace jade::test {
namespace {

using Texts = std::vector<std::string>;

/// The real start-up, against a web service that answers only what the test gives it.
class Boot : public testing::Test {
protected:
    Boot() {
        settings().dataDir = scratchDir();
        settings().packageDir = contentDir() + "/packaged";
        // A newer app stops the chain once the configuration is in.
        web->replies["/channel/config"] = R"(<c><param id="appversion" value="9.0.0"/></c>)";
    }

    // Replies and settings have to be in place before this call. The tests look at the outcome
    // right after it, so the chain must come to rest within the 500 ms.
    void start() {
        settings().apply();
        GameStartup::startGame();
        FrameLoop::advance(500);
    }

    Ref<FakeHttp> web = Node::create("Web")->add<FakeHttp>();
};

TEST_F(Boot, TheFirstMatchingChannelWins) {
    settings().sdkChannelId = 12;
    // The entries fall out in turn: the first names another sdk, the second another app, the third
    // has no attributes. The nested one matches in spite of the spaces around its 12, and gives
    // channel 33 and platform 4. The last would match too, but comes later.
    web->replies["/channel/list"] = R"(<list>
        <channel sdkid="12" appid="0" sdkname="other" localid="1" platformid="1"/>
        <channel sdkid="12" appid="5" localid="2" platformid="2"/>
        <channel/>
        <group><channel sdkid=" 12 " appid="0" localid="33" platformid="4" custom="1"/></group>
        <channel sdkid="12" appid="0" localid="5" platformid="5"/></list>)";
    start();
    EXPECT_EQ(WebParam::channel, 33);
    EXPECT_EQ(WebParam::platform, 4);
    EXPECT_TRUE(WebParam::hasChannelServerList);
    EXPECT_EQ(web->requests("channelid=33").size(), 1u);
    EXPECT_EQ(textOf("txtProgress"), "检测到新版本！");
}

TEST_F(Boot, WithoutAChannelSdkThereIsNoChannelListAndReviewHidesTheSteps) {
    settings().sdkName = "beta";
    settings().platform = Platform::IOS;
    web->replies["/channel/config"] =
        R"(<c><param id="appversion" value="9.0.0"/><param id="applereviewversion" value="1.0.0" test="7"/></c>)";
    // A list is ready to be served, so the empty request log below shows that start-up never asked
    // for it.
    web->replies["/channel/list"] = "<list/>";
    start();
    EXPECT_TRUE(web->requests("/channel/list").empty());
    EXPECT_EQ(web->requests("channelid=10").size(), 1u);
    EXPECT_EQ(WebParam::platform, 2);
    EXPECT_TRUE(WebParam::isAppleReviewVersion);
    EXPECT_FALSE(shows("txtProgress"));
}

TEST_F(Boot, AnIdleScreenDimsUntilTheNextTouch) {
    struct Phone : DesktopPhonePlugin {
        void setBrightness(float brightness) override { changes.push_back(brightness); }
        std::vector<float> changes;
    };
    const auto phone = make<Phone>();
    PhonePlugin::instance = phone;
    settings().platform = Platform::Android;
    start();
    const auto touchThenWait = [](int seconds) {
        Input::postPointerDown({1, 1});
        Input::postPointerUp({1, 1});
        FrameLoop::advance(seconds * 1000);
    };
    // The 170 s before the touch and the 179 s after it would add up to 349, but the touch starts
    // the count afresh, so nothing dims. With 200 s more the screen dims, and does so once.
    FrameLoop::advance(170'000);
    touchThenWait(179);
    EXPECT_TRUE(phone->changes.empty());
    FrameLoop::advance(200'000);
    EXPECT_EQ(phone->changes, std::vector{0.05f});
    // The first touch undoes the dimming; the second finds nothing to undo and must not set the
    // brightness again.
    touchThenWait(1);
    touchThenWait(1);
    EXPECT_EQ(phone->changes, (std::vector{0.05f, -1.0f}));
}

TEST(ServerConfig, TheOwnChannelBeatsTheOwnPlatformWhichBeatsTheFirst) {
    WebParam::channel = 10;
    WebParam::platform = 2;
    // For "a" the platform's value replaces the generic one and the channel's replaces that, while
    // "again" loses to an equal that came earlier. For "b" nothing fits channel 10 or platform 2,
    // so the first entry stands, even though it names channel 3.
    ServerConfig::storeParams(XmlDocument::parse(R"(<c>
        <param id="a" value="generic"/><param id="a" value="platform" platformid="2"/>
        <param id="a" value="channel" channelid="10"/><param id="a" value="again" channelid="10"/>
        <param id="b" value="other" channelid="3"/><param id="b" value="generic"/>
        <param id="c" value="platform" platformid="2"/><param id="c" value="again" platformid="2"/></c>)",
                                                 "reply"));
    EXPECT_EQ(WebParam::serverConfigParams["a"].value, "channel");
    EXPECT_EQ(WebParam::serverConfigParams["b"].value, "other");
    EXPECT_EQ(WebParam::serverConfigParams["c"].value, "platform");
}

TEST(ServerConfig, OnlyTheVersionUnderTestGetsTestValues) {
    settings().appVersion = "1.2.0";
    for (const auto& [test, served] : {std::pair{"1.2.0", "1.2.0"}, {"1.3.0", "1.1.0"}, {"", "1.1.0"}}) {
        // The same key is added in each round, so the new entry has to replace the old one, or the
        // second round would still serve 1.2.0.
        GameConfig::AddConfigParam("appversion", {.value = "1.1.0", .test = test});
        EXPECT_EQ(ServerConfig::chooseAppVersion(), served == settings().appVersion);
        EXPECT_EQ(WebParam::serverAppVersion, served);
    }
}

TEST(AppVersion, PartsCompareAsWholeNumbers) {
    EXPECT_TRUE(GamePreLoader::isNeedUpdateAppBy("1.0.9", "1.1.0"));
    EXPECT_TRUE(GamePreLoader::isNeedUpdateAppBy("1.x", "1.0.1"));
    // Compared as text, "10" would sort before "9" and ask for a needless update.
    EXPECT_FALSE(GamePreLoader::isNeedUpdateAppBy("1.10.0", "1.9.9"));
    // Missing parts count as 0 and a fourth part is ignored, so 1.0 equals 1.0.0.7.
    EXPECT_FALSE(GamePreLoader::isNeedUpdateAppBy("1.0", "1.0.0.7"));
    EXPECT_FALSE(GamePreLoader::isNeedUpdateAppBy("1.0.0", ""));
}

TEST(ServerStatus, AServerOpensAtItsMomentAndEarlierForTestUsers) {
    // Gives the refusal shown to the player, empty when the server lets them in. The moment comes
    // from the reply's own time, not from the device's clock.
    const auto refusal = [](const char* now, bool isTestUser) {
        const std::string reply = fmt::format(
            R"(<result errno="0" time="{}"><server status="3" run="1" opendate="2025-08-01" opentime="10:30:00"/></result>)",
            now);
        return ServerStatusReply::read(reply, isTestUser).value().refusal;
    };
    EXPECT_EQ(refusal("2025-08-01 10:29:59", false), "本服将于2025年08月01日10时开启，敬请期待");
    EXPECT_EQ(refusal("2025-08-01 10:29:59", true), "");
    EXPECT_EQ(refusal("2025-08-01 10:30:00", false), "");
}

class Resources : public testing::Test {
protected:
    // Both tables are static and would otherwise keep the rows of the test before.
    Resources() {
        startAssets();
        GameDB::ServerVersionData = make<Row>();
        GameDB::ClientVersionData.clear();
    }

    static void list(const std::string& url, int type2, int size, int version = 1) {
        GameDB::ServerVersionData->set(
            url, Row::of({{"id", url}, {"type2", type2}, {"size", size}, {"version", version}, {"datamd5", "NEW"}}));
    }
};

TEST_F(Resources, OnlyChangedFilesOfTheStartUpKindsAreDue) {
    // Two files of kind 1 whose versions differ by one: 24258 is not due, 24259 is.
    list("packaged", 1, 1, 24258);
    list("outdated", 1, 2, 24259);
    list("replaced", 2, 4);
    list("low", 3, 8);
    list("added", 4, 16);
    list("on demand", 0, 32);
    list("current", 2, 64);
    list("bg/first_load_bg.jpg", 2, 128);
    GameDB::ClientVersionData = {{"current", "NEW"}, {"replaced", "OLD"}};
    const ResourceCheck check = ResourceCheck::run();
    EXPECT_EQ(check.urls, (Texts{"outdated", "replaced", "added"}));
    // The sizes are powers of two, so the sum tells which files were counted: 150 = 2 + 4 + 16 +
    // 128. The 128 is the background picture, which counts towards the bytes although it is not
    // among the urls.
    EXPECT_EQ(check.totalBytes, 150);
}

TEST_F(Resources, ADatabaseComesFromThePackageOrElseTheServer) {
    const std::string path = GameConfig::LocalURL + GameDB::GAME_DB_URL;
    list(GameDB::GAME_DB_URL, 1, 10);
    files::remove(path);
    EXPECT_EQ(ResourceCheck::run().urls, Texts());
    EXPECT_EQ(files::read(path), files::read(contentDir() + "/plain/dbs/game_db.db"));

    // A file that exists but is no database is replaced from the package, just like a missing one.
    files::write(path, "cut short");
    ResourceCheck::run();
    EXPECT_EQ(files::read(path), files::read(contentDir() + "/plain/dbs/game_db.db"));

    files::remove(path);
    // The helper is a temporary, destroyed at the end of this statement, before the file is read.
    // A database that opens is then kept byte for byte, though it differs from the packaged one.
    DBHelper(path, DBHelper::Access::ReadWrite).Execute("create table kept (id integer)");
    const Bytes kept = files::read(path);
    ResourceCheck::run();
    EXPECT_EQ(files::read(path), kept);

    files::remove(path);
    // With no package to copy from, the missing database joins the files to download.
    GameConfig::localStreamURL = scratchDir() + "/no package/";
    EXPECT_EQ(ResourceCheck::run().urls, Texts{"dbs/game_db.db"});
}

}  // namespace
}  // namespace jade::test
