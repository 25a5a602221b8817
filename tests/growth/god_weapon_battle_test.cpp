#include "combat/use/magic_logic.h"
#include "core/game_main.h"
#include "growth/god_weapons/god_weapon_battle_logic.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/msg_god_weapon.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/logic/item_info_logic.h"
#include "net/commands.h"
#include "support/combat.h"
#include "support/messages.h"
#include "world/actors/role_player.h"
#include "world/walk/walk_logic.h"

namespace jade::test {
namespace {

/// The bell's first skill needs no target, reaches 10 nodes and cools for 15 s.
constexpr uint32_t BELL = 1001, BELL_SKILL = 7003001;
constexpr int COOLDOWN_MS = 16000;

class GodWeaponBattle : public CombatTest {
protected:
    GodWeaponBattle() {
        addLogic<HintMiniLogic>();
        addLogic<ItemInfoLogic>();
        addLogic<GodWeaponLogic>();
        battle = addLogic<GodWeaponBattleLogic>();
        enterArmed(1, 60);
        GodWeaponAction owned;
        owned.act = GodWeaponAction::GODWEAPON_ACT_QUERY;
        owned.data0 = BELL;
        owned.data1 = 1;
        owned.data2 = 1;
        owned.magic1 = BELL_SKILL;
        ByteArray body;
        net.receive(Commands::MSG_GODWEAPON, owned.ToBytes(body));
        pass(COOLDOWN_MS);  // an equipped weapon's skill starts cooling
        takeRequests();
    }

    Ref<GodWeaponBattleLogic> battle;
    Ref<Messages> messages = make<Messages>();
};

TEST_F(GodWeaponBattle, WithoutAnEnemyTheSkillFallsOnTheHerosNode) {
    battle->SetNextTarget(GameMain::player);
    EXPECT_EQ(battle->lastTarget(), nullptr) << "the hero is never its own target";
    battle->UseMagic(true);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"use 7003 on 0 at 30,30"}));

    battle->UseMagic(true);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{});
    EXPECT_EQ(messages->take(), (std::vector<std::string>{"[FF0000]技能冷却中...[-]"}));
}

TEST_F(GodWeaponBattle, AnEnemyInRangeIsStruckAndOneFarOffIsWalkedTo) {
    const Ref<RoleMonster> near = addMonster(500, WOLF, 36, 33);
    battle->SetNextTarget(near);
    battle->SetNextTarget(GameMain::player);
    battle->UseMagic(false);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"use 7003 on 500 at 36,33"}));

    pass(COOLDOWN_MS);
    const Ref<RoleMonster> far = addMonster(501, WOLF, 30, 50);
    battle->SetNextTarget(far);
    battle->UseMagic(true);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{}) << "out of reach: the hero walks first";
    EXPECT_TRUE(GameMain::player->isMoving());
    EXPECT_EQ(WalkLogic::instance->targetNodeY, 50);
}

TEST_F(GodWeaponBattle, NothingIsCastWithoutAnEquippedWeapon) {
    GodWeaponAction equip;
    equip.act = GodWeaponAction::GODWEAPON_ACT_EQUIP;
    equip.data0 = 0;
    ByteArray body;
    net.receive(Commands::MSG_GODWEAPON, equip.ToBytes(body));
    battle->UseMagic(true);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace jade::test
