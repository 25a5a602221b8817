/*
 * Exercises the recovery of missed activities, first in the logic and then through its window. The
 * server's records of missed runs and yesterday's level decide together what is listed: the level
 * picks a bracket of the reward table, and the missed runs multiply most of its rewards. Tests
 * feed these replies in, then compare the rewards, the count, the requests and the texts. The
 * window tests build on the same fixture and open the panel after the records are in.
 */
#include "core/constants/game_fun_id.h"
#include "core/events/system_event.h"
#include "core/game_main.h"
#include "engine/loop/frame_loop.h"
#include "hud/settings/system_set_logic.h"
#include "meta/recovery/resource_recover_logic.h"
#include "meta/recovery/resource_recover_panel.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/messages.h"
#include "support/ui.h"
#include "ui/framework/ui_mgr.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;
constexpr int RECOVER = 2010;

class Recovery : public UITest {
protected:
    // Brackets are split by |, in step across level, item1 and item2, and the rewards within a
    // bracket by commas. item1 is the free recovery and item2 the paid one. At level 50, activity
    // 1 therefore uses its second entry, from 40 up to 59.
    Recovery() {
        hero = createHero(50, 1);
        clearTable("client_findresources");
        // Activities 2 and 3 have rewards that do not grow with the missed runs; 9 opens only from level 70.
        addRow("client_findresources", {{"id", 1},
                                        {"name", "日常任务"},
                                        {"level", "1|40|60"},
                                        {"item1", "95000014*1|95000014*2|95000014*3"},
                                        {"item2", "95000014*5,33*2|95000014*6,17*1|95000014*7"}});
        addRow("client_findresources", {{"id", 2},
                                        {"name", "装备副本"},
                                        {"level", "1"},
                                        {"item1", "34*1"},
                                        {"item2", "34*2,33*1,3*1,95000014*1,95000005*1,95000186*1"}});
        addRow("client_findresources",
               {{"id", 3}, {"name", "灵气秘境"}, {"level", "1"}, {"item1", "33*1"}, {"item2", "33*3"}});
        addRow("client_findresources",
               {{"id", 9}, {"name", "悬赏任务"}, {"level", "70"}, {"item1", "95000014*1"}, {"item2", "95000014*2"}});
        settings = addLogic<SystemSetLogic>();
        logic = addLogic<ResourceRecoverLogic>();
        runLoginHooks();
    }

    // The server's record of one activity: its id, the runs missed yesterday and whether they were
    // reclaimed.
    void missed(int64_t id, int64_t times, int64_t gained = 0) { net.receiveAction(RECOVER, {1, id, times, gained}); }
    void yesterday(int64_t level) { net.receiveAction(RECOVER, {3, level}); }
    // Sets the bound ingots, which a paid recovery spends first, and the ingots that make up the
    // rest.
    void money(uint32_t bound, uint32_t ingots) {
        hero->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY2, bound);
        hero->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, ingots);
    }
    /// "id*amount" of each reward.
    Lines awards(int32_t id, int32_t paid) {
        Lines shown;
        for (const RecoverAward& award : logic->GetAwardListByActivityId(id, paid))
            shown.push_back(std::to_string(award.render.id) + "*" + std::to_string(award.amount));
        return shown;
    }

    FakeNetwork net;
    Messages messages;
    Ref<PlayerInfo> hero;
    Ref<SystemSetLogic> settings;
    Ref<ResourceRecoverLogic> logic;
};

TEST_F(Recovery, AsksAtLoginAndKeepsOneRecordARow) {
    EXPECT_EQ(net.takeActions(), Lines{"2010(1)"});
    // Records exist for the four table rows before any reply has come, and the level of 0 says
    // that yesterday is still unknown.
    EXPECT_EQ(logic->ActivityInfos().size(), 4u);
    EXPECT_EQ(logic->YesterdayLevel(), 0);
}

TEST_F(Recovery, TheBracketOfYesterdaysLevelChoosesTheEntry) {
    missed(1, 2);
    struct Case {
        int64_t level;
        Lines free, paid;
    };
    // At level 1 one unit of spirit energy is 10 + 1; at level 59 one of experience is 10 * 59 + 2 * 59 * 59.
    for (const Case& c : std::vector<Case>{{0, {}, {}},
                                           {1, {"95000014*2"}, {"95000014*10", "33*44"}},
                                           {59, {"95000014*4"}, {"95000014*12", "17*15104"}},
                                           {60, {"95000014*6"}, {"95000014*14"}},
                                           {150, {"95000014*6"}, {"95000014*14"}}}) {
        yesterday(c.level);
        EXPECT_EQ(awards(1, 0), c.free) << c.level;
        EXPECT_EQ(awards(1, 1), c.paid) << c.level;
    }
}

TEST_F(Recovery, SomeRewardsDoNotGrowWithTheMissedRuns) {
    yesterday(50);
    missed(2, 3);
    missed(3, 3);
    // Spirit energy at level 50 is 60 a unit, essence 30, copper 1100.
    EXPECT_EQ(awards(2, 0), Lines{"34*30"}) << "essence counts once in activity 2";
    EXPECT_EQ(awards(3, 1), Lines{"33*180"}) << "spirit energy counts once in activity 3";
    // In the same paid entry, essence stays at 2 * 30 = 60 while spirit energy grows to 1 * 60 * 3
    // = 180 and copper to 1 * 1100 * 3 = 3300. The exception belongs to the pair of activity and
    // item, not to the item: in activity 3 spirit energy is the one that stays.
    EXPECT_EQ(awards(2, 1), (Lines{"34*60", "33*180", "3*3300", "95000014*3", "95000005*3", "95000186*3"}));
}

TEST_F(Recovery, CountsEachListedActivityOnceHoweverTheRepliesCome) {
    net.takeActions();
    yesterday(50);
    missed(1, 2);
    missed(1, 2);     // again
    missed(42, 5);    // an activity the table lacks
    missed(9, 4);     // below its first threshold: the window leaves it out
    missed(3, 1, 1);  // reclaimed
    missed(2, 0);     // nothing missed
    // Activity 1 alone is left. Its repeated record replaces the first instead of adding to it.
    EXPECT_EQ(logic->CanReceiveActivityNum(), 1);
    EXPECT_TRUE(logic->NeedNotice());

    // Id 0 stands for whatever can be recovered, and the 1 for the paid way, which goes out as a
    // third number. A free recovery leaves that number off, as the request for activity 9 shows.
    logic->QueryRecoverInfo(0, 1, true);
    EXPECT_EQ(net.takeActions(), Lines{"2010(2, 1, 1)"}) << "the same records as the count";
    logic->QueryRecoverInfo(9, 0, false);
    EXPECT_EQ(net.takeActions(), Lines{"2010(2, 9)"}) << "a single one is the player's choice";

    net.receiveAction(RECOVER, {2, 1, 0});
    EXPECT_EQ(logic->CanReceiveActivityNum(), 1) << "a failure changes nothing";
    // The record carries the reclaimed flag, so it is what takes the activity out of the count.
    missed(1, 2, 1);
    net.receiveAction(RECOVER, {2, 1, 1});
    EXPECT_EQ(logic->CanReceiveActivityNum(), 0);
    EXPECT_FALSE(logic->NeedNotice());
}

TEST_F(Recovery, MidnightZeroesTheRecordsAndAsksAgain) {
    yesterday(50);
    missed(1, 2);
    net.takeActions();
    GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
    // The request is expected within a second of the midnight event, not at the event itself.
    FrameLoop::advance(1000);
    EXPECT_EQ(net.takeActions(), Lines{"2010(1)"});
    EXPECT_EQ(logic->CanReceiveActivityNum(), 0);
    // The count is already 0 here, so the notice cannot rest on the count alone after midnight: it
    // stays on until the replies tell what the new day offers.
    EXPECT_TRUE(logic->NeedNotice()) << "the red point waits for the replies";
    EXPECT_EQ(logic->ActivityInfos().at(1).unCompleteTimes, 0);
}

TEST_F(Recovery, AReconnectAsksAgainWhatIsLeftToRecover) {
    yesterday(50);
    missed(1, 2);
    // Sent but left unanswered, so the client still holds activity 1 as recoverable.
    logic->QueryRecoverInfo(1, 0, false);
    net.takeActions();

    // The line broke before the answer came; the server had given the rewards.
    runReconnectHooks();
    const Lines asked = net.takeActions();
    // Looks for the request among the others, since reconnecting may make other logics ask as
    // well.
    EXPECT_NE(std::ranges::find(asked, "2010(1)"), asked.end()) << testing::PrintToString(asked);
    missed(1, 2, 1);
    EXPECT_EQ(logic->CanReceiveActivityNum(), 0);
}

TEST_F(Recovery, ARelogInForgetsYesterdayAndAsksFreeRecoveriesAgain) {
    yesterday(50);
    missed(1, 2);
    logic->setIsNeedShowMsgBoxFree(false);
    logic->ResetLoginState();
    // With the level back at 0 no bracket applies, so the records give nothing to list until the
    // server sends the level again.
    EXPECT_EQ(logic->YesterdayLevel(), 0);
    EXPECT_FALSE(logic->NeedNotice());
    EXPECT_TRUE(logic->IsNeedShowMsgBoxFree());
    EXPECT_EQ(logic->CanReceiveActivityNum(), 0) << "nothing is listed below the first threshold";
}

// Starts with four missed activities at level 50. Activity 9 needs level 70, which leaves three
// rows at 20 each for the paid recovery.
class RecoveryWindow : public Recovery {
protected:
    RecoveryWindow() {
        yesterday(50);
        missed(1, 1);
        missed(2, 1);
        missed(3, 1);
        missed(9, 1);
        openPanel(GameFunID::WELFARE_HALL_RECOVER);
        net.takeActions();
    }
};

TEST_F(RecoveryWindow, ListsWhatCanBeTakenBackWithItsPaidRewards) {
    // Three rows at 20 each.
    EXPECT_EQ(textOf("ResourceRecoverPanel/txtCost"), "60");
    EXPECT_FALSE(shows("imgAllClear"));
    Lines names;
    for (int row = 0; row < 3; ++row) names.push_back(textOf(fmt::format("grid/renderModel[{}]/txtName", row)));
    EXPECT_EQ(names, (Lines{"日常任务", "装备副本", "灵气秘境"})) << "activity 9 gives nothing at level 50";
    const Ref<ResourceRecoverPanel> window = UIMgr::GetOpenedUI<ResourceRecoverPanel>(GameFunID::WELFARE_HALL_RECOVER);
    ASSERT_EQ(window->rows().size(), 3u);
    EXPECT_EQ(find("scrollView/grid/renderModel[1]/awardParent")->childCount(), 5u) << "six rewards, five cells";

    // The record goes in before the result, the order the window relies on here: it then drops to
    // two rows' cost, 40. The row is hidden and not removed, so the indexes of the other rows
    // hold.
    missed(2, 1, 1);
    net.receiveAction(RECOVER, {2, 2, 1});
    EXPECT_EQ(textOf("ResourceRecoverPanel/txtCost"), "40");
    EXPECT_FALSE(window->rows()[1]->node()->activeSelf()) << "a reclaimed row hides";

    GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
    FrameLoop::advance(1000);
    // The same three activities are missed again, so the hidden row of activity 2 comes back.
    for (int64_t id : {1, 2, 3}) missed(id, 1);
    yesterday(50);
    EXPECT_EQ(textOf("ResourceRecoverPanel/txtCost"), "60");
    EXPECT_TRUE(window->rows()[1]->node()->activeSelf()) << "the new day's yesterday was missed again";
}

TEST_F(RecoveryWindow, AWindowLeftOpenOverMidnightMakesRowsForWhatTheNewDayLists) {
    GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
    FrameLoop::advance(1000);
    // Unlike the test above, the listed set changes: 2 drops out and 9 joins at level 70. Hiding
    // and showing the old rows cannot give this, so new ones are made.
    for (int64_t id : {1, 3, 9}) missed(id, 1);
    yesterday(70);
    const Ref<ResourceRecoverPanel> window = UIMgr::GetOpenedUI<ResourceRecoverPanel>(GameFunID::WELFARE_HALL_RECOVER);
    Lines names;
    for (const Ref<ResourceRecoverRender>& row : window->rows())
        names.push_back(row->node()->findDescendant("txtName")->get<Label>()->text());
    EXPECT_EQ(names, (Lines{"日常任务", "灵气秘境", "悬赏任务"})) << "at 70 the bounty gives again; 装备副本 was done";
    EXPECT_EQ(textOf("ResourceRecoverPanel/txtCost"), "60");
    // Counts the grid's children as well as rows(), because old nodes left behind in the grid
    // would not show up in rows().
    EXPECT_EQ(find("scrollView/grid")->childCount(), 3u) << "the old rows are gone";
}

TEST_F(RecoveryWindow, APaidRecoveryAsksByWhatTheHeroHolds) {
    struct Case {
        uint32_t bound, ingots;
        std::string asked;
    };
    // The price of one row is 20. Bound ingots go first and ingots cover the rest: 15 bound leave
    // 5 to pay in ingots, none leave 20, and 25 cover it alone. The question names just the kinds
    // that are really spent.
    for (const Case& c : std::vector<Case>{{15, 5, "确定消耗15绑元和5元宝追回100%资源？"},
                                           {0, 100, "确定消耗20元宝追回100%资源？"},
                                           {25, 0, "确定消耗20绑元追回100%资源？"}}) {
        money(c.bound, c.ingots);
        tap("scrollView/grid/renderModel[0]/btnMoney");
        EXPECT_EQ(textOf("MessageBox3/txtContent"), c.asked);
        // Closes the box so that the next case opens its own with its own text.
        tap("MessageBox3/btnCancel");
    }
    EXPECT_TRUE(net.takeActions().empty()) << "cancelling sends nothing";
    // 15 and 3 make 18, short of 20, so a message comes up in place of the question.
    money(15, 3);
    tap("scrollView/grid/renderModel[0]/btnMoney");
    EXPECT_EQ(messages.take(), Lines{"绑元和元宝不足20，无法追回！"});
    EXPECT_FALSE(shows("MessageBox3"));

    // 70 covers the 60 for three rows, and still stands for the single recovery after it, since
    // the fake server takes nothing.
    money(70, 0);
    tap("ResourceRecoverPanel/btnMoneyAll");
    EXPECT_EQ(textOf("MessageBox3/txtContent"), "确定消耗60绑元追回100%资源？");
    tap("MessageBox3/cbNoNotice");
    tap("MessageBox3/btnConfirm");
    EXPECT_EQ(net.takeActions(), (Lines{"2010(2, 1, 1)", "2010(2, 2, 1)", "2010(2, 3, 1)"}));
    // False means that the paid question is switched off.
    EXPECT_FALSE(settings->isTipsComfirmYuanbaozhuihui) << "the ticked box is the setting";
    tap("scrollView/grid/renderModel[0]/btnMoney");
    EXPECT_EQ(net.takeActions(), Lines{"2010(2, 1, 1)"}) << "asked no more";
}

TEST_F(RecoveryWindow, TheTickedBoxIsKeptWithTheSettingsOnTheServer) {
    constexpr int16_t CLIENT_CONTROL = 1065;
    money(70, 0);
    tap("ResourceRecoverPanel/btnMoneyAll");
    tap("MessageBox3/cbNoNotice");
    // Throws away whatever was sent up to here, so that the one body counted below comes from the
    // confirmation.
    net.takeSent();
    tap("MessageBox3/btnConfirm");
    EXPECT_EQ(net.takeBodies(CLIENT_CONTROL).size(), 1u) << "the system settings, the question switched off";
}

TEST_F(RecoveryWindow, TheFreeRecoveriesAskUntilTicked) {
    tap("scrollView/grid/renderModel[0]/btnFree");
    EXPECT_EQ(textOf("MessageBox3/txtContent"), "确定免费追回70%资源？");
    tap("MessageBox3/cbNoNotice");
    tap("MessageBox3/btnConfirm");
    EXPECT_EQ(net.takeActions(), Lines{"2010(2, 1)"});
    // The tick given on row 0 holds for the other rows too: row 1 sends at once.
    tap("scrollView/grid/renderModel[1]/btnFree");
    EXPECT_EQ(net.takeActions(), Lines{"2010(2, 2)"});

    // The button for everything keeps its own question, which the tick on a row does not silence.
    // Activities 1 and 2 are asked for again because no answer to their requests has come, so
    // their records are still open.
    tap("ResourceRecoverPanel/btnFreeAll");
    ASSERT_TRUE(shows("MessageBox3")) << "the window asks for itself";
    tap("MessageBox3/btnConfirm");
    EXPECT_EQ(net.takeActions(), (Lines{"2010(2, 1)", "2010(2, 2)", "2010(2, 3)"}));

    // Once the records are marked as reclaimed the button finds nothing to ask for, and shows a
    // message instead of a box.
    for (int64_t id : {1, 2, 3}) {
        missed(id, 1, 1);
        net.receiveAction(RECOVER, {2, id, 1});
    }
    tap("ResourceRecoverPanel/btnFreeAll");
    EXPECT_EQ(messages.take(), Lines{"没有可追回的资源"});
    EXPECT_TRUE(shows("imgAllClear"));
}

}  // namespace
}  // namespace jade::test
