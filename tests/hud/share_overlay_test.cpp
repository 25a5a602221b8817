/*
 * Tests the share card from capture to saved picture, then the debug overlay and the error box.
 * Sharing hides the message UI while the screen is captured, writes the files into the persistent
 * data folder and gives the message UI back. The last two tests use the base fixture directly, as
 * they need no HTTP service.
 */
#include "core/game_config.h"
#include "core/web_param.h"
#include "engine/data/files.h"
#include "engine/loop/frame_loop.h"
#include "engine/platform/device.h"
#include "engine/render/image.h"
#include "hud/debug/debug_panel.h"
#include "hud/notices/share_panel.h"
#include "hud/notices_fixture.h"
#include "scene/effects/effect.h"
#include "services/phone_plugin.h"
#include "support/fake_network.h"
#include "support/logs.h"

namespace jade::test {
namespace {

class Share : public Notices {
protected:
    Share() {
        http = Node::create("http")->add<FakeHttp>();
        WebParam::shareAppQRCodeImageURL = "http://web/qr.png";
        WebParam::serverInfo.serverName = "青云一区";
    }

    static void share(SHARE_TYPE type) {
        SharePanel::Show(type);
        settle();
        FrameLoop::advance(400);
    }
    static glm::ivec2 sizeOf(const std::string& file) {
        const Image picture = Image::decode(files::readText(Device::persistentDataPath() + file), file);
        return {picture.width, picture.height};
    }

    Ref<FakeHttp> http;
};

// The first reply is no picture, so the second round asks again. The third finds the code already
// stored and sends nothing, which makes two requests for three cards. The stored code measures 128
// pixels although the reply was 8 by 8.
TEST_F(Share, TheCardIsCapturedAndItsCodeDownloadedOnceItIsAPicture) {
    for (const std::string& reply :
         {std::string("error"), Image::filled(8, 8, {255, 255, 255, 255}).encodePng(), std::string()}) {
        http->replies["qr.png"] = reply;
        share(SHARE_TYPE::PLAYER_INFO);
        EXPECT_TRUE(shows("texPreview") && GameMain::GameMessageUI->activeSelf());
        savePicture("share_card");
        tapBeside();
    }
    EXPECT_EQ(http->requests().size(), 2u);
    EXPECT_EQ(sizeOf("/ScreenShot.png"), glm::ivec2(Vec2(1440, 810) * GameConfig::REAL_UI_SCALE));
    EXPECT_EQ(sizeOf("/shareIcon.png"), glm::ivec2(128));
}

TEST_F(Share, ClosingBeforeTheCaptureRestoresTheScreen) {
    std::vector<bool> modes;
    SharePanel::screenshotMode.connect(unowned([&](bool on) { modes.push_back(on); }));
    // share() would wait long enough for the capture, so the panel is shown by hand and closed
    // right after it settles.
    SharePanel::Show(SHARE_TYPE::ACTIVITY_PREVIEW, 1);
    settle();
    EXPECT_FALSE(GameMain::GameMessageUI->activeSelf());
    SharePanel::instance()->Close();
    FrameLoop::advance(400);
    EXPECT_TRUE(GameMain::GameMessageUI->activeSelf());
    EXPECT_EQ(modes, (std::vector{true, false}));
    EXPECT_FALSE(files::exists(Device::persistentDataPath() + "/ScreenShot.png"));
}

TEST_F(Share, SavingSaysWhetherItWorked) {
    Device::setPlatform(Platform::Android);
    PhonePlugin::instance = make<DesktopPhonePlugin>();
    share(SHARE_TYPE::ACTIVITY_PREVIEW);

    // ScreenShot.png is a file that the capture has just written, so no folder can exist below it
    // and saving must fail. This goes first, while the log holds no success line yet.
    SharePanel::photoFolder = Device::persistentDataPath() + "/ScreenShot.png/not a folder";
    tap("btnSave");
    EXPECT_TRUE(logged("截图保存失败"));
    EXPECT_FALSE(logged("截图已保存至相册"));

    SharePanel::photoFolder = Device::persistentDataPath() + "/album";
    tap("btnSave");
    EXPECT_TRUE(logged("截图已保存至相册" + SharePanel::photoFolder + "/ScreenShot20"));
}

TEST_F(Notices, TheOverlayCountsFramesAndKeepsFourLines) {
    withLayout("DebugPanel", &DebugPanel::create);
    WebParam::host = "127.0.0.1";
    for (int line = 1; line <= 5; ++line) D::L("line", line);
    const auto refreshed = [] {
        // 25 frames of 0.04 s make one second, hence the 25 FPS expected below.
        for (int frame = 0; frame < 25; ++frame) FrameLoop::step(0.04);
        return textOf("DebugPanel/Label");
    };
    // 500 effects are the most that the overlay leaves unmentioned; the one requested later makes
    // 501 and brings up the line with the total.
    for (int i = 0; i < 500; ++i) Effect::Request("fx_zhanlitisheng");
    D::debugPanel->node()->setActive(true);

    EXPECT_EQ(textOf("txtLog"), "line 2 \nline 3 \nline 4 \nline 5 \n");
    const std::string figures = refreshed();
    EXPECT_TRUE(figures.starts_with("[f5fe07]FPS: 25 ")) << figures;
    EXPECT_TRUE(figures.ends_with("host:127.0.0.1 ip:127.0.0.1  type:IPv4\n"));
    EXPECT_FALSE(contains(figures, "State:") || contains(figures, "特效总生成数:"));
    Effect::Request("fx_zhanlitisheng");
    EXPECT_TRUE(contains(refreshed(), "特效总生成数:0/501/0\n"));
    savePicture("debug_overlay");
}

TEST_F(Notices, ADevelopersBuildShowsTheFirstErrorUntilItIsTappedAway) {
    withLayout("SystemException", [](const Ref<Node>& layout) {
        GameMain::DEBUG_DEV = true;
        SystemException::create(layout);
    });
    // The second error must not replace the first, which is more likely to be the cause.
    for (const char* error : {"first", "second"}) {
        logError("{}", error);
        settle();
    }
    EXPECT_EQ(textOf("SystemException/txtMessage"), "first\n");
    savePicture("exception");
    tap("btnBg");
    EXPECT_FALSE(shows("SystemException"));
}

}  // namespace
}  // namespace jade::test
