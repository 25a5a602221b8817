/*
 * Tests the window in which a hero without a camp picks one. Task reports and clicks on a quest's
 * line open it, a button or the end of its 60 second countdown sends action 80, and the server's
 * reply sets the camp. The tests share the player's country as the deciding state: at 0 the window
 * may open and send, at another value it does neither.
 */
#include "core/constants/game_fun_id.h"
#include "engine/loop/frame_loop.h"
#include "meta/camps/camp_choice_logic.h"
#include "quests/tasks/task_events.h"
#include "quests/tasks/task_utils.h"
#include "support/quests.h"
#include "support/ui.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/widget.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

constexpr int CAMP = 80;
constexpr uint64_t CAMP_TASK = 6101, OTHER_TASK = 6102;

class CampChoice : public QuestTest {
protected:
    CampChoice() {
        addLogic<CampChoiceLogic>();
        addTask(CAMP_TASK, {{"type", CampChoiceLogic::CAMP_TASK_TYPE}});
        addTask(OTHER_TASK, {{"type", 3}});
        enterWorld();
        // Drops what entering the world sent, so that later comparisons see only the window's own
        // actions.
        net.takeActions();
    }
    static bool windowOpen() { return static_cast<bool>(UIMgr::GetOpenedDialog(GameFunID::CAMP_CHOICE_DIALOG)); }
    void acceptCampTask() {
        report({{CAMP_TASK, TaskInfo::STATE_ACCEPT}});
        settle();
    }
};

TEST_F(CampChoice, OnlyTheCampQuestOfAHeroWithoutCampOpensTheWindow) {
    report({{OTHER_TASK, TaskInfo::STATE_ACCEPT}});
    settle();
    EXPECT_FALSE(windowOpen()) << "another quest type";

    GameMain::playerInfo->country = 1;
    acceptCampTask();
    EXPECT_FALSE(windowOpen()) << "the hero has a camp";

    GameMain::playerInfo->country = 0;
    // Finishing the quest first makes the accept that follows a new change of state, now met by a
    // hero without a camp.
    report({{CAMP_TASK, TaskInfo::STATE_FINISHED}});
    acceptCampTask();
    EXPECT_TRUE(windowOpen());
    EXPECT_EQ(textOf("CampChoiceTips/txtChoiceTime"), "60s");
}

TEST_F(CampChoice, TheQuestsLineOpensTheWindowAgainUntilACampIsChosen) {
    const auto tapLine = [](uint64_t taskID) {
        GameMain::evtMgr->dispatch(TaskEvents::TASK_PANEL_CLICK, TaskUtils::GetTaskData(taskID));
        settle();
    };
    acceptCampTask();
    // Another dialog, an NPC's talk say, closes the window before the choice.
    DialogUtils::CloseDialog(GameFunID::CAMP_CHOICE_DIALOG);
    settle();
    ASSERT_FALSE(windowOpen());
    tapLine(OTHER_TASK);
    EXPECT_FALSE(windowOpen()) << "another quest's line";
    tapLine(CAMP_TASK);
    EXPECT_TRUE(windowOpen());
    EXPECT_EQ(textOf("CampChoiceTips/txtChoiceTime"), "60s");

    tap("CampChoiceTips/campChoice1/btnChoice");
    settle();
    // The tap only sends the choice; no reply comes in this test, so the camp is set by hand
    // before the line is clicked again.
    GameMain::playerInfo->country = 1;
    tapLine(CAMP_TASK);
    EXPECT_FALSE(windowOpen()) << "the camp is chosen";
}

TEST_F(CampChoice, EachButtonSendsItsChoiceAndCloses) {
    struct Case {
        const char* button;
        const char* sent;
    };
    // The middle one leaves the choice to the server.
    for (const Case c : {Case{"campChoice1", "80(1)"}, Case{"campChoice2", "80()"}, Case{"campChoice3", "80(2)"}}) {
        // No reply is fed in, so the country stays 0 and the window can open for each case; the
        // finished report at the end of the loop readies the quest for the next accept.
        acceptCampTask();
        tap(std::string("CampChoiceTips/") + c.button + "/btnChoice");
        settle();
        EXPECT_EQ(net.takeActions(), std::vector<std::string>{c.sent}) << c.button;
        EXPECT_FALSE(windowOpen());
        report({{CAMP_TASK, TaskInfo::STATE_FINISHED}});
    }
}

// The two halves of the background come to rest at heights of their own, and stand there as one picture.
TEST_F(CampChoice, TheHalvesOfTheBackgroundSlideInToStandSideBySide) {
    acceptCampTask();
    // Three seconds let the slide come to its end and stay well short of the countdown, which
    // would close the window.
    FrameLoop::advance(3000);
    const std::optional<Rect> left = widgetBounds(find("CampChoiceTips/leftBg").get(), nullptr);
    const std::optional<Rect> right = widgetBounds(find("CampChoiceTips/rightBg").get(), nullptr);
    ASSERT_TRUE(left && right);
    EXPECT_NEAR(left->max.y, right->max.y, 0.01f);
    EXPECT_NEAR(left->min.y, right->min.y, 0.01f);
    // The left half's right edge meets the right half's left edge, with neither a gap nor an
    // overlap.
    EXPECT_NEAR(left->max.x, right->min.x, 0.01f);
}

TEST_F(CampChoice, TheCountdownChoosesForThePlayerAndAClickWithACampSendsNothing) {
    acceptCampTask();
    FrameLoop::advance(1000);
    EXPECT_EQ(textOf("CampChoiceTips/txtChoiceTime"), "59s");
    // With the second already gone this makes the full 60, and the window sends the same empty
    // choice as the middle button.
    FrameLoop::advance(59000);
    settle();
    EXPECT_EQ(net.takeActions(), std::vector<std::string>{"80()"});
    EXPECT_FALSE(windowOpen());

    report({{CAMP_TASK, TaskInfo::STATE_FINISHED}});
    acceptCampTask();
    // Set while the window is already open, so the check has to happen at the click and not only
    // on opening.
    GameMain::playerInfo->country = 2;  // the server's answer came first
    tap("CampChoiceTips/campChoice1/btnChoice");
    settle();
    EXPECT_EQ(net.takeActions(), std::vector<std::string>{});
    EXPECT_FALSE(windowOpen());
}

TEST_F(CampChoice, TheReplySetsGreetsAndLabelsTheCamp) {
    struct Case {
        int64_t camp;
        const char* greeting;
    };
    // Camp 1 comes last, which is the value the hero is checked for after the loop. Camp 0 has a
    // name of its own and is greeted like the others.
    for (const Case c : {Case{2, "欢迎您加入妖阵营"}, Case{0, "欢迎您加入无阵营"}, Case{1, "欢迎您加入仙阵营"}}) {
        net.receiveAction(CAMP, {c.camp});
        EXPECT_EQ(GameMain::playerInfo->country, c.camp);
        EXPECT_EQ(messages->take(), std::vector<std::string>{c.greeting});
    }
    EXPECT_EQ(hero().country, 1u);

    net.receiveAction(CAMP, {7});
    EXPECT_EQ(GameMain::playerInfo->country, 7u) << "kept as the server says";
    EXPECT_EQ(messages->take(), std::vector<std::string>{}) << "no greeting for a camp without a name";
}

}  // namespace
}  // namespace jade::test
