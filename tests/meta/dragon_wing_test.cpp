/*
 * Checks how a claimed tier is sorted when the hero logs in with the wing already running, not
 * when midnight turns the dialog to it. The fixture therefore sets the clock past the dragon
 * come's end before the login hooks run. One wing reply then marks the first tier as claimed, and
 * the dialog's cells are compared by their sort ids.
 */
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/time/time_utils.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "meta/rebates/dragon_come_logic.h"
#include "meta/rebates/rebate_and_dragon_panel.h"
#include "meta/rebates/rebate_recharge_logic.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/ui.h"

namespace jade::test {
namespace {

constexpr int SERVER_INFO = 42, OPENING_ACT = 3081;

/// A hero on day 5 of a server opened 250601, after the dragon come's three days: the wing has eight tiers, one more
/// than the dragon come.
class DragonWing : public UITest {
protected:
    DragonWing() {
        createHero(30, 1);
        clearTable("client_zr_base_dragoncome");
        // The row is still needed after its end, since its time span decides which phase is on.
        addRow("client_zr_base_dragoncome", {{"id", 8000101}, {"time", "0-3"}, {"timetype", 1}, {"recharge1", 60}});
        clearTable("client_zr_base_openactivity");
        addRow("client_zr_base_openactivity", {{"id", 4600}, {"openvalue", "0"}, {"desc", "神龙之翼规则"}});
        for (int tier = 1; tier <= 8; ++tier) {
            addRow("client_zr_base_openactivity",
                   {{"id", 4600 + tier}, {"openvalue", std::to_string(100 * tier)}, {"items", "5*10"}});
        }
        addLogic<DistributeLogic>();
        addLogic<ItemLogic>();
        addLogic<RebateRechargeLogic>();
        logic = addLogic<DragonComeLogic>();
        // The server's clock is set without its zone, so the zone's offset is taken off the parsed
        // time.
        GameMain::timerMgr->setServerTime(
            TimeUtils::MillSecondByTimeString("2506051200", TimeUtils::FORMAT_YYMMDDHHmm) -
            GameMain::timerMgr->serverZone());
        net.receiveAction(SERVER_INFO, {2506010900, 0});
        runLoginHooks();
    }

    FakeNetwork net;
    Ref<DragonComeLogic> logic;
};

TEST_F(DragonWing, AClaimedTierSortsAfterEveryTierOfTheWing) {
    // Were the come still on, its seven tiers would prove nothing about the eighth.
    ASSERT_EQ(logic->CheckDragonActivityType(), 1);
    net.receiveString(OPENING_ACT, "46|150|1|150");
    openDialog(GameFunID::OPEN_SERVER_ACTIVITY_DRAGON);
    const Ref<RebateAndDragonPanel> dialog = RebateAndDragonPanel::opened();
    ASSERT_EQ(dialog->cells().size(), 8u);
    ASSERT_TRUE(dialog->cells()[7]->displayObject()->activeSelf()) << "the wing shows its eighth tier";
    // The first cell is the claimed tier; its id must exceed that of every other, tier 8 included.
    for (size_t i = 1; i < dialog->cells().size(); ++i) {
        EXPECT_GT(dialog->cells()[0]->sortFields->id, dialog->cells()[i]->sortFields->id) << "tier " << i + 1;
    }
}

}  // namespace
}  // namespace jade::test
