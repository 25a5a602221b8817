#include "core/constants/game_fun_id.h"
#include "core/lua/lua_mgr.h"
#include "core/text/text.h"
#include "engine/loop/clock.h"
#include "hud/main_screen_fixture.h"
#include "net/tcp_processor.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "startup/loading/load_scene_panel.h"
#include "support/core.h"
#include "support/ui.h"

namespace jade::test {
namespace {

constexpr int TOOL = 2, FORGE_GUIDE = 3, OTHER_GUIDE = 11;
constexpr auto TIP = "GuideHotspotNewPanel/txtContent";

/// The forge's guide, through the module menu from level 35, and a guide of the scripts that comes before it from 36.
class MenuGuideTest : public MainScreenTest {
protected:
    MenuGuideTest() {
        addLogic<GuideLogic>();
        addFunction(GameFunID::EQUIP_BASE, TOOL, "1|1", 1);
        clearTable("client_guide");
        addRow("client_guide",
               {{"id", FORGE_GUIDE}, {"type", FORGE_GUIDE}, {"needlev", 35}, {"upperlev", 40}, {"priority", 60}});
        addRow("client_guide", {{"id", OTHER_GUIDE}, {"type", OTHER_GUIDE}, {"needlev", 36}, {"priority", 70}});
    }
};

TEST_F(MenuGuideTest, AMenuFoldedUnderAnotherGuideLeadsBackToItsButton) {
    enter(34);
    HotspotMgr::Instance().RegisterHotspot("other_spot", "别处", nullptr, {}, GuideConst::LAYER_TYPE_SCENE_TASK,
                                           GuideConst::DIR_TYPE_LEFT_DOWN);
    LuaMgr::DoString(
        "function processCheckGuideActive(row) jade.HotspotMgr.Instance():PointerToSpotLua('other_spot') end");
    tap("btnOpenModuleIcons");
    reach(35);
    wait(900);
    ASSERT_EQ(textOf(TIP), "点击查看锻造界面") << "the open menu is the first step done";

    // Another guide comes first for a while, the menu is folded under it, and then it ends.
    reach(36);
    wait(900);
    ASSERT_EQ(textOf(TIP), "别处");
    tap("btnCloseModuleIcons");
    GuideLogic::Finished(GuideLogic::curGuide(), true, false);
    wait(900);
    ASSERT_TRUE(GuideLogic::isRunning(FORGE_GUIDE));
    EXPECT_EQ(textOf(TIP), "点击切换功能界面") << "the forge's icon is folded away";

    tap("btnOpenModuleIcons");
    wait(900);
    EXPECT_EQ(textOf(TIP), "点击查看锻造界面");
    EXPECT_TRUE(GuideLogic::isRunning(FORGE_GUIDE)) << "not ended unseen by the menu that it asked for";
}

// A map's own loading holds the frames back once its screen has come up, so the arrow must be gone by then, not at
// its next look.
TEST_F(MenuGuideTest, AnArrowLeavesAsTheLoadingScreenComes) {
    enter(34);
    HotspotMgr::Instance().RegisterHotspot("other_spot", "别处", nullptr, {}, GuideConst::LAYER_TYPE_SCENE_TASK,
                                           GuideConst::DIR_TYPE_LEFT_DOWN);
    HotspotMgr::Instance().PointerToSpotLua("other_spot");
    wait(900);
    ASSERT_EQ(textOf(TIP), "别处");

    LoadScenePanel::Instance->Show(LOAD_SHOWTYPE::ChangeMap);
    EXPECT_FALSE(shows(TIP)) << "drawn over the loading screen";
    FrameLoop::advance(Clock::FIXED_STEP_MS);
    EXPECT_FALSE(shows(TIP));

    LoadScenePanel::Instance->Close();
    wait(200);
    EXPECT_EQ(textOf(TIP), "别处") << "back over the map";
}

/// Two guides of the scripts: the record names the first one done while its pointer is up, and the next one points
/// at a button of a window that no panel has registered yet, as the fairy island's challenge before the daily dungeons
/// open.
class GuideAfterTheRecordTest : public MainScreenTest {
protected:
    static constexpr int FIRST = 21, NEXT = 22;

    GuideAfterTheRecordTest() {
        addLogic<GuideLogic>();
        clearTable("client_guide");
        addRow("client_guide", {{"id", FIRST}, {"type", FIRST}, {"needlev", 41}, {"priority", 58}});
        addRow("client_guide", {{"id", NEXT}, {"type", NEXT}, {"needlev", 41}, {"priority", 55}});
    }
};

TEST_F(GuideAfterTheRecordTest, TheNextGuideWaitsForItsStepsInsteadOfEndingAtOnce) {
    enter(40);
    HotspotMgr& spots = HotspotMgr::Instance();
    spots.forgetProgress();
    spots.RegisterHotspot("first_spot", "先", nullptr, {}, GuideConst::LAYER_TYPE_SCENE_TASK,
                          GuideConst::DIR_TYPE_LEFT_DOWN);
    LuaMgr::DoString(
        "function processCheckGuideActive(row) "
        "jade.HotspotMgr.Instance():PointerToSpotLua(row.type == 21 and 'first_spot' or 'unregistered_spot') end");
    reach(41);
    wait(900);
    ASSERT_TRUE(GuideLogic::isRunning(FIRST));
    ASSERT_EQ(textOf(TIP), "先");

    GuideLogic::Instance->OnQueryFinishedGuides(std::to_string(FIRST));
    wait(900);
    EXPECT_TRUE(GuideLogic::isRunning(NEXT)) << "ended by the pointer of the guide before it, and saved as done";
    EXPECT_FALSE(shows("GuideHotspotNewPanel"));
    spots.forgetProgress();
}

// A break closes the dialog of a menu guide, and the guide ends with it: that end is saved while the line is down.
TEST_F(GuideAfterTheRecordTest, AnEndSavedWhileTheLineIsDownGoesOutOnceItIsBack) {
    enter(40);
    GuideLogic::Instance->OnQueryFinishedGuides("5");
    reach(41);
    wait(900);
    ASSERT_TRUE(GuideLogic::isRunning(FIRST));
    const auto saved = [this] {
        Lines texts;
        for (SentPacket& packet : net.takeSent()) {
            if (packet.cmd != 1065 || packet.body.readByte() != 2) continue;
            const std::string slot = toText(packet.body.readInt());
            texts.push_back(slot + ":" + packet.body.readRestString());
        }
        return texts;
    };
    saved();

    net.game().drop();
    GuideLogic::SaveCompleteCurGuide();
    GameMain::server->connetServer(ConnectParams::gameServer());
    runReconnectHooks();
    wait(900);
    EXPECT_EQ(saved(), Lines{"4:5-21"}) << "the server would show it again at the next login";

    net.game().drop();
    GameMain::server->connetServer(ConnectParams::gameServer());
    runReconnectHooks();
    wait(900);
    EXPECT_EQ(saved(), Lines{}) << "sent once";
    HotspotMgr::Instance().forgetProgress();
}

}  // namespace
}  // namespace jade::test
