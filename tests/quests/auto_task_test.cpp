/*
 * Turns task rows and the hero's records into automatic runs and checks the steps planned, the
 * requests sent and where the hero ends up. A test adds rows, enters the world, holds or reports
 * records and then lets frames pass, since walks, timers and refreshes advance with the frame
 * loop. Taking the requests empties their list, so each check covers what happened since the one
 * before. The middle part covers the talk window that offers and completes tasks, the last part
 * the picking up of dropped items.
 */
#include "quests/tasks/auto_task.h"

#include "combat/status/status_records.h"
#include "combat/status/status_simulator_logic.h"
#include "core/constants/game_fun_id.h"
#include "hud/main/world_logic.h"
#include "quests/npc/npc_logic.h"
#include "quests/pickup/drop_item_logic.h"
#include "social/team/room_logic.h"
#include "support/logs.h"
#include "support/pointer.h"
#include "support/quests.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/map_item.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

/// Until the hero stands still.
void finishWalk() {
    // Gives up after 30 simulated seconds without an error, so a walk that does not end shows in
    // the checks that follow.
    for (int tenth = 0; tenth < 300 && WorldTest::hero().isMoving(); ++tenth) FrameLoop::advance(100);
    settle();
}

TEST_F(QuestTest, ATaskBecomesItsSteps) {
    struct Case {
        std::initializer_list<Row::Entry> cells;
        Record record;
        Lines steps;
    };
    // Each row gives the task's cells, the hero's record of it and the steps expected. Kills
    // already done drop out: with counts 0, 1 and 3 against 2, 1 and 4 the boss is skipped, and
    // the boar is listed with its full amount of 4. The other rows vary the ending: with sort 2
    // the run ends at the NPC without a talk, with sort 5 there is no way back, and a finishing
    // NPC of NOBODY is talked to without a run.
    const Case cases[]{
        {{{"minlev", 60}}, {}, {}},
        {{{"startnpc", MAYOR}}, {}, {"run 1901 20,20", "talk 903"}},
        {{{"finishnpc", MAYOR}}, {1, 2}, {"run 1901 20,20", "talk 903"}},
        {{{"finishnpc", 999}}, {1, 2}, {}},
        {{{"type", 3},
          {"monster1", WOLF},
          {"amount1", 2},
          {"monster2", BOSS},
          {"amount2", 1},
          {"monster3", BOAR},
          {"amount3", 4}},
         {1, 1, {0, 1, 3}},
         {"run 1900 53,50", "kill 11004 x2", "run 1900 63,20", "kill 11003 x4", "run 1900 30,60", "talk 902"}},
        {{{"type", 4}, {"sort", 2}, {"monster1", WOLF}, {"amount1", 2}},
         {1, 1},
         {"run 1900 53,50", "kill 11004 x2", "run 1900 30,60"}},
        {{{"type", 3}, {"sort", 5}, {"monster1", WOLF}, {"amount1", 2}}, {1, 1}, {"run 1900 53,50", "kill 11004 x2"}},
        {{{"type", 3}, {"linknpc", MAYOR}, {"monster1", WOLF}, {"amount1", 2}}, {1, 1}, {}},
        {{{"type", 6}, {"monster1", HERB}, {"finishnpc", NOBODY}},
         {1, 1},
         {"run 1900 40,30", "gather 13001", "talk 5"}},
        {{{"type", 9}, {"item1", 77}, {"mapid", FIELD}, {"posx", 9}, {"posy", 8}},
         {1, 1},
         {"run 1900 9,8", "use 77", "run 1900 30,60", "talk 902"}},
        {{{"type", 8}, {"finishnpc", MAYOR}}, {1, 1}, {"run 1901 20,20", "talk 903"}},
    };
    enterWorld(50);
    for (const Case& example : cases) {
        addTask(1, example.cells);
        // A record without an id stands for a task the hero does not hold, which is planned from
        // its starting NPC.
        hold(example.record.id ? std::vector{example.record} : std::vector<Record>());
        tasks().StartAutoTask(1);
        EXPECT_EQ(steps(), example.steps);
        EXPECT_EQ(tasks().getAutoTask()->isProcessing(), !example.steps.empty());
        // Task 1 is used again for the next case, so both the run and the walk it began have to
        // end here.
        tasks().StopAutoTask();
        hero().stopMoving(true, true);
    }
}

TEST_F(QuestTest, SomeTasksAreNotRun) {
    addTask(1, {{"type", 7}});
    addTask(2, {{"type", 11}, {"monster1", WOLF}, {"amount1", 2}, {"finishnpc", MAYOR}});
    addMap(1030);
    enterWorld();
    hold({{1, 1, {}, 0, 60}, {2, 1, {2}}});
    tasks().StartAutoTask(1);
    tasks().StartAutoTask(2);
    // Neither task gets a run; each sends one request instead. The second has 2 of its 2 kills.
    EXPECT_EQ(takeRequests(), (Lines{"task(5, 1, 1)", "task(6, 2, 2)"})) << "no escort status; all kills done";

    tasks().StopAutoTask();
    map().StopAutoRun();
    changeMap(1030, 30, 30);
    finishMapChange();
    // Drops what the map change itself reported, so that just the two refusals are counted: one
    // for the task, one for the talk.
    messages->take();
    tasks().StartAutoTask(2);
    tasks().AutoTalk(MAYOR);
    EXPECT_EQ(messages->take(), Lines(2, "当前场景不可寻路!"));
    EXPECT_EQ(steps(), Lines{});
}

TEST_F(QuestTest, ATaskOrAnNPCWithoutARowIsLoggedAndSkipped) {
    addTask(1, {{"finishnpc", 999}});
    addTask(2, {{"startnpc", 998}});
    enterWorld();
    hold({{1, TaskInfo::STATE_FINISHABLE}});
    // Three gaps in the data: a finishing NPC without a row, a starting NPC without a row and a
    // task without a row. Each leaves no steps and no walk.
    for (const uint64_t id : {1, 2, 77}) {
        tasks().StartAutoTask(id);
        FrameLoop::advance(500);
        EXPECT_EQ(steps(), Lines{}) << id;
    }
    EXPECT_TRUE(logged("NPC 999 has no row"));
    EXPECT_TRUE(logged("NPC 998 has no row"));
    EXPECT_TRUE(logged("task 77 has no row"));
    EXPECT_FALSE(hero().isMoving());
}

TEST_F(QuestTest, KillsMoveTheRunFromCounterToCounter) {
    addTask(
        1,
        {{"type", 3}, {"monster1", WOLF}, {"amount1", 2}, {"monster2", BOAR}, {"amount2", 1}, {"finishnpc", NOBODY}});
    enterWorld();
    hold({{1, 1}});
    tasks().StartAutoTask(1);
    // A walk that ends in an error must not count as an arrival: the run stays the first step.
    GameMain::evtMgr->dispatch(CommonEvent::MAP_AUTORUN_END, WalkEndType::ERROR);
    EXPECT_EQ(steps().front(), "run 1900 53,50");
    finishWalk();

    for (const auto& [kills, step] : {std::pair{1, "kill 11004 x2"}, {2, "run 1900 63,20"}}) {
        report({{1, 1, {static_cast<uint16_t>(kills)}}});
        // The report alone does not move the run; the step is looked at again a little later. One
        // wolf of two keeps it at the kill, the second sends it on to the boar.
        EXPECT_EQ(steps().front(), "kill 11004 x2");
        FrameLoop::advance(650);
        EXPECT_EQ(steps().front(), step);
    }
    net.takeSent();
    report({{1, 2, {2, 1}}});
    // The finishing NPC stands nowhere, so the task is handed in on the spot. The numbers are the
    // NPC 5, the option 1005 that completes a task, and the task 1.
    EXPECT_EQ(takeRequests(), Lines{"npc(10, 5, 1005, 1)"});
    EXPECT_EQ(tasks().execTaskID, 0);
}

TEST_F(QuestTest, GatheringGoesOnFromObjectToObject) {
    addTask(1, {{"type", 6}, {"monster1", HERB}, {"amount1", 2}, {"finishnpc", NOBODY}});
    enterWorld();
    net.receive(1014, monsterRecord(71, HERB, 43, 30));
    net.receive(1014, monsterRecord(72, HERB, 40, 36));
    settle();
    // An object to gather is inactive until the hero holds a task that wants it, and becomes
    // active as soon as the record arrives.
    EXPECT_FALSE(map().mapGatherItems.at(71)->Active());
    hold({{1, 1}});
    EXPECT_TRUE(map().mapGatherItems.at(71)->Active());

    tasks().StartAutoTask(1);
    finishWalk();
    EXPECT_TRUE(TaskLogic::isShowGather());
    // The herb lies at 43 and the walk ends at 40.
    EXPECT_EQ(hero().nodeX, 40) << "three nodes are near enough";
    FrameLoop::advance(3000);
    EXPECT_EQ(takeRequests(), Lines{"25(71)"});

    // The first herb is gone and the count is 1 of 2, so the hero has to find the second one by
    // himself. The final report ends the gathering and hands the task in.
    map().OnActorDisappear(71);
    report({{1, 1, {1}}});
    finishWalk();
    EXPECT_TRUE(TaskLogic::isShowGather());
    report({{1, 2, {2}}});
    EXPECT_FALSE(TaskLogic::isShowGather());
    EXPECT_EQ(takeRequests(), Lines{"npc(10, 5, 1005, 1)"});
}

TEST_F(QuestTest, AnIdleBeginnerIsSentOnTheMainTask) {
    addTask(1, {{"startnpc", NOBODY}});
    addMap(1005);
    enterWorld(39, 1, 1005);
    FrameLoop::advance(10000);
    // Walking starts the idle time again. Ten seconds before it and ten after it are not enough,
    // but seven more are.
    hero().RunTo(33, 33);
    FrameLoop::advance(10000);
    EXPECT_EQ(takeRequests(), Lines{});
    FrameLoop::advance(7000);
    EXPECT_EQ(takeRequests(), Lines{"npc(10, 5, 1000, 1)"});

    // The rule holds below level 40: at 39 the hero was sent on, at 40 twenty seconds pass without
    // a request.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 40);
    FrameLoop::advance(20000);
    EXPECT_EQ(takeRequests(), Lines{});
}

TEST_F(QuestTest, ABeginnerWaitingInADungeonsRoomIsNotSentOnTheMainTask) {
    addTask(1, {{"startnpc", NOBODY}});
    addMap(1005);
    addLogic<RoomLogic>();
    enterWorld(35, 1, 1005);
    RoomLogic::instance->myRoom = make<RoomInfoAction>();
    // Longer than the 16 seconds that are enough once the room is left, so it is the room that
    // holds him back.
    FrameLoop::advance(20000);
    EXPECT_EQ(takeRequests(), Lines{}) << "the room's leader waits for his mates";
    RoomLogic::instance->myRoom.reset();
    FrameLoop::advance(16000);
    EXPECT_EQ(takeRequests(), Lines{"npc(10, 5, 1000, 1)"});
}

TEST_F(QuestTest, ABranchWithoutAnNPCIsAcceptedAndStarted) {
    addTask(1, {{"sort", 2}, {"startnpc", NOBODY}, {"finishnpc", MAYOR}});
    enterWorld();
    hold({});
    // Nobody has to be visited for this task, so it is accepted without a tap. The report that
    // follows makes it finishable, and its run starts by itself.
    FrameLoop::advance(1100);
    EXPECT_EQ(takeRequests(), Lines{"npc(10, 5, 1000, 1)"});
    report({{1, 2}});
    FrameLoop::advance(260);
    EXPECT_EQ(steps(), (Lines{"run 1901 20,20", "talk 903"}));
}

TEST_F(QuestTest, ABranchAcceptedAtAnNPCStartsAfterASlowFrame) {
    // One long frame brings the start of the new branch and the refresh that tracks it into the same step. Run as a
    // task still to be accepted, it would go back to the elder, who would offer it again, and then stand.
    addTask(1, {{"type", 4}, {"sort", 2}, {"monster1", WOLF}, {"amount1", 2}});
    enterWorld();
    hold({});
    takeRequests();
    report({{1, 1}});
    FrameLoop::step(0.3);
    EXPECT_EQ(steps(), (Lines{"run 1900 53,50", "kill 11004 x2", "run 1900 30,60"}));
    settle();
    EXPECT_FALSE(shows("NPCDialog"));
}

TEST_F(QuestTest, AChangeInADungeonWaitsForTheWayOut) {
    addTask(1, {{"finishnpc", NOBODY}});
    addMap(21001);
    enterWorld(50, 1, 21001);
    // The change is reported inside the dungeon and nothing is sent there; the hand-in follows
    // once the hero is back on the field.
    report({{1, 2}});
    FrameLoop::advance(500);
    EXPECT_EQ(takeRequests(), Lines{});
    changeMap(FIELD, 30, 30);
    finishMapChange();
    EXPECT_EQ(net.takeBodies(1015).size(), 1);
}

TEST_F(QuestTest, AFlightThatMayNotStartWalksInstead) {
    // The mayor's map has lines: a flight there that is refused must not leave the task standing.
    addTask(1, {{"autofly", 1}, {"finishnpc", MAYOR}});
    enterWorld();
    hold({{1, 2}});
    // The fight status forbids the flight that the row's autofly asks for, so the task falls back
    // to walking.
    StatusSimulatorLogic::AddStatus(HERO_ID, StatusCellInfo::STATUS_FIGHT, 60000);
    tasks().StartAutoTask(1);
    EXPECT_TRUE(map().isAutoRuning()) << "it walks towards the way to the mayor's map";

    tasks().StopAutoTask();
    StatusSimulatorLogic::RemoveStatus(StatusCellInfo::STATUS_FIGHT, HERO_ID);
    takeRequests();
    tasks().StartAutoTask(1);
    EXPECT_FALSE(map().isAutoRuning());
    FrameLoop::advance(1100);
    // The flight does not start at once: the lines of map 1901 are asked for first, and the hero
    // does not walk meanwhile.
    EXPECT_EQ(takeRequests(), Lines{"140(0, 0, 0, 0, 0, 1901)"}) << "a flight to a map of lines asks for the lines";
}

// Talking

TEST_F(QuestTest, TheWindowOffersATaskAndAnswersByItself) {
    addTask(1, {{"accepttext", "去找铁匠。"},
                {"prizemoney", 500},
                {"prizeitem2", 40001001},
                {"prizeitemnum2", 3},
                {"prizeitem1", 1}});
    enterWorld(50, 2);
    tasks().StartAutoTask(1);
    settle();
    EXPECT_EQ(textsIn("NPCDialog"), (Lines{"去找铁匠。", "奖励", "500", "3", "接受任务", "老丈"}));
    // Opens the tip of a reward, to check below that it goes away together with the window it came
    // from.
    tapAt(screenPointOf(find("NPCDialog/items")->children().at(1)));
    settle();
    ASSERT_TRUE(shows("ItemTips"));
    // The countdown still shows one second here and nothing has been sent. A second later the
    // offer accepts itself.
    FrameLoop::advance(5200);
    EXPECT_EQ(textOf("txtNotice"), "1秒后自动接受任务");
    EXPECT_EQ(takeRequests(), Lines{});
    FrameLoop::advance(1000);
    EXPECT_EQ(takeRequests(), Lines{"npc(10, 901, 1000, 1)"});
    EXPECT_FALSE(shows("NPCDialog"));
    EXPECT_FALSE(shows("ItemTips")) << "the reward's tip stayed over the main screen";

    report({{1, 2}});
    FrameLoop::advance(200);
    finishWalk();
    // The smith stands at 60 and the walk ends five nodes before him.
    EXPECT_EQ(hero().nodeY, 55);
    tap("btnCommit");
    // Longer than the window's own countdown, to show that the tap and the timer together hand the
    // task in once.
    FrameLoop::advance(7000);
    EXPECT_EQ(takeRequests(), Lines{"npc(10, 902, 1005, 1)"});
}

TEST_F(QuestTest, OnlyALiveOfferOpensTheWindow) {
    struct Case {
        uint64_t npc;
        int option;
        uint64_t task;
        const char* caption;
        bool opens;
    };
    // Each refused row has one thing wrong: an NPC other than the one speaking, no caption, the
    // caption of a task already handed in, a task already held, one in a state that cannot be
    // completed, an option that is no offer, and a task without a row. The row that opens the
    // window comes last, because the window stays open after it.
    const Case cases[]{
        {SMITH, 1000, 3, "接受任务", false}, {ELDER, 1000, 3, "", false},         {ELDER, 1000, 3, "任务已提交", false},
        {ELDER, 1000, 1, "接受任务", false}, {ELDER, 1005, 2, "完成任务", false}, {ELDER, 7, 3, "闲聊", false},
        {ELDER, 1000, 9, "接受任务", false}, {ELDER, 1000, 3, "接受任务", true},
    };
    for (const int id : {1, 2, 3}) addTask(id, {{"sort", 2}});
    enterWorld();
    hold({{1, 1}, {2, 3}});
    npcSays(2, ELDER, -1, 0, "你好");
    for (const Case& link : cases) {
        npcSays(3, link.npc, link.option, link.task, link.caption);
        EXPECT_EQ(shows("NPCDialog"), link.opens) << link.option << " " << link.task << " " << link.caption;
    }
    openDialog(GameFunID::SYSTEMSET_BASE);
    settle();
    EXPECT_FALSE(shows("NPCDialog"));
    EXPECT_EQ(UIMgr::linkedDialog().size(), 1) << "the offer does not come back";
}

TEST_F(QuestTest, ASecondLoginAddsNoListener) {
    enterWorld();
    const size_t listeners = GameMain::evtMgr->listenerCount();
    // Puts the login state back so that the hooks run in full a second time. A listener added
    // twice would answer each event twice.
    NPCLogic::instance->ResetLoginState();
    runLoginHooks();
    EXPECT_EQ(GameMain::evtMgr->listenerCount(), listeners);
}

TEST_F(QuestTest, ATalkWaitsUntilTheHeroIsNear) {
    enterWorld();
    addNPC(ELDER, 35, 35);
    addNPC(SMITH, 36, 30);
    // The elder is near enough and is spoken to at once; the talk to the smith is sent when the
    // walk to him is over.
    TaskLogic::TalkToRoleNPC(ELDER);
    TaskLogic::TalkToRoleNPC(SMITH);
    EXPECT_EQ(takeRequests(), Lines{"npc(1, 901, 0, 0)"});
    finishWalk();
    EXPECT_EQ(takeRequests(), Lines{"npc(1, 902, 0, 0)"});
}

TEST_F(QuestTest, ATalkBesideTheNPCOrFromAfarShowsNoWayToIt) {
    addLogic<WorldLogic>();
    enterWorld();
    GameMain::isLoginOK = true;
    FrameLoop::advance(1200);
    settle();
    // Discards what the login and the first second sent, so that the talk's own request stands
    // alone.
    takeRequests();
    tasks().AutoTalk(SMITH);
    EXPECT_TRUE(shows("imgAutoRun"));
    finishWalk();
    EXPECT_EQ(takeRequests(), Lines{"npc(1, 902, 0, 0)"});

    tasks().AutoTalk(ELDER);
    settle();
    EXPECT_EQ(takeRequests(), Lines{"npc(1, 901, 0, 0)"});
    EXPECT_FALSE(shows("imgAutoRun") || shows("autoTransferButton")) << "a flight to him ends beside him";

    addTask(1, {{"finishnpc", NOBODY}});
    hold({{1, 2}});
    tasks().StartAutoTask(1);
    settle();
    EXPECT_FALSE(shows("autoTransferButton")) << "a hand-in from afar has no place to fly to";
}

// Picking up

struct PickUpTest : QuestTest {
    static constexpr int POTION = 40001001, RED_PACKET = 95000058;

    PickUpTest() {
        enterWorld();
        GameMain::isLoginOK = true;
    }
    Ref<MapItem> lay(uint64_t id, int type, uint16_t x) {
        // Items are laid on the hero's own row, so just x decides how far away they are.
        const Ref<MapItem> item = addDrop(id, type, 1, x, START_Y);
        FrameLoop::advance(1500);
        return item;
    }
};

TEST_F(PickUpTest, TwoAtATimeOrTheNearest) {
    lay(1, 0, 45);
    lay(2, POTION, 34);
    lay(3, POTION, 31);
    // Two requests go out for one call, in the order the items were laid and not by distance: item
    // 3 at 31 is nearer than both. With false a call takes one item, the nearest.
    EXPECT_FALSE(DropItemLogic::PickUpAllMapItem(30, true));
    EXPECT_EQ(takeRequests(), (Lines{"26(1)", "26(2)"}));
    DropItemLogic::PickUpAllMapItem(30, false);
    EXPECT_EQ(takeRequests(), Lines{"26(3)"});
    FrameLoop::advance(2000);
}

TEST_F(PickUpTest, AFarItemTakesAWalkUnlessTheWholeSceneIsInRange) {
    lay(1, POTION, 42);
    // Twelve nodes are beyond a range of 10, so this call sends nothing. Range 0 stands for the
    // whole scene and asks for the item without a walk.
    EXPECT_FALSE(DropItemLogic::PickUpAllMapItem(10, true));
    EXPECT_FALSE(DropItemLogic::PickUpAllMapItem(0, true));
    EXPECT_EQ(takeRequests(), Lines{"26(1)"});
    // True means that the hero has set off for the item; the request waits until he arrives.
    EXPECT_TRUE(DropItemLogic::PickUpAllMapItem(30, true));
    EXPECT_EQ(takeRequests(), Lines{});
    finishWalk();
    EXPECT_EQ(takeRequests(), Lines{"26(1)"});
}

TEST_F(PickUpTest, RefusalsSayWhy) {
    const Ref<MapItem> packet = lay(1, RED_PACKET, 31), potion = lay(2, POTION, 32), money = lay(3, 0, 33);
    DropItemLogic::PickUpMapItem(packet, 30, true, true);
    // From here on the bag has no room. The potion is refused twice but explained once, because
    // the third argument of the second try turns the message off. Money needs no room and is still
    // picked up.
    fillBag(0);
    DropItemLogic::PickUpMapItem(potion, 30, true, false);
    DropItemLogic::PickUpMapItem(potion, 30, false, false);
    DropItemLogic::PickUpMapItem(money, 30, true, false);
    EXPECT_EQ(messages->take(), (Lines{"自动挂机时， 无法拾取该物品!", "背包空间不足，无法拾取该物品!"}));
    EXPECT_EQ(takeRequests(), Lines{"26(3)"});
}

}  // namespace
}  // namespace jade::test
