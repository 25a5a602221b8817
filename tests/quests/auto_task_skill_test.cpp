/*
 * Uses a skill in the middle of a task's run and checks that the hero stops, and that neither the
 * task nor the hint on the screen is left waiting for an arrival.
 */
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "combat/use/magic_logic.h"
#include "combat/use/magic_type_logic.h"
#include "engine/loop/frame_loop.h"
#include "hud/main/world_logic.h"
#include "support/quests.h"

namespace jade::test {
namespace {

class SkillOnTheWay : public QuestTest {
protected:
    SkillOnTheWay() {
        addLogic<MagicLogic>();
        addLogic<SkillLogic>();
        addLogic<MagicTypeLogic>();
    }
};

TEST_F(SkillOnTheWay, EndsTheTasksRunAndAnIdleBeginnerIsSentOnAgain) {
    addTask(1, {{"type", 9}, {"item1", 77}, {"mapid", 1005}, {"posx", 60}, {"posy", 60}});
    addMap(1005);
    enterWorld(4, 1, 1005);
    hold({{1, 1}});
    tasks().StartAutoTask(1);
    FrameLoop::advance(500);
    ASSERT_TRUE(hero().isMoving());

    // Cast without a target on the hero's own node, so he has no reason to walk for the skill
    // itself.
    MagicLogic::instance->UseMagic(HERO_ID, SkillUtils::GetSkillRecord(101, 1), nullptr, hero().nodeX, hero().nodeY);
    FrameLoop::advance(500);
    EXPECT_FALSE(hero().isMoving());
    // Long enough for the rule that sends an idle beginner on. The steps are the same as before
    // the skill: the run to 60,60 was not counted as done.
    FrameLoop::advance(15500);
    EXPECT_TRUE(hero().isMoving()) << "the hero stood for good, his task waiting for an arrival";
    EXPECT_EQ(steps(), (Lines{"run 1005 60,60", "use 77", "run 1900 30,60", "talk 902"}));
}

TEST_F(SkillOnTheWay, EndsTheWalkToATalkAndItsHint) {
    // The main screen, with the run's hint.
    addLogic<WorldLogic>();
    addTask(1);
    enterHolding({{1, 2}});
    tasks().StartAutoTask(1);
    FrameLoop::advance(500);
    ASSERT_TRUE(hero().isMoving()) << "on the way to the smith, thirty nodes off";
    ASSERT_TRUE(shows("imgAutoRun"));

    MagicLogic::instance->UseMagic(HERO_ID, SkillUtils::GetSkillRecord(101, 1), nullptr, hero().nodeX, hero().nodeY);
    // No idle time is needed here: half a second after the cast the hint must be gone along with
    // the walk.
    FrameLoop::advance(500);
    EXPECT_FALSE(hero().isMoving());
    EXPECT_FALSE(shows("imgAutoRun")) << "the hero stood under 自动寻路中, going nowhere";
}

}  // namespace
}  // namespace jade::test
