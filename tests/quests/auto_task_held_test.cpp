/*
 * Checks that a talk asked for while a status keeps the hero from walking is neither lost nor sent
 * early, but goes on once the status is gone.
 */
#include "combat/status/status_records.h"
#include "combat/status/status_simulator_logic.h"
#include "quests/tasks/auto_task.h"
#include "support/quests.h"
#include "world/actors/role_player.h"

namespace jade::test {
namespace {

TEST_F(QuestTest, ATalkAskedWhileTheHeroMayNotWalkGoesOnOnceHeMay) {
    enterWorld();
    addNPC(SMITH, 45, 30);
    GameMain::isLoginOK = true;
    FrameLoop::advance(1200);
    takeRequests();
    for (const uint32_t status : {StatusCellInfo::STATUS_DIZZINESS, StatusCellInfo::STATUS_IMMOBILIZED}) {
        StatusSimulatorLogic::AddStatus(HERO_ID, status, 60'000);
        tasks().AutoTalk(ELDER);
        EXPECT_EQ(takeRequests(), Lines{"npc(1, 901, 0, 0)"}) << "beside him the talk needs no walk";

        tasks().AutoTalk(SMITH);
        FrameLoop::advance(1000);
        EXPECT_EQ(takeRequests(), Lines{});
        StatusSimulatorLogic::RemoveStatus(status, HERO_ID);
        // The first ten rounds run even if he stands still, since he may not have set off yet; 300
        // rounds limit the wait to 30 seconds.
        for (int tenth = 0; tenth < 300 && (tenth < 10 || WorldTest::hero().isMoving()); ++tenth) {
            FrameLoop::advance(100);
        }
        EXPECT_EQ(takeRequests(), Lines{"npc(1, 902, 0, 0)"}) << "it stood for good under 自动寻路中";
        // Clears the task and walks him back to the start, so the second status meets the same
        // distances.
        tasks().StopAutoTask();
        hero().stopMoving(true, true);
        map().AutoRunToMpos(0, START_X, START_Y);
        for (int tenth = 0; tenth < 300 && WorldTest::hero().isMoving(); ++tenth) FrameLoop::advance(100);
    }
}

}  // namespace
}  // namespace jade::test
