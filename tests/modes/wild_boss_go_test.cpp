/*
 * Checks that the warning for a hero without kills left names the price and currency of the next
 * purchase. The fixture drops the requests of entering the world. The test feeds in the boss
 * state, then sets the purchases and the bound ingots directly and taps the go button for each
 * pair.
 */
#include <string>
#include <tuple>
#include <vector>

#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "modes/bosses/challenge_boss_dialog.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "support/fake_network.h"
#include "support/ui.h"
#include "support/world.h"
#include "ui/boxes/message_box.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace test;

class WildBossGo : public WorldTest {
protected:
    WildBossGo() {
        hub = addLogic<ChallengeBossLogic>();
        enterWorld(50);
        net.takeActions();
    }

    Ref<ChallengeBossLogic> hub;
};

// The price comes with its currency, since both change from case to case.
std::string warningWith(const std::string& price) {
    return "当前[ff3838]击杀次数不足[-]，对BOSS[ff3838]造成1点伤害[-]！\n[6bff1b](可花费" + price +
           "购买一次BOSS击杀次数)[-]\n\n是否继续前往？";
}

TEST_F(WildBossGo, TheWarningWithNoKillsLeftNamesThePriceThatItsBuyOneButtonCharges) {
    net.receiveString(3015, "2=12001=1=0=");
    net.receiveAction(146, {0, 0});
    const Ref<DialogBase> dialog = openDialog(GameFunID::CHALLENGE_BOSS_BASE);
    // (kills bought today, bound ingots): the next kill's price, in what pays it, as the buy box asks it
    const std::vector<std::tuple<int, uint64_t, std::string>> cases{
        {0, 500, "50绑元"}, {1, 50, "50绑元"}, {2, 500, "100绑元"}, {2, 99, "100元宝"}};
    // The third purchase costs 100. With 99 bound ingots the whole price moves to the other
    // currency; it is not split.
    for (const auto& [bought, bound, price] : cases) {
        hub->hasBuyAtkNum = bought;
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_EMONEY2, bound);
        tap("WildBossPanel/btnGo");
        EXPECT_EQ(textOf("MessageBox4/Panel/content/txtContent"), warningWith(price)) << bought << " " << bound;
        // Closed each round, so that the next tap reaches the button and builds a new text.
        MessageBox4::instance()->Close();
        settle();
    }
    dialog->Close();
}

}  // namespace
}  // namespace jade
