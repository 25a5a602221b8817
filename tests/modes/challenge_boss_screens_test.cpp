#include "core/constants/game_fun_id.h"
#include "modes/bosses/challenge_boss_dialog.h"
#include "modes/bosses/challenge_boss_info.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_boss_select_render.h"
#include "modes/bosses/challenge_boss_tips.h"
#include "support/assets.h"
#include "support/fake_network.h"
#include "support/ui.h"
#include "support/world.h"
#include "widgets/label.h"

namespace jade {
namespace {

using namespace test;
using Lines = std::vector<std::string>;

constexpr int32_t OX = 12001;

class BossScreens : public WorldTest {
protected:
    BossScreens() {
        hub = addLogic<ChallengeBossLogic>();
        enterWorld(50);
        net.takeActions();
    }

    Ref<ChallengeBossDialog> open(int funID, const Value& param = {}) {
        return openDialog(funID, param).as<ChallengeBossDialog>();
    }
    /// The boss queries sent since the last take.
    Lines bossQueries() {
        Lines queries;
        for (const std::string& action : net.takeActions()) {
            if (action.starts_with("2031(1,")) queries.push_back(action);
        }
        return queries;
    }

    Ref<ChallengeBossLogic> hub;
};

TEST_F(BossScreens, OpensTheTabOfItsFunctionIdAndAsksForItsBosses) {
    const Ref<ChallengeBossDialog> dialog = open(GameFunID::CHALLENGE_BOSS_BASE);
    EXPECT_EQ(dialog->funID, GameFunID::CHALLENGE_BOSS_WILD_PANEL);
    EXPECT_EQ(bossQueries(), Lines{"2031(1, 2)"});
    EXPECT_TRUE(find("challengebossdialog/objDizuo")->activeInHierarchy());

    tap("challengebossdialog/leftTab/togWorld");
    EXPECT_EQ(dialog->funID, GameFunID::CHALLENGE_BOSS_WORLD);
    EXPECT_EQ(bossQueries(), Lines{"2031(1, 1)"});

    dialog->Close();
    settle();
    open(GameFunID::CHALLENGE_BOSS_WORLD);
    EXPECT_EQ(bossQueries(), Lines{"2031(1, 1)"}) << "it opens on the world tab again";
}

TEST_F(BossScreens, ShowsTheSelectedBossOnceAndHidesItForTheTrials) {
    const Ref<ChallengeBossDialog> dialog = open(GameFunID::CHALLENGE_BOSS_WORLD);
    dialog->ChangeMonsterModel(OX);
    const Ref<Entity> model = dialog->model();
    ASSERT_TRUE(model);
    dialog->ChangeMonsterModel(OX);
    EXPECT_EQ(dialog->model(), model) << "the same boss is not loaded again";

    tap("challengebossdialog/leftTab/togTrials");
    if (dialog->funID == GameFunID::CHALLENGE_BOSS_TRIALS) {
        EXPECT_FALSE(dialog->model());
        EXPECT_EQ(dialog->curShowMonsterType(), 0);
        EXPECT_FALSE(find("challengebossdialog/objDizuo")->activeSelf());
    } else {
        EXPECT_EQ(dialog->funID, GameFunID::CHALLENGE_BOSS_WORLD) << "a refused tab leaves the one shown";
    }
}

TEST_F(BossScreens, ABossCellShowsWhenItComesBackAndIsResetInThePool) {
    const struct {
        bool alive;
        int timeType;
        double left;
        std::string line;
    } cases[] = {
        {false, 0, 1000, "[ff0000]等待刷新[-]"}, {false, 0, 61000, "[6bff1b]00:01:01后刷新[-]"},
        {false, 1, 0, "[6bff1b]已刷新[-]"},      {false, 1, 90, "[6bff1b]00:01:30后刷新[-]"},
        {true, 0, 5000, "[6bff1b]已刷新[-]"},
    };
    for (const auto& c : cases) {
        const Ref<ChallengeBossSelectRender> cell = ChallengeBossSelectRender::Request();
        cell->monsterType = OX;
        cell->monsterName = "蛮牛王";
        cell->monsterLevel = 10;
        cell->isAlive = c.alive;
        cell->timeType = c.timeType;
        cell->leftTime = c.left;
        cell->Update();
        EXPECT_EQ(cell->fields()->txtRefreshTime->text(), c.line) << c.left;
        EXPECT_EQ(cell->fields()->txtBossName->text(), c.alive ? "[ff9600]蛮牛王[-]" : "[929196]蛮牛王[-]");
        EXPECT_EQ(cell->fields()->objGrayBg->activeSelf(), !c.alive);
        ChallengeBossSelectRender::Release(cell);
    }

    const Ref<ChallengeBossSelectRender> cell = ChallengeBossSelectRender::Request();
    int picked = -1;
    cell->index = 3;
    cell->isSelect = true;
    cell->onBossSelectHandler = {cell.get(), [&](int index) { picked = index; }};
    ChallengeBossSelectRender::Release(cell);
    ChallengeBossSelectRender::Release(cell);  // twice: nothing more happens
    const Ref<ChallengeBossSelectRender> again = ChallengeBossSelectRender::Request();
    EXPECT_EQ(again, cell) << "the pool hands the released cell out again";
    EXPECT_EQ(again->index, 0);
    EXPECT_FALSE(again->isSelect);
    EXPECT_FALSE(again->onBossSelectHandler);
    EXPECT_TRUE(again->monsterName.empty());
    EXPECT_EQ(picked, -1);
}

TEST_F(BossScreens, TheKillRecordListsTheNewestFiveKillersFirst) {
    net.receiveString(
        3015, "2=12001=0=20261229120000=20261229120000=甲=1=100=20261229130000=乙=2=200=20261229110000=丙=3=300=");
    ASSERT_TRUE(hub->bossInfos.contains(OX));
    ChallengeBossKillRecordTip::Instance()->Open(OX);
    settle();
    const Lines expected[] = {{"13:00:00", "乙", "200"},
                              {"12:00:00", "甲", "100"},
                              {"11:00:00", "丙", "300"},
                              {"00:00:00", "暂无", "0"},
                              {"00:00:00", "暂无", "0"}};
    for (int row = 0; row < 5; ++row) {
        const std::string at =
            fmt::format("ChallengeBossKillRecordTip/Panel/content/playerInfo/singleInfo{}/", row + 1);
        EXPECT_EQ((Lines{textOf(at + "txtTime"), textOf(at + "txtPlayerName"), textOf(at + "txtFightPower")}),
                  expected[row]);
    }
}

TEST_F(BossScreens, TheLuckyBurstTipFollowsTheKindOfEachNewMessage) {
    net.receiveString(3088, "12|");
    ChallengeBossOutBurstTip::Instance()->Open();
    settle();
    EXPECT_EQ(textOf("ChallengeBossOutBurstTip/Panel/contents/txtCount"), "[bdd6ea]当前累计：[-][6bff1b]12[-]");
    EXPECT_EQ(textOf("ChallengeBossOutBurstTip/Panel/contents/txtOHName"), "[bdd6ea]上次欧皇：[-][fff22a]暂无[-]");
    net.receiveString(3087, "40|王五");
    EXPECT_EQ(textOf("ChallengeBossOutBurstTip/Panel/contents/txtCount"), "[bdd6ea]当前累计：[-][6bff1b]40[-]");
    EXPECT_EQ(textOf("ChallengeBossOutBurstTip/Panel/contents/txtOHName"), "[bdd6ea]上次欧皇：[-][fff22a]王五[-]");
}

}  // namespace
}  // namespace jade
