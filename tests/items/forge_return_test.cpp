// The forge's tab when a window opened over it closes.

#include "core/constants/game_fun_id.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "startup/boot/base_assets.h"
#include "support/core.h"
#include "support/items.h"
#include "support/pointer.h"
#include "support/ui.h"
#include "ui/framework/ui_mgr.h"

namespace jade::test {
namespace {

using namespace GameFunID;

class ForgeReturn : public ItemsTest {
protected:
    ForgeReturn() {
        BaseAssets::loadTemplates({});
        finishLoads();
        addLogic<DistributeLogic>();
        runLoginHooks();
        FrameLoop::advance(1100);
        net.takeSent();
    }
};

TEST_F(ForgeReturn, AWindowOpenedOverTheForgeComesBackToTheTabItWasLeftOn) {
    openDialog(EQUIP_BASE);  // from the function menu, on the addition
    tap("tabs/tabStrengthen");
    settle();
    ASSERT_TRUE(shows("equipStrengthenPanel"));
    // A source of the stones leads to another window; its back button closes it.
    UIMgr::CloseDialog(openDialog(PACAKGE_BASE), false);
    settle();
    EXPECT_TRUE(shows("equipStrengthenPanel"));
    EXPECT_FALSE(shows("equipSuperAdditionPanel"));
}

}  // namespace
}  // namespace jade::test
