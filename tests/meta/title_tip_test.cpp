// The titles' total tip over the bag's title tab, as every dialog closes by itself.

#include "core/constants/game_fun_id.h"
#include "hud/gate/distribute_logic.h"
#include "meta/titles/profile_title_logic.h"
#include "meta/titles/profile_title_panel.h"
#include "meta/titles/title_total_tip.h"
#include "startup/boot/base_assets.h"
#include "support/core.h"
#include "support/items.h"
#include "support/ui.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"

namespace jade::test {
namespace {

struct UI {
    UI() { startUI(); }
};

class TitleTip : UI, public ItemsTest {
protected:
    TitleTip() {
        addLogic<DistributeLogic>();
        addLogic<ProfileTitleLogic>();
        DialogUtils::RegisterPanel<ProfileTitlePanel>(GameFunID::TITLE);
        runLoginHooks();
        BaseAssets::loadTemplates({});  // the bag's own page
        finishLoads();
        DistributeLogic::otherFunIDs[GameFunID::TITLE] = DistributeLogic::VISIBLE;
    }
};

// Leaving a dungeon closes every dialog by itself, while the player may be reading the titles' total.
TEST_F(TitleTip, TheTotalTipGoesWithEveryDialogClosedByItself) {
    TitleTotalTip::instance()->Open();
    settle();
    UIMgr::CloseAllDialog();
    settle();
    EXPECT_TRUE(shows("TitleTotalTip")) << "opened over the main screen, it has no dialog to go with";
    TitleTotalTip::instance()->Close();
    settle();

    openDialog(GameFunID::TITLE);
    tap("btnTitleTip");
    ASSERT_TRUE(shows("TitleTotalTip"));
    UIMgr::CloseAllDialog();
    settle();
    EXPECT_FALSE(shows("TitleTotalTip")) << "the tip stayed over the main screen";
}

}  // namespace
}  // namespace jade::test
