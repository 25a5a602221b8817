/*
 * Plays the server's part against the quest code: task rows are put in, a world is entered,
 * records are fed in, and the requests, events, texts and task lists that result are compared.
 * Records arrive through report or hold and change the state behind tasks(), so later steps of a
 * test build on earlier ones. Delayed work runs as FrameLoop::advance moves the clock. Reading a
 * log such as takeRequests also empties it, so the next check sees just what came after.
 */
#include "combat/status/status_records.h"
#include "combat/status/status_simulator_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/logic/logic_mgr.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "quests/tasks/auto_task.h"
#include "quests/tasks/msg_task.h"
#include "quests/tasks/task_events.h"
#include "quests/tasks/task_utils.h"
#include "support/logs.h"
#include "support/quests.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/role_npc.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/hero/story_logic.h"

namespace jade::test {
namespace {

// Keys keep the map's own order, so an expectation such as "14 7010" tests that order as well as
// the contents. An empty map gives an empty string.
template <class Map>
std::string keysOf(const Map& map) {
    std::vector<uint64_t> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return join(keys, " ");
}

/// Notes the task events, and the dialogs that are asked for.
struct Diary final : Object {
    Diary() {
        for (const auto event : {TaskEvents::TASK_ACCEPT, TaskEvents::TASK_COMPLETE, TaskEvents::TASK_DATA_CHANGE}) {
            // The event is captured by value because the loop variable is gone by the time a
            // handler runs.
            GameMain::evtMgr->listen(event, this, [this, event](const Ref<TaskInfo>& task) {
                lines.push_back(formatText("{0} {1}", event.name, task->id));
            });
        }
    }
    void watchDialog(int family) {
        // A param that prints as nothing would leave a blank after the id; trim takes it off, so
        // the line reads "open 770000".
        DialogUtils::Register(family, {this, [this](int funID, const Value& param, bool) {
                                           lines.push_back(trim(formatText("open {0} {1}", funID, param)));
                                       }});
    }
    // The exchange leaves an empty list behind, so a second call returns just the lines added
    // since the first.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

TEST_F(QuestTest, RequestsHaveTheirWireForm) {
    enterWorld();
    MsgTask::QueryAllTask();
    MsgTask::DropTask(0x0102);
    MsgTask::RemoteFinish(7, 0x0809, 4);
    // A body is one byte, two eight-byte numbers with the low byte first, and a closing byte.
    // RemoteFinish(7, 0x0809, 4) thus gives 07, then 07 00.., then 09 08 00.., then 04.
    EXPECT_EQ(net.takeBodies(1018),
              (Lines{"010000000000000000000000000000000000", "030201000000000000000000000000000001",
                     "070700000000000000090800000000000004"}));
    MsgTask::TalkToNPC(1200, 10, 1000, 4050, "1");
    // Numbers go low byte first here too: 1200 is b0 04, 1000 is e8 03 and 4050 is d2 0f. The text
    // "1" is its byte 31, followed by 32 zero bytes.
    EXPECT_EQ(net.takeBodies(1015),
              Lines{"0a00000000b004000000000000e8030000d20f00000000000031" + std::string(64, '0')});
}

TEST_F(QuestTest, AnNPCOfAHigherLineHasAnotherID) {
    enterWorld();
    changeMap(FIELD, 30, 30, FIELD * 10000 + 2);
    finishMapChange();
    ASSERT_EQ(map().line(), 2);
    // Drops what entering and changing the map sent, so that the talks stand alone in the log.
    net.takeSent();
    for (const uint64_t npc : {5, 1200, 1200000}) MsgTask::TalkToNPC(npc);
    EXPECT_EQ(takeRequests(), (Lines{"npc(1, 5, 0, 0)", "npc(1, 1212002, 0, 0)", "npc(1, 1200000, 0, 0)"}));
}

TEST_F(QuestTest, RowsAreReadByLevelBands) {
    for (const int minlev : {1, 15, 25, 35, 100}) addTask(minlev, {{"minlev", minlev}});
    // The order of the pairs matters, because rows once read stay: after level 10 has brought in
    // three, asking at level 1 still gives 3. Rows also come in ahead of their minlev, as level 8
    // already reads the one for 15 and level 49 the one for 100.
    for (const auto& [level, count] : {std::pair{6, 1}, {8, 2}, {10, 3}, {1, 3}, {48, 4}, {49, 5}}) {
        EXPECT_EQ(TaskUtils::GetAllTaskDatas(level).size(), count) << level;
    }
    EXPECT_TRUE(TaskUtils::GetLoopRootTask(1));
    WebParam::isAppleReviewVersion = true;
    EXPECT_FALSE(TaskUtils::GetLoopRootTask(1));
}

TEST_F(QuestTest, UpdatesRaiseTheirEvents) {
    addTask(1, {{"type", 3},
                {"monster1", WOLF},
                {"amount1", 5},
                {"times", 2},
                {"chapter", 3},
                {"acceptlink", "770000|x"},
                {"finishlink", "780000"}});
    const auto diary = make<Diary>();
    for (const int family : {770000, 780000}) diary->watchDialog(family);
    enterWorld();

    // The records hit one task in turn, so an outcome depends on the record before. The count of 9
    // raises nothing because the 7 before it was already stored as 5. The second acceptance, with
    // one completion on record, raises its events but opens no dialog.
    const std::vector<std::pair<Record, Lines>> story{
        {{1, 1}, {"task_accept 1", "open 770000"}},
        {{1, 1, {7}}, {"task_data_change 1"}},
        {{1, 2, {9}}, {}},  // both counts are cut to the amount
        {{1, 3, {5}}, {"task_complete 1", "open 780000"}},
        {{1, 1, {5}, 1}, {"task_accept 1", "task_data_change 1"}},
        {{99, 1}, {}},
    };
    for (const auto& [record, expected] : story) {
        report({record});
        EXPECT_EQ(diary->take(), expected);
    }
    EXPECT_EQ(keysOf(tasks().myTasks), "1");
    EXPECT_EQ(tasks().myTasks[1]->progress1(), 5);
    EXPECT_TRUE(logged("task 99 has no row"));
}

// At level 50, row 2 is offered although its minlev is 55, since it is the next main task after 1,
// while side row 10 with minlev 51 is not. Row 3 waits for 2, row 11 is past its maxlev, and 12
// has one of two completions left where 13 has none. Row 15 is held but past its maxlev, so it is
// not tracked.
TEST_F(QuestTest, ARefreshFindsWhatIsTrackedAndAcceptable) {
    addTask(1);
    addTask(2, {{"pretask", 1}, {"minlev", 55}});
    addTask(3, {{"pretask", 2}});
    addTask(10, {{"sort", 2}, {"minlev", 51}});
    addTask(11, {{"sort", 2}, {"maxlev", 49}});
    addTask(12, {{"sort", 2}, {"times", 2}});
    addTask(13, {{"sort", 2}, {"times", 2}});
    addTask(14, {{"sort", 2}});
    addTask(15, {{"sort", 2}, {"maxlev", 49}});
    addTask(16, {{"sort", 5}});
    addTask(7010, {{"sort", 8}});
    enterWorld(50);

    report({{1, 3}, {12, 3, {}, 1}, {13, 3, {}, 2}, {14, 2}, {15, 1}, {7010, 2}}, TaskActionInfo::TASKACT_QUERYALLTASK);
    FrameLoop::advance(100);
    // A second report does not put the refresh off: nothing is listed 100 ms after the first, yet
    // the lists are filled at 180 ms, just 80 ms after this one.
    report({{14, 2}});
    EXPECT_EQ(keysOf(tasks().trackTasks), "");
    FrameLoop::advance(80);
    EXPECT_EQ(keysOf(tasks().trackTasks), "14 7010");
    EXPECT_EQ(keysOf(tasks().acceptableTasks), "2 12");
    EXPECT_EQ(TaskUtils::idOf(tasks().currentMainTask), 2);
    EXPECT_TRUE(tasks().IsTaskFinishedSpecial(7010));
    EXPECT_FALSE(tasks().IsTaskFinishedSpecial(14));
}

TEST_F(QuestTest, ALevelRefreshesOnlyAbove32) {
    addTask(1, {{"sort", 2}, {"minlev", 32}});
    enterWorld(31);
    // The row would fit level 32, but that level change starts no refresh, so the list stays empty
    // until 33.
    for (const auto& [level, acceptable] : {std::pair{32, ""}, {33, "1"}}) {
        // The new level is stored before the event goes out, so that a refresh it starts reads the
        // new value.
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, level);
        GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, level - 1, level);
        FrameLoop::advance(200);
        EXPECT_EQ(keysOf(tasks().acceptableTasks), acceptable);
    }
}

TEST_F(QuestTest, ALostTaskStaysOnlyForItsCompletions) {
    addTask(1, {{"sort", 2}, {"times", 3}});
    addTask(2, {{"sort", 2}});
    enterWorld();
    // The fourth value is the number of completions: task 1 has one and is kept as finished after
    // the drop, while task 2 has none and disappears.
    hold({{1, 1, {}, 1}, {2, 1}});
    report({}, TaskActionInfo::TASKACT_DROPTASK, 1);
    report({}, TaskActionInfo::TASKACT_TASK_FAILED, 2);
    EXPECT_EQ(keysOf(tasks().myTasks), "1");
    EXPECT_TRUE(tasks().IsTaskFinished(1));
    EXPECT_EQ(messages->take(), (Lines{"任务已放弃！", "任务失败！"}));
}

TEST_F(QuestTest, TimedTasksFailOneATick) {
    for (const int id : {1, 2, 3}) addTask(id, {{"sort", 5}});
    enterWorld();
    // The three run out together, but one request goes out per pass of about a second, lowest id
    // first.
    hold({{1, 1, {}, 0, 1}, {2, 1, {}, 0, 1}, {3, 1, {}, 0, 1}});
    FrameLoop::advance(1050);
    EXPECT_EQ(takeRequests(), Lines{"task(5, 1, 1)"});
    FrameLoop::advance(1050);
    EXPECT_EQ(takeRequests(), Lines{"task(5, 2, 1)"});
    // Task 3 is completed before its turn comes, so its failure must not be sent any more.
    report({{3, 3}});
    FrameLoop::advance(3000);
    EXPECT_EQ(takeRequests(), Lines{});
}

TEST_F(QuestTest, SimulatedKillsAreCountedHere) {
    addTask(1, {{"type", 11}, {"monster1", WOLF}, {"amount1", 2}});
    enterWorld();
    hold({{1, 1}});
    tasks().UpdateTaskBySimulator(BOAR);
    tasks().UpdateTaskBySimulator(WOLF);
    // The boar does not count and the first wolf makes one of two; a request goes out with the
    // second, carrying the count 2.
    EXPECT_EQ(takeRequests(), Lines{});
    tasks().UpdateTaskBySimulator(WOLF);
    EXPECT_EQ(takeRequests(), Lines{"task(6, 1, 2)"});
}

TEST_F(QuestTest, AHandInOutweighsAnOfferOverAnNPC) {
    addTask(1, {{"sort", 2}, {"finishnpc", ELDER}});
    addTask(2, {{"sort", 2}});
    addTask(3, {{"startnpc", SMITH}, {"minlev", 60}});
    enterWorld(50);
    hold({{1, 1}});
    const Ref<RoleNPC> elder = addNPC(ELDER, 32, 30);
    // The mark is 4 while task 1 is running and task 2 can be taken. Once task 1 reaches state 2
    // the mark becomes 2, although task 2 is still on offer.
    EXPECT_EQ(elder->state(), 4);
    // The smith's row needs level 60 and the hero has 50, so there is no mark.
    EXPECT_EQ(tasks().markOf(SMITH), 0);
    hold({{1, 2}});
    EXPECT_EQ(elder->state(), 2);
    hold({{1, 3}, {2, 3}});
    EXPECT_EQ(elder->state(), 0);
}

TEST_F(QuestTest, NothingOfACharacterOutlivesItsLogin) {
    addTask(1, {{"sort", 5}});
    addTask(2, {{"sort", 2}, {"startnpc", NOBODY}});
    addTask(3, {{"sort", 2}});
    addTask(4210);
    enterWorld(10);
    hold({{1, 1, {}, 0, 2}});
    // Counted after the first task is held, so the difference below comes from tasks 3 and 4210
    // alone.
    const size_t listeners = GameMain::evtMgr->listenerCount();
    report({{3, 1}, {4210, 1}});
    EXPECT_EQ(GameMain::evtMgr->listenerCount(), listeners + 2);

    tasks().ResetLoginState();
    // Less or equal, because the reset may also remove listeners that were there before the count.
    EXPECT_LE(GameMain::evtMgr->listenerCount(), listeners);
    // Long enough for a timer left over from task 1 to run out and send its failure.
    FrameLoop::advance(20000);
    EXPECT_EQ(takeRequests(), Lines{});
    EXPECT_EQ(keysOf(tasks().myTasks) + keysOf(tasks().acceptableTasks), "");
    EXPECT_FALSE(hero().isMoving());
}

TEST_F(QuestTest, TheTrackerSaysWhatToDo) {
    struct Case {
        std::initializer_list<Row::Entry> cells;
        uint8_t state;
        const char* lines;
    };
    const Case cases[]{
        {{}, 0, "zhu|[6bff1b]可接[-]|[fefefe]和[-][6bff1b]老丈[-][fefefe]交谈[-]"},
        {{{"type", 3}}, 2, "zhu|[6bff1b]可交[-]|[fefefe]和[-][6bff1b]铁匠[-][fefefe]交谈[-]"},
        {{{"minlev", 60}, {"sort", 11}}, 0, "qi||[fff22a]提升等级60级[-]"},
        {{{"type", 3}, {"monster1", WOLF}, {"amount1", 5}},
         1,
         "zhu|[6bff1b]进行中[-]|[fefefe]击败[-][6bff1b]灰狼[-](2/5)"},
        {{{"type", 3}, {"monster1", BOSS}, {"startnpc", NOBODY}},
         0,
         "zhu|[6bff1b]可接[-]|[fefefe]击败[-][6bff1b]蛮牛王[-]"},
        {{{"type", 6}, {"sort", 2}, {"item1", 95009001}, {"amount1", 3}},
         1,
         "zhi|[6bff1b]进行中[-]|[fefefe]采集[-][6bff1b]清露草[-](2/3)"},
        {{{"type", 10}, {"takeitem", WOLF}}, 1, "zhu|[6bff1b]进行中[-]|[fefefe]变身成[-][6bff1b]灰狼[-]"},
        {{{"type", 13}, {"minlev", 60}, {"takeitem", 7001}, {"takeitemneed", 9}, {"desc", "强化"}},
         1,
         "zhu|[6bff1b]进行中[-]|强化(4/9)"},
        {{{"type", 13}, {"takeitem", 8001}, {"takeitemneed", 9}, {"desc", "强化"}}, 1, "zhu|[6bff1b]进行中[-]|强化"},
        {{{"type", 101}, {"finishnpc", NOBODY}}, 2, "zhu|[6bff1b]可交[-]|[6bff1b]点击领取奖励[-]"},
    };
    enterWorld(50);
    // Supplies the 4 that the case with takeitem 7001 shows as (4/9). The one with 8001 has no
    // such record and shows its text without a count.
    net.receive(1025, bytes("0700000000000000 01000000 00000000 00 04000000").writeString("", 16));
    for (const Case& example : cases) {
        // Row 1 is written anew for each case, and the reported progress of 2 is what appears in
        // (2/5) and (2/3).
        addTask(1, example.cells);
        report({{1, example.state, {2}}}, TaskActionInfo::TASKACT_QUERYALLTASK);
        // State 0 stands for a task not yet taken, so the text has to come from the row alone.
        const Ref<TaskInfo> info = example.state == 0 ? nullptr : tasks().myTasks[1];
        const TaskLines lines = TaskUtils::GetTaskString({}, TaskUtils::GetTaskData(1), info);
        EXPECT_EQ(lines.icon + "|" + lines.state + "|" + lines.content, example.lines);
    }
}

TEST_F(QuestTest, AHeroWhoFallsLetsGoOfHisGathering) {
    addLogic<StoryLogic>();
    addTask(1, {{"type", 6}, {"monster1", HERB}, {"amount1", 2}, {"finishnpc", NOBODY}});
    enterWorld();
    net.receive(1014, monsterRecord(71, HERB, hero().nodeX + 1, hero().nodeY));
    settle();
    hold({{1, 1}});
    tasks().GatherByMonsterType(HERB);
    settle();
    // Without this the check after the fall would also pass if the gathering had never begun.
    ASSERT_TRUE(TaskLogic::isShowGather());

    StatusSimulatorLogic::AddStatus(HERO_ID, StatusCellInfo::STATUS_DIE, 1'000'000, 1, 0);
    EXPECT_FALSE(TaskLogic::isShowGather());
    FrameLoop::advance(3000);
    EXPECT_EQ(takeRequests(), Lines{}) << "nothing is gathered by the dead";
}

TEST_F(QuestTest, AHeroWhoFallsBreaksOffHisTalk) {
    addLogic<StoryLogic>();
    addTask(1, {{"accepttext", "去找铁匠。"}});
    enterWorld(50, 2);
    tasks().StartAutoTask(1);
    settle();
    ASSERT_TRUE(shows("NPCDialog"));
    // Clears the log, so that the last check covers just the time after the fall.
    takeRequests();

    StatusSimulatorLogic::AddStatus(HERO_ID, StatusCellInfo::STATUS_DIE, 1'000'000, 1, 0);
    settle();
    EXPECT_FALSE(shows("NPCDialog"));
    // Leaves time for a delayed acceptance to go out, if the fall had not cancelled it.
    FrameLoop::advance(7000);
    EXPECT_EQ(takeRequests(), Lines{}) << "the offer is not taken up by the dead";
}

}  // namespace
}  // namespace jade::test
