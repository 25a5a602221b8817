/*
 * Feeds server replies to the dungeon panels and checks both what they show and which requests go
 * out. A test usually reports a step (action 4) or a result (action 5), lets time run so that
 * panels can open, then reads nodes by path or compares the drained request lines. Time matters
 * throughout: a check made before the frames have run sees the panel's former state. The seal-evil
 * tests instead set the hero's level or room first and open the page afterwards, since the page
 * chooses its tabs when it is shown.
 */
#include <algorithm>
#include "combat/status/status_records.h"
#include "combat/status/status_simulator_logic.h"
#include "core/constants/game_fun_id.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "modes/dungeon_fixture.h"
#include "modes/dungeons/daily_duplicate_panel.h"
#include "modes/dungeons/duplicate_data.h"
#include "modes/dungeons/duplicate_trace.h"
#include "modes/dungeons/dupover_success_panel.h"
#include "modes/dungeons/unlock_dup_over_success_panel.h"
#include "quests/tasks/task_events.h"
#include "quests/tasks/task_info.h"
#include "quests/tasks/task_logic.h"
#include "social/team/room_logic.h"
#include "social/team/room_records.h"
#include "social/team/team_duplicate_panel.h"
#include "social/team/team_logic.h"
#include "social/team/team_seal_evil_panel.h"
#include "support/assets.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/logs.h"
#include "support/node_paths.h"
#include "support/pointer.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace test;

/// A step of dungeon 1 at difficulty 9 that is not rated: no star times.
constexpr int64_t UNRATED = 109001;

// Runs as the fixture's hook, before the logics are added and the world is entered. The hook is a
// plain function pointer, so this is a free function that uses no fixture state.
void addDailyDungeons() {
    // Seven daily dungeons in all, and one step without star times.
    for (int id = 4; id <= 6; ++id) {
        addRow("client_duplicateshall", {{"id", id},
                                         {"name", "试炼" + toText(id)},
                                         {"sort", 0},
                                         {"times", 1},
                                         {"diff0", 1},
                                         {"diff1", 2},
                                         {"diff2", 3},
                                         {"diff3", 4},
                                         {"diff4", 5},
                                         {"diff5", 6},
                                         {"ordertype", 10 + id}});
    }
    // A step's id is dungeon * 100000 + difficulty * 1000 + step, here 1 * 100000 + 9 * 1000 + 1 =
    // 109001. The id and the columns beside it have to agree.
    addRow("client_zr_base_duplicate", {{"id", UNRATED},
                                        {"duplicateid", 1},
                                        {"difficulty", 9},
                                        {"step", 1},
                                        {"name", "无星"},
                                        {"mapid", 20001},
                                        {"totalsecs", 100}});
}

class DungeonPanels : public DungeonService {
protected:
    DungeonPanels() : DungeonService(&addDailyDungeons) {}

    // The path must name a node that carries a ProgressBar. The value is a share of the whole, 0.2
    // for a fifth.
    static float bar(std::string_view path) { return find(path)->get<ProgressBar>()->value(); }
    // Reports a step's progress. Status 0 means that the step has not been started yet, 1 that it
    // runs; the seconds left may be negative once the time is over.
    void step(int64_t config, int status, std::array<int64_t, 3> kills, int secondsLeft) {
        receive(4, {config, status, kills[0], kills[1], kills[2], secondsLeft});
    }
};

TEST_F(DungeonPanels, TheTraceShowsTheTimeLeftForEachStarAndSparesAnEmptySpan) {
    enterIsle();
    step(ISLE_2, 1, {0, 0, 0}, 300);
    settle();  // the trace opens
    // The star is chosen by the time used, 300 less the time left. With 250 left, 50 are used and
    // 120 - 50 = 70 of the first 120 remain. With 150 left, 200 - 150 = 50 remain of the 80
    // between the two limits. With 60 left, both limits are past and 60 of the last 100 remain. At
    // -5 the text and the bar both stop at zero.
    struct Case {
        int left;
        const char* text;
        float bar;
    };
    // 300 s in all, three stars within 120 s, two within 200 s.
    for (const Case& c : {Case{250, "[bdd6ea]三星剩余时间[-]  [5df03b]01:10[-]", 70.f / 120},
                          Case{150, "[bdd6ea]二星剩余时间[-]  [5df03b]00:50[-]", 50.f / 80},
                          Case{60, "[bdd6ea]一星剩余时间[-]  [5df03b]01:00[-]", 60.f / 100},
                          Case{-5, "[bdd6ea]一星剩余时间[-]  [5df03b]00:00[-]", 0}}) {
        step(ISLE_2, 1, {0, 0, 0}, 300);  // another step, so that the next report starts afresh
        step(ISLE_1, 1, {0, 0, 0}, c.left);
        EXPECT_EQ(textOf("DuplicateTrace/txtLeftTime"), c.text) << c.left;
        EXPECT_NEAR(bar("DuplicateTrace/progressBar"), c.bar, 1e-4) << c.left;
    }
    step(ISLE_2, 1, {0, 0, 0}, 300);
    // The bar is read beforehand because the next report must leave it untouched; hence the exact
    // comparison below.
    const float full = bar("DuplicateTrace/progressBar");
    // With all 100 seconds left, no time is used, which still counts as three stars although their
    // limit is 0. The span is then 0 seconds long and gives no share to show.
    step(UNRATED, 1, {0, 0, 0}, 100);
    EXPECT_EQ(textOf("DuplicateTrace/txtLeftTime"), "[bdd6ea]三星剩余时间[-]  [5df03b]00:00[-]");
    EXPECT_EQ(bar("DuplicateTrace/progressBar"), full) << "no span of three stars to divide by";
    step(ISLE_2, 1, {0, 0, 0}, 300);
    // Now 60 seconds are used, past both zero limits, so the one-star span is the whole step: 40 /
    // 100 = 0.4.
    step(UNRATED, 1, {0, 0, 0}, 40);
    EXPECT_EQ(textOf("DuplicateTrace/txtLeftTime"), "[bdd6ea]一星剩余时间[-]  [5df03b]00:40[-]");
    EXPECT_NEAR(bar("DuplicateTrace/progressBar"), 0.4f, 1e-4) << "without star times the whole step counts";
    savePicture("dungeon_trace");
}

TEST_F(DungeonPanels, ATeammateWaitsForTheLeaderToStartTheStep) {
    addLogic<TeamLogic>();
    // The team is led by 2'000'002 and the hero is its second member, so he is the one who has to
    // wait. The loop writes one record for each of the two members announced here.
    ByteArray team = bytes().writeUInt64(7001).writeInt(0).writeUInt64(2'000'002).writeByte(2);
    for (const uint64_t id : {uint64_t{2'000'002}, HERO_ID}) {
        team.writeUInt64(id).writeNameString("同道").writeByte(1).writeShort(40).writeInt(1).writeInt(1).writeInt(1);
        team.writeByte(1).writeInt(0).writeInt(0).writeInt(0);
    }
    net.receive(1021, team);
    enterIsle();
    step(ISLE_1, 0, {0, 0, 0}, 300);
    settle();
    EXPECT_EQ(textOf("DuplicateTrace/TopTip/txtTip"), "等待队长进入副本");
    step(ISLE_1, 1, {0, 0, 0}, 300);
    FrameLoop::advance(200);
    EXPECT_FALSE(shows("DuplicateTrace/TopTip")) << "the leader has started";
}

// The id 2801003 is step 3 of dungeon 28. Four kills reported there leave 6 of 30, not 26, so the
// kills of the earlier steps count as made. The bar shows what is left as well: 6 / 30 = 0.2.
TEST_F(DungeonPanels, TheMoneyDungeonCountsWhatIsStillToFall) {
    changeMap(22800, 64, 70, 880002);
    finishMapChange();
    step(VAULT_3, 1, {4, 0, 0}, 200);
    settle();
    EXPECT_EQ(textOf("DuplicateTrace/killCountPart/txtTotalKillCount"), "[bdd6ea]剩余需击杀怪物:[-]  [6bff1b]6/30[-]");
    EXPECT_NEAR(bar("DuplicateTrace/progressKillCount"), 0.2f, 1e-4);
    EXPECT_FALSE(shows("DuplicateTrace/head1")) << "the money dungeon has no bosses";
}

TEST_F(DungeonPanels, APageStillOnItsWayGoesWithTheWindow) {
    DialogUtils::OpenDialog(GameFunID::DUPLICATE_BASE);
    // Only the loads are finished here, without settling, to catch the page after it was created
    // and before it opened.
    finishLoads();
    const Ref<CoreUI> page = UIMgr::GetPanel(GameFunID::DUPLICATE_SELF_PANEL);
    // Without this check the test could pass on a page that had opened already or was never asked
    // for.
    ASSERT_TRUE(page && !page->isOpened);
    DialogUtils::CloseAllDialog();
    // Gives a page still on its way the time to open by mistake after its window has closed.
    settle();
    EXPECT_FALSE(UIMgr::GetOpenedUI<CoreUI>(GameFunID::DUPLICATE_SELF_PANEL));
    openDialog(GameFunID::DUPLICATE_BASE);
    EXPECT_TRUE(UIMgr::GetOpenedUI<CoreUI>(GameFunID::DUPLICATE_SELF_PANEL)) << "and comes back with it";
}

// Three cards fit on a page, so seven take 3 + 3 + 1. Two taps lead from the first page to the
// third, and the third tap must not go beyond it.
TEST_F(DungeonPanels, SevenDailyDungeonsTakeThreePages) {
    openDialog(GameFunID::DUPLICATE_BASE);
    const Ref<DailyDuplicatePanel> daily = openPanel(GameFunID::DUPLICATE_SELF_DAILY).as<DailyDuplicatePanel>();
    ASSERT_EQ(daily->duplicateIDList().size(), 7u);
    EXPECT_EQ(daily->page(), 3);
    tap("DailyDuplicatePanel/btnRight");
    tap("DailyDuplicatePanel/btnRight");
    tap("DailyDuplicatePanel/btnRight");
    EXPECT_EQ(daily->curPage(), 3) << "the seventh card has a page of its own";
    EXPECT_TRUE(faulted("rcfb_icon4")) << "the added dungeons have no pictures";
}

TEST_F(DungeonPanels, ADungeonWithoutAnUnlockDungeonOpensItsDifficultiesByLevel) {
    openDialog(GameFunID::DUPLICATE_BASE);
    openPanel(GameFunID::DUPLICATE_SELF_DAILY);
    // 幽冥鬼域 has no unlock dungeon: at 50 it stands at 地狱 (50), and 深渊 waits for level 65.
    EXPECT_EQ(textOf("dailyDupCatePanel-2/txtCurDifficulty"), "[ff8916]地狱[-]");
    EXPECT_EQ(textOf("dailyDupCatePanel-2/txtNextNeedLevel"), "65级开启");
    EXPECT_FALSE(shows("dailyDupCatePanel-2/canBeUnlock"));
    EXPECT_FALSE(shows("dailyDupCatePanel-2/btnUnlock")) << "no unlock that names no monster and enters nothing";
    EXPECT_TRUE(shows("dailyDupCatePanel-2/btnChanllenge"));
    EXPECT_EQ(textOf("dailyDupCatePanel-2/txtChallengeCount"), "[6bff1b]今日可挑战：2[-]");
    // 蓬莱仙岛's next difficulty still waits for its unlock dungeon.
    EXPECT_TRUE(shows("dailyDupCatePanel-1/canBeUnlock"));
    EXPECT_TRUE(shows("dailyDupCatePanel-1/btnChanllenge"));
    EXPECT_TRUE(faulted("rcfb_icon4")) << "the added dungeons have no pictures";
}

TEST_F(DungeonPanels, OnlyTheLastStepOfAnUnlockDungeonShowsItsResult) {
    changeMap(20002, 64, 70, 880003);
    finishMapChange();
    // The second value tells whether the step ends the run: 0 here, so no result is shown; 1 in
    // the next reply opens it.
    receive(5, {HERALD, 0, 0, 30}, "95000001 1|");
    settle();
    EXPECT_FALSE(UnLockDupOverSuccessPanel::opened());
    receive(5, {HERALD, 1, 0, 30}, "95000001 1;0 5|");
    settle();
    ASSERT_TRUE(UnLockDupOverSuccessPanel::opened());
    EXPECT_EQ(textOf("UnLockDupOverSuccessPanel/txtPassDupName"), "[BDD6EA]解锁副本：[-][FFFFFF]仙岛试炼·普通[-]");
    EXPECT_FALSE(DupoverSuccessPanel::opened());
    // Each result makes the client ask again for the dungeon's state, even the one that shows no
    // panel. Dungeon 901 and difficulty 2 come from the step id 90102001.
    EXPECT_EQ(sent(), (Lines{"7 901", "8 901 2", "7 901", "8 901 2"}));
}

TEST_F(DungeonPanels, AResultWithoutRewardsShowsTheViewRewardsAndNoStarsRaiseTheText) {
    enterIsle();
    receive(5, {UNRATED, 1, 0, 75}, "");
    settle();
    ASSERT_TRUE(DupoverSuccessPanel::opened());
    EXPECT_EQ(textOf("DupoverSuccessPanel/txtUsedTime"), "[BDD6EA]通关时间：[-][6BFF1B]75秒[-]");
    EXPECT_FALSE(shows("DupoverSuccessPanel/threeStar")) << "an unrated run has no stars";
    tap("DupoverSuccessPanel/btnConfirm");
    // Leaves time for a request that the confirm might send late, so that the comparison below
    // would catch it.
    FrameLoop::advance(600);
    // Both lines come from the result itself, for dungeon 1 at difficulty 9; a request from the
    // confirm would be a third.
    EXPECT_EQ(sent(), (Lines{"7 1", "8 1 9"})) << "without rewards the confirm only closes";
}

TEST_F(DungeonPanels, TheAutoTaskEntersTheFirstDungeonOnceTheHeroStands) {
    addLogic<TaskLogic>();
    const Ref<TaskInfo> task = make<TaskInfo>();
    task->id = TaskConst::FIRST_DUPLICATE_TASK_ID;
    GameMain::evtMgr->dispatch(TaskEvents::TASK_ACCEPT, task);
    // The entry is due between 9 and 10.5 seconds after the task is accepted: nothing may be sent
    // by the first mark, and exactly one request by the second.
    pass(9000);
    EXPECT_EQ(sent(), Lines{});
    pass(1500);
    EXPECT_EQ(sent(), Lines{"1 1 1"});
}

TEST_F(DungeonPanels, TheFirstDungeonsWaitRunsFromTheLastStepOfAMoveThatEndsWithoutAMoveEnd) {
    // The camera set after a flight, a dash, a walk cut short: a step, and no end.
    addLogic<TaskLogic>();
    const Ref<TaskInfo> task = make<TaskInfo>();
    task->id = TaskConst::FIRST_DUPLICATE_TASK_ID;
    GameMain::evtMgr->dispatch(TaskEvents::TASK_ACCEPT, task);
    pass(6000);
    // Only a moving event is sent, with no event for the end of the move. By the next check 15
    // seconds have passed since the task came but only 9 since the step, so a wait still counted
    // from the task would already have entered.
    GameMain::evtMgr->dispatch(PlayerEvents::PLAYER_MOVING, Vec3{});
    pass(9000);
    EXPECT_EQ(sent(), Lines{}) << "the wait begins again at the step";
    pass(1500);
    EXPECT_EQ(sent(), Lines{"1 1 1"});
}

TEST_F(DungeonPanels, AHeroKilledInTheWaitIsTakenIntoTheFirstDungeonOnceHeHasRisen) {
    addLogic<TaskLogic>();
    const Ref<TaskInfo> task = make<TaskInfo>();
    task->id = TaskConst::FIRST_DUPLICATE_TASK_ID;
    GameMain::evtMgr->dispatch(TaskEvents::TASK_ACCEPT, task);
    pass(5000);
    // The status lasts far longer than the 20 seconds passed below, so the hero rises only when it
    // is removed.
    StatusSimulatorLogic::AddStatus(HERO_ID, StatusCellInfo::STATUS_DIE, 1'000'000, 1, 0);
    pass(20000);
    EXPECT_EQ(sent(), Lines{}) << "not while he lies dead";
    StatusSimulatorLogic::RemoveStatus(StatusCellInfo::STATUS_DIE, HERO_ID);
    // A full wait is given after he has risen; the test does not rely on the 5 seconds from before
    // his death being counted.
    pass(10500);
    EXPECT_EQ(sent(), Lines{"1 1 1"});
}

TEST_F(DungeonPanels, LeavingADailyDungeonBringsItsCardsBackFromLevelFortyUnlessTheRunFailed) {
    int opened = 0;
    // The daily panel's opening is replaced by a counter, which shows whether leaving the dungeon
    // asks for it.
    DialogUtils::Register(GameFunID::DUPLICATE_SELF_DAILY, {this, [&] { ++opened; }});
    struct Case {
        int level;
        bool failed;
        bool daily;
    };
    // The levels lie on both sides of the limit: 39 is just too low, 40 is enough. The failed run
    // is tried at 40, so that only the failure can keep the cards away.
    for (const Case& c : {Case{39, false, false}, Case{40, true, false}, Case{40, false, true}}) {
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, c.level);
        enterIsle();
        // Action 9 reports the failed run and must come before the map change, which is when the
        // cards would be opened.
        if (c.failed) receive(9, {});
        changeMap(FIELD, START_X, START_Y);
        finishMapChange();
        settle();
        // Reading the counter also sets it back to 0, so each case counts only its own openings.
        EXPECT_EQ(std::exchange(opened, 0), c.daily ? 1 : 0) << c.level << (c.failed ? ", failed" : "");
    }
}

// The run times out while the player reads what the trace says it pays: the tip goes with the trace at the exit.
TEST_F(DungeonPanels, TheTipOfARewardOnTheTraceGoesWhenTheFailedRunLeaves) {
    addLogic<TaskLogic>();  // the main screen's quick panel, which takes the trace's place
    enterIsle();
    step(ISLE_2, 1, {0, 0, 0}, 300);
    settle();
    const auto& slots = find("DuplicateTrace/objAwardItems")->children();
    // The children include slots that are switched off; the tap needs one that is on show.
    const auto slot =
        std::find_if(slots.begin(), slots.end(), [](const Ref<Node>& node) { return node->activeSelf(); });
    ASSERT_NE(slot, slots.end());
    tapAt(screenPointOf(*slot));
    settle();
    // The tip has to be open first, or its absence at the end would prove nothing.
    ASSERT_TRUE(shows("ItemTips"));
    receive(9, {});
    changeMap(FIELD, START_X, START_Y);
    finishMapChange();
    settle();
    ASSERT_FALSE(shows("DuplicateTrace"));
    EXPECT_FALSE(shows("ItemTips")) << "the reward's tip stayed over the field";
}

TEST_F(DungeonPanels, TheRunsEndTakesBackTheQuestionOfGivingItUp) {
    enterIsle();
    step(ISLE_2, 1, {1, 0, 0}, 200);
    // Asking to leave only raises the question; the exit request would follow the answer.
    steps->onExitDuplicate();
    settle();
    ASSERT_TRUE(shows("MessageBox3")) << "你要放弃本次挑战吗? is asked";
    // The second value is 2, and only 1 ends the run, so the question has to survive this result.
    receive(5, {ISLE_2, 2, 0, 100}, "95000014 2|");
    pass(200);
    EXPECT_TRUE(shows("MessageBox3")) << "a step that does not end the run leaves the question";
    receive(5, {ISLE_2, 1, 0, 100}, "95000014 2|");
    pass(200);
    EXPECT_FALSE(shows("MessageBox3")) << "the rewards are won: there is nothing left to give up";
    const Lines requests = sent();
    // The exit request carries no values, so its line is the bare "3". Other requests may well be
    // among the lines, as results cause some, hence a count instead of a comparison of the whole
    // list.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "3"), 0) << "taken back, not answered: no exit yet";
}

/// The sample hall's seal-evil dungeon: difficulties from levels 0, 30, 45, 60, 75 and 90, the last two with a ticket.
class SealEvil : public DungeonService {
protected:
    // The level is set before the page opens because the tabs and the chosen difficulty are worked
    // out at the showing. The value 34 is the dungeon to show.
    static Ref<TeamSealEvilPanel> open(int level) {
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, level);
        return openPanel(GameFunID::DUPLICATE_SEAL_EVIL, Value{34}).as<TeamSealEvilPanel>();
    }
};

// Up to three tabs are shown: the next locked difficulty, if there is one, and the highest open
// ones below it. At level 50 difficulties 1 to 3 are open, so the tabs are 2, 3 and the locked 4,
// and 3 is chosen. At 20 only the first is open, which leaves two tabs. At 100 nothing is locked
// and the tabs are 4, 5 and 6.
TEST_F(SealEvil, TheTabsStandAroundTheHerosLevelAndTellTheRoomsWhichDifficulty) {
    struct Case {
        int level;
        std::vector<std::string> tabs;
        int chosen;
        bool ticket;
    };
    for (const Case& c : {
             Case{100, {"[ff8916]地狱[-]", "[fff22a]深渊[-]", "[ff3838]终极[-]"}, 6, true},
             Case{50, {"[0ab7ff]普通[-]", "[a524ff]困难[-]", "60级开启"}, 3, false},
             Case{40, {"[6bff1b]简单[-]", "[0ab7ff]普通[-]", "45级开启"}, 2, false},
             Case{20, {"[6bff1b]简单[-]", "30级开启"}, 1, false},
         }) {
        const Ref<TeamSealEvilPanel> page = open(c.level);
        EXPECT_EQ(page->selectDifficulty(), c.chosen) << c.level;
        std::vector<std::string> tabs;
        for (int i = 1; i <= TeamSealEvilPanel::TAB_COUNT; ++i) {
            const std::string tab = "SealEvilPanel/degree" + toText(i);
            if (!shows(tab)) continue;
            // An open tab is read by its difficulty's name, a locked one by the level that opens
            // it, so one list checks both the order and the lock.
            tabs.push_back(shows(tab + "/unlock") ? textOf(tab + "/unlock/txtName") : textOf(tab + "/unlockLevel"));
        }
        EXPECT_EQ(tabs, c.tabs) << c.level;
        EXPECT_EQ(shows("SealEvilPanel/costPanel"), c.ticket) << c.level;
        const Ref<TeamDuplicatePanel> rooms = UIMgr::GetPanelByType<TeamDuplicatePanel>(GameFunID::DUPLICATE_TEAM);
        ASSERT_TRUE(rooms && rooms->isOpened);
        // The rooms go by the id of the difficulty's first step with 01 appended: for difficulty
        // 6, 3400001 + 6000 = 3406001, which becomes 340600101.
        EXPECT_EQ(rooms->duplicateID, (3400001 + c.chosen * 1000) * 100 + 1) << c.level;
        DialogUtils::ClosePanel(GameFunID::DUPLICATE_SEAL_EVIL);
        EXPECT_FALSE(rooms->isOpened) << "the rooms close with the page";
    }
}

TEST_F(SealEvil, ATabClickChoosesItsDifficultyAndNoEntriesLeftReadsZero) {
    const Ref<TeamSealEvilPanel> page = open(60);
    EXPECT_EQ(textOf("SealEvilPanel/txtChallengeNum"), "3");
    // At level 60 difficulties 3 and 4 are open and 5 is locked, so the first tab stands for 3,
    // not for 1. The page had chosen 4 by itself.
    tap("SealEvilPanel/degree1");
    EXPECT_EQ(page->selectDifficulty(), 3);
    // Five used of three would leave -2; the text must stop at 0. The new count is read when the
    // dungeon is selected again.
    hall->duplicateDatas().at(34)->setUsedTimes(5);
    page->SelectDuplicate(34);
    EXPECT_EQ(page->selectDifficulty(), 4) << "a new showing chooses again";
    EXPECT_EQ(textOf("SealEvilPanel/txtChallengeNum"), "0");
}

TEST_F(SealEvil, TheHerosRoomKeepsItsDifficultyOnANewShowing) {
    addLogic<RoomLogic>();
    struct Case {
        int32_t typeID;
        std::vector<std::string> tabs;
        bool ticket;
    };
    // A hero of level 100 is shown 地狱, 深渊 and 终极; a room of 困难 or 简单, joined by its link, lies below them.
    for (const Case& c : {
             // With no room the tabs would be 4, 5 and 6. A room of 4 lies among them, so they
             // stay and only the choice changes. A room of 3 moves them down to 2, 3 and 4, with
             // the room's in the middle. A room of 1 has nothing below it and stands first.
             Case{3404001, {"[ff8916]地狱[-]", "[fff22a]深渊[-]", "[ff3838]终极[-]"}, false},
             Case{3403001, {"[0ab7ff]普通[-]", "[a524ff]困难[-]", "[ff8916]地狱[-]"}, false},
             Case{3401001, {"[6bff1b]简单[-]", "[0ab7ff]普通[-]", "[a524ff]困难[-]"}, false},
             Case{3406001, {"[ff8916]地狱[-]", "[fff22a]深渊[-]", "[ff3838]终极[-]"}, true},
         }) {
        const auto room = make<RoomInfoAction>();
        room->typeID = c.typeID;
        room->roomType = RoomInfoAction::TYPE_DUPLICATE;
        // The room has to be in place before the page opens, since the choice is made at the
        // showing.
        RoomLogic::instance->myRoom = room;
        const Ref<TeamSealEvilPanel> page = open(100);
        // The difficulty is the two digits before the step: 3403001 / 1000 = 3403, and 3403 % 100
        // = 3.
        EXPECT_EQ(page->selectDifficulty(), c.typeID / 1000 % 100) << "the room's, not the highest open 终极";
        std::vector<std::string> tabs;
        for (int i = 1; i <= TeamSealEvilPanel::TAB_COUNT; ++i) {
            const std::string tab = "SealEvilPanel/degree" + toText(i);
            // At level 100 no difficulty is locked, so reading only the open tabs misses none.
            if (shows(tab + "/unlock")) tabs.push_back(textOf(tab + "/unlock/txtName"));
        }
        EXPECT_EQ(tabs, c.tabs) << c.typeID;
        EXPECT_EQ(shows("SealEvilPanel/costPanel"), c.ticket) << "only 深渊 and 终极 ask for a ticket: " << c.typeID;
        const Ref<TeamDuplicatePanel> rooms = UIMgr::GetPanelByType<TeamDuplicatePanel>(GameFunID::DUPLICATE_TEAM);
        ASSERT_TRUE(rooms);
        EXPECT_EQ(rooms->duplicateID, int64_t{c.typeID} * 100 + 1);
        // Closing the page makes the next case a new showing, which chooses again for the next
        // room.
        DialogUtils::ClosePanel(GameFunID::DUPLICATE_SEAL_EVIL);
    }
}

}  // namespace
}  // namespace jade
