/*
 * Tests the way from a pressed skill to what leaves the client: a use request that names the
 * target, a cast request that already lists the hits, or nothing when the fight is simulated.
 * Target, status, cost, pose and cooldown can each stop a press, and the hero may first have to
 * walk into range. Later tests ask parts of that path directly: who may be struck, who lies in an
 * area and who is selected next. Time is moved on with pass, so cooldowns and poses must be given
 * room between presses.
 */
#include "combat/fighters/fighter_logic.h"
#include "combat/status/status_logic.h"
#include "combat/status/status_simulator_logic.h"
#include "combat/use/battle_logic.h"
#include "combat/use/magic_logic.h"
#include "combat/use/magic_type_logic.h"
#include "core/lua/lua_mgr.h"
#include "core/text/text.h"
#include "support/combat.h"
#include "support/messages.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_info.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;

class SkillUse : public CombatTest {
protected:
    SkillUse() {
        PlayerBaseAttribute::addSource(unowned([level = make<PlayerLevelAttribute>()] { return level; }));
    }

    static BattleLogic& battle() { return *BattleLogic::instance; }
    // A skill's id is its type times 1000 plus its level, so this presses the first level: 104
    // gives 104001.
    static void press(int32_t type) { battle().PlaySkill(type * 1000 + 1); }
    static std::string idsOf(const FighterLogic::Fighters& fighters) {
        std::vector<uint64_t> ids;
        for (const Ref<Role>& fighter : fighters) ids.push_back(fighter->id);
        return join(ids, " ");
    }

    Ref<RoleMonster> addSimulated(uint64_t id, uint16_t x, uint16_t y, int life) {
        const Ref<RoleMonster> monster = addMonster(id, GINSENG, x, y, life);
        monster->roleType = RoleType::SIMULATOR;
        return monster;
    }

    Messages messages;
};

TEST_F(SkillUse, TheNormalAttackGoesThroughItsPhasesUntilAPause) {
    enterArmed(2);
    addMonster(500, WOLF, 36, 30);
    Lines types;
    // Pauses of 1500 ms keep the chain going, 201, 202, 203 and round again; 2500 ms break it, so
    // the last press starts at 201.
    for (const int pause : {1500, 1500, 1500, 1500, 2500, 0}) {
        press(201);
        for (const std::string& request : takeRequests()) types.push_back(request.substr(4, 3));
        pass(pause);
    }
    EXPECT_EQ(types, (Lines{"201", "202", "203", "201", "202", "201"}));
    EXPECT_EQ(battle().GetTargetEnemy()->selected(), Role::CAN_ATTACK);
}

TEST_F(SkillUse, TheHeroWalksIntoRangeAndThenStrikes) {
    enterArmed();
    battle().SetTargetEnemy(addMonster(500, WOLF, 45, 30));
    press(104);
    EXPECT_EQ(takeRequests(), Lines{});
    // The press is kept while the hero walks: he stops six cells from the wolf and strikes without
    // a second press.
    pass(2000);
    EXPECT_EQ(takeRequests(), Lines{"use 104 on 500 at 45,30"});
    EXPECT_EQ(hero().nodeX, 39);
    EXPECT_FALSE(hero().isMoving());
}

TEST_F(SkillUse, WithoutATargetASkillGoesAheadInAnyDirectionOrIsRefused) {
    enterArmed();
    press(101);
    EXPECT_EQ(messages.take(), Lines{"[FF0000]需要选择一个目标[-]"});
    for (int heading = 0; heading < 360; heading += 45) {
        // 104 cools far longer than the 600 ms between rounds; learning it again makes it ready
        // for the next heading.
        learn(104);
        hero().TurnTo(heading, true);
        press(104);
        EXPECT_EQ(takeRequests().size(), 1u) << heading;
        pass(600);
    }
}

TEST_F(SkillUse, APoseHoldsTheHeroAndAllButTheBlink) {
    enterArmed();
    press(105);
    pass(520);
    takeRequests();
    press(104);
    EXPECT_EQ(takeRequests(), Lines{});
    EXPECT_FALSE(MagicLogic::CanMove());
    press(108);
    EXPECT_EQ(takeRequests().size(), 1u);
    // At 920 ms after 105 the pose still holds, in spite of the blink, and at 1060 ms it is over.
    pass(400);
    EXPECT_FALSE(MagicLogic::CanMove());
    pass(140);
    EXPECT_TRUE(MagicLogic::CanMove());
    press(107);
    EXPECT_TRUE(StatusLogic::heroHas(StatusTypes::STATUS_USEMAGIC) && MagicLogic::CanMove());
}

TEST_F(SkillUse, StatusesAngerAndStaminaRefuse) {
    addRow("client_zr_base_magictype", {{"id", 104001}, {"type", 104}, {"level", 1}, {"crime", 1}, {"manacost", 10}});
    enterArmed();
    attachStatus(HERO_ID, StatusTypes::STATUS_SILENCE);
    press(105);
    battle().PlaySkill(105001, false, true);
    EXPECT_EQ(messages.take(), Lines{"[FF0000]当前状态下无法释放该技能[-]"});
    detachStatus(HERO_ID, StatusTypes::STATUS_SILENCE);

    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_VIT, 0);
    for (const int32_t type : {104, 108, 998}) press(type);
    EXPECT_EQ(takeRequests(), Lines{});
    // Anger of 10 just covers the manacost in the row above. VIT is still 0, which does not hold
    // 104 back.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_ANGER, 10);
    press(104);
    EXPECT_EQ(takeRequests().size(), 1u);
}

TEST_F(SkillUse, TheClientWorksOutItsMonstersDamageAndTheDashsLanding) {
    enterArmed(1, 90);  // an attack of 1000, of which single precision makes 348, and the skill adds 2
    addMonster(500, GINSENG, 40, 30, 350);
    press(101);
    // The place is packed as x times 1000 plus y: 37030 is 37,30, three cells short of the
    // monster. The damage is 348 + 2 = 350.
    EXPECT_EQ(takeRequests(), Lines{"cast 101 on 500 to 37030: 500-350(3072)"});
}

TEST_F(SkillUse, OneOfTheServersMonstersLeavesTheWholeCastToIt) {
    enterArmed(1, 90);
    addMonster(500, GINSENG, 33, 30, 9000);
    addMonster(501, GINSENG, 35, 31, 9000);
    addMonster(502, WOLF, 26, 30, 9000);
    press(104);  // a fan, with the wolf behind it
    EXPECT_EQ(takeRequests(), Lines{"cast 104 on 500 to 33030: 500-563(1024) 501-563(1024)"});
    pass(600);
    // The wolf behind the hero lay outside the fan and changed nothing. This one is within reach
    // of 105, so the request names the target and lists no hits, not even on the other two.
    addMonster(503, WOLF, 36, 30, 9000);
    press(105);
    EXPECT_EQ(takeRequests(), Lines{"use 105 on 500 at 33,30"});
}

TEST_F(SkillUse, TheTargetLimitCountsTheTarget) {
    enterArmed();
    const Ref<Role> target = addMonster(500, WOLF, 33, 30);
    for (const uint64_t id : {501, 502, 503}) addMonster(id, WOLF, 34, 30);
    // All four stand within the range of 3, so the limit alone cuts the list: 1 leaves the target
    // itself, 3 adds two others, and 0 gives two fighters, not none.
    for (const auto& [limit, ids] : {std::pair{0, "500 501"}, {1, "500"}, {3, "500 501 502"}}) {
        const Ref<Row> skill = Row::of({{"rangetype", 1}, {"range", 3}, {"targetlimit", limit}});
        EXPECT_EQ(idsOf(MagicTypeLogic::getMagicTargetBySkill({.param1 = 33, .param2 = 30}, target, skill, false)),
                  ids);
    }
}

TEST_F(SkillUse, SimulatedFightsStayOnTheClientButForTheDash) {
    enterArmed(1, 90);
    const Ref<RoleMonster> puppet = addSimulated(500, 33, 30, 9000);
    press(107);
    pass(3200);
    EXPECT_EQ(takeRequests(), Lines{});
    EXPECT_EQ(puppet->life(), 9000 - 6 * 249);

    press(101);
    pass(500);
    // The dash is sent even in a simulated fight, but with 0 as its target. Only the start of the
    // request is compared, which leaves the place open.
    ASSERT_EQ(takeRequests().at(0).substr(0, 12), "use 101 on 0");
    EXPECT_EQ(puppet->life(), 9000 - 6 * 249 - 350);
    puppet->roleType = RoleType::MONSTER;
}

TEST_F(SkillUse, ASimulatedWispBurnsOnItsWayAndThenGoes) {
    enterArmed(4, 90);
    const Ref<RoleMonster> puppet = addSimulated(500, 34, 30, 9000);
    press(407);
    // The wisp is a role of its own beside the puppet. Once it has gone only the puppet is left,
    // after five burns of 301.
    EXPECT_EQ(map().allRoles.size(), 2u);
    pass(3600);
    EXPECT_EQ(map().allRoles.size(), 1u);
    EXPECT_EQ(puppet->life(), 9000 - 5 * 301);
    puppet->roleType = RoleType::MONSTER;
}

TEST_F(SkillUse, AKillDuringTheWhirlSendsTheHeroAfterTheNext) {
    enterArmed();
    addMonster(500, WOLF, 33, 30);
    addMonster(501, WOLF, 30, 45);
    press(107);
    // Life at 0 and then action 103 make 500 dead while the whirl still runs, so 501, fifteen
    // cells off, becomes the target and the hero sets out for it.
    map().UpdateActorLife(PlayerInfo::ATTRIB_LIFE, 500, 0);
    net.receiveAction(103, {500});
    EXPECT_FALSE(map().getActor<Role>(500)->isAliving());
    EXPECT_EQ(battle().GetTargetEnemy()->id, 501u);
    EXPECT_TRUE(battle().skillMoving && hero().isMoving());
}

TEST_F(SkillUse, AStrikeThatLandsAsTheHeroSetsOutHoldsHimForItsPoseOnly) {
    enterArmed();
    addMonster(500, WOLF, 33, 30);
    map().AutoRunToMpos(0, 70, 30, false, 0, false, false, 0);
    ASSERT_TRUE(hero().isMoving());
    // The first normal attack has no pose; the plain attack has one.
    for (const uint16_t type : {101, 1}) {
        receiveCast({.target = 500, .type = type, .hits = {{500, 10}}});
        pass(2000);
        EXPECT_TRUE(map().isAutoRuning() && hero().isMoving()) << type << ": he stood under the run's hint";
    }
}

TEST_F(SkillUse, AnAbortRemovesOnlyItsOwnTarget) {
    enterArmed();
    addMonster(500, WOLF, 33, 30);
    battle().SetTargetEnemy(addMonster(501, WOLF, 34, 30));
    const auto abort = [&](uint64_t target, int32_t code) {
        receiveMagicAction({.action = MagicActionInfo::MAGIC_ACT_ABORT,
                            .userID = HERO_ID,
                            .type = 105,
                            .targetID = target,
                            .param1 = code});
    };
    press(105);
    abort(501, MagicActionInfo::ABORT_CODE_COOLDOWN);
    EXPECT_FALSE(MagicLogic::instance->IsInCD(104));
    pass(520);
    EXPECT_FALSE(MagicLogic::instance->IsInCD(105));

    abort(500, MagicActionInfo::ABORT_CODE_NOROLE);
    // The second abort names a monster that is already gone and must change nothing; the target
    // 501 stays through both.
    abort(500, MagicActionInfo::ABORT_CODE_ROLEDIE);
    EXPECT_FALSE(map().getActor(500));
    EXPECT_EQ(battle().GetTargetEnemy(), map().getActor(501));
    map().OnActorDisappear(501);
    EXPECT_FALSE(battle().GetTargetEnemy());
}

TEST_F(SkillUse, ABeginnerWithoutTheSpeedAsksForIt) {
    enterArmed(1, 40);
    detachStatus(HERO_ID, StatusTypes::STATUS_MOVE_BUFF);
    pass(2000);
    EXPECT_EQ(net.takeActions(), Lines{"3112(1)"});
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 41);
    pass(4000);
    EXPECT_EQ(net.takeActions(), Lines{});
}

TEST_F(SkillUse, EachPKModeHasItsRule) {
    enterArmed();
    const Ref<RolePlayer> other = addPlayer(7, 33, 30);
    const auto allows = [&](uint32_t mode) {
        GameMain::playerInfo->pkMode = mode;
        return FighterLogic::CheckFighter(other, true);
    };
    EXPECT_FALSE(allows(1) || allows(2) || allows(4) || allows(7));
    EXPECT_EQ(messages.take(), (Lines{"当前PK模式为[6bff1b]和平[-]，无法攻击其他玩家",
                                      "当前PK模式为[fff22a]善恶[-]，只可攻击红名、黄名玩家",
                                      "当前PK模式为[a524ff]阵营[-]，不可攻击同阵营玩家"}));
    // Answers the refusals one by one: the name's colour for mode 2, another country for mode 4,
    // and unlike values of status 158 for mode 7.
    other->SetRoleNameColor(100);
    other->country = 2;
    attachStatus(HERO_ID, 158, 1), attachStatus(7, 158, 2);
    EXPECT_TRUE(allows(2) && allows(4) && allows(6) && allows(7));

    attachStatus(7, StatusTypes::STATUS_PEACEPROTECT);
    // The protection holds while the protected player's own mode is 1 and lapses when he is in
    // mode 6.
    other->pkMode = 1;
    EXPECT_FALSE(allows(6));
    other->pkMode = 6;
    EXPECT_TRUE(allows(6));
    // The script's function can overrule the modes: the same fighter, allowed just above, is
    // refused once it returns false.
    LuaMgr::DoString("function fighterlogicCheckFighter(role) return role.id ~= 7 end");
    EXPECT_FALSE(allows(6));
}

TEST_F(SkillUse, ASelectedPlayerWhoMayNotBeStruckIsRefusedOnlyInItsOwnWords) {
    enterArmed();
    GameMain::playerInfo->pkMode = 4;
    const Ref<RolePlayer> newcomer = addPlayer(7, 33, 30);
    // Mode 4 allows striking another country, so the protection alone refuses, and the message
    // about choosing a target must not join its own.
    newcomer->country = 2, newcomer->pkMode = 1;
    attachStatus(7, StatusTypes::STATUS_PEACEPROTECT);
    battle().SetTargetEnemy(newcomer);
    press(101);
    EXPECT_EQ(messages.take(), Lines{"目标低于[6bff1b]46级[-]，无法攻击新手保护中的玩家"});
    EXPECT_EQ(takeRequests(), Lines{});
}

TEST_F(SkillUse, CyclingVisitsEveryFighterAndThenStartsAnew) {
    enterArmed();
    addMonster(500, WOLF, 35, 30), addMonster(501, WOLF, 30, 35), addMonster(502, WOLF, 32, 30);
    addMonster(503, WOLF, 31, 30, 0);
    std::vector<uint64_t> excluded, chosen;
    // 503 is nearest but dead, so 502 comes first. The fourth press finds all three excluded and
    // keeps 501; the fifth begins again at 502. The loop only adds to the list, so the restart is
    // AutoSelectTarget's work.
    for (int presses = 0; presses < 5; ++presses) {
        battle().AutoSelectTarget(excluded, false);
        chosen.push_back(battle().GetTargetEnemy()->id);
        excluded.push_back(chosen.back());
    }
    EXPECT_EQ(join(chosen, " "), "502 500 501 501 502");
}

TEST_F(SkillUse, AFanReachesAcrossNorth) {
    enterArmed();
    // Equal steps along both axes lead to 0 degrees; these lie on either side of that, and far off it.
    addMonster(500, WOLF, 35, 34), addMonster(501, WOLF, 34, 35), addMonster(502, WOLF, 35, 26);
    // The two aims lie about 6 degrees either side of 0: subtracted plainly they are some 347
    // apart, in truth about 13, well inside the 45 to each side. 502 is at least 77 degrees off.
    EXPECT_EQ(idsOf(FighterLogic::GetFightersInFan(30, 30, 35, 34, 90, 6)), "500 501");
    EXPECT_EQ(idsOf(FighterLogic::GetFightersInFan(30, 30, 34, 35, 90, 6)), "500 501");
}

}  // namespace
}  // namespace jade::test
