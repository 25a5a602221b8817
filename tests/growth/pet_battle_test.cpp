/*
 * Plays the hero's fighting pet against wolves on the map and checks its skill order, its choice
 * of target and the requests it sends. The fixture teaches three skills and sends a record that
 * puts the pet in the fight position. Most tests then hand over a target with SetNextTarget, let
 * time pass and read what went out.
 */
#include "pets_fixture.h"

namespace jade::test {
namespace {

class PetBattle : public Pets {
protected:
    PetBattle() {
        learn(3100);
        learn(3101);
        learn(3102);
        receive({.position = PetConst::POSITION_FIGHT, .skills = {3101001, 3102001, 0, 0}});
        // The pet is looked up after this second, and what was sent until then is dropped, so a
        // test sees just its own requests.
        pass(1000);
        net.takeSent();
        pet_ = map().GetPetByPlayerID(HERO_ID);
    }

    Ref<RolePet> pet_;
};

TEST_F(PetBattle, TheFighterStandsBesideTheHeroWithItsSkillsInReleaseOrder) {
    ASSERT_NE(pet_, nullptr);
    EXPECT_EQ(pet_->id, NEZHA_ID);
    EXPECT_EQ(battle->rolePet(), pet_) << "taken once it is linked";
    std::vector<int32_t> order;
    for (const Ref<MagicInfo>& skill : battle->petSkills()) order.push_back(skill->type);
    EXPECT_EQ(order, (std::vector<int32_t>{3101, 3102, 3100}));
    // The big skill 3101 heads the list, yet getSkill passes over it to 3102; UseBigMagic is what
    // sends 3101.
    EXPECT_EQ(battle->getSkill()->type, 3102) << "never the big skill";
}

TEST_F(PetBattle, TheHerosChoiceReplacesThePetsButNotTheOtherWay) {
    const Ref<RoleMonster> first = addMonster(500, WOLF, 34, 30);
    const Ref<RoleMonster> second = addMonster(501, WOLF, 35, 30);
    battle->SetNextTarget(NEZHA_ID, first);
    battle->SetNextTarget(NEZHA_ID, second);
    EXPECT_EQ(battle->lastTarget(), first);
    battle->SetNextTarget(HERO_ID, second);
    EXPECT_EQ(battle->lastTarget(), second);
    battle->SetNextTarget(HERO_ID, GameMain::player.lock());
    EXPECT_EQ(battle->lastTarget(), second) << "the hero is never a target";
}

TEST_F(PetBattle, ATargetInReachIsStruckAndTheBigSkillWantsAnger) {
    const Ref<RoleMonster> wolf = addMonster(500, WOLF, pet_->nodeX + 2, pet_->nodeY);
    battle->SetNextTarget(HERO_ID, wolf);
    pass(300);
    EXPECT_EQ(takeRequests(),
              (std::vector<std::string>{fmt::format("use 3102 on 500 at {},{}", wolf->nodeX, wolf->nodeY)}));
    EXPECT_TRUE(battle->IsFighting());

    battle->UseBigMagic(true);
    EXPECT_EQ(messages->take(), std::vector<std::string>{"[FF0000]怒气不足！[-]"});
    pass(1000);  // the public cooldown
    takeRequests();
    // The anger is as short as before, but with false the pet does not check it and sends the
    // skill.
    battle->UseBigMagic(false);
    EXPECT_EQ(takeRequests(),
              (std::vector<std::string>{fmt::format("use 3101 on 500 at {},{}", wolf->nodeX, wolf->nodeY)}))
        << "auto fight leaves the anger to the server";
}

TEST_F(PetBattle, APetFarFromItsOwnerGivesUpTheFight) {
    const Ref<RoleMonster> wolf = addMonster(500, WOLF, pet_->nodeX + 1, pet_->nodeY);
    battle->SetNextTarget(HERO_ID, wolf);
    pet_->nodeX = static_cast<uint16_t>(hero().nodeX + 21);
    pass(300);
    EXPECT_EQ(battle->lastTarget(), nullptr);
    EXPECT_EQ(takeRequests(), std::vector<std::string>{});

    // The refusal names the target, not the anger, so the target is checked first.
    battle->UseBigMagic(true);
    EXPECT_EQ(messages->take(), std::vector<std::string>{"[FF0000]需要选择一个目标[-]"});

    reply(MsgPet::PET_ACT_TOPACK, NEZHA_ID);
    EXPECT_EQ(battle->rolePet(), nullptr);
    EXPECT_TRUE(battle->petSkills().empty());
}

TEST_F(PetBattle, APetWhoseTargetLeftTheMapFollowsItsOwnerAgain) {
    const Ref<RoleMonster> wolf = addMonster(500, WOLF, pet_->nodeX + 1, pet_->nodeY);
    battle->SetNextTarget(HERO_ID, wolf);
    pass(300);
    ASSERT_TRUE(pet_->IsFighting);

    map().OnActorDisappear(500);
    pass(300);
    EXPECT_FALSE(battle->IsFighting());
    EXPECT_FALSE(pet_->IsFighting) << "a fighting pet follows no one";

    // Fourteen nodes are well beyond the five allowed below, so the check fails if the pet stays
    // where it is.
    hero().nodeX = static_cast<uint16_t>(pet_->nodeX + 14);
    pet_->ChangePostion(false);
    pass(4000);  // the follow step's second, and the walk
    EXPECT_LE(std::abs(pet_->nodeX - hero().nodeX), 5) << "it goes to its owner";
}

/// A skill of five levels whose ranges and cooldowns differ by level, and the talent of its slot.

}  // namespace
}  // namespace jade::test
