// The ladder of a growth race, its row of targets swiped by the player.

#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/time/time_utils.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "meta/open_server/open_server_rebate_logic.h"
#include "meta/open_server/open_server_rebate_panel.h"
#include "meta/seven_days/seven_target_logic.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/pointer.h"
#include "support/ui.h"
#include "widgets/controls/scroll_view.h"

namespace jade::test {
namespace {

// The first value sent with this message is the server's opening time, written yyMMddHHmm; the day
// of the race is counted from it.
constexpr int SERVER_INFO = 42;
/// The mount race of the sample tables, with eight targets.
constexpr int RACE = 2, TARGETS = 8, SHOWN = 5;
constexpr float ITEM_WIDTH = 285;
// Time enough for a released row to come to rest. A position read earlier would catch the spring
// on its way and give a fraction of a target.
constexpr int SPRING_MS = 2000;

/// Day 2 of a server opened 250601.
class OpenServerLadder : public UITest {
protected:
    OpenServerLadder() {
        createHero(30, 1);
        addLogic<DistributeLogic>();
        addLogic<ItemLogic>();
        addLogic<SevenTargetLogic>();
        addLogic<OpenServerRebateLogic>();
        GameMain::timerMgr->setServerTime(
            TimeUtils::MillSecondByTimeString("2506021200", TimeUtils::FORMAT_YYMMDDHHmm) -
            GameMain::timerMgr->serverZone());
        runLoginHooks();
        // The server counts as opened on 1 June at 09:00 and the clock above stands at noon on 2
        // June, which makes this day 2. The panel is opened only after that.
        net.receiveAction(SERVER_INFO, {2506010900, 0});
        openPanel(GameFunID::OPEN_SERVER_ACTIVITY_OPENSERVER_REBATE, Value(int64_t{RACE}));
        FrameLoop::advance(SPRING_MS);
        net.takeActions();
        view = find("openServerRebatePanel/scrollView")->get<ScrollView>();
    }

    /// The first target wholly in the window, from 1.
    float leftmost() const { return (view->home().x - view->node()->localPosition().x) / ITEM_WIDTH + 1; }

    FakeNetwork net;
    Ref<ScrollView> view;
};

// Eight targets with five in the window leave 8 - 5 = 3 widths of travel, or 3 * 285 = 855. The
// drag of 1200 overshoots that, and the spring brings the row back to 855 left of its home, where
// leftmost() gives 855 / 285 + 1 = 4.
TEST_F(OpenServerLadder, ASwipePastTheLastTargetLeavesTheLastFiveInTheWindow) {
    ASSERT_FLOAT_EQ(leftmost(), 1);
    pressAt(screenPointOf(find("openServerRebatePanel/rankItem_2")));
    dragBy({-1200, 0});
    release();
    FrameLoop::advance(SPRING_MS);
    EXPECT_FLOAT_EQ(leftmost(), TARGETS - SHOWN + 1) << "the row springs back inside its ends";
    EXPECT_FALSE(shows("openServerRebatePanel/btnNext"));

    // The press needs an item that is in the window now, and the window starts at the fourth
    // target after the first swipe.
    pressAt(screenPointOf(find("openServerRebatePanel/rankItem_5")));
    dragBy({1200, 0});
    release();
    FrameLoop::advance(SPRING_MS);
    EXPECT_FLOAT_EQ(leftmost(), 1);
}

}  // namespace
}  // namespace jade::test
