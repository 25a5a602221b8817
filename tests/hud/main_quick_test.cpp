/*
 * Checks the quick panel beside the main screen, which lists tracked tasks on one tab and the team
 * on another. The fixture brings up the main screen, has the task logic open the panel and keeps
 * it as quick; track() then puts tasks straight into the logic and refreshes the list. Lines are
 * read back through linesWith(), tabs and buttons through taps, and the rest through events. The
 * last tests set the reminder's place against the panel and try a team function that is visible
 * but not yet open.
 */
#include "hud/quick/main_quick.h"

#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main_screen_fixture.h"
#include "hud/notices/hint_mini_logic.h"
#include "modes/god_travel/god_travel_logic.h"
#include "modes/god_travel/god_travel_remind_tips.h"
#include "quests/loop/loop_task_gang_logic.h"
#include "quests/loop/loop_task_root_logic.h"
#include "quests/tasks/task_logic.h"
#include "ui/framework/ui_mgr.h"

namespace jade::test {
namespace {

class MainQuickTest : public MainScreenTest {
protected:
    /// With the team's function shown from the first level and opened from level 60.
    explicit MainQuickTest(bool hasTeamFunction = false) {
        // Tasks already in the table are removed, so the list holds what track() adds.
        clearTable("client_zr_base_task");
        if (hasTeamFunction) addFunction(GameFunID::TEAM_MY_TEAM, 0, "1|1", 60, {{"error", "需要60级"}});
        addFunction(GameFunID::TASK_BASE, 0, "1|1", 1);
        addLogic<HintMiniLogic>();
        addLogic<LoopTaskGangLogic>();
        addLogic<LoopTaskRootLogic>();
        tasks = addLogic<TaskLogic>();
        enter();
        // The panel opens over some frames, so it is fetched after settle().
        tasks->checkOpenMainQuick();
        settle();
        quick = tasks->mainQuick;
    }

    /// Its name is its id.
    void track(int id, uint32_t sort, uint32_t state, int minLevel = 1) {
        // The row comes before the task, because the refresh at the end looks up the name, the
        // sort and the level in the table.
        addRow("client_zr_base_task",
               {{"id", id}, {"name", std::to_string(id)}, {"sort", sort}, {"type", 1}, {"minlev", minLevel}});
        const auto task = make<TaskInfo>();
        task->id = id;
        task->state = state;
        tasks->trackTasks[id] = task;
        quick->UpdateTask();
    }

    /// The ids of the lines that show `part`, from the top.
    static std::string linesWith(const char* part) {
        std::string ids;
        for (const Ref<Node>& line : find("taskPanel/view")->children()) {
            if (line->at(part)->activeInHierarchy())
                ids += line->get<MainQuickTaskLine>()->taskData->get("id").toString();
        }
        return ids;
    }

    Ref<TaskLogic> tasks;
    Ref<MainQuick> quick;
    Ref<Messages> messages = make<Messages>();
};

TEST_F(MainQuickTest, TheMainTaskLeadsAndAFourthLineScrolls) {
    track(1, TaskInfo::SORT_BRANCH, TaskInfo::STATE_ACCEPT);
    track(2, TaskInfo::SORT_ADVENTURE_TASK, TaskInfo::STATE_ACCEPT);
    track(3, TaskInfo::SORT_BRANCH, TaskInfo::STATE_FINISHABLE);
    // Three lines fit without scrolling; the fourth turns it on.
    EXPECT_FALSE(quick->fields->taskView->enabled());
    track(4, TaskInfo::SORT_MAIN, TaskInfo::STATE_ACCEPT);
    EXPECT_TRUE(quick->fields->taskView->enabled());

    // The main task leads though it was added last. A task ready to hand in comes next, before the
    // adventure, and the branch just accepted is at the end.
    EXPECT_EQ(linesWith("taskIcon"), "4321");
    EXPECT_EQ(linesWith("task"), "43");
    EXPECT_EQ(linesWith("taskGuide"), "4");
    // Setting the sort alone marks no line; the mark comes with the automatic choice.
    quick->setSelectSort(TaskInfo::SORT_MAIN);
    EXPECT_EQ(linesWith("imgSelect"), "");
    quick->setAutoSelectMainTask();
    EXPECT_EQ(linesWith("imgSelect"), "4");

    tap("btnColl");
    FrameLoop::advance(600);
    // Folding the panel takes the guide away with it, once the movement is over.
    EXPECT_EQ(linesWith("taskGuide"), "");
}

TEST_F(MainQuickTest, AMainTaskOutOfReachOffersOtherThings) {
    // The task asks for level 51, above the hero's, so its button and guide are missing, and a tap
    // on the line offers another occupation instead.
    track(4, TaskInfo::SORT_MAIN, TaskInfo::STATE_ACCEPT, 51);
    EXPECT_EQ(linesWith("task") + linesWith("taskGuide"), "");
    tap("taskLine");
    EXPECT_EQ(textsIn("secondPanel/scrollView"), Lines{"野外挂机"});
}

TEST_F(MainQuickTest, ItStaysOnlyBesideATalk) {
    // A talk with an NPC leaves the panel in place, any other dialog tried here hides it, and it
    // returns when the last one closes.
    GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ONE_OPENED, GameFunID::NPC_DIALOG);
    EXPECT_TRUE(shows("MainQuick"));
    GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ONE_OPENED, GameFunID::PACAKGE_BASE);
    EXPECT_FALSE(shows("MainQuick"));
    GameMain::evtMgr->dispatch(CommonEvent::DIALOG_ALL_CLOSED, 0);
    EXPECT_TRUE(shows("MainQuick"));
}

TEST_F(MainQuickTest, TheTeamsTabWaitsForItsFunctionAndItsLeaderComesFirst) {
    EXPECT_FALSE(shows("tabTeam"));
    // The flags are set directly, so the event has to be sent by hand for the panel to look at
    // them again.
    DistributeLogic::otherFunIDs[GameFunID::TEAM_MY_TEAM] = DistributeLogic::OPEN | DistributeLogic::VISIBLE;
    GameMain::evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, std::nullopt);
    tap("tabTeam");
    EXPECT_TRUE(shows("btnQuickCreateTeam"));
    // The last argument names the leader. Player 8 is second in the list but moves to the first
    // line and carries the icon.
    quick->showTeam({{7, "甲", 10, 1, 50, 100}, {8, "乙", 20, 2, 0, 0}}, 8);
    EXPECT_EQ(textOf("member1/txtPlayerName"), "乙");
    EXPECT_TRUE(shows("member1/leaderIcon") && !shows("member2/leaderIcon") && !shows("member3"));
    tap("member2");
    EXPECT_TRUE(shows("MenuList"));
}

TEST_F(MainQuickTest, ASecondTapOnTheShownTabOpensItsDialog) {
    // The tasks are shown from the start, yet the first tap only arms the tab; the second opens
    // the dialog.
    tap("tabTask");
    EXPECT_FALSE(UIMgr::GetOpenedDialog(GameFunID::TASK_BASE));
    tap("tabTask");
    EXPECT_TRUE(UIMgr::GetOpenedDialog(GameFunID::TASK_BASE));
}

TEST_F(MainQuickTest, ANewLoginStartsOnTheTasksWithNoTabArmed) {
    DistributeLogic::otherFunIDs[GameFunID::TEAM_MY_TEAM] = DistributeLogic::OPEN | DistributeLogic::VISIBLE;
    GameMain::evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, std::nullopt);
    tap("tabTeam");
    // The team's tab was armed by the tap before. The new login must forget that, or the next
    // single tap would open the dialog.
    tasks->ResetLoginState();
    tasks->checkOpenMainQuick();
    settle();
    EXPECT_TRUE(shows("taskPanel") && !shows("teamPanel"));
    tap("tabTeam");
    EXPECT_FALSE(UIMgr::GetOpenedDialog(GameFunID::TEAM_MY_TEAM));
}

/// The screen's pixels that the widget spans.
Rect pixelsOf(std::string_view path) {
    const Ref<Widget> widget = find(path)->get<Widget>();
    // Screen y grows upwards, so the bottom left corner is the smaller one, as overlap() needs.
    return {Vec2(GameMain::uiCamera->worldToScreen(widget->worldPoint(Pivot::BottomLeft))),
            Vec2(GameMain::uiCamera->worldToScreen(widget->worldPoint(Pivot::TopRight)))};
}

bool overlap(const Rect& one, const Rect& other) {
    const Vec2 common = glm::min(one.max, other.max) - glm::max(one.min, other.min);
    // Rectangles that merely touch have a common width or height of 0 and don't overlap.
    return common.x > 0 && common.y > 0;
}

// The god-travel reminder opens by itself on the main screen, and its ground hides what lies under it: on the
// tracker's lower line it hid a task that three lines in view gave no scroll to reach.
TEST_F(MainQuickTest, TheGodTravelReminderLeavesTheTrackersLinesTheStickAndTheHeroInSight) {
    // Four tasks fill the list beyond its three lines in view, so the tracker takes its full
    // height.
    for (const int id : {1, 2, 3, 4}) track(id, TaskInfo::SORT_BRANCH, TaskInfo::STATE_ACCEPT);
    GodTravelRemindTips::instance()->Open(Value(GodTravelLogic::TYPE_NEZHA));
    for (const glm::ivec2& shape : {glm::ivec2(1280, 720), glm::ivec2(2400, 1080)}) {
        Screen::setSize(shape);
        wait(100);
        const Rect box = pixelsOf("GodTravelRemindTips/bg");
        // The camera keeps the hero in the middle; his name stands over him, his feet a fifth of the screen below.
        const Vec2 middle = Vec2(shape) / 2.0f, reach = Vec2(0.08f, 0.2f) * float(shape.y);
        // At 1280x720 the middle is (640, 360) and the reach (57.6, 144), which gives a box from
        // (582.4, 216) to (697.6, 432).
        const Rect hero{{middle.x - reach.x, middle.y - reach.y}, {middle.x + reach.x, middle.y + reach.y / 2}};
        EXPECT_FALSE(overlap(box, hero)) << shape.x << "x" << shape.y << ": the reminder covers the hero";
        for (const char* other : {"MainQuick/taskPanel", "MainQuick/btnColl", "JoystickBg"}) {
            EXPECT_FALSE(overlap(box, pixelsOf(other)))
                << shape.x << "x" << shape.y << ": the reminder covers " << other;
        }
    }
}

class MainQuickTeamTest : public MainQuickTest {
protected:
    // The function's row has to exist before the constructor enters the game, so it is chosen by a
    // fixture of its own rather than inside the test.
    MainQuickTeamTest() : MainQuickTest(true) {}
};

TEST_F(MainQuickTeamTest, TheTeamTabAndItsEmptyRoomLeadToTheTeamWhenItIsOpen) {
    tap("tabTeam");
    // The tab is visible but closed until level 60, so the tap gives the reason. Taking the
    // messages empties the list, and the same text below therefore comes from the second tap.
    EXPECT_EQ(messages->take(), Lines{"功能90000需要60级"});
    tap("teamPanel");
    EXPECT_EQ(messages->take(), Lines{"功能90000需要60级"});
}

}  // namespace
}  // namespace jade::test
