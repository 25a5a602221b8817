/*
 * Drives the opening rebate through its two phases, the dragon come and then the wing, which share
 * one logic and one dialog. The fixture fills the tables, sets the clock and the server's opening,
 * and only then runs the login hooks, so that the phase is known when the first requests go out.
 * Tests feed in server replies, move the clock, and read back the requests sent, the status of the
 * tiers or the dialog's cells. Moving the clock is followed by a reply or by midnight() where a
 * test expects the logic to act on the new time.
 */
#include <algorithm>

#include "core/constants/game_fun_id.h"
#include "core/events/system_event.h"
#include "core/game_main.h"
#include "core/time/time_utils.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "meta/rebates/dragon_come_logic.h"
#include "meta/rebates/rebate_and_dragon_panel.h"
#include "meta/rebates/rebate_recharge_logic.h"
#include "meta/server_clock.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/ui.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;
// The wing's text arrives under 3081, though its requests go out under 3090.
constexpr int SERVER_INFO = 42, DRAGON_COME = 3092, OPENING_ACT = 3081;
constexpr int64_t DAY_MS = 86400000;

/// A hero on day 2 of a server opened 250601; the dragon come ends after three days and asks 60, 300, 680... ingots;
/// the wing has eight tiers of 100 ingots more each.
class Dragon : public UITest {
protected:
    Dragon() {
        createHero(30, 1);
        clearTable("client_zr_base_dragoncome");
        // With timetype 1 the span counts days from the opening. Calendar days count, not the
        // opening hour: opened on 1 June at 09:00, it ends on 4 June at 00:00.
        addRow("client_zr_base_dragoncome", {{"id", 8000101},
                                             {"time", "0-3"},
                                             {"timetype", 1},
                                             {"ruledesc", "首三日{充值}"},
                                             {"recharge1", 60},
                                             {"recharge2", 300},
                                             {"recharge3", 680},
                                             {"recharge4", 1280},
                                             {"recharge5", 1980},
                                             {"recharge6", 3280},
                                             {"recharge7", 6480},
                                             {"item1", "5*60"},
                                             {"item2", "5*120,95000004*3"}});
        clearTable("client_zr_base_openactivity");
        addRow("client_zr_base_openactivity", {{"id", 4600}, {"openvalue", "0"}, {"desc", "神龙之翼规则"}});
        // The tier is the row's id less 4600; row 4600 itself carries the rule text.
        for (int tier = 1; tier <= 8; ++tier) {
            addRow("client_zr_base_openactivity",
                   {{"id", 4600 + tier}, {"openvalue", std::to_string(100 * tier)}, {"items", "5*10"}});
        }
        addLogic<DistributeLogic>();
        addLogic<ItemLogic>();
        addLogic<RebateRechargeLogic>();
        logic = addLogic<DragonComeLogic>();
        setClock("2506021200");
        net.receiveAction(SERVER_INFO, {2506010900, 0});
        runLoginHooks();
    }

    // Bit n - 1 of the mask stands for tier n as claimed: 0b1010 means tiers 2 and 4. An open of 0
    // says that the come is over.
    void state(int personal, int mask, int open = 1) {
        net.receiveAction(DRAGON_COME, {1, 5000, personal, mask, open});
    }
    // The fields are split by bars: 46 names the wing, and the third is a mask of claimed tiers
    // read like the one above, so 4 is tier 3.
    void wing(std::string_view text) { net.receiveString(OPENING_ACT, text); }

    FakeNetwork net;
    Ref<DragonComeLogic> logic;
};

TEST_F(Dragon, AsksForBothPhasesAtLoginAndClaimsByTier) {
    const Lines sent = net.takeActions();
    // Only the first three requests are compared, as other logics may send more after them.
    EXPECT_EQ(Lines(sent.begin(), sent.begin() + 3), (Lines{"42()", "3092(1)", "3090(46, 1)"}));
    // No state has arrived yet and both claims still go out: these calls do not test whether a
    // tier is reached.
    logic->ReceiveAward(2, false);
    logic->ReceiveAwardWing(3);
    EXPECT_EQ(net.takeActions(), (Lines{"3092(2, 2)", "3090(46, 2, 3)"}));
}

TEST_F(Dragon, AReconnectAsksForBothPhasesAgain) {
    state(350, 0b1);
    net.takeActions();
    logic->ReceiveAward(2, false);
    EXPECT_EQ(net.takeActions(), Lines{"3092(2, 2)"});

    // The line broke before the answer came; the server had given the tier.
    runReconnectHooks();
    // Looked up by content and not by place, since other requests may surround them after a
    // reconnect.
    const Lines asked = net.takeActions();
    for (const char* query : {"3092(1)", "3090(46, 1)"}) {
        EXPECT_NE(std::ranges::find(asked, query), asked.end()) << query << " in " << testing::PrintToString(asked);
    }
    state(350, 0b11);
    EXPECT_EQ(logic->GetStatus(2), 3) << "claimed";
}

TEST_F(Dragon, TheComeEndsByItsRowAndTheWingOnTheSeventhDay) {
    // From 2 June at noon, 1.5 days remain to 4 June for the come and 5.5 days to 8 June for the
    // wing.
    EXPECT_NEAR(static_cast<double>(logic->LeftTime()), DAY_MS * 3 / 2, 1000);
    EXPECT_NEAR(static_cast<double>(logic->LeftTimeDragonWing()), DAY_MS * 11 / 2, 1000);
    clearTable("client_zr_base_dragoncome");
    // With timetype 2 the span is made of dates, and the last is its end: half a day is left until
    // 3 June at 00:00. The new row counts at once, without another login.
    addRow("client_zr_base_dragoncome", {{"id", 8000101}, {"time", "250601-250603"}, {"timetype", 2}});
    EXPECT_NEAR(static_cast<double>(logic->LeftTime()), DAY_MS / 2, 1000);
    // Past the end the time left is 0 and not a negative number.
    setClock("2506090000");
    EXPECT_EQ(logic->LeftTimeDragonWing(), 0);
}

TEST_F(Dragon, TiersAreClaimableOnceReachedAndNeverBeforeAState) {
    EXPECT_FALSE(logic->CheckHasAward()) << "-1 is no state";
    // 350 ingots reach the tiers of 60 and 300 but not 680. Status 3 is claimed, 2 is ready to
    // claim and 1 is not reached.
    state(350, 0b1);
    EXPECT_EQ(logic->GetStatus(1), 3);
    EXPECT_EQ(logic->GetStatus(2), 2);
    EXPECT_EQ(logic->GetStatus(3), 1);
    wing("46|250|4|250");
    EXPECT_TRUE(logic->CheckCanAwardDragonWing(1));
    EXPECT_TRUE(logic->CheckCanAwardDragonWing(2));
    EXPECT_FALSE(logic->CheckCanAwardDragonWing(3)) << "claimed";
    EXPECT_FALSE(logic->CheckCanAwardDragonWing(9)) << "beyond the rows";
}

TEST_F(Dragon, BrokenWingTextsChangeNothing) {
    // A good text goes first, so that a broken one which was read in part would show. Were 1e3
    // read as far as its first digit, the sum would turn from 250 to 1.
    wing("46|250|4|250");
    for (const std::string_view text : {"46|x|0|0", "46|5", "", "47|900|0|900", "46|1e3|0|0"}) wing(text);
    EXPECT_EQ(logic->HasGetMoney(), 250);
    EXPECT_EQ(logic->RechargeType(), 4);
}

TEST_F(Dragon, OnceOverWhatIsLeftIsClaimedBySelfAndOnlyOnce) {
    // 700 reaches tiers 1 to 3, and the mask marks 2 and 4 as claimed, which leaves 1 and 3.
    // Nothing is claimed by itself until the phase is over.
    state(700, 0b1010);
    net.takeActions();
    setClock("2506040000");
    state(700, 0b1010, 0);
    EXPECT_EQ(net.takeActions(), (Lines{"3092(2, 1)", "3092(2, 3)"}));
    state(700, 0b1010, 0);
    EXPECT_EQ(net.takeActions(), Lines{}) << "a refused claim is not sent again";

    // The wing is over from this moment. 250 reaches its tiers 1 and 2, and tier 1 is claimed, so
    // tier 2 is what remains.
    setClock("2506080000");
    wing("46|250|1|250");
    EXPECT_EQ(net.takeActions(), Lines{"3090(46, 2, 2)"});
}

TEST_F(Dragon, MidnightAfterTheEndTurnsToTheWing) {
    setClock("2506040000");
    net.takeActions();
    midnight();
    // Type 1 is the wing.
    EXPECT_EQ(logic->CheckDragonActivityType(), 1);
    const Lines sent = net.takeActions();
    EXPECT_EQ(Lines(sent.begin(), sent.begin() + 2), (Lines{"3092(1)", "3090(46, 1)"}));
}

TEST_F(Dragon, ARelogInForgetsTheLastHerosState) {
    state(700, 0);
    wing("46|250|0|250");
    // Without this reset the next hero would see 700 and 250 ingots as his own, with tiers to
    // claim.
    logic->ResetLoginState();
    EXPECT_EQ(logic->personalPay, -1);
    EXPECT_EQ(logic->HasGetMoney(), -1);
    EXPECT_FALSE(logic->CheckHasAward());
}

TEST_F(Dragon, TheDialogShowsEveryTierOfThePhase) {
    state(350, 0b1);
    openDialog(GameFunID::OPEN_SERVER_ACTIVITY_DRAGON);
    EXPECT_EQ(textOf("DragonActivityPanel/txtRecharge"), "350");
    EXPECT_EQ(textOf("DragonActivityPanel/txtRule"), "首三日{充值}");
    const Ref<RebateAndDragonPanel> dialog = RebateAndDragonPanel::opened();
    ASSERT_EQ(dialog->cells().size(), 8u) << "enough for the wing's eight tiers";
    // Cells stay in tier order, and sortFields->id decides the place shown. Claimed tier 1 moves
    // down by seven to 8, behind the open tiers 2 to 7.
    EXPECT_EQ(dialog->cells()[0]->sortFields->id, 8) << "a claimed tier sorts after the seven";
    EXPECT_EQ(dialog->cells()[1]->txtBtnLabel->text(), "[ffffff]领  取[-]");
    EXPECT_EQ(dialog->cells()[2]->txtNum->text(), "680元宝");
    EXPECT_FALSE(dialog->cells()[7]->displayObject()->activeSelf()) << "the come has seven";
    EXPECT_TRUE(logic->isOpenedDragonPanel);
}

TEST_F(Dragon, AClaimedTierSortsAfterEveryTierOfTheWing) {
    // Moved down by the dragon come's seven, a claimed tier of the wing's eight sorted in among those left to claim.
    setClock("2506040000");
    midnight();
    ASSERT_EQ(logic->CheckDragonActivityType(), 1);
    // 150 ingots, with tier 1 claimed.
    wing("46|150|1|150");
    openDialog(GameFunID::OPEN_SERVER_ACTIVITY_DRAGON);
    const Ref<RebateAndDragonPanel> dialog = RebateAndDragonPanel::opened();
    ASSERT_EQ(dialog->cells().size(), 8u);
    ASSERT_TRUE(dialog->cells()[7]->displayObject()->activeSelf()) << "the wing shows its eighth tier";
    for (size_t i = 1; i < dialog->cells().size(); ++i) {
        // Strictly greater, because an equal id would leave the order open: tier 1 moved by seven
        // gets 8, the same as the open tier 8.
        EXPECT_GT(dialog->cells()[0]->sortFields->id, dialog->cells()[i]->sortFields->id) << "tier " << i + 1;
    }
}

}  // namespace
}  // namespace jade::test
