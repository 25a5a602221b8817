/*
 * Plays a branch task's automatic run over two maps: the hero asks for a flight, the server's
 * reply and the map change land him at (5, 6), the chapter dialog comes up, and he must still
 * reach the mayor at (20, 20).
 */
#include <algorithm>

#include "support/quests.h"

namespace jade::test {
namespace {

TEST_F(QuestTest, ABranchTasksRunFlownOutOfTheFirstMapGoesOnToItsNPCAfterTheChaptersBanner) {
    constexpr int OPENING = 1001;
    addMap(OPENING, {{"linemap", 0}});
    addMap(OTHER_MAP, {{"linemap", 0}, {"happyflyx", 5}, {"happyflyy", 6}});
    addTask(1, {{"sort", 2}, {"startnpc", MAYOR}});
    enterWorld(60, 1, OPENING);
    hold({});
    map().SetTransferTimes(9, 0);
    takeRequests();

    // The tracker's line of a branch task that the mayor gives.
    tasks().StartAutoTask(1, "1");
    FrameLoop::advance(1100);
    const Lines flight = takeRequests();
    // The 5 and 6 are the happyflyx and happyflyy of OTHER_MAP, and a second request would fail
    // the count too.
    ASSERT_EQ(std::count(flight.begin(), flight.end(), "2061(3, 1901, 5, 6)"), 1) << "one flight to the landing";
    net.receiveAction(2061, {3, 1});
    changeMap(OTHER_MAP, 5, 6);
    finishMapChange();
    addNPC(MAYOR, 20, 20);
    ASSERT_TRUE(shows("ChapterTaskStartDialog")) << "leaving the first map shows the second chapter's banner";

    FrameLoop::advance(3000);
    for (int tenth = 0; tenth < 300 && hero().isMoving(); ++tenth) FrameLoop::advance(100);
    settle();
    EXPECT_TRUE(shows("NPCDialog")) << "the hero walks on from the landing, and the mayor offers the task";
}

}  // namespace
}  // namespace jade::test
