#include "engine/render/camera.h"
#include "login_fixture.h"
#include "net/tcp_processor.h"
#include "startup/boot/base_assets.h"
#include "startup/loading/loading_panel.h"
#include "support/logs.h"
#include "support/scene.h"

namespace jade::test {
namespace {

/// The creation stage, opened as start-up opens it for an account without a role.
class CreateRoleStageTest : public LoginFixture {
protected:
    static constexpr Vec3 STAGE_CAMERA{0, 0, -1};

    CreateRoleStageTest() {
        WebParam::reportPlayerActionPointURL = "web/points";
        startScene();
        BaseAssets::loadTemplates({});
        openDialog(GameFunID::CREATE_ROLE);
        finishModels();
    }

    /// The choices reported so far.
    size_t choices() const {
        size_t count = 0;
        for (const FakeHttp::Request& request : http->requests("web/points"))
            count += request.field("apitype") == "SELECT_ROLE";
        return count;
    }

    /// One of these tabs that is not chosen.
    static std::string otherTab(std::initializer_list<const char*> names = {"BullyKnife", "FeatherBow",
                                                                            "SpiritSword"}) {
        for (const std::string name : names) {
            if (!shows("ProfName" + name)) return name;
        }
        return {};
    }

    /// Whether the list of professions stands where the layout has it, rather than off the screen.
    static bool listIsIn() { return find("professionListBg")->localPosition().x > -100; }

    static Node& stageCamera() { return *GameMain::scene3DCamera->node(); }
};

TEST_F(CreateRoleStageTest, OnlyTheLastChoiceMakesItsEntrance) {
    // One from the tab bar, and one more from the stage itself.
    EXPECT_EQ(choices(), 2u);
    EXPECT_TRUE(listIsIn());

    // Their entrances wait 1620 or 1800 ms, then 1500 or 3000.
    const std::string bow = otherTab({"BullyKnife", "FeatherBow"});
    tap("tab" + bow);
    FrameLoop::advance(500);
    EXPECT_FALSE(listIsIn());
    const std::string spell = otherTab({"AngerSpell", "SpiritSword"});
    tap("tab" + spell);
    EXPECT_EQ(choices(), 4u);
    EXPECT_TRUE(shows("ProfName" + spell));
    EXPECT_FALSE(shows("ProfName" + bow));

    // The first choice's entrance would have been due by now, and does not come.
    FrameLoop::advance(1300);
    EXPECT_FALSE(listIsIn());
    FrameLoop::advance(1900);
    EXPECT_TRUE(listIsIn());
}

TEST_F(CreateRoleStageTest, TheStageJoltsAsTheFigureLandsAndSettlesOnAChange) {
    tap("tab" + otherTab());
    finishLoads();
    float widest = 0;
    for (int step = 0; step < 50; ++step) {
        FrameLoop::advance(20);
        widest = std::max(widest, std::abs(stageCamera().localPosition().y));
    }
    EXPECT_GT(widest, 0.2f);
    EXPECT_EQ(stageCamera().localPosition(), STAGE_CAMERA);

    // A change in the middle of a jolt puts the camera back at once.
    tap("tab" + otherTab());
    finishLoads();
    for (int step = 0; step < 50 && stageCamera().localPosition() == STAGE_CAMERA; ++step) FrameLoop::advance(20);
    ASSERT_NE(stageCamera().localPosition(), STAGE_CAMERA);
    tap("tab" + otherTab());
    EXPECT_EQ(stageCamera().localPosition(), STAGE_CAMERA);
}

TEST_F(CreateRoleStageTest, LeavingCancelsWhatWaits) {
    tap("tab" + otherTab());
    tap("btnBackLogin");
    FrameLoop::advance(4000);
    EXPECT_FALSE(shows("createRoleDialog"));
    EXPECT_FALSE(stageCamera().activeSelf());
}

TEST_F(CreateRoleStageTest, ARoleThatEntersLeavesNeitherTheStageNorTheLogin) {
    // The stage stood for an account without a role, and the role was made on another device meanwhile: the stage's
    // login found it, and the server enters it without a creation.
    openDialog(GameFunID::LOGIN);
    openDialog(GameFunID::CREATE_ROLE);
    receiveUserInfo();
    settle();
    EXPECT_FALSE(UIMgr::GetOpenedDialog(GameFunID::CREATE_ROLE));
    EXPECT_FALSE(UIMgr::GetDialog(GameFunID::LOGIN)) << "nothing to log in again from, over the world";
}

TEST_F(CreateRoleStageTest, ACreationThatALoginInFlightTurnsAwayLeavesTheStageFree) {
    DialogUtils::RegisterPanel<LoadingPanel>(GameFunID::LOADING);
    GameMain::server->CloseServer();
    // A second tap on 进入游戏 is still waiting for its answer when the stage's 创建角色 comes.
    GameMain::gamePreLoader->EnterGameBy(10);
    CreateRoleLogic::instance->CreateRole("云若雪", 1);
    settle();
    EXPECT_FALSE(UIMgr::GetOpenedUI(GameFunID::LOADING)) << "the busy panel waits for nothing";
    EXPECT_EQ(http->requests("web/login").size(), 1u);
    EXPECT_TRUE(logged("不可以重复发送登录"));

    // Once that login is answered, the next tap creates the role.
    http->replies["web/login"] = "";
    settle();
    http->replies.erase("web/login");
    CreateRoleLogic::instance->CreateRole("云若雪", 1);
    settle();
    EXPECT_TRUE(UIMgr::GetOpenedUI(GameFunID::LOADING));
    EXPECT_EQ(http->requests("web/login").back().field("rolename"), "云若雪");
}

TEST_F(CreateRoleStageTest, ADoubleTapOnCreateKeepsTheBusyPanelUntilTheAnswer) {
    DialogUtils::RegisterPanel<LoadingPanel>(GameFunID::LOADING);
    GameMain::server->CloseServer();
    settle();  // the break of the login's connection ends whatever waited, before the taps
    CreateRoleLogic::instance->CreateRole("云若雪", 1);
    CreateRoleLogic::instance->CreateRole("云若雪", 1);
    settle();
    EXPECT_TRUE(UIMgr::GetOpenedUI(GameFunID::LOADING)) << "a third tap would have asked for the role once more";
    EXPECT_EQ(http->requests("web/login").size(), 1u);
}

TEST_F(CreateRoleStageTest, ATapWhileTheNewRoleIsReachedLogsInNoMore) {
    // The stage of an account without a role stands on no connection.
    DialogUtils::RegisterPanel<LoadingPanel>(GameFunID::LOADING);
    errors->isOtherPlaceLogin = true;
    GameMain::server->CloseServer();
    settle();
    errors->isOtherPlaceLogin = false;
    const size_t logins = http->requests("web/login").size();
    CreateRoleLogic::instance->CreateRole("云若雪", 1);
    // The login is answered; the game server is about to be reached, and has yet to make the role.
    http->replies["web/login"] = "<r><code>0</code><server host='game' port='2' verify='77'/></r>";
    FrameLoop::advance(20);
    http->replies.erase("web/login");
    ASSERT_EQ(http->requests("web/login").size(), logins + 1);
    ASSERT_TRUE(logged("连接Http时间"));
    CreateRoleLogic::instance->CreateRole("云若雪", 1);
    FrameLoop::advance(10);
    EXPECT_EQ(http->requests("web/login").size(), logins + 1) << "a second login would find the new role online";
    EXPECT_TRUE(UIMgr::GetPanel(GameFunID::LOADING)->opensOrIsOpen()) << "the busy panel waits on";
}

}  // namespace
}  // namespace jade::test
