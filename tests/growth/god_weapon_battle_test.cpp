/*
 * Plays the server against the battle logic and the skill button: weapon records go in through
 * net.receive, casts are set off by UseMagic or by touches on the button, and the requests,
 * messages and labels that follow are compared. The requests and messages are emptied by reading
 * them, so an expectation covers just what happened since the last take. Time moves only through
 * pass and settle, which is why a test that casts twice first lets the cooldown run out.
 */
#include "combat/use/magic_logic.h"
#include "core/game_main.h"
#include "growth/god_weapons/god_weapon_battle_logic.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/msg_god_weapon.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/logic/item_info_logic.h"
#include "net/commands.h"
#include "support/combat.h"
#include "support/messages.h"
#include "support/node_paths.h"
#include "support/pointer.h"
#include "world/actors/role_player.h"
#include "world/walk/walk_logic.h"

namespace jade::test {
namespace {

/// The bell's first skill needs no target, reaches 10 nodes and cools for 15 s.
constexpr uint32_t BELL = 1001, BELL_SKILL = 7003001;
// One second more than the 15 s above, so that passing it once surely ends a cooldown that began
// just before.
constexpr int COOLDOWN_MS = 16000;

class GodWeaponBattle : public CombatTest {
protected:
    GodWeaponBattle() {
        addLogic<HintMiniLogic>();
        addLogic<ItemInfoLogic>();
        addLogic<WorldLogic>();
        addLogic<DistributeLogic>();
        addLogic<GodWeaponLogic>();
        battle = addLogic<GodWeaponBattleLogic>();
        enterArmed(1, 60);
        own(BELL, true, BELL_SKILL);
        pass(COOLDOWN_MS);  // an equipped weapon's skill starts cooling
        // Drops whatever entering and arming have sent, so that a test's first takeRequests holds
        // its own casts alone.
        takeRequests();
    }

    // Feeds in one weapon as the answer to a query: data0 is its id, data1 whether it is equipped,
    // data2 its star, here fixed at 1. A skill2 of 0 leaves the second slot empty.
    void own(uint32_t id, bool equipped, uint32_t skill1, uint32_t skill2 = 0) {
        GodWeaponAction owned;
        owned.act = GodWeaponAction::GODWEAPON_ACT_QUERY;
        owned.data0 = id;
        owned.data1 = equipped ? 1 : 0;
        owned.data2 = 1;
        owned.magic1 = skill1;
        owned.magic2 = skill2;
        ByteArray body;
        net.receive(Commands::MSG_GODWEAPON, owned.ToBytes(body));
    }
    /// The weapons that the requests of command 1092 equip.
    std::vector<uint32_t> takeEquips() {
        // This empties net of packets of every command, not just those it returns, so anything
        // else a test wants to read must be taken before.
        std::vector<uint32_t> equips;
        for (SentPacket& packet : net.takeSent()) {
            if (packet.cmd != Commands::MSG_GODWEAPON) continue;
            const Ref<GodWeaponAction> action = GodWeaponAction::FromBytes(packet.body);
            if (action->act == GodWeaponAction::GODWEAPON_ACT_EQUIP) equips.push_back(action->data0);
        }
        return equips;
    }

    Ref<GodWeaponBattleLogic> battle;
    Ref<Messages> messages = make<Messages>();
};

// With no target the cast goes to target 0 at the hero's own node, 30,30. The request names the
// skill without its level: 7003001 goes out as 7003.
TEST_F(GodWeaponBattle, WithoutAnEnemyTheSkillFallsOnTheHerosNode) {
    battle->SetNextTarget(GameMain::player);
    EXPECT_EQ(battle->lastTarget(), nullptr) << "the hero is never its own target";
    battle->UseMagic(true);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"use 7003 on 0 at 30,30"}));

    // No time has passed since the first cast, so its cooldown turns this one into a message and
    // no request.
    battle->UseMagic(true);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{});
    EXPECT_EQ(messages->take(), (std::vector<std::string>{"[FF0000]技能冷却中...[-]"}));
}

TEST_F(GodWeaponBattle, AnEnemyInRangeIsStruckAndOneFarOffIsWalkedTo) {
    // From the hero's 30,30 this wolf is 6 and 3 nodes away, within the reach of 10.
    const Ref<RoleMonster> near = addMonster(500, WOLF, 36, 33);
    battle->SetNextTarget(near);
    // Naming the hero must not wipe out the enemy chosen before: the cast below still goes to 500.
    battle->SetNextTarget(GameMain::player);
    battle->UseMagic(false);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"use 7003 on 500 at 36,33"}));

    pass(COOLDOWN_MS);
    // Twenty nodes away along y, twice the skill's reach.
    const Ref<RoleMonster> far = addMonster(501, WOLF, 30, 50);
    battle->SetNextTarget(far);
    battle->UseMagic(true);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{}) << "out of reach: the hero walks first";
    EXPECT_TRUE(GameMain::player->isMoving());
    EXPECT_EQ(WalkLogic::instance->targetNodeY, 50);
}

// An equip reply with weapon id 0 leaves the hero with none in hand, though the bell is still
// owned.
TEST_F(GodWeaponBattle, NothingIsCastWithoutAnEquippedWeapon) {
    GodWeaponAction equip;
    equip.act = GodWeaponAction::GODWEAPON_ACT_EQUIP;
    equip.data0 = 0;
    ByteArray body;
    net.receive(Commands::MSG_GODWEAPON, equip.ToBytes(body));
    battle->UseMagic(true);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{});
}

// The three weapons bring four skills in all. The bell's 7003001 is already on the button and
// 7007001 is passive, which leaves 7000001 and 7006001 to offer.
TEST_F(GodWeaponBattle, AButtonHeldASecondOffersTheOtherWeaponsCastsAndEquipsThePickedOne) {
    own(1000, false, 7000001);
    own(1002, false, 7006001, 7007001);
    settle();
    ASSERT_TRUE(shows("SkillUsePanel/godWeaponSkill"));
    const Vec2 button = screenPointOf(find("SkillUsePanel/godWeaponSkill"));
    pressAt(button);
    pass(800);
    release();
    // 800 + 500 ms is more than the second a hold needs, so a count that went on after the release
    // would open the list here.
    pass(500);
    EXPECT_FALSE(shows("godWeaponSkill/clickHandler")) << "let go too soon";

    pressAt(button);
    pass(1100);
    release();
    EXPECT_TRUE(shows("godWeaponSkill/clickHandler"));
    EXPECT_EQ(findAll("godWeaponSkill/ExtraSkillPanel/SimpleSkillRender").size(), 2u)
        << "the gourd's and the mirror's casts, not the bell's own nor the mirror's passive";
    // Clears the earlier packets, so that the equip counted below can come only from the pick.
    net.takeSent();
    tap("godWeaponSkill/ExtraSkillPanel/SimpleSkillRender");
    EXPECT_FALSE(shows("godWeaponSkill/clickHandler"));
    // Either of the two offered casts may be the one tapped, so the number of equips is checked
    // and not the weapon's id.
    EXPECT_EQ(takeEquips().size(), 1u);
}

TEST_F(GodWeaponBattle, AWeaponTakenUpCastsOnlyWhenItsButtonHasCountedDown) {
    own(1002, false, 7006001);
    settle();
    GodWeaponAction equip;
    equip.act = GodWeaponAction::GODWEAPON_ACT_EQUIP;
    equip.data0 = 1002;
    ByteArray body;
    net.receive(Commands::MSG_GODWEAPON, equip.ToBytes(body));
    // 1.1 s into a count of 15 leaves 13.9 s, which the button rounds up to 14.
    pass(1100);
    EXPECT_EQ(textOf("godWeaponSkill/txtColdTime"), "14");
    tap("SkillUsePanel/godWeaponSkill");
    EXPECT_EQ(takeRequests(), std::vector<std::string>{}) << "the count holds the cast back";
    // The button refuses with a text of its own, not the one that a direct UseMagic shows while
    // the skill cools.
    EXPECT_EQ(messages->take(), (std::vector<std::string>{"冷却中..."}));

    pass(COOLDOWN_MS);
    tap("SkillUsePanel/godWeaponSkill");
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"use 7006 on 0 at 30,30"}));
}

TEST_F(GodWeaponBattle, TheButtonCountsTheSkillsCooldownInWholeSeconds) {
    settle();
    // Starts a five-second cooldown without any cast. After 100 ms 4.9 s are left and 5 is shown,
    // after 1100 ms 3.9 s and 4, and after 5100 ms the mask is gone.
    WorldLogic::OnCoolingDown(7003001, 5, 0);
    pass(100);
    EXPECT_EQ(textOf("godWeaponSkill/txtColdTime"), "5");
    pass(1000);
    EXPECT_EQ(textOf("godWeaponSkill/txtColdTime"), "4") << "a started second counts whole";
    pass(4000);
    EXPECT_FALSE(shows("godWeaponSkill/mask"));
}

}  // namespace
}  // namespace jade::test
