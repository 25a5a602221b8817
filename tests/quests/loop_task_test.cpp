/*
 * Drives two chains of twenty kill loops, the root one over action 2014 and the guild one over
 * 2013, with each test playing the server. A test feeds in a chain's state through `info`, then
 * checks the requests that go back, the texts of the task and its board, and where the hero runs
 * or whom he fights. Midnight is an event on the game's dispatcher, and the new day's states
 * follow it as further packets. The chains are singletons and the auto fight is static, so a test
 * that goes through several runs stops the fight and clears the selection between them.
 */
#include "combat/auto/auto_fight_logic.h"
#include "combat/skills/skill_logic.h"
#include "combat/use/magic_logic.h"
#include "combat/use/magic_type_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/events/system_event.h"
#include "core/lua/lua_env.h"
#include "core/lua/lua_mgr.h"
#include "hud/notices/hint_mini_logic.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "quests/loop/loop_task_gang_logic.h"
#include "quests/loop/loop_task_root_logic.h"
#include "support/pointer.h"
#include "support/quests.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/widget.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

/// The sample's first five loops need five kills each.
struct LoopTest : QuestTest {
    static constexpr int ROOT = 2014, GANG = 2013;

    // Reward factors are multiplied by the level's row, so a loop row with 3 money pays 3 * 10 =
    // 30 at level 50. The closing `info` puts the root chain on its first loop with five kills
    // missing and takes the requests sent so far, so that a test sees its own only.
    LoopTest() {
        addLogic<MagicLogic>();
        addLogic<SkillLogic>();
        addLogic<MagicTypeLogic>();
        addLogic<AutoFightLogic>();
        addLogic<HintMiniLogic>();
        addLogic<LoopTaskGangLogic>();
        addLogic<LoopTaskRootLogic>();
        addRow("client_zr_base_unitvalue", {{"id", 50}, {"exp", 1001}, {"money", 10}});
        enterWorld(50);
        FrameLoop::advance(1500);
        info(ROOT, 0, 1, 5);
    }

    /// Gives the requests that follow.
    Lines info(int chain, int loops, int state, int missing, int monster = WOLF) {
        // The packet carries the monster before the missing kills, the reverse of the parameters.
        // `loops` counts the loops done, so 0 is shown as 1/20. A running loop has state 1 in the
        // root chain and 0 in the guild's. After twenty loops the reward waits at 1000 or 1999,
        // and has been taken at 0 or 2000.
        net.receiveAction(chain, {1, loops, state, monster, missing});
        settle();
        return takeRequests();
    }
    static void joinGuild() {
        LoopTaskGangLogic::hasXianmeng = unowned([] { return true; });
    }
    static void openBoard(int funID) {
        DialogUtils::OpenDialog(funID);
        settle();
        settle();
    }
    static LoopTaskRootLogic& root() { return *LoopTaskRootLogic::instance; }
    static LoopTaskGangLogic& gang() { return *LoopTaskGangLogic::instance; }
};

TEST_F(LoopTest, ALoopIsHandedInWhenNoKillIsMissing) {
    EXPECT_EQ(info(ROOT, 0, 1, 2), Lines{"2014(2)"});
    // Two of five kills are missing, which reads as 5 - 2 = 3 done.
    const Ref<Row> line = root().rootTaskInfo();
    EXPECT_EQ(line->get("title").asText(), "[fff22a]除妖任务[-][fefefe](1/20)[-]");
    EXPECT_EQ(line->get("message").asText(), "[fefefe]击杀[-][6bff1b]灰狼(3/5)[-]");
    // With nothing missing, the hand-in, request 3, goes out ahead of the usual request 2.
    EXPECT_EQ(info(ROOT, 0, 1, 0), (Lines{"2014(3)", "2014(2)"}));

    info(ROOT, 1, 1, 8);
    EXPECT_EQ(root().targetInfoString(), "[fefefe]击杀[-][6bff1b]灰狼(0/8)[-]")
        << "the server asks for more than the row";
    // This answer puts the need back to the row's five, so the eight does not outlast its loop.
    net.receiveAction(ROOT, {3});
    EXPECT_EQ(root().needKill(), 5);

    clearTable("client_looproot");
    EXPECT_EQ(info(ROOT, 1, 1, 4), Lines{"2014(2)"}) << "without its row too";
}

TEST_F(LoopTest, TheChainEndsWithItsRewardAndBeginsAgainAtMidnight) {
    const Ref<HintMiniInfo> hint = HintMiniLogic::Instance->RegisterHint(GameFunID::TASK_DAILY_SEAL_MONSTER);
    info(ROOT, 20, 1000, 0);
    EXPECT_EQ(hint->count(), 1);
    root().OnClickTask();
    settle();
    settle();
    EXPECT_TRUE(shows("TaskFinishTag"));
    EXPECT_FALSE(shows("btnGoToFinishTask") || shows("btnFinishTask") || shows("currentAwardList/slot"));

    // The number is the slots left free: one is too few for this reward and two are enough.
    fillBag(1);
    tap("btnClaimAward");
    EXPECT_EQ(messages->take(), Lines{"背包格子不足, 无法领取奖励"});
    fillBag(2);
    tap("btnClaimAward");
    EXPECT_EQ(takeRequests(), Lines{"2014(5)"});

    info(ROOT, 20, 0, 0);
    EXPECT_TRUE(shows("btnAwardHasGain"));
    EXPECT_EQ(hint->count(), 0);
    EXPECT_FALSE(root().getCanActivity() || root().rootTaskInfo());
    // No packet follows the event here, so the chain has to reset its own loop count and open
    // again by itself.
    GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
    settle();
    EXPECT_TRUE(root().getCanActivity());
    EXPECT_EQ(root().curLoop(), 0);
}

TEST_F(LoopTest, ANewDayCountsTheKillsOfItsFirstLoopAfresh) {
    joinGuild();
    for (const int chain : {ROOT, GANG}) {
        // Eight missing kills raise the need above the row's five, which leaves a stale value for
        // midnight to clear.
        info(chain, 19, chain == ROOT ? 1 : 0, 8);
        info(chain, 20, 0, 0);
    }
    GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
    settle();
    for (const int chain : {ROOT, GANG}) info(chain, 0, chain == ROOT ? 1 : 0, 5);
    // A need of eight kept from the day before would read 3/8, since five are missing.
    EXPECT_EQ(root().targetInfoString(), "[fefefe]击杀[-][6bff1b]灰狼(0/5)[-]") << "not yesterday's eight";
    EXPECT_EQ(gang().targetInfoString(), "[fefefe]击杀[-][6bff1b]灰狼(0/5)[-]");
}

TEST_F(LoopTest, AChainStartedByHandGoesOnToTheNewDaysFirstMonsterAfterMidnight) {
    joinGuild();
    for (const int chain : {ROOT, GANG}) {
        hero().FlashTo(48, 50);  // beside the wolves' home
        settle();
        info(chain, 12, chain == ROOT ? 1 : 0, 5);
        // The cast gives both branches the shared base type, as the two logic classes do not
        // convert to each other.
        LoopTaskLogic& loop = chain == ROOT ? static_cast<LoopTaskLogic&>(root()) : gang();
        loop.OnClickTask();
        ASSERT_EQ(AutoFightLogic::autoFightTargetID, WOLF);

        GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
        settle();
        // The new day's first packet names no monster yet, and the boars come with the second. The
        // chain has to stay selected through the gap and then pick up the new target.
        info(chain, 0, chain == ROOT ? 1 : 0, 5, 0);
        info(chain, 0, chain == ROOT ? 1 : 0, 5, BOAR);
        EXPECT_TRUE(hero().isMoving()) << chain
                                       << ": the hero fought on after the wolves, which the day's loop does not count";
        // The guild chain's turn comes next, and a fight or selection left over from the root
        // chain would decide its result.
        AutoFightLogic::Stop();
        loop.isSelectAutoTask = false;
    }
}

TEST_F(LoopTest, AChainOnItsWayToYesterdaysMonstersGoesToTheNewDaysFirstAfterMidnight) {
    info(ROOT, 12, 1, 5);
    root().OnClickTask();
    ASSERT_TRUE(hero().isMoving() && !AutoFightLogic::isAutoFighting());
    GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
    settle();
    info(ROOT, 0, 1, 5, 0);
    info(ROOT, 0, 1, 5, BOAR);
    // The limit is 1500 frames of 20 ms, or 30 seconds of game time, so a hero who never fights
    // fails the check instead of hanging the test.
    for (int frame = 0; frame < 1500 && !AutoFightLogic::isAutoFighting(); ++frame) FrameLoop::advance(20);
    EXPECT_EQ(AutoFightLogic::autoFightTargetID, BOAR) << "the run took the hero to the wolves, which count nothing";
}

TEST_F(LoopTest, AChainFlownToYesterdaysMonstersLandsAndGoesToTheNewDaysFirst) {
    addMap(FIELD, {{"happyflyx", 40}, {"happyflyy", 40}});
    map().SetTransferTimes(9, 0);
    // Midnight comes while the flight's bar fills, or once the flight is asked for.
    for (const bool isAsked : {false, true}) {
        changeMap(OTHER_MAP, 20, 20);
        finishMapChange();
        info(ROOT, 12, 1, 5);
        root().OnClickTask();  // two seconds before midnight
        const auto midnight = [this] {
            GameMain::evtMgr->dispatch(SystemEvent::GAME_MID_NIGHT);
            settle();
            info(ROOT, 0, 1, 5, 0);
            info(ROOT, 0, 1, 5, BOAR);
        };
        // In the first pass the target changes before the flight has been requested, in the second
        // while the server's answer is still due. Both expect the same single request, as the
        // landing at (40, 40) belongs to the map and not to the monster.
        if (!isAsked) midnight();
        for (int frame = 0; frame < 150; ++frame) FrameLoop::advance(20);
        ASSERT_EQ(takeRequests(), Lines{"2061(3, 1900, 40, 40)"});
        if (isAsked) midnight();
        net.receiveAction(2061, {3, 1});
        changeMap(FIELD, 40, 40);
        finishMapChange();
        for (int frame = 0; frame < 1500 && !AutoFightLogic::isAutoFighting(); ++frame) FrameLoop::advance(20);
        // The distance is counted in nodes along both axes. The spot beside the wolves used above,
        // (48, 50), is 12 + 30 = 42 away from (60, 20), far outside the ten allowed.
        EXPECT_LE(std::abs(hero().nodeX - 60) + std::abs(hero().nodeY - 20), 10)
            << fmt::format("at {},{}: the hero fought on by the wolves, which the day's loop does not count",
                           hero().nodeX, hero().nodeY);
        AutoFightLogic::Stop();
        root().isSelectAutoTask = false;
    }
}

TEST_F(LoopTest, AChainStartedByHandShowsItsTipAndGoesOn) {
    // Kind 7 adds a flat 100 and any other kind returns text that is no number, which must add
    // nothing to the reward.
    LuaMgr::DoString("function WelfareLogic_GetPrivilegeAddCount(kind, amount) return kind == 7 and 100 or 'x' end");
    // The row's id is the loop being played, one more than the loops done, so this one pays for
    // the state with one loop done.
    addRow("client_looproot", {{"id", 2}, {"num", 5}, {"exp", 1.5}, {"money", 3}});
    EXPECT_EQ(info(ROOT, 1, 1, 5), Lines{"2014(2)"});
    root().OnClickTask();
    EXPECT_TRUE(hero().isMoving());

    EXPECT_EQ(info(ROOT, 2, 1, 5), (Lines{"140(1, 0, 0, 0, 0, 1900)", "2014(2)"}));
    EXPECT_EQ(textOf("txtLoopNum") + " " + textOf("txtTime"), "2/20 5s");
    // The experience is 1.5 * 1001 = 1501.5, plus 100 and cut to 1601. The money is 3 * 10 = 30,
    // with nothing added.
    EXPECT_EQ(textsIn("awardList"), (Lines{"1601", "30"}));
    tapAt(screenPointOf(find("LoopTaskSuccessTips/awardList")->children().at(0)));
    settle();
    ASSERT_TRUE(shows("ItemTips"));
    // The tip counts down from five seconds and closes itself, and has to take the item tip opened
    // from it along.
    FrameLoop::advance(5200);
    EXPECT_FALSE(shows("LoopTaskSuccessTips"));
    EXPECT_FALSE(shows("ItemTips")) << "the reward's tip stayed over the main screen";

    info(ROOT, 3, 1, 5);
    tap("toggleNotice");
    tap("btnReceive");
    // The toggle silences later tips only. Two requests, as many as after the second loop, show
    // that the chain still runs on.
    EXPECT_EQ(info(ROOT, 4, 1, 5).size(), 2);
    EXPECT_FALSE(shows("LoopTaskSuccessTips"));
}

TEST_F(LoopTest, TheTipOfALoopDoneHidesAGuidesPointer) {
    addLogic<GuideLogic>();
    const Ref<Node> button = Node::create("button", GameMain::GameFixedUI);
    HotspotMgr& spots = HotspotMgr::Instance();
    spots.RegisterHotspot("loop_spot", "", button->add<Widget>(), {}, GuideConst::LAYER_TYPE_SCENE_BOTTOM_RIGHT,
                          GuideConst::DIR_TYPE_RIGHT_UP);
    spots.PointerToSpot({"loop_spot"});
    FrameLoop::advance(300);
    settle();
    ASSERT_TRUE(shows("GuideHotspotNewPanel"));

    info(ROOT, 1, 1, 5);
    root().OnClickTask();
    info(ROOT, 2, 1, 5);
    FrameLoop::advance(200);
    settle();
    ASSERT_TRUE(shows("LoopTaskSuccessTips"));
    EXPECT_FALSE(shows("GuideHotspotNewPanel")) << "the tip's mask takes the tap that the pointer asks for";
    tap("btnReceive");
    FrameLoop::advance(200);
    settle();
    EXPECT_TRUE(shows("GuideHotspotNewPanel"));
    // The hotspot manager is a singleton, so the progress made here would otherwise reach later
    // tests.
    spots.forgetProgress();
}

TEST_F(LoopTest, TheTipShowsWhatALoopPaidThoughItsExperienceRaisedTheLevel) {
    LuaMgr::DoString("function WelfareLogic_GetPrivilegeAddCount(kind, amount) return kind == 7 and 100 or 'x' end");
    addRow("client_zr_base_unitvalue", {{"id", 51}, {"exp", 2002}, {"money", 20}});
    addRow("client_looproot", {{"id", 2}, {"num", 5}, {"exp", 1.5}, {"money", 3}});
    info(ROOT, 1, 1, 5);
    root().OnClickTask();
    // The hand-in happens at this packet, while the hero is still level 50. The level rises before
    // the next loop's packet opens the tip, so the amounts must be fixed here: at level 51 they
    // would be 1.5 * 2002 + 100 = 3103 and 3 * 20 = 60.
    info(ROOT, 1, 1, 0);
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 51);
    info(ROOT, 2, 1, 5);
    EXPECT_EQ(textsIn("awardList"), (Lines{"1601", "30"})) << "handed in at level 50, not 3103 and 60 of level 51";
}

TEST_F(LoopTest, ATapOnARewardShowsNoMoreThanItsTip) {
    const RenderData slot = TaskReward{95000014, 3}.preview();
    EXPECT_TRUE(slot.isOnlyTips);
    openBoard(GameFunID::TASK_BASE);
    // Drops what opening the board sent, so that only the tap's own packets are left to check.
    net.takeSent();
    tap("awardList/slot[2]");
    EXPECT_TRUE(net.takeSent().empty());
}

TEST_F(LoopTest, FinishingAllCostsIngots) {
    info(ROOT, 3, 1, 2);
    openBoard(GameFunID::TASK_BASE);
    EXPECT_EQ(textsIn("taskList"), Lines{"除妖任务"});
    // The amounts are multiples of the level 50 row: 18 * 1001 = 18018 experience and 120 * 10 =
    // 1200 money.
    EXPECT_EQ(textsIn("awardList"), (Lines{"18018", "5", "1200"}));
    EXPECT_EQ(textOf("txtTaskProgress"), "除妖任务(4/20)");

    fillBag(2);
    tap("btnFinish");
    EXPECT_EQ(messages->take(), Lines{"背包格子不足, 无法一键完成"});
    fillBag(3);
    // The price is 100 ingots, and having exactly that is enough. With 99 the confirmed purchase
    // sends nothing and opens the shortage dialog instead.
    for (const auto& [ingots, requests] : {std::pair{100, Lines{"2014(4)"}}, {99, {}}}) {
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY, ingots);
        tap("btnFinish");
        tap("MessageBox4/btnConfirm");
        EXPECT_EQ(takeRequests(), requests);
    }
    EXPECT_TRUE(shows("emoneyshortagedialog"));
}

TEST_F(LoopTest, AFinishOfAllLoopsShowsTheKillsOfTheLastLoop) {
    addRow("client_looproot", {{"id", 9}, {"num", 6}, {"exp", 10}, {"money", 1}});
    addRow("client_looproot", {{"id", 20}, {"num", 8}, {"exp", 14}, {"money", 2}});
    info(ROOT, 8, 1, 4);
    EXPECT_EQ(root().targetInfoString(), "[fefefe]击杀[-][6bff1b]灰狼(2/6)[-]");
    // With twenty loops done there is no next one, so the text uses row 20 itself and not a row
    // 21. Its need of eight has to replace the six still held from loop nine.
    info(ROOT, 20, 1000, 0);
    EXPECT_EQ(root().targetInfoString(), "[fefefe]击杀[-][6bff1b]灰狼(8/8)[-]") << "not the ninth loop's six";
}

TEST_F(LoopTest, ALoopGoneOnBesideItsMonstersHuntsThemAndNoOthers) {
    hero().FlashTo(48, 50);  // beside the wolves' home
    settle();
    // The chain goes on here without a click on the task, so the walk itself has to set the
    // fight's target.
    root().WalkTo();
    EXPECT_TRUE(AutoFightLogic::isAutoFighting());
    EXPECT_EQ(AutoFightLogic::autoFightTargetID, WOLF)
        << "the hero would fight whatever came near, which counts nothing";
}

TEST_F(LoopTest, TheGuildLoopNeedsAGuild) {
    EXPECT_FALSE(gang().getCanActivity(true) || gang().gangTaskInfo());
    EXPECT_EQ(takeRequests(), Lines{"2013(1)"});
    joinGuild();
    EXPECT_EQ(info(GANG, 0, 0, 5), Lines{"2013(2)"});
    EXPECT_EQ(gang().gangTaskInfo()->get("sort").asText(), "7");

    info(GANG, 20, 1999, 5);
    EXPECT_EQ(gang().targetInfoString(), "[6bff1b]领取奖励[-]");
    gang().WalkTo();
    gang().GainAddtionReward();
    EXPECT_EQ(takeRequests(), Lines{"2013(5)"});
    info(GANG, 20, 2000, 5);
    gang().GainAddtionReward();
    EXPECT_FALSE(gang().getCanActivity(true) || hero().isMoving());
    // One message for each refused call, in order: the check without a guild, the walk with the
    // reward waiting, the second claim, and the check once everything is taken.
    EXPECT_EQ(messages->take(), (Lines{"尚未加入仙盟", "任务已完成", "奖励已领取", "已完成全部任务"}));
}

TEST_F(LoopTest, AFullBagLeavesTheGuildLoopToTheBoard) {
    joinGuild();
    fillBag(0);
    // The root chain would hand in here by itself. The guild chain holds back while the bag is
    // full, so only request 2 goes out.
    EXPECT_EQ(info(GANG, 2, 0, 0), Lines{"2013(2)"});
    gang().OnClickTask();
    settle();
    settle();
    EXPECT_EQ(textsIn("taskList"), (Lines{"仙盟任务", "除妖任务"}));
    EXPECT_EQ(textOf("txtTaskProgress"), "仙盟任务(3/20)");
    tap("btnClaimAwardDisable");
    EXPECT_EQ(messages->take(), (Lines{"背包空间不足，无法领取任务奖励！", "尚未完成20环仙盟任务"}));
    fillBag(1);
    tap("btnFinishTask");
    EXPECT_EQ(takeRequests(), Lines{"2013(4)"});

    tap("taskList/cell[1]");
    // News of the guild loop must not pull the board away from the root chain just chosen, which
    // is the second cell as the list counts from 0.
    info(GANG, 3, 0, 5);
    EXPECT_EQ(textOf("txtTaskProgress"), "除妖任务(1/20)");
}

TEST_F(LoopTest, TheBoardLetsTheGuildLoopGoWhenTheHeroLeavesHisGuild) {
    joinGuild();
    info(GANG, 2, 0, 5, BOAR);
    openBoard(GameFunID::TASK_DAILY_XIANMENG);
    EXPECT_EQ(textOf("txtTaskProgress"), "仙盟任务(3/20)");

    LoopTaskGangLogic::hasXianmeng = unowned([] { return false; });
    // The logic reads `hasXianmeng` when asked, so the function is replaced first and the change
    // announced after it.
    gang().UpdateXianmengState(false);
    settle();
    EXPECT_EQ(takeRequests(), Lines{"2013(1)"});
    EXPECT_EQ(textOf("txtTaskProgress"), "除妖任务(1/20)") << "the board went on showing a loop that he no longer has";
    EXPECT_EQ(textsIn("taskList"), Lines{"除妖任务"});

    joinGuild();
    gang().UpdateXianmengState(true);
    settle();
    EXPECT_EQ(textsIn("taskList"), (Lines{"仙盟任务", "除妖任务"}));
}

}  // namespace
}  // namespace jade::test
