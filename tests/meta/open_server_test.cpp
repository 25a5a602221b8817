/*
 * Checks the level rewards of a server's first week, both the logic that reads the server's
 * replies and the panel that draws them. The fixture writes a rule row and three rewards into the
 * table, logs in a level-30 hero on day 2 and drops the login's requests. Each test then feeds a
 * reply through state() and looks at what may be claimed, what was sent or what the cells show.
 * The logic keeps the last good reply, and the panel reads from it when it opens or updates.
 */
#include <algorithm>

#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/time/time_utils.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "meta/open_server/crazy_level_up_logic.h"
#include "meta/open_server/crazy_level_up_panel.h"
#include "meta/server_clock.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/ui.h"
#include "ui/controls/sorted_arrangers.h"
#include "widgets/controls/button.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;
// The first message carries the claimed flags and the counts left as text, the second the opening
// time.
constexpr int STRING_SEVENDAY = 3024, SERVER_INFO = 42;
constexpr int64_t DAY_MS = 86400000;

/// A level-30 hero on day 2 of a server opened 250601, and three rewards for levels 10, 20 and 40.
class CrazyLevelUp : public UITest {
protected:
    CrazyLevelUp() {
        createHero(30, 1);
        clearTable("client_sevendayactivity");
        // Row 100 holds the rule text alone; the rewards start at 101, with the needed level in
        // `openvalue`. The hero's level 30 reaches 10 and 20 but not 40, so the third reward is
        // out of reach in each test.
        addRow("client_sevendayactivity", {{"id", 100}, {"openvalue", 0}, {"items", ""}, {"desc", "冲级{规则}"}});
        addRow("client_sevendayactivity", {{"id", 101}, {"openvalue", 10}, {"items", "3*500"}, {"desc", ""}});
        addRow("client_sevendayactivity",
               {{"id", 102}, {"openvalue", 20}, {"items", "95000001*1,95000005*2"}, {"desc", ""}});
        addRow("client_sevendayactivity", {{"id", 103}, {"openvalue", 40}, {"items", "95000004*3"}, {"desc", ""}});
        addLogic<DistributeLogic>();
        addLogic<ItemLogic>();
        logic = addLogic<CrazyLevelUpLogic>();
        setClock("2506021200");
        runLoginHooks();
        net.receiveAction(SERVER_INFO, {2506010900, 0});
        net.takeActions();
    }

    // The text is the activity, then the claimed flags, then the counts left, each list in reward
    // order and split by spaces. A count of -1 is unlimited. "1|1 0 0|-1 3 5" means that the first
    // reward is claimed and the second has three left.
    void state(std::string_view text) { net.receiveString(STRING_SEVENDAY, text); }

    FakeNetwork net;
    Ref<CrazyLevelUpLogic> logic;
};

TEST_F(CrazyLevelUp, AsksAtLoginAndSendsClaimsByRewardNumber) {
    logic->ResetLoginState();
    runLoginHooks();
    EXPECT_EQ(net.takeActions(), Lines{"2083(1, 1)"});
    // The index counts from 0 and the request from 1, so index 1 goes out as reward 2.
    logic->QueryGainSevenDayAward(1);
    EXPECT_EQ(net.takeActions(), Lines{"2083(1, 2, 2)"});
}

TEST_F(CrazyLevelUp, AReconnectAsksAgainWhatWasClaimed) {
    state("1|0 1 0|-1 -1 -1");
    ASSERT_TRUE(logic->CheckHasAwardReceive());
    // The claim is sent but no answer is fed, so the logic still holds the flags from before it.
    logic->QueryGainSevenDayAward(0);
    net.takeActions();

    // The line broke before the answer came; the server had given the reward.
    runReconnectHooks();
    const Lines asked = net.takeActions();
    // The query is looked for among the requests instead of comparing the whole list, so requests
    // of other logics do not matter here.
    EXPECT_NE(std::ranges::find(asked, "2083(1, 1)"), asked.end()) << testing::PrintToString(asked);
    // Both rewards within the hero's level are now claimed, and the third needs level 40.
    state("1|1 1 0|-1 -1 -1");
    EXPECT_FALSE(logic->CheckHasAwardReceive()) << "nothing is offered again";
}

TEST_F(CrazyLevelUp, AClaimableRewardNeedsTheLevelACountLeftAndNoClaimYet) {
    struct Case {
        std::string text;
        bool claimable;
    };
    // In the first case the second reward has none left, and in the second case it has three. In
    // the third case both reachable rewards are used up and the unlimited one needs level 40. In
    // the last case the first reward is unclaimed and unlimited.
    for (const Case& c : std::vector<Case>{{"1|1 0 0|-1 0 5", false},
                                           {"1|1 0 0|-1 3 5", true},
                                           {"1|0 0 0|0 0 -1", false},
                                           {"1|0 1 0|-1 -1 -1", true}}) {
        state(c.text);
        EXPECT_EQ(logic->CheckHasAwardReceive(), c.claimable) << c.text;
    }
}

TEST_F(CrazyLevelUp, RepliesOfOtherActivitiesAndBrokenOnesChangeNothing) {
    state("1|0 1 0|-1 3 5");
    // In order: another activity, a missing list of counts, a flag that is no number, an empty
    // text and an activity that is no number. None may change even the list that it spells
    // correctly.
    for (const std::string_view text : {"2|0 0 0|5 5 5", "1|0 0 0", "1|0 x 0|5 5 5", "", "one|0|0"}) state(text);
    EXPECT_EQ(logic->AwardReceiveInfo(), (Lines{"0", "1", "0"}));
    EXPECT_EQ(logic->AwardSurplusNum(), (Lines{"-1", "3", "5"}));
}

TEST_F(CrazyLevelUp, TheWeekEndsSevenDaysAfterTheOpeningMidnight) {
    EXPECT_FALSE(logic->checkOpenServerActivityEnd());
    // The end is 8 June 00:00, seven days after the midnight before the opening. From noon on 2
    // June that is 5.5 days; the tolerance of a second allows for a running clock. Once the end
    // has come the time left is 0, not negative.
    EXPECT_NEAR(static_cast<double>(logic->LeftTime()), 5.5 * DAY_MS, 1000);
    setClock("2506080000");
    EXPECT_TRUE(logic->checkOpenServerActivityEnd());
    EXPECT_EQ(logic->LeftTime(), 0);
}

// Without a reply the lists are empty, and an empty list must read as nothing to claim. The notice
// is on all the same, so it does not depend on a claimable reward.
TEST_F(CrazyLevelUp, ARelogInForgetsTheLastHerosClaims) {
    state("1|1 0 0|-1 3 5");
    logic->ResetLoginState();
    EXPECT_TRUE(logic->AwardReceiveInfo().empty());
    EXPECT_FALSE(logic->CheckHasAwardReceive());
    EXPECT_TRUE(logic->IsNeedNotice());
}

TEST_F(CrazyLevelUp, TheCellsShowEachRewardsState) {
    state("1|1 0 0|-1 0 5");
    openPanel(GameFunID::OPEN_SERVER_ACTIVITY_CRAZY_LEVEL_UP);
    EXPECT_EQ(textOf("CrazyLevelUpPanel/txtRule"), "冲级{规则}") << "braces of the table stay as they are";
    EXPECT_EQ(textOf("grid/awardRender[0]/txtSurplusNum"), "无限");
    EXPECT_TRUE(shows("grid/awardRender[0]/imgAlReceive"));
    EXPECT_FALSE(shows("grid/awardRender[0]/btnReceive"));
    EXPECT_EQ(textOf("grid/awardRender[1]/txtSurplusNum"), "0");
    // The label follows the level alone: the second reward has none left, but the hero has reached
    // level 20 and the button reads as a claim.
    EXPECT_EQ(textOf("grid/awardRender[1]/btnReceive/label"), "领  取");
    EXPECT_EQ(textOf("grid/awardRender[2]/txtSurplusNum"), "5");
    EXPECT_EQ(textOf("grid/awardRender[2]/btnReceive/label"), "未达成");

    const Ref<CrazyLevelUpPanel> panel = CrazyLevelUpPanel::opened();
    ASSERT_EQ(panel->cells().size(), 3u);
    EXPECT_EQ(panel->cells()[0]->node()->get<MyGridSortFields>()->id, 4) << "a received reward sorts last";
    // The panel may update many times while it is open, so a further update must leave the raised
    // id at 4 and not raise it again.
    panel->UpdatePanelStatus();
    EXPECT_EQ(panel->cells()[0]->node()->get<MyGridSortFields>()->id, 4) << "and is raised once";
}

// The count of a limited reward shows on its cell also once the hero took the last one, and after the panel opens
// again.
TEST_F(CrazyLevelUp, AReceivedCellShowsNoneLeftWhenTheHeroTookTheLastOne) {
    state("1|0 0 0|-1 1 5");
    openPanel(GameFunID::OPEN_SERVER_ACTIVITY_CRAZY_LEVEL_UP);
    ASSERT_EQ(textOf("grid/awardRender[1]/txtSurplusNum"), "1");

    state("1|0 1 0|-1 0 5");
    // The open cells are redrawn by this call; the reopening further down builds them anew from
    // the kept reply. Both ways must give the count 0.
    CrazyLevelUpPanel::opened()->UpdatePanelStatus();
    EXPECT_TRUE(shows("grid/awardRender[1]/imgAlReceive"));
    EXPECT_EQ(textOf("grid/awardRender[1]/txtSurplusNum"), "0");

    CrazyLevelUpPanel::opened()->Close();
    openPanel(GameFunID::OPEN_SERVER_ACTIVITY_CRAZY_LEVEL_UP);
    EXPECT_EQ(textOf("grid/awardRender[1]/txtSurplusNum"), "0");
}

TEST_F(CrazyLevelUp, WhenTheWeekEndsWhileThePanelIsOpenNothingIsLeftToClaim) {
    setClock("2506072359");
    state("1|1 0 0|-1 3 5");
    ASSERT_TRUE(logic->CheckHasAwardReceive());
    openPanel(GameFunID::OPEN_SERVER_ACTIVITY_CRAZY_LEVEL_UP);
    ASSERT_TRUE(find("grid/awardRender[1]/btnReceive")->get<Button>()->interactable());

    // The clock stood at 23:59 on day 7, so 61 seconds carry it one second past the end of the
    // week with the panel still open.
    FrameLoop::advance(61000);
    EXPECT_EQ(textOf("CrazyLevelUpPanel/txtTime"), "活动已结束");
    EXPECT_FALSE(logic->CheckHasAwardReceive()) << "the server takes no claim after the week";
    EXPECT_FALSE(find("grid/awardRender[1]/btnReceive")->get<Button>()->interactable());
    EXPECT_TRUE(shows("grid/awardRender[0]/imgAlReceive")) << "a received reward stays received";

    // The midnight's state changes nothing of that, and a new opening shows the same.
    state("1|1 0 0|-1 3 5");
    EXPECT_FALSE(find("grid/awardRender[1]/btnReceive")->get<Button>()->interactable());
}

// The rewards of a cell keep under its level line and off the edges of its frame.
TEST_F(CrazyLevelUp, ACellsRewardsStandUnderItsLevelLineWithinItsFrame) {
    state("1|0 0 0|0 0 5");
    openPanel(GameFunID::OPEN_SERVER_ACTIVITY_CRAZY_LEVEL_UP);
    const Ref<Node> cell = find("grid/awardRender[1]");
    // The three rectangles are all taken in the cell's own coordinates, where y grows upwards.
    // Under the line therefore means that the top of the rewards is not above the line's bottom.
    // The second reward is used since it has two items.
    const Rect frame = cell->get<Widget>()->rectIn(cell.get());
    const Rect line = find("grid/awardRender[1]/txtLevel")->get<Widget>()->rectIn(cell.get());
    const std::optional<Rect> rewards = widgetBounds(find("grid/awardRender[1]/itemList").get(), cell.get());
    ASSERT_TRUE(rewards);
    EXPECT_LE(rewards->max.y, line.min.y);
    EXPECT_GT(rewards->min.y, frame.min.y);
    EXPECT_GT(rewards->min.x, frame.min.x);
}

}  // namespace
}  // namespace jade::test
