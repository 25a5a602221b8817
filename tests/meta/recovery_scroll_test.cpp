// The recovery window's list, scrolled, as its rows go.

#include "core/constants/game_fun_id.h"
#include "meta/recovery/resource_recover_logic.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/ui.h"
#include "widgets/controls/scroll_view.h"

namespace jade::test {
namespace {

// Replies under this code start with their kind: 1 is a record of id, missed runs and reclaimed
// flag, 2 the result of a recovery, 3 yesterday's level.
constexpr int RECOVER = 2010;

class RecoveryScroll : public UITest {
protected:
    RecoveryScroll() {
        createHero(50, 1);
        clearTable("client_findresources");
        // One more row than the window holds.
        for (int id = 1; id <= 5; ++id) {
            addRow("client_findresources", {{"id", id},
                                            {"name", fmt::format("活动{}", id)},
                                            {"level", "1"},
                                            {"item1", "95000014*1"},
                                            {"item2", "95000014*2"}});
        }
        addLogic<ResourceRecoverLogic>();
        runLoginHooks();
        // One missed run for each of the five rows, none reclaimed, so that the level in the next
        // reply lists them together.
        for (int64_t id = 1; id <= 5; ++id) net.receiveAction(RECOVER, {1, id, 1, 0});
        net.receiveAction(RECOVER, {3, 50});
        openPanel(GameFunID::WELFARE_HALL_RECOVER);
        settle();
        net.takeActions();
    }

    FakeNetwork net;
};

TEST_F(RecoveryScroll, TheFirstRowComesBackIntoTheWindowWhenARowBelowGoes) {
    const Ref<ScrollView> view = find("ResourceRecoverPanel/scrollView")->get<ScrollView>();
    ASSERT_TRUE(view->shouldMoveVertically());
    view->SetDragAmount(0, 1);
    // Proves that the list really moved. Without it the final position check would hold even if
    // nothing had been scrolled.
    ASSERT_NE(view->node()->localPosition().y, view->home().y) << "scrolled to the last row";

    // The record marks row 2 as reclaimed, and the result that follows reports success.
    net.receiveAction(RECOVER, {1, 2, 1, 1});
    net.receiveAction(RECOVER, {2, 2, 1});
    settle();
    // Four rows remain at 20 each.
    EXPECT_EQ(textOf("ResourceRecoverPanel/txtCost"), "80");
    EXPECT_FALSE(view->shouldMoveVertically()) << "the four rows left fit the window, which drags no more";
    // A list that can no longer be dragged would leave its first row out of reach, so the view has
    // to return to its home position by itself.
    EXPECT_EQ(view->node()->localPosition().y, view->home().y) << "the first of them stood above the window";
}

}  // namespace
}  // namespace jade::test
