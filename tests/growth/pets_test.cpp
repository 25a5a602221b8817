/*
 * Feeds pet records, action replies and bag items to the pet logic and compares the pets, the
 * hero's attack, the messages and the outgoing requests with the sample content's numbers. A pet
 * request reads as a string of the action and two values, so "2 900101 0" asks for Nezha to fight.
 * Taking requests or messages empties their queue; each take therefore covers what happened since
 * the one before, and moving one changes what a test proves.
 */
#include "pets_fixture.h"

namespace jade::test {
namespace {

TEST_F(Pets, ARecordReadsItsHundredAndTwentyFiveBytes) {
    ByteArray body;
    // A skill travels as its type × 1000 plus its level: 3101002 is skill 3101 at level 2, and 0
    // is an empty slot.
    write(body, {.id = 7, .star = 3, .skills = {3101002, 0, 3103001, 0}, .awakeLevel = 2, .pills = 4});
    EXPECT_EQ(body.actLength(), 125);
    // Rewinds the body, so that the reading starts at the first byte and not where the writing
    // ended.
    body.setPosition(0);
    const Ref<PetInfoAction> read = PetInfoAction::FromBytes(body);
    EXPECT_EQ(std::tie(read->id, read->type, read->name, read->playerID, read->star, read->skill3, read->awakeLevel,
                       read->pelletNum),
              std::make_tuple(uint64_t{7}, NEZHA, std::string("神将"), HERO_ID, 3, 3103001, 2, 4));

    const Ref<PetInfo> pet = PetInfo::FromPetInfoAction(*read);
    EXPECT_EQ(pet->magic1->level, 2);
    EXPECT_EQ(pet->magic2, nullptr);
    EXPECT_EQ(pet->magic3->type, 3103);
    // Slots count from 1 to 4; the numbers just outside give null.
    EXPECT_EQ(pet->GetMagicInfo(0), nullptr);
    EXPECT_EQ(pet->GetMagicInfo(5), nullptr);
}

TEST_F(Pets, LoginAsksForThePetsAndThenTheTalents) {
    // The logic manager is static, so its login state is cleared before the hooks run and again at
    // the end for whichever test follows.
    GameMain::logicMgr->ResetLoginState();
    runLoginHooks();
    EXPECT_EQ(takePetRequests(), (std::vector<std::string>{"7 0 0", "10 0 0"}));
    GameMain::logicMgr->ResetLoginState();
}

TEST_F(Pets, AReconnectAsksForTheTalentsAgainSoThatALostAnswerStillCountsInTheHero) {
    GameMain::logicMgr->ResetLoginState();
    runLoginHooks();
    EXPECT_EQ(takePetRequests(), (std::vector<std::string>{"7 0 0", "10 0 0"}));
    // No pet is owned here, so the rise measured against this value comes from the talent alone.
    const int64_t heroAttack = GameMain::playerInfo->atk();

    // The line broke before the talents came; the server confirms no login again after a completed one.
    runReconnectHooks();
    EXPECT_EQ(takePetRequests(), (std::vector<std::string>{"7 0 0", "10 0 0"}));
    reply(MsgPet::PET_ACT_QUERYTALENT, 4, 2);
    EXPECT_EQ(GameMain::playerInfo->atk(), heroAttack + 120) << "talent 4 at level 2 adds 120 attack";
    GameMain::logicMgr->ResetLoginState();
}

TEST_F(Pets, OnlyANewlyActivatedPetGoesToFightByItself) {
    receive({.action = PetInfoAction::PETINFO_UPDATE});
    EXPECT_TRUE(GameMain::playerInfo->pets.empty()) << "a record of another kind is dropped";

    receive({});
    // The first record of a pet, arriving while none fights, makes the logic ask for the fight.
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"2 900101 0"});
    receive({.star = 2});
    EXPECT_EQ(GameMain::playerInfo->pets.size(), 1u) << "a known pet is updated, never added twice";
    EXPECT_EQ(pet(NEZHA)->star, 2);
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{}) << "a reconnect's list sends none to fight";

    // The reply makes Nezha the fighter, which is the condition that Baize's record is then tried
    // against.
    reply(MsgPet::PET_ACT_TOFIGHT, NEZHA_ID);
    receive({.id = BAIZE_ID, .type = BAIZE});
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{}) << "one already fights";

    developerLog([&] { receive({.id = 5, .type = 4242}); });
    EXPECT_EQ(GameMain::playerInfo->GetPetInfoById(5), nullptr);
    EXPECT_TRUE(logged("Error：a pet of an unknown type 4242"));
}

TEST_F(Pets, AKnownPetTakesASkillInAnEmptySlotAndCountsItAgain) {
    receive({.position = PetConst::POSITION_FIGHT});
    // Read before slot 2 is filled: the later comparison holds only if the power is counted anew
    // when a known pet gains a skill.
    const int64_t before = pet(NEZHA)->fightPower();
    receive({.position = PetConst::POSITION_FIGHT, .skills = {3101001, 3102001, 0, 0}});
    ASSERT_NE(pet(NEZHA)->magic2, nullptr);
    EXPECT_EQ(pet(NEZHA)->magic2->type, 3102);
    EXPECT_GT(pet(NEZHA)->fightPower(), before);

    receive({.position = PetConst::POSITION_FIGHT, .skills = {3101001, 0, 0, 0}});
    EXPECT_NE(pet(NEZHA)->magic2, nullptr) << "an empty slot on the wire takes nothing away";

    // Slots 1 and 2 are taken, so 3103 and 3104 fill slots 3 and 4 and 3105 finds none free. The
    // last reply's star 5 and 2 fragments are stored all the same.
    reply(MsgPet::PET_ACT_UPSTAR, NEZHA_ID, 3, 3103001, 0);
    reply(MsgPet::PET_ACT_UPSTAR, NEZHA_ID, 4, 3104001, 0);
    reply(MsgPet::PET_ACT_UPSTAR, NEZHA_ID, 5, 3105001, 2);
    EXPECT_EQ(std::tie(pet(NEZHA)->star, pet(NEZHA)->starFragment), std::make_tuple(5, 2));
    EXPECT_EQ(pet(NEZHA)->magic4->type, 3104) << "with four skills a fifth is not taken";
}

TEST_F(Pets, APetCountsItsStarFragmentsAwakeningAndPills) {
    const int64_t heroAttack = GameMain::playerInfo->atk();
    // Star 3 (attack 660) with one of the five fragments toward star 4 (attack 780): 660 + trunc(120 × 0.6 / 5).
    receive({.star = 3, .skills = {0, 0, 0, 0}, .fragments = 1});
    EXPECT_EQ(pet(NEZHA)->atk(), 674);
    // Awakening level 1, star 2 adds 140 attack (and 56 defence).
    receive({.star = 3, .skills = {0, 0, 0, 0}, .awakeLevel = 1, .awakeStar = 2, .fragments = 1});
    EXPECT_EQ(pet(NEZHA)->atk(), 814);
    // Pill replies name the pet by its type, where star replies use its id.
    reply(MsgPet::PET_ACT_FEEDPELLET, NEZHA, 3);
    // In whole numbers 814 × 15 / 100 is 122, which makes 936. The product comes first, since 15 /
    // 100 alone would be 0.
    EXPECT_EQ(pet(NEZHA)->atk(), 814 + 814 * 15 / 100) << "5 % a pill, of what the rest gives";

    reply(MsgPet::PET_ACT_QUERYTALENT, 4, 2);
    // The talent is added after the pills' percentage: 936 + 120 = 1056, where a talent raised by
    // the pills too would give 1074.
    EXPECT_EQ(logic->petProperty->atk(), pet(NEZHA)->atk() + 120) << "talent 4 at level 2 adds 120 attack";
    EXPECT_EQ(GameMain::playerInfo->atk(), heroAttack + logic->petProperty->atk());

    const auto awake = PetProperty::GetAwakeAttr(NEZHA);
    // The weights are in ten-thousandths: 140 attack at 5 each and 56 defence at 2.5 each give 700
    // + 140 = 840.
    EXPECT_EQ(awake.at(PropertyUtils::PROPERTY_FIGHTPOWER), (140 * 50000 + 56 * 25000) / 10000);
    EXPECT_TRUE(PetProperty::GetAwakeAttr(BAIZE).empty()) << "a pet not owned has no awakening";
}

TEST_F(Pets, RepliesMoveThePetsAndTellOfAwakeningAndBreach) {
    receive({.position = PetConst::POSITION_FIGHT});
    receive({.id = BAIZE_ID, .type = BAIZE});
    // The reply names only Baize, yet Nezha has to fall back to the pack, as one pet at most may
    // fight.
    reply(MsgPet::PET_ACT_TOFIGHT, BAIZE_ID);
    EXPECT_EQ(pet(NEZHA)->position, PetConst::POSITION_PACK);
    EXPECT_EQ(GameMain::playerInfo->FightingPetInfo(), pet(BAIZE));
    EXPECT_EQ(logic->fightPetTypeID(), BAIZE);
    ASSERT_NE(map().GetPetByPlayerID(HERO_ID), nullptr);
    EXPECT_EQ(map().GetPetByPlayerID(HERO_ID)->id, BAIZE_ID) << "only the new fighter stands beside the hero";

    // Three replies give two messages, and the pet ends with what the last breach reply carried:
    // level 2 and star 0.
    reply(MsgPet::PET_ACT_AWAKEN, BAIZE_ID, 1, 4, 0);
    reply(MsgPet::PET_ACT_BREAK, BAIZE_ID, 1, 30, 0);
    reply(MsgPet::PET_ACT_BREAK, BAIZE_ID, 2, 0, 0);
    EXPECT_EQ(messages->take(), (std::vector<std::string>{"[f53914]神将觉醒失败[-]", "神将突破成功"}));
    EXPECT_EQ(std::tie(pet(BAIZE)->awakeLevel, pet(BAIZE)->awakeStar), std::make_tuple(2, 0));

    reply(MsgPet::PET_ACT_TOPACK, BAIZE_ID);
    EXPECT_EQ(map().GetPetByPlayerID(HERO_ID), nullptr);
    // Baize was packed just before, so a fighter found now could come only from the unknown id.
    reply(MsgPet::PET_ACT_TOFIGHT, 12345);
    EXPECT_EQ(GameMain::playerInfo->FightingPetInfo(), nullptr) << "a pet the hero lacks is ignored";
}

TEST_F(Pets, RequestsAreCheckedFirst) {
    logic->AwardPet(BAIZE);
    logic->UpStar(NEZHA);
    EXPECT_EQ(messages->take(), (std::vector<std::string>{"激活的碎片数量不足！", "尚未获得该神将， 无法升星！"}));
    give(95030102, 10);
    logic->AwardPet(BAIZE);
    // Nothing was taken from the queue before this, so the single entry also shows that the two
    // refused calls sent no request.
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"1 102 0"});

    receive({.star = 5});
    // Nezha's first record asks for the fight; that request is dropped so that the later check
    // sees only the star's.
    net.takeSent();
    EXPECT_FALSE(logic->UpStar(NEZHA));
    EXPECT_EQ(messages->take(), std::vector<std::string>{"神将阶数已达到最大"});
    // A record sets the star even downwards. At 2 the pet is below the top again, and the next
    // refusal is about fragments.
    receive({.star = 2});
    int guided = 0;
    GameMain::evtMgr->listen(CommonEvent::MSG_ITEMRESOURCE_GUIDE, unowned([&](int item) { guided = item; }));
    EXPECT_FALSE(logic->CheckCanUpStar(NEZHA, false));
    EXPECT_EQ(guided, 0) << "a silent check guides nobody";
    logic->UpStar(NEZHA);
    EXPECT_EQ(guided, static_cast<int>(NEZHA_SHARD));
    // One fragment is enough for the request, though star 3 needs 3 + 1 = 4 in all: a star can be
    // filled in parts.
    give(NEZHA_SHARD, 1);
    EXPECT_TRUE(logic->UpStar(NEZHA));
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{"4 900101 0"});

    logic->FeelPet(NEZHA);
    // With a pill in the bag the first refusal no longer applies, so the second call can be
    // refused only for the limit, which the reply's ten pills reach.
    give(static_cast<uint32_t>(PetConst::PILL_ITEM_ID), 1);
    reply(MsgPet::PET_ACT_FEEDPELLET, NEZHA, 10);
    logic->FeelPet(NEZHA);
    EXPECT_EQ(messages->take(),
              (std::vector<std::string>{"背包中没有神将丹可以使用！", "哪吒使用的神将丹已经达到最大值！"}));
    EXPECT_EQ(takePetRequests(), std::vector<std::string>{});
}

TEST_F(Pets, TalentsRaiseTheSkillsOfTheirSlotAndNeedTheirPrerequisites) {
    receive({.skills = {3101001, 3102001, 0, 0}});
    receive({.id = BAIZE_ID, .type = BAIZE, .skills = {3201001, 0, 0, 0}});
    reply(MsgPet::PET_ACT_QUERYTALENT, 2, 3);
    // Talent 2 works on slot 2 of the pets, so at level 3 it lifts skill 3102 from level 1 to 3.
    EXPECT_EQ(pet(NEZHA)->magic2->level, 3);
    EXPECT_EQ(pet(BAIZE)->magic2, nullptr) << "a pet with an empty slot is skipped";
    EXPECT_EQ(logic->uplevSkillType, 3102);

    // Talent 3 level 1 needs talent 2 at level 1; level 4 needs it at level 4.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_MONEY2, 1000000);
    // Money and essence are plentiful, which leaves the prerequisite as the reason for the refusal
    // below.
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_ESSENCE, 1000);
    EXPECT_TRUE(logic->CheckCanUpTalent(3, true));
    // Talent 3 now stands at level 3, so its next level is 4, while talent 2 is still at 3.
    reply(MsgPet::PET_ACT_UPTALENTLEVEl, 3, 3);
    EXPECT_FALSE(logic->CheckCanUpTalent(3, true));
    EXPECT_EQ(messages->take(), std::vector<std::string>{"升级天赋失败,前置天赋不满足"});
    // The sum over the learned talents: 3 for talent 2 and 3 for talent 3.
    EXPECT_EQ(logic->GetAllTalentLevel(), 6);

    reply(MsgPet::PET_ACT_QUERYTALENT, 3, 0);
    EXPECT_EQ(logic->GetAllTalentLevel(), 3) << "level 0 forgets the talent";
    EXPECT_EQ(logic->GetTalentDescByType(3), "") << "a talent not learned has no effect yet";
    EXPECT_EQ(logic->GetNextTalentDescByType(3), "神将惊雷技能提升至1级") << "its raise brings the first level";
    EXPECT_FALSE(logic->IsMaxTalentLevelByType(3));
    reply(MsgPet::PET_ACT_QUERYTALENT, 1, 5);
    EXPECT_TRUE(logic->IsMaxTalentLevelByType(1));
    EXPECT_FALSE(logic->CheckCanUpTalent(1, true)) << "at the top, silently";
    EXPECT_EQ(messages->take(), std::vector<std::string>{});
}

TEST_F(Pets, ASkillIsRaisedFromTheLevelOfItsSlot) {
    logic->UpSkillPet(3102001, NEZHA);
    // The slot holds level 5 while the call names 3102001, level 1. The refusal shows that the
    // slot's level decides and the one in the argument does not.
    receive({.skills = {3101001, 3102005, 0, 0}});
    logic->UpSkillPet(3102001, NEZHA);
    EXPECT_EQ(messages->take(), (std::vector<std::string>{"未获得该神将，无法升级该技能！", "技能已经达到最高等级！"}));
    receive({.skills = {3101001, 3102002, 0, 0}});
    logic->UpSkillPet(3102001, NEZHA);
    EXPECT_EQ(messages->take(), std::vector<std::string>{});
    EXPECT_EQ(takeRequests(), std::vector<std::string>{"raise 3102"});
}

TEST_F(Pets, TheActivationHintGoesWithThePetItOffers) {
    GameMain::logicMgr->ResetLoginState();
    runLoginHooks();
    give(95030102, 10);
    logic->checkCanActive();
    // Registering again hands back the hint that checkCanActive has filled, as its count of 1
    // shows. Its param holds the type of the pet on offer.
    const Ref<HintMiniInfo> hint = HintMiniLogic::Instance->RegisterHint(GameFunID::PET_PANEL);
    EXPECT_EQ(std::pair(hint->count(), hint->param), std::pair(1, Value(BAIZE)));
    receive({});
    EXPECT_EQ(hint->count(), 1) << "another pet leaves the offer standing";
    receive({.id = BAIZE_ID, .type = BAIZE});
    EXPECT_EQ(hint->count(), 0) << "activated in the pet tab rather than from the hint";
    GameMain::logicMgr->ResetLoginState();
}

}  // namespace
}  // namespace jade::test
