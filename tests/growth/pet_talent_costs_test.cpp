// The pets' talent panel counts the material of a talent's next level while it stands.

#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_talent_panel.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/logic/item_info_logic.h"
#include "support/assets.h"
#include "support/combat.h"
#include "support/items.h"
#include "support/ui.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

constexpr uint32_t STONE = 95000014;

// Registers the logics and stocks the hero before a panel is opened, so that the test has only the
// bag left to change.
class PetTalentCosts : public CombatTest {
protected:
    PetTalentCosts() {
        addLogic<DistributeLogic>();
        addLogic<HintMiniLogic>();
        addLogic<ItemInfoLogic>();
        addLogic<GodWeaponLogic>();
        addLogic<PetLogic>();
        enterArmed(1, 60);
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_ESSENCE, 1000);
        GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_MONEY2, 300000);
        // Forgets the requests sent while the hero entered.
        net.takeSent();
    }
};

TEST_F(PetTalentCosts, TheItemConditionFollowsTheBagWhileThePanelStands) {
    // The row goes in before the panel opens, because the condition is drawn from it: costitem
    // names the material and costnum gives the 2 in "(0/2)". The bag holds none at first, which
    // accounts for the 0.
    addRow("client_zr_base_petsharemagic", {{"id", 1001},
                                            {"costtb", 20000},
                                            {"costsy", 50},
                                            {"costitem", STONE},
                                            {"costnum", 2},
                                            {"attr1type", 11},
                                            {"attr1num", 40},
                                            {"fight", 100},
                                            {"desc", "神将烈火技能提升至1级"},
                                            {"name", "烈火"}});
    openPanel(GameFunID::PET_TALENT_PANEL);
    settle();
    EXPECT_EQ(textOf("txtNeedItem"), "[bdd6ea]强化石：[-][f53914](0/2)[-]");
    // A stack of two arrives as a bag update from the server, with the panel left open and
    // untouched.
    receiveBagStack(net, 1, STONE, 2);  // picked up by the fight behind the window
    settle();
    // Having exactly the needed amount is enough: at 2/2 the colour already changes from f53914 to
    // 6bff1b.
    EXPECT_EQ(textOf("txtNeedItem"), "[bdd6ea]强化石：[-][6bff1b](2/2)[-]");
}

}  // namespace
}  // namespace jade::test
