/*
 * Feeds the expedition logic the server's progress strings, stage ends and actions, and checks the
 * state, the requests and the tips that follow. Progress arrives as text with one entry per
 * difficulty, while best stages and claimed daily rewards come as number lists. A claim or a lost
 * stage sends a request, and the matching tip is expected after the server's answer. The tests
 * build on the dungeon fixture, from which the hero is first moved to town so that each one starts
 * outside a stage.
 */
#include "core/constants/game_fun_id.h"
#include "hud/notices/award_items_tip.h"
#include "hud/notices/common_fail_tip.h"
#include "modes/challenges/expedition_const.h"
#include "modes/challenges/expedition_logic.h"
#include "modes/challenges/expedition_tips.h"
#include "modes/dungeon_fixture.h"
#include "support/core.h"
#include "support/pointer.h"
#include "support/ui.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

using namespace test;

constexpr int EXPEDITION = 3078, FINISH = 3077, PROGRESS = 3079;
constexpr int TOWN = 1012, EASY_MAP = 25006;

class Expedition : public DungeonService {
protected:
    Expedition() {
        expedition = addLogic<ExpeditionLogic>();
        changeMap(TOWN, 100, 100);
        finishMapChange();
        net.takeActions();
    }
    /// The expedition's requests only.
    Lines requests() {
        Lines mine;
        for (const std::string& line : net.takeActions()) {
            // Taking the actions empties the whole list, so those of other features are dropped
            // here too and cannot be read afterwards.
            if (line.starts_with("3078(")) mine.push_back(line);
        }
        return mine;
    }

    Ref<ExpeditionLogic> expedition;
};

TEST_F(Expedition, ReadsTheProgressOfEachDifficultyAndSurvivesBadEntries) {
    // In "1-12-1-9-15" the first field is the difficulty, the second its best stage, the fourth
    // the current one and the last the mask of boxes. Stages are kept as difficulty x 1000 +
    // stage, giving 1012 and 1009, while the getters count difficulties from 0.
    net.receiveString(PROGRESS, "1-12-1-9-15|2-3-2-0-0|");
    EXPECT_EQ(expedition->curExpedition(0), 1009);
    EXPECT_EQ(expedition->boxMask(0), 15);
    EXPECT_EQ(expedition->perExpedition(0), 1012);
    EXPECT_EQ(expedition->curExpedition(1), 2000);
    EXPECT_EQ(expedition->progressCount(), 2);

    for (const char* bad : {"|2-x-2-4-1", "1-2-3", "", "|||", "1-1-1-1-1-1"}) {
        net.receiveString(PROGRESS, bad);
        EXPECT_EQ(expedition->curExpedition(1), 2000) << bad;
        EXPECT_EQ(expedition->curExpedition(0), 1009) << bad;
    }
    net.receiveString(PROGRESS, "|2-3-2-4-1");
    EXPECT_EQ(expedition->curExpedition(0), 1009) << "an empty entry leaves its difficulty";
    EXPECT_EQ(expedition->curExpedition(1), 2004);
}

TEST_F(Expedition, OpensADifficultyByItsBestStageAndSizesTheDailyReward) {
    net.receiveString(PROGRESS, "1-20-1-20-255|2-0-2-0-0|");
    EXPECT_FALSE(expedition->isCanGroup(2)) << "today's stage 20 is not the best";
    net.receiveAction(EXPEDITION, {6, 1, 20, 0});
    EXPECT_TRUE(expedition->isCanGroup(2));
    EXPECT_EQ(expedition->GetCurrentMode(), 1);
    EXPECT_EQ(expedition->oldExpedition(0), 1020) << "seen for the first time, no rise";

    net.receiveAction(EXPEDITION, {6, 2, 13, 0});
    const std::vector<ExpeditionItem> rewards = expedition->getDailyRewards(1);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].amount, 23000000);
    EXPECT_EQ(rewards[1].amount, 260000);
    EXPECT_EQ(rewards[2].amount, 4);
    EXPECT_EQ(expedition->getDailyRewards(2).size(), 2u) << "best 0: no essence";

    // The second value is a mask with one bit per difficulty: 5 is 1 + 4, so the difficulties at 0
    // and 2 are claimed. The getter returns the bit's own value, hence 4 and not 1.
    net.receiveAction(EXPEDITION, {9, 5});
    EXPECT_EQ(expedition->dailyRewards(0), 1);
    EXPECT_EQ(expedition->dailyRewards(1), 0);
    EXPECT_EQ(expedition->dailyRewards(2), 4);
}

TEST_F(Expedition, AClaimShowsItsItemsOnlyOnceTheServerMarksItClaimed) {
    net.receiveString(PROGRESS, "1-5-1-5-0|");
    net.receiveAction(EXPEDITION, {6, 1, 5, 0});
    expedition->QueryBox(1, 1);
    expedition->GainDailyReward(0);
    EXPECT_EQ(requests(), (Lines{"3078(4, 1, 1)", "3078(10, 1)"}));
    settle();
    EXPECT_FALSE(AwardItemsTip::opened()) << "nothing is had before the answer";

    // A refusal is the same progress once more, with the box mask still 0. The items may appear
    // when the asked bit turns up in the mask, not at just any answer that follows the claim.
    net.receiveString(PROGRESS, "1-5-1-5-0|");  // refused
    net.receiveAction(EXPEDITION, {9, 0});
    settle();
    EXPECT_FALSE(AwardItemsTip::opened());

    net.receiveString(PROGRESS, "1-5-1-5-1|");
    settle();
    EXPECT_TRUE(AwardItemsTip::opened());
    AwardItemsTip::opened()->Close();
    net.receiveAction(EXPEDITION, {9, 1});
    settle();
    EXPECT_TRUE(AwardItemsTip::opened());
}

TEST_F(Expedition, AWonStageOpensTheWinTipAndALostOneLeavesFirst) {
    // Before the bar stand difficulty, stage and whether it was won, so "2 7 1" is stage 2007 won.
    // After it the items are split at the dashes into id and amount; the last one, " 9", has no id
    // and is left out.
    net.receiveString(FINISH, "2 7 1|101 5-202 1- 9");
    settle();
    EXPECT_EQ(expedition->finishExpedition(), 2007);
    EXPECT_EQ(expedition->finishItem(), (std::vector<std::string>{"101", "5", "202", "1"}));
    ASSERT_TRUE(ExpeditionWinTip::opened());
    EXPECT_EQ(ExpeditionWinTip::opened()->challengeID, 2007);
    EXPECT_EQ(requests(), Lines{}) << "a win waits for the hero's choice";
    ExpeditionWinTip::opened()->Close();

    net.receiveString(FINISH, "");
    net.receiveString(FINISH, "2 x 1|");
    EXPECT_EQ(expedition->finishExpedition(), 2007) << "a stage end without fields changes nothing";

    net.receiveString(FINISH, "1 3 0|");
    settle();
    EXPECT_EQ(requests(), Lines{"3078(3)"});
    EXPECT_TRUE(CommonFailTip::opened());
}

TEST_F(Expedition, TheWinTipTakesTheTipOfAnAwardAlongWhenItGoesOnByItself) {
    net.receiveString(FINISH, "2 7 1|101 5-202 1- 9");
    settle();
    ASSERT_TRUE(ExpeditionWinTip::opened());
    tapAt(screenPointOf(find("ExpeditionWinTips/passAwardsContainer")->children().at(0)));
    settle();
    ASSERT_TRUE(shows("ItemTips"));
    // The loop advances one second at a time and runs once more than EXPEDITION_WAIT_TIME, so the
    // wait is over when it ends.
    for (int second = 0; second <= ExpeditionConst::EXPEDITION_WAIT_TIME; ++second) FrameLoop::advance(1000);
    settle();
    EXPECT_FALSE(ExpeditionWinTip::opened());
    EXPECT_FALSE(shows("ItemTips")) << "the award's tip stayed over the next stage";
}

TEST_F(Expedition, LeavingAfterALossBringsThePanelBackEvenAfterGoingOn) {
    std::vector<int> opened;
    DialogUtils::Register(GameFunID::CHALLENGE_HALL_DIALOG,
                          {this, [&opened](int funID, const Value&, bool) { opened.push_back(funID); }});
    changeMap(EASY_MAP, 64, 70, 990001);
    finishMapChange();
    net.receiveAction(EXPEDITION, {2, 1, 1});
    EXPECT_EQ(expedition->leftTime(), 118);
    pass(3000);
    EXPECT_EQ(expedition->leftTime(), 115);

    net.receiveString(FINISH, "1 1 1|");
    settle();
    ExpeditionWinTip::opened()->onChallenge();
    EXPECT_TRUE(expedition->isContinue);
    changeMap(EASY_MAP, 64, 70, 990002);
    finishMapChange();
    net.receiveString(FINISH, "1 2 0|");  // lost: the quit clears the going on
    EXPECT_FALSE(expedition->isContinue);
    EXPECT_EQ(opened, std::vector<int>{});
    // Going on from a won stage holds back the panel at the next map change, and the loss has to
    // undo that. The panel is therefore expected on arrival in town and not at the loss itself,
    // when the hero still stands in the stage.
    changeMap(TOWN, 100, 100);
    finishMapChange();
    EXPECT_EQ(opened, std::vector<int>{GameFunID::DUPLICATE_EXPEDITION});
}

}  // namespace
}  // namespace jade
