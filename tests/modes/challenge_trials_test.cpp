#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_trials_logic.h"
#include "modes/dungeon_fixture.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "support/assets.h"
#include "support/pointer.h"
#include "support/ui.h"
#include "support/world.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace test;

class Trials : public WorldTest {
protected:
    Trials() {
        clearTable("client_challengeboss");
        // VIP levels asked for: none, 0, 1, none, 3, 0; the hero has VIP 0.
        const int levels[] = {-1, 0, 1, -5, 3, 0};
        for (int i = 0; i < 6; ++i) {
            addRow("client_challengeboss",
                   {{"id", 5001 + i}, {"monsterType", 15201 + i}, {"mapid", 21042}, {"sort", 5}, {"level", levels[i]}});
        }
        addRow("client_challengeboss", {{"id", 3001}, {"monsterType", 12001}, {"sort", 2}, {"level", 0}});
        steps = addLogic<CommonStepDuplicateLogic>();
        addLogic<ChallengeBossLogic>();
        trials = addLogic<ChallengeTrialsLogic>();
        enterWorld(50);
    }

    Lines queries() {
        Lines lines;
        for (SentPacket& packet : net.takeSent()) {
            if (packet.cmd == DUPLICATE) lines.push_back(request(std::move(packet.body)));
        }
        return lines;
    }

    Ref<CommonStepDuplicateLogic> steps;
    Ref<ChallengeTrialsLogic> trials;
};

TEST_F(Trials, PairsTheSixDungeonsWithTheTrialsRowsInOrder) {
    ASSERT_EQ(trials->ChallengeVip().size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(trials->ChallengeVip()[i]->id, 20 + i);
        EXPECT_EQ(MyJson::GetInt(trials->ChallengeVip()[i]->dataVip, "monsterType"), 15201 + i);
    }
    trials->query();
    EXPECT_EQ(queries(), (Lines{"7 20", "7 21", "7 22", "7 23", "7 24", "7 25"}));
}

TEST_F(Trials, CountsTheBossesOfTheHerosVipLevelNotYetFought) {
    EXPECT_EQ(trials->GetBossCanChallengeNum(), 4) << "no requirement, or one the hero meets";
    EXPECT_TRUE(trials->CheckNeedTrialBossNotify());

    net.receive(DUPLICATE, reply(7, {23, 1}));
    EXPECT_EQ(trials->ChallengeVip()[3]->times, 1) << "only the fourth boss";
    EXPECT_EQ(trials->ChallengeVip()[1]->times, 0);
    EXPECT_EQ(trials->GetBossCanChallengeNum(), 3);

    for (const int dungeon : {20, 21, 25}) net.receive(DUPLICATE, reply(7, {dungeon, 2}));
    EXPECT_EQ(trials->GetBossCanChallengeNum(), 0);
    EXPECT_FALSE(trials->CheckNeedTrialBossNotify());
    net.receive(DUPLICATE, reply(7, {1, 0}));
    EXPECT_EQ(trials->GetBossCanChallengeNum(), 0) << "another dungeon's reply is no trials boss";
}

TEST_F(Trials, TheOpenTabMarksABossKilledWhenItsUsedTimesCome) {
    openPanel(GameFunID::CHALLENGE_BOSS_TRIALS);
    settle();
    const std::string first = "TrialsPanel/trialsRenderScrollView/onePage/trialsCell1/";
    const std::string fifth = "TrialsPanel/trialsRenderScrollView/twoPage/trialsCell5/";
    // A level-50 hero reaches the 40 tier; the fifth boss asks for VIP 3.
    EXPECT_EQ(textOf(first + "btnChallenge/txtBtnName"), "挑  战");
    EXPECT_EQ(textOf(fifth + "btnChallenge/txtBtnName"), "未开启");
    EXPECT_FALSE(shows(fifth + "btnChallenge/redPoint"));
    EXPECT_EQ(queries(), (Lines{"7 20", "7 21", "7 22", "7 23", "7 24", "7 25"})) << "the tab asks again";

    net.receive(DUPLICATE, reply(7, {20, 1}));
    net.receive(DUPLICATE, reply(7, {24, 1}));
    settle();
    EXPECT_TRUE(shows(first + "objKilled"));
    EXPECT_FALSE(shows(first + "btnChallenge"));
    EXPECT_EQ(textOf(fifth + "btnChallenge/txtBtnName"), "未开启") << "the VIP level is asked first";
}

TEST_F(Trials, TheTierReachedWhileTheTabStandsIsTheOneShownAndChallenged) {
    openPanel(GameFunID::CHALLENGE_BOSS_TRIALS);
    settle();
    const std::string first = "TrialsPanel/trialsRenderScrollView/onePage/trialsCell1/";
    EXPECT_EQ(textOf(first + "txtBossLevel"), "40级金甲力士");
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 60);
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, 50, 60);
    EXPECT_EQ(textOf(first + "txtBossLevel"), "60级金甲力士");
    queries();
    tap(first + "btnChallenge");
    EXPECT_EQ(queries(), Lines{"1 20 2"}) << "the second difficulty, of the 60 tier";
}

TEST_F(Trials, TheOpenDialogsTabLightsWhenANewDayFreesTheBosses) {
    // Left open over midnight, the dialog kept its trials tab dark under the bosses' lit 挑战 buttons.
    openDialog(GameFunID::CHALLENGE_BOSS_TRIALS);
    for (const int dungeon : {20, 21, 23, 25}) net.receive(DUPLICATE, reply(7, {dungeon, 1}));
    settle();
    EXPECT_FALSE(shows("togTrials/redPoint"));
    for (const int dungeon : {20, 21, 23, 25}) net.receive(DUPLICATE, reply(7, {dungeon, 0}));
    settle();
    EXPECT_TRUE(shows("togTrials/redPoint"));
}

/// The trials tab's two pages: a swipe of the cells, and how far a page's first button stands from where the first
/// page's stood.
class TrialsPages : public Trials {
protected:
    static constexpr const char* FIRST = "TrialsPanel/trialsRenderScrollView/onePage/trialsCell1/btnChallenge";
    static constexpr const char* FOURTH = "TrialsPanel/trialsRenderScrollView/twoPage/trialsCell4/btnChallenge";

    TrialsPages() {
        openPanel(GameFunID::CHALLENGE_BOSS_TRIALS);
        settle();
        home = screenPointOf(find(FIRST));
    }

    void swipe(float dx) {
        pressAt(screenPointOf(find("TrialsPanel/trialsRenderScrollView")));
        dragBy({dx, 0});
        release();
        settle();
    }

    float offHome(const char* path) { return glm::distance(screenPointOf(find(path)), home); }

    Vec2 home{};
};

TEST_F(TrialsPages, APageTurnedByADragOrByTheArrowsStandsWhereTheFirstPageStood) {
    // Dragged to the second page, and then back by the arrow, the tab showed the second page's bosses without their
    // models, and a model of the first page over the tab column.
    swipe(-400);
    EXPECT_LT(offHome(FOURTH), 0.5f) << "the drag's page";

    tap("TrialsPanel/btnPrev");
    EXPECT_LT(offHome(FIRST), 0.5f) << "back by the arrow";
    tap("TrialsPanel/btnNext");
    EXPECT_LT(offHome(FOURTH), 0.5f) << "on by the arrow";

    swipe(400);
    EXPECT_LT(offHome(FIRST), 0.5f) << "dragged back";
}

TEST_F(TrialsPages, ADragAfterAnArrowTurnsThePageEvenWhereTheDragBeforeTheArrowEnded) {
    // Swiped back, turned on by the arrow and swiped back alike, the tab stood between its two pages; so it did
    // swiped on, back by the arrow and on alike.
    swipe(-400);
    swipe(400);
    ASSERT_LT(offHome(FIRST), 0.5f) << "swiped back";
    tap("TrialsPanel/btnNext");
    swipe(400);
    EXPECT_LT(offHome(FIRST), 0.5f) << "swiped back after the arrow";

    swipe(-400);
    tap("TrialsPanel/btnPrev");
    swipe(-400);
    EXPECT_LT(offHome(FOURTH), 0.5f) << "swiped on after the arrow";
}

}  // namespace
}  // namespace jade
