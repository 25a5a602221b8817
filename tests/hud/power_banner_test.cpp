#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/camera.h"
#include "hud/notices/attr_activation_panel.h"
#include "hud/notices/award_items_tip.h"
#include "hud/notices/common_fail_tip.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "hud/notices/gather_item_panel.h"
#include "hud/notices/hint_mini_logic.h"
#include "hud/notices/power_update_panel.h"
#include "hud/notices_fixture.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "meta/welfare/offline_award_logic.h"
#include "meta/welfare/offline_award_panel.h"
#include "modes/dungeons/dupover_success_panel.h"
#include "quests/story/situation_logic.h"
#include "scene/effects/effect.h"
#include "startup/loading/load_scene_panel.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/logs.h"
#include "ui/framework/dialog_base.h"

#include "hud/gate/distribute_utils.h"
#include "hud/notices/transfer_progressbar_tips.h"
#include "hud/previews/distribute_panel.h"
#include "support/world.h"
#include "world/hero/player_events.h"

// The fight-power banner: its digits, its layer, and what it waits for.
namespace jade::test {
namespace {

using Lines = std::vector<std::string>;

TEST_F(Notices, TheFightPowerChangeShowsExactDigitsAndFadesAway) {
    withLayout("PowerUpdatePanel", &PowerUpdatePanel::create);
    PowerUpdatePanel::instance->UpdateFightPower(1100, 1000);
    FrameLoop::advance(100);
    PowerUpdatePanel::instance->UpdateFightPower(26'777'217, 10'000'000);
    EXPECT_FALSE(shows("PowerUpdatePanel"));
    FrameLoop::advance(120);
    EXPECT_EQ(spritesIn("goAddValues"),
              "zl_jiantou_add zl_add_1 zl_add_6 zl_add_7 zl_add_7 zl_add_7 zl_add_2 zl_add_1 zl_add_7");
    FrameLoop::advance(1000);
    EXPECT_EQ(find("goAddNumsPanel")->localPosition().y, -25);
    savePicture("fight_power");

    FrameLoop::advance(1900);
    EXPECT_LT(find("goTotalFightPower")->get<Widget>()->alpha(), 1);
    PowerUpdatePanel::instance->UpdateFightPower(960, 1000);
    EXPECT_EQ(spritesIn("goAddValues"), "zl_jiantou_reduce zl_reduce_4 zl_reduce_0");
    FrameLoop::advance(2400);
    EXPECT_EQ(find("goTotalFightPower")->get<Widget>()->alpha(), 1);
    FrameLoop::advance(1200);
    EXPECT_FALSE(shows("PowerUpdatePanel"));
}

// A dialog's figures and effects stand over its widgets; the change stands over them, as the guild boss stood over
// its digits.
TEST_F(Notices, TheFightPowerChangeStandsOverTheFiguresAndEffects) {
    withLayout("PowerUpdatePanel", &PowerUpdatePanel::create);
    PowerUpdatePanel::instance->UpdateFightPower(1250, 1000);
    FrameLoop::advance(400);
    ASSERT_TRUE(shows("PowerUpdatePanel"));
    const Ref<Node> banner = find("PowerUpdatePanel");
    const Ref<Camera> camera = Camera::forLayer(banner->layer());
    ASSERT_TRUE(camera);
    EXPECT_GT(camera->depth, GameMain::ui3DCamera->depth);
    EXPECT_GT(camera->depth, GameMain::uiEffect3DCamera->depth);
    for (const Ref<Sprite>& picture : banner->getAllInChildren<Sprite>()) {
        EXPECT_EQ(picture->node()->layer(), banner->layer()) << picture->node()->path();
    }
}

TEST_F(Notices, TheFightPowerChangeWaitsUntilNothingCoversIt) {
    constexpr int TIMED_ACTIVITY = 6890000;
    withLayout("PowerUpdatePanel", &PowerUpdatePanel::create);
    withLayout("LoadScenePanel",
               [](const Ref<Node>& layout) { layout->clone(GameMain::GameDialogMaskUI)->add<LoadScenePanel>(); });
    LoadScenePanel::mapChange = unowned([] { return LoadScenePanel::MapChange{}; });
    addLogic<OfflineAwardLogic>();
    struct Cover {
        const char* name;
        std::function<void()> open, close;
    };
    const Cover covers[] = {
        {"a story", [] { SituationLogic::IsInSituation = true; }, [] { SituationLogic::IsInSituation = false; }},
        {"the login, after a relogin", [] { GameMain::isLoginOK = false; }, [] { GameMain::isLoginOK = true; }},
        {"the loading screen", [] { LoadScenePanel::Instance->Show(LOAD_SHOWTYPE::ChangeMap); },
         [] { LoadScenePanel::Instance->Close(); }},
        {"a dungeon's result", [] { DupoverSuccessPanel::instance()->ShowSuccessPanel("蓬莱仙岛", 3, 75, {}, {}); },
         [] { DupoverSuccessPanel::opened()->Close(); }},
        {"a lost run", [] { CommonFailTip::Instance()->Open(); }, [] { CommonFailTip::opened()->Close(); }},
        {"the goods just gained", [] { AwardItemsTip::Instance()->Open("40001001*5|10123014*1"); },
         [] { AwardItemsTip::opened()->Close(); }},
        {"the offline award's tip", [] { OfflineAwardTipsPanel::Instance()->ShowPanel(); },
         [] { OfflineAwardTipsPanel::TryCloseAndDispose(); }},
        // Shows for three seconds of its own, and is tapped away sooner here.
        {"a new function's banner",
         [] {
             UIMgr::OpenPanel<DistributePanel>(GameFunID::DISTRIBUTE_PANEL, nullptr, nullptr,
                                               DistributeUtils::GetDistributeData(TIMED_ACTIVITY));
         },
         [] { DialogUtils::ClosePanel(GameFunID::DISTRIBUTE_PANEL); }},
    };
    int64_t power = 1000;
    for (const Cover& cover : covers) {
        SCOPED_TRACE(cover.name);
        // Before the change, and while it shows: either way it is shown whole once the cover has gone.
        cover.open();
        settle();
        PowerUpdatePanel::instance->UpdateFightPower(power + 250, power);
        power += 250;
        FrameLoop::advance(2500);
        EXPECT_FALSE(shows("PowerUpdatePanel"));
        cover.close();
        settle();
        FrameLoop::advance(400);
        EXPECT_TRUE(shows("PowerUpdatePanel"));
        EXPECT_EQ(spritesIn("goAddValues"), "zl_jiantou_add zl_add_2 zl_add_5 zl_add_0");

        FrameLoop::advance(1500);
        cover.open();
        settle();
        FrameLoop::advance(200);
        EXPECT_FALSE(shows("PowerUpdatePanel"));
        cover.close();
        settle();
        FrameLoop::advance(400);
        EXPECT_TRUE(shows("PowerUpdatePanel"));
        EXPECT_EQ(find("goTotalFightPower")->get<Widget>()->alpha(), 1);
        FrameLoop::advance(4000);
        EXPECT_FALSE(shows("PowerUpdatePanel"));
    }
}

struct CoverFields : Fields {};
JADE_FIELDS(CoverFields, "Cover");

struct FullScreenDialog : DialogOf<CoverFields> {
    void init() override {
        DialogBase::init();
        dialogType = DIALOG_TYPE::FULL_SCREEN;
    }
};

TEST_F(Notices, TheFightPowerChangeKeepsToTheScreenWhereItCame) {
    constexpr int FORGE = 990000, HALL = 980000;
    addBundle("ui/Cover", {{"Cover.layout", R"(<layout name="Cover" size="1920 1080"/>)"}});
    DialogUtils::Register<FullScreenDialog>(FORGE);
    DialogUtils::Register<FullScreenDialog>(HALL);
    withLayout("PowerUpdatePanel", &PowerUpdatePanel::create);
    const auto showsWhole = [] {
        FrameLoop::advance(400);
        return shows("PowerUpdatePanel") && find("goTotalFightPower")->get<Widget>()->alpha() == 1;
    };

    // Made in a dialog, it shows over that dialog, and over another only once that one has gone again.
    openDialog(FORGE);
    PowerUpdatePanel::instance->UpdateFightPower(1250, 1000);
    EXPECT_TRUE(showsWhole());
    openDialog(HALL);
    FrameLoop::advance(3000);
    EXPECT_FALSE(shows("PowerUpdatePanel"));
    UIMgr::GetOpenedDialog(HALL)->back();
    settle();
    EXPECT_TRUE(showsWhole());
    UIMgr::CloseAllDialog();
    settle();
    FrameLoop::advance(200);
    EXPECT_TRUE(shows("PowerUpdatePanel")) << "the main screen has nothing in its place";
    FrameLoop::advance(4000);

    // The login's report, from nothing, belongs to the main screen, whatever has opened over it since.
    openDialog(HALL);
    PowerUpdatePanel::instance->UpdateFightPower(1500, 0);
    FrameLoop::advance(3000);
    EXPECT_FALSE(shows("PowerUpdatePanel"));
    UIMgr::CloseAllDialog();
    settle();
    EXPECT_TRUE(showsWhole());
    EXPECT_EQ(spritesIn("goAddValues"), "zl_jiantou_add zl_add_1 zl_add_5 zl_add_0 zl_add_0");

    // A change on the main screen waits for a full-screen dialog that opens over it.
    FrameLoop::advance(4000);
    PowerUpdatePanel::instance->UpdateFightPower(1750, 1500);
    EXPECT_TRUE(showsWhole());
    openDialog(HALL);
    FrameLoop::advance(5000);
    EXPECT_FALSE(shows("PowerUpdatePanel"));
    UIMgr::CloseAllDialog();
    settle();
    EXPECT_TRUE(showsWhole());
    EXPECT_EQ(spritesIn("goAddValues"), "zl_jiantou_add zl_add_2 zl_add_5 zl_add_0");
}

TEST_F(Notices, TheFightPowerChangeWaitsForATipOpenedOverIt) {
    withLayout("PowerUpdatePanel", &PowerUpdatePanel::create);
    const auto showsWhole = [] {
        FrameLoop::advance(400);
        return shows("PowerUpdatePanel") && find("goTotalFightPower")->get<Widget>()->alpha() == 1;
    };

    // A bag slot opened raises the power, and the next locked slot's question opens where the change stands.
    PowerUpdatePanel::instance->UpdateFightPower(1250, 1000);
    EXPECT_TRUE(showsWhole());
    EmoneyShortageDialog::Instance()->Open();
    settle();
    FrameLoop::advance(200);
    EXPECT_FALSE(shows("PowerUpdatePanel")) << "it would lie over the question's buttons";
    tap("btnCancel");
    settle();
    EXPECT_TRUE(showsWhole());
    FrameLoop::advance(4000);

    // A change made while the tip stands, by its own buttons, belongs over it.
    EmoneyShortageDialog::Instance()->Open();
    settle();
    PowerUpdatePanel::instance->UpdateFightPower(1500, 1250);
    EXPECT_TRUE(showsWhole());
    tap("btnCancel");
}

// The power is counted half a second after the hero changes; a player who opens a bag slot with a key and at once
// taps the next locked one has its question open by then, and the banner lay over its 确认.
TEST_F(Notices, TheFightPowerChangeWaitsForATipOpenedBeforeItIsCounted) {
    withLayout("PowerUpdatePanel", &PowerUpdatePanel::create);
    PowerUpdatePanel::instance->NoteChange();
    EmoneyShortageDialog::Instance()->Open();
    settle();
    PowerUpdatePanel::instance->UpdateFightPower(1250, 1000);
    FrameLoop::advance(400);
    EXPECT_FALSE(shows("PowerUpdatePanel")) << "it would lie over the question's buttons";
    tap("btnCancel");
    settle();
    FrameLoop::advance(400);
    EXPECT_TRUE(shows("PowerUpdatePanel"));
    FrameLoop::advance(4000);

    // A change that came while the tip stood, by its own buttons, still belongs over it.
    EmoneyShortageDialog::Instance()->Open();
    settle();
    PowerUpdatePanel::instance->NoteChange();
    PowerUpdatePanel::instance->UpdateFightPower(1500, 1250);
    FrameLoop::advance(400);
    EXPECT_TRUE(shows("PowerUpdatePanel"));
    tap("btnCancel");
}

}  // namespace
}  // namespace jade::test
