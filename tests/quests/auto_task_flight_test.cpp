#include "engine/loop/frame_loop.h"
#include "hud/main/world_logic.h"
#include "quests/tasks/auto_task.h"
#include "support/quests.h"

namespace jade::test {
namespace {

TEST_F(QuestTest, ATasksRunWhoseFlightIsRefusedEndsWhereTheHeroStands) {
    addLogic<WorldLogic>();
    addMap(OTHER_MAP, {{"happyflyx", 5}, {"happyflyy", 6}, {"linemap", 0}});
    addTask(1, {{"finishnpc", MAYOR}});
    enterHolding({{1, 2}});
    map().SetTransferTimes(9, 0);
    tasks().StartAutoTask(1);
    for (int frame = 0; frame < 60; ++frame) FrameLoop::advance(20);
    ASSERT_TRUE(shows("imgAutoRun"));
    ASSERT_TRUE(tasks().getAutoTask()->isProcessing());

    net.receiveAction(2061, {3, 2});  // no landing: the hero stays where he stood
    settle();
    EXPECT_FALSE(shows("imgAutoRun")) << "the hero stood under 自动寻路中 for good, going nowhere";
    EXPECT_FALSE(tasks().getAutoTask()->isProcessing()) << "the task waited for a landing that never comes";

    // A later flight to that map, for something else, lands the hero and leaves him there.
    ASSERT_TRUE(map().RequestTransfer(OTHER_MAP, 5, 6));
    net.receiveAction(2061, {3, 1});
    changeMap(OTHER_MAP, 5, 6);
    finishMapChange();
    for (int frame = 0; frame < 50; ++frame) FrameLoop::advance(20);
    EXPECT_EQ(fmt::format("{},{}", hero().nodeX, hero().nodeY), "5,6") << "the refused run walked on from the landing";
}

}  // namespace
}  // namespace jade::test
