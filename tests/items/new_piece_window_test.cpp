#include "hud/notices/power_update_panel.h"
#include "items/forge/equip_gather_panel.h"
#include "startup/boot/base_assets.h"
#include "support/core.h"
#include "support/items.h"
#include "support/ui.h"

namespace jade::test {
namespace {

class NewPieceWindow : public ItemsTest {
public:
    NewPieceWindow() {
        BaseAssets::loadTemplates({});
        finishLoads();
    }

    static void pass(int milliseconds) {
        for (int passed = 0; passed < milliseconds; passed += 100) settle();
    }
};

// A young hero's new piece raised the fight power, and the banner rolled over the lit place of the piece and its row.
TEST_F(NewPieceWindow, TheFightPowerBannerWaitsUntilItHasFlown) {
    hero().SetIdealItemCount(PlayerInfo::ATTRIB_LEV, EquipGatherPanel::SHOWN_UP_TO_LEVEL);
    wear(piece(1, 0, 0));
    EquipGatherPanel::ShowFor(1);
    pass(200);
    ASSERT_TRUE(EquipGatherPanel::opened());
    ASSERT_TRUE(PowerUpdatePanel::instance);
    PowerUpdatePanel::instance->UpdateFightPower(1250, 1000);
    pass(1000);
    EXPECT_FALSE(shows("PowerUpdatePanel")) << "over the new piece's place";
    pass(2000);
    ASSERT_FALSE(EquipGatherPanel::existing());
    pass(400);
    EXPECT_TRUE(shows("PowerUpdatePanel"));
}

}  // namespace
}  // namespace jade::test
