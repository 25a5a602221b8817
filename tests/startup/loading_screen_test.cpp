/*
 * Opens the loading screen in its different modes, moves the frame clock on by fixed steps and
 * checks what the player would see: texts, the bar, the gate and whether the screen is still open.
 * The fixture clones the screen from its prefab and answers its questions about the map from the
 * member change, so a test picks the scenery by editing that before it calls Show. The last test
 * covers the small busy panel instead.
 */
#include "assets/loading/load_mgr.h"
#include "assets/ui_resource.h"
#include "core/constants/game_fun_id.h"
#include "engine/loop/frame_loop.h"
#include "engine/platform/device.h"
#include "startup/loading/load_scene_panel.h"
#include "startup/loading/load_scene_panel_fields.h"
#include "startup/loading/loading_panel.h"
#include "support/assets.h"
#include "support/ui.h"
#include "ui/framework/dialog_utils.h"

namespace jade::test {
namespace {

class LoadingScreen : public UITest {
protected:
    LoadingScreen() {
        LoadMgr& loader = *LoadMgr::instance;
        loader.LoadResource(UIResource::LOAD_SCENE_ATLAS.url, LoadType::PREFAB, unowned(&UIResource::addSharedAtlas));
        loader.LoadResource("ui/LoadScenePanel", LoadType::PREFAB, unowned([this](LoadTask& task) {
                                screen =
                                    task.getResource<Node>()->clone(GameMain::GameDialogMaskUI)->add<LoadScenePanel>();
                            }));
        // The callback that sets screen must have run before the next line, which dereferences it.
        finishLoads();
        fields = screen->node()->get<LoadScenePanelFields>();
        // Reads change anew whenever it is asked, so an edit between two Shows counts for the
        // second.
        LoadScenePanel::mapChange = unowned([this] { return change; });
    }

    Action counter() {
        return unowned([this] { ++calls; });
    }

    Ref<LoadScenePanel> screen;
    Ref<LoadScenePanelFields> fields;
    LoadScenePanel::MapChange change;
    int calls = 0;
};

TEST(LoadingSizes, AreShortened) {
    // The unit is picked before rounding: 1048575 bytes are just under 1M, so they show as 1024KB.
    // At most two decimals stay and trailing zeros go: 1152 / 1024 = 1.125 gives 1.12, and 1536
    // gives 1.5.
    const std::pair<int64_t, const char*> sizes[] = {{0, "0B"},        {1023, "1023B"},   {1024, "1KB"},
                                                     {1152, "1.12KB"}, {1536, "1.5KB"},   {1048575, "1024KB"},
                                                     {1048576, "1M"},  {5000000, "4.77M"}};
    for (const auto& [bytes, text] : sizes) EXPECT_EQ(LoadScenePanel::GetSizeStr(bytes), text);
}

TEST_F(LoadingScreen, ADownloadShowsItsBytesAndSpeed) {
    screen->onTextureBgLoadedCallback = counter();
    screen->Show(LOAD_SHOWTYPE::PreLoad);
    settle();
    EXPECT_FALSE(screen->isOpened());
    EXPECT_EQ(calls, 0);

    screen->Show(LOAD_SHOWTYPE::UpdateResource, 800000, true);
    EXPECT_EQ(textOf("txtProgress"), "下载进度：0B/781.25KB (下载速度：0B/秒)");
    screen->UpdateProgress(204800);
    // Just over a second, enough for the speed to be worked out anew from the 204800 bytes that
    // came in. The bar stands at 204800 / 800000 = 0.256.
    FrameLoop::advance(1040);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(textOf("txtProgress"), "下载进度：200KB/781.25KB (下载速度：200KB/秒)");
    EXPECT_FLOAT_EQ(fields->pb->value(), 0.256f);
    Device::setReachability(Reachability::None);
    FrameLoop::advance(1040);
    EXPECT_EQ(textOf("txtProgress"), "下载进度：200KB/781.25KB (下载速度：0B/秒)");
}

TEST_F(LoadingScreen, SimulatedProgressCreepsAndThenFills) {
    screen->Show(LOAD_SHOWTYPE::ChangeMap, 0, false, counter());
    // The steps add up, so the bar is read 5, 25 and 135 seconds after Show. It slows down as it
    // nears the end and is still short of full when nothing reports that loading is over.
    for (const auto& [milliseconds, value] : {std::pair{5000, 0.4}, {20'000, 0.8}, {110'000, 0.98}}) {
        FrameLoop::advance(milliseconds);
        EXPECT_NEAR(fields->pb->value(), value, 0.005);
    }
    screen->LoadOver();
    // The bar takes about a second to fill before the screen closes: still open after 900 ms,
    // closed after 1100.
    FrameLoop::advance(900);
    EXPECT_TRUE(screen->isOpened());
    FrameLoop::advance(200);
    EXPECT_FALSE(screen->isOpened());
    EXPECT_FALSE(shows("dialogMask"));
    EXPECT_EQ(calls, 1);
}

TEST_F(LoadingScreen, TheBoxConfirmsAMomentLaterAndDeclinesAtOnce) {
    std::vector<bool> answers;
    for (const char* button : {"btnConfirm", "btnClose"}) {
        screen->Show(LOAD_SHOWTYPE::UpdateResource, 2048, true, {}, unowned([&](bool yes) { answers.push_back(yes); }));
        EXPECT_NE(textOf("txtContent").find("[72f256]2KB[-]"), std::string::npos);
        tap(button);
        EXPECT_FALSE(shows("goMessageBox"));
    }
    EXPECT_EQ(answers, (std::vector{true, false}));
}

TEST_F(LoadingScreen, ADungeonsGateSlidesOpenAndIsNotClosedByAnEarlierFill) {
    screen->Show(LOAD_SHOWTYPE::ChangeMap);
    // This starts a fill that would close the screen about a second later. The next Show has to
    // call it off, which the 1500 ms below are long enough to prove.
    screen->LoadOver();
    change.frontflag = 3;
    screen->Show(LOAD_SHOWTYPE::ChangeMap, 10, false, counter());
    finishLoads();
    screen->UpdateProgress(5);
    FrameLoop::advance(1500);
    EXPECT_TRUE(shows("panelForDup") && fields->texCricle->mainTexture());
    // Each half of the gate has moved 150 outwards, from 480 to 630. LoadOver puts them back and
    // closes this screen at once, without the fill.
    EXPECT_FLOAT_EQ(fields->texLeftDup->node()->localPosition().x, -630);
    EXPECT_FLOAT_EQ(fields->texRightDup->node()->localPosition().x, 630);

    screen->LoadOver();
    EXPECT_FALSE(screen->isOpened());
    EXPECT_FLOAT_EQ(fields->texLeftDup->node()->localPosition().x, -480);
    EXPECT_EQ(calls, 0);
}

TEST_F(LoadingScreen, ARippleNeedsAStillOnlyWhenTheSceneryChanges) {
    screen->Show(LOAD_SHOWTYPE::ChangeMapByWaterWave);
    EXPECT_FALSE(shows("texWaterWaveBg"));
    FrameLoop::advance(1900);
    EXPECT_TRUE(screen->isOpened());

    change.sameScenery = false;
    screen->Show(LOAD_SHOWTYPE::ChangeMapByWaterWave);
    // The still stays for as long as loading lasts; LoadOver takes it away at once, while the
    // screen itself closes within 2100 ms.
    FrameLoop::advance(3000);
    EXPECT_TRUE(shows("texWaterWaveBg"));
    screen->LoadOver();
    EXPECT_FALSE(shows("texWaterWaveBg"));
    FrameLoop::advance(2100);
    EXPECT_FALSE(screen->isOpened());
}

TEST_F(LoadingScreen, TheBusyPanelShowsItsParameterOnlyOnce) {
    DialogUtils::RegisterPanel<LoadingPanel>(GameFunID::LOADING);
    openPanel(GameFunID::LOADING, "网络连接异常…");
    EXPECT_EQ(textOf("LoadingPanel/Label"), "网络连接异常…");
    DialogUtils::ClosePanel(GameFunID::LOADING);
    // Opened without a parameter, the panel must fall back to its default text and not repeat the
    // one from the last opening.
    openPanel(GameFunID::LOADING);
    EXPECT_EQ(textOf("LoadingPanel/Label"), "请稍候…");
}

}  // namespace
}  // namespace jade::test
