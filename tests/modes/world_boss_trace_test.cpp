#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/world_boss_trace_panel.h"
#include "support/ui.h"
#include "support/world.h"
#include "widgets/sprite.h"
#include "widgets/widget.h"

#include <vector>

namespace jade {
namespace {

using namespace test;

class WorldBossTrace : public WorldTest {
protected:
    WorldBossTrace() {
        addLogic<ChallengeBossLogic>();
        enterWorld(50);
        net.takeActions();
    }
};

// In a world boss's map the last row of the trace's rewards ran over the bottom rim of its ground, the count of its
// fragments on the rim, and the first row touched the tabs. Every reward stands on the ground, under the tabs, apart.
TEST_F(WorldBossTrace, TheRewardsStandOnTheTracesGroundUnderItsTabsAndApart) {
    enterWorldBossArena();
    const Ref<Node> part = find("WorldBossTracePanel/goTracePart");
    ASSERT_TRUE(part && part->activeInHierarchy());
    Rect ground{};
    for (const Ref<Node>& child : part->children()) {
        const Ref<Sprite> sprite = child->get<Sprite>();
        if (sprite && sprite->spriteName() == "trace_bg") ground = sprite->rectIn(part.get());
    }
    const float tabsBottom = part->at<Widget>("togBoss")->rectIn(part.get()).min.y;
    std::vector<Rect> shown;
    for (const char* row : {"traKillItems", "traRankItems", "traOneItems"}) {
        for (const Ref<Node>& child : part->at("goContentAward/" + std::string(row))->children()) {
            if (!child->activeSelf() || !child->find("txtAmount")) continue;  // a placeholder, or a slot left empty
            const Rect cell = child->get<Widget>()->rectIn(part.get());
            EXPECT_TRUE(ground.contains(cell.min) && ground.contains(cell.max)) << row << " leaves the ground";
            EXPECT_LE(cell.max.y, tabsBottom) << row << " lies on the tabs";
            for (const Rect& other : shown) {
                const Vec2 overlap = glm::min(cell.max, other.max) - glm::max(cell.min, other.min);
                EXPECT_FALSE(overlap.x > 0 && overlap.y > 0) << row << " lies on another reward";
            }
            shown.push_back(cell);
        }
    }
    EXPECT_GE(shown.size(), 6u);
}

}  // namespace
}  // namespace jade
