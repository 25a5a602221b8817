/*
 * Checks the god weapon logic without its windows: packing of ids and records, the requests at
 * login, and what replies do to weapons, talents, awakening and the hero's figures. Most tests
 * feed replies in and read the logic's fields at once; sums are compared with lifeAt or with the
 * hero's life noted at the start, so that the hero's own figures do not matter. Replies build on
 * each other within a test, and many steps send something that must be refused and then check that
 * the earlier state still stands. The red point tests change one thing at a time, in the bag or on
 * the weapon, to show which one lights the mark.
 */
#include "god_weapons_fixture.h"

namespace jade::test {
namespace {

TEST(GodWeaponIds, ShortAndLongFormsAreToldApartBySize) {
    // The short form is weapon × 100 + star, so 100003 is weapon 1000 at star 3. The long form is
    // weapon × 10000 + star × 100 + pills, so 10000305 is the same weapon and star with 5 pills.
    // 1000000 is still short, weapon 10000 at star 0, which puts the border between the forms
    // above it.
    struct Case {
        int64_t id, weapon, star;
    };
    for (const auto& [id, weapon, star] :
         {Case{100003, 1000, 3}, Case{1000 * 10000 + 3 * 100 + 5, 1000, 3}, Case{1000000, 10000, 0}}) {
        EXPECT_EQ(GodWeaponLogic::GetGodWeaponId(id), weapon) << id;
        EXPECT_EQ(GodWeaponLogic::GetGodWeaponStar(id), star) << id;
    }
    EXPECT_EQ(GodWeaponLogic::GetGodWeaponPellet(1000 * 10000 + 3 * 100 + 5), 5);
    EXPECT_EQ(GodWeaponLogic::GenGodWeaponStarId(1000, 3), 100003);
}

TEST(GodWeaponRecord, BothWaysInFortyOneBytes) {
    Act sent;
    sent.act = 12;
    sent.data0 = 1001;
    sent.data1 = 7;
    sent.magic5 = 7400001;
    ByteArray data;
    sent.ToBytes(data);
    // One byte for act and ten numbers of four bytes, five data and five magic, make 41.
    EXPECT_EQ(data.actLength(), 41);
    // Writing leaves the position at the end, so the record must be rewound before it is read.
    data.setPosition(0);
    const Ref<Act> read = Act::FromBytes(data);
    EXPECT_EQ(std::tie(read->act, read->data0, read->data1, read->magic5), std::make_tuple(12, 1001u, 7u, 7400001u));
}

TEST_F(GodWeapons, LoginAsksForWeaponsAwakeningPillsStrengthAndThenTalents) {
    // Without the reset the hooks would not run as those of a fresh login.
    GameMain::logicMgr->ResetLoginState();
    runLoginHooks();
    EXPECT_EQ(takeActs(), (std::vector<std::string>{"1 0 0", "9 0 0", "11 0 0", "137", "6 0 0"}));
    EXPECT_EQ(GodWeaponUtils::GetGodWeaponData(0), nullptr);
    EXPECT_EQ(GodWeaponUtils::GetGodWeaponData(999), nullptr) << "a miss, asked once and remembered";
    EXPECT_EQ(GodWeaponUtils::GetCachedGodWeaponIds().front(), 1000u) << "the table in its order, misses after it";
    EXPECT_EQ(GodWeaponUtils::GetCachedGodWeaponIds().back(), 0u);
}

TEST_F(GodWeapons, AReconnectAsksForTheTalentsAgainSoThatALostAnswerStillCountsInTheHero) {
    GameMain::logicMgr->ResetLoginState();
    runLoginHooks();
    EXPECT_EQ(takeActs(), (std::vector<std::string>{"1 0 0", "9 0 0", "11 0 0", "137", "6 0 0"}));
    // Noted while the talents are still unanswered, so that what they add can be told from the
    // rest.
    const int64_t heroLife = GameMain::playerInfo->life();

    // The line broke before the talents came; the server confirms no login again after a completed one.
    runReconnectHooks();
    // The same five requests in the same order, though the login state was not reset this time.
    EXPECT_EQ(takeActs(), (std::vector<std::string>{"1 0 0", "9 0 0", "11 0 0", "137", "6 0 0"}));
    reply({.act = Act::GODWEAPON_ACT_QUERYSHARE, .data0 = 1, .data1 = 2});
    // Talent 1 at level 2 is worth 2000 life. The reply below repeats it, and the hero must still
    // stand at 2000 more, not 4000.
    EXPECT_EQ(GameMain::playerInfo->life(), heroLife + 2000);
    EXPECT_EQ(logic->godWeaponTalents.size(), 1u);
    reply({.act = Act::GODWEAPON_ACT_QUERYSHARE, .data0 = 1, .data1 = 2});
    EXPECT_EQ(GameMain::playerInfo->life(), heroLife + 2000) << "a talent told twice counts once";
}

TEST_F(GodWeapons, RepliesKeepTheWeaponsAndTheEquippedOnePutsItsSkillOnTheBarOnce) {
    int changes = 0;
    // The three records that follow raise this event twice, and the equip reply further down once
    // more.
    GameMain::evtMgr->listen(PlayerEvents::PLAYER_CHANGE_GODWEAPON, unowned([&] { ++changes; }));
    own(1000, true, 1, 0, 0, {7000001});
    own(1000, true, 1, 0, 0, {7000001});
    own(1001, false, 3, 0, 0, {7003001, 7004001});
    EXPECT_EQ(logic->equipedWeaponId, 1000u);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(logic->GetActiveCount(), 2);
    // Compares pointers, not values: a change of the skill's level in one place is then seen in
    // the other.
    EXPECT_EQ(logic->weapon(1000)->magic1(), SkillLogic::instance->godWeaponSkills.at(7000))
        << "one skill record, shared with the skill logic";
    EXPECT_TRUE(logic->skillIsLearned(7004001));

    // The reply names only the weapon taken up; clearing the flag of the one worn before is left
    // to the logic.
    reply({.act = Act::GODWEAPON_ACT_EQUIP, .data0 = 1001});
    EXPECT_FALSE(logic->weapon(1000)->isEquiped);
    EXPECT_TRUE(logic->weapon(1001)->isEquiped);
    EXPECT_EQ(logic->equipedWeaponId, 1001u);
    EXPECT_EQ(changes, 3);

    // No table row has the id 4242. Such a record is logged and dropped instead of being kept
    // without figures.
    developerLog([&] { own(4242, false, 1); });
    EXPECT_EQ(logic->weapon(4242), nullptr);
    EXPECT_TRUE(logged("Error: a god weapon the tables lack, id = 4242"));
}

TEST_F(GodWeapons, UpStarAddsProgressOrUnlocksTheStarsSkillAtItsTalentsLevel) {
    std::vector<std::string> shown;
    // The view gets id, new star, old star, multiple and added progress. From 10 to 60 it is told
    // 50; when a star is gained the added progress is told as 0.
    logic->views.upstar.connect(logic, [&](uint32_t id, uint32_t star, uint32_t old, uint32_t multiple, int64_t added) {
        shown.push_back(fmt::format("{} {} {} {} {}", id, star, old, multiple, added));
    });
    own(1000, true, 2, 10, 0, {7000001});
    reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1000, .data1 = 2, .data2 = 60, .data3 = 5});
    EXPECT_EQ(logic->weapon(1000)->getSkills(), std::vector<uint32_t>{7000001}) << "no new star, no skill";
    // Must come before the up-star: the skill unlocked at star 3 arrives at the level its talent
    // has by then, so 7001 comes as 7001003 and not 7001001.
    reply({.act = Act::GODWEAPON_ACT_QUERYSHARE, .data0 = 2, .data1 = 3});
    reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1000, .data1 = 3, .data2 = 0, .data3 = 1});
    EXPECT_EQ(shown, (std::vector<std::string>{"1000 2 2 5 50", "1000 3 2 1 0"}));
    EXPECT_EQ(logic->weapon(1000)->getSkills(), (std::vector<uint32_t>{7000001, 7001003}))
        << "slot 2 takes the level of talent 2";
    EXPECT_EQ(SkillLogic::instance->godWeaponSkills.at(7001)->level, 3);

    // Star 7 is the last, so a reply with star 8 is refused and the weapon stays at 3.
    developerLog([&] { reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1000, .data1 = 8}); });
    EXPECT_EQ(logic->weapon(1000)->star, 3u);
    reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1003, .data1 = 1});
    EXPECT_EQ(logic->weapon(1003), nullptr) << "a weapon not owned is left alone";
}

TEST_F(GodWeapons, AWeaponCountsItsStarProgressAndPills) {
    const int64_t heroLife = GameMain::playerInfo->life();
    // Not equipped on purpose: the hero gains from every weapon owned, as the sum below shows.
    own(1000, false, 2, 30);
    // Star 3 needs 60 progress: half the way adds 0.6 of half the gap.
    const int64_t life = lifeAt(1000, 2) + (lifeAt(1000, 3) - lifeAt(1000, 2)) * 30 * 6 / 600;
    // Star 2 gives 5000 and star 3 6500. Half the progress counts as 0.3 of the 1500 between them,
    // so the weapon has 5450.
    EXPECT_EQ(logic->weapon(1000)->life(), life);
    reply({.act = Act::GODWEAPON_ACT_FEEDPELLET, .data0 = 1000, .data1 = 4});
    // Four pills make 20 %, counted on the life with its progress: 5450 + 1090 = 6540.
    EXPECT_EQ(logic->weapon(1000)->life(), life + life * 20 / 100) << "5 % a pill";
    EXPECT_EQ(logic->godWeaponProperty->life(), logic->weapon(1000)->life());
    EXPECT_EQ(GameMain::playerInfo->life(), heroLife + logic->godWeaponProperty->life());

    // A record filled with nothing but an id takes its figures from the tables at star 0, which
    // lets a weapon be shown before it is owned: 1002 has 2000 × 3 = 6000 life.
    GodWeaponData preview;
    preview.id = 1002;
    EXPECT_EQ(preview.life(), lifeAt(1002, 0));
    EXPECT_TRUE(preview.isMaxPillCount() == false && preview.skill1() == 0);
}

TEST_F(GodWeapons, AwakeningCountsFromTheFourthWeaponAndItsPillsAddAPercentOfTheSteps) {
    for (uint32_t id : {1000u, 1001u, 1002u}) own(id, id == 1000, 1);
    // The steps are remembered even though they do not count yet, so no second reply is needed
    // once the fourth weapon comes.
    reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 0, .data1 = 2});
    EXPECT_EQ(logic->godWeaponStarProperty->GetAttribute(PROPERTY_LIFE), 0) << "three weapons awaken nothing";
    own(1003, false, 1);
    // Steps 1 and 2 of the sample rows: 50 attack, then 50 defence; the fourth weapon alone brings them.
    EXPECT_EQ(logic->godWeaponStarProperty->GetAttribute(PROPERTY_PHYATK), 50);
    EXPECT_EQ(logic->godWeaponStarProperty->GetAttribute(PROPERTY_PHYDEF), 50);
    reply({.act = Act::GODWEAPON_ACT_PELLET, .data0 = 10});
    // Ten pills add 10 % of the 50 attack that the steps give.
    EXPECT_EQ(logic->godWeaponMedcineProperty->GetAttribute(PROPERTY_PHYATK), 5);
    // A lower count than the one known is ignored, so a late reply cannot take pills away.
    reply({.act = Act::GODWEAPON_ACT_PELLET, .data0 = 3});
    EXPECT_EQ(logic->pellet, 10) << "after the login the count only rises";
    reply({.act = Act::GODWEAPON_ACT_AWAKEN, .data0 = 0, .data1 = 3});
    // Step 3 brings hit, of which the ten pills add 5. No pill reply came in between, so the
    // awakening reply itself must work out the pills' share again.
    EXPECT_EQ(logic->godWeaponMedcineProperty->GetAttribute(PROPERTY_HIT), 5)
        << "a new step reaches the pills that read it";

    // A talent with fight power adds it alone.
    reply({.act = Act::GODWEAPON_ACT_QUERYSHARE, .data0 = 1, .data1 = 2});
    EXPECT_EQ(logic->godWeaponWakeProperty->GetAttribute(PROPERTY_FIGHTPOWER_ONLY), 200);
    EXPECT_EQ(logic->godWeaponWakeProperty->GetAttribute(PROPERTY_LIFE), 2000);
    // Type 1 is known already, so types 2 to 5 fill the five places and 6 is refused. Level 101
    // and star 15 lie beyond the tables' ends and leave the awakening at level 0, star 3.
    developerLog([&] {
        for (uint32_t type : {2u, 3u, 4u, 5u, 6u})
            reply({.act = Act::GODWEAPON_ACT_QUERYSHARE, .data0 = type, .data1 = 1});
        reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 101, .data1 = 0});
        reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 1, .data1 = 15});
    });
    EXPECT_EQ(logic->godWeaponTalents.size(), 5u);
    EXPECT_TRUE(logged("Error: a sixth shared talent type: 6"));
    EXPECT_EQ(std::tie(logic->awakenLevel, logic->awakenStar), std::make_tuple(0, 3));
}

TEST_F(GodWeapons, ActivationAsksForItemsConditionsOrBoth) {
    EXPECT_FALSE(logic->CanActivity(1000)) << "the first weapon comes with the feature";
    EXPECT_FALSE(logic->CanActivity(1001));
    give(95020033, 20);
    EXPECT_TRUE(logic->CanActivity(1001));
    // 1003 asks for weapon 1000 at three stars.
    own(1000, true, 2);
    EXPECT_FALSE(logic->CanActivity(1003));
    // Only the star has changed since the refusal above, from 2 to 3, so it alone meets the
    // condition.
    reply({.act = Act::GODWEAPON_ACT_UPSTAR, .data0 = 1000, .data1 = 3});
    EXPECT_TRUE(logic->CanActivity(1003));
    EXPECT_FALSE(logic->CanActivity(1005)) << "login days are never met";
    EXPECT_EQ(logic->getTypeLevel(GodWeaponLogic::loginDay, 0), 0);
    EXPECT_EQ(logic->getTypeLevel(GodWeaponLogic::godweaponStarLevel, 1000), 3);
    // The strength level comes by the generic action and not by command 1092: it is the first
    // number after the hero's id, here 12.
    net.receive(Commands::MSG_ACTION, bytes()
                                          .writeUShort(MsgAction::ACTION_GOD_WEAPON_ACTIVE)
                                          .writeObjectId(HERO_ID)
                                          .writeInt64(12)
                                          .writeInt64(0)
                                          .writeInt64(0)
                                          .writeInt64(0)
                                          .writeInt64(0)
                                          .writeInt64(0));
    EXPECT_EQ(logic->getTypeLevel(GodWeaponLogic::strengthLevel, 0), 12);
}

TEST_F(GodWeapons, SkillsToLearnAreComparedByTypeAndJunkEndsThePassiveList) {
    // The list gives the skills at level 1 whatever has been learned, the castable ones first and
    // the 7400 kinds after them.
    EXPECT_EQ(GodWeaponLogic::GetAllSkillIdList(1005), (std::vector<uint32_t>{7016001, 7017001, 7018001, 7406001}));
    EXPECT_EQ(GodWeaponLogic::GetAllSkillIdList(1000),
              (std::vector<uint32_t>{7000001, 7001001, 7002001, 7400001, 7401001}));
    // Four of the five skills are there. 7001003 and 7400002 count as 7001 and 7400 in spite of
    // their levels, so only 7401 is still to learn, and its book is 95020102.
    own(1000, true, 7, 0, 0, {7000001, 7001003, 7002001, 7400002});
    EXPECT_FALSE(logic->CheckCanUpgradeSkill(1000)) << "no book for the last one";
    give(95020102, 1);
    EXPECT_TRUE(logic->CheckCanUpgradeSkill(1000));
    // With all five learned, two books in the bag must not light the mark.
    give(95020101, 1);
    own(1000, true, 7, 0, 0, {7000001, 7001003, 7002001, 7400002, 7401001});
    EXPECT_FALSE(logic->CheckCanUpgradeSkill(1000)) << "everything learned, a raised level too";
}

TEST_F(GodWeapons, RedPointsAskForTheNextStarsCostAndPillsAtFullStar) {
    own(1000, true, 2);
    EXPECT_FALSE(logic->CheckCanUpgradeGodweapon(1000));
    // Exactly the cost of star 3, so a check that read the cost of another star, or asked for one
    // stone too many, would fail here.
    give(STONE, 3);
    EXPECT_TRUE(logic->CheckCanUpgradeGodweapon(1000)) << "star 3 costs three stones; star 7 would cost seven";
    EXPECT_FALSE(logic->CheckCanFeedFelletBy(1000));
    give(GodWeaponConst::ITEM_GOD_PELLET, 1);
    // The same weapon told again at its full star: pills now count and the three stones no longer
    // do.
    own(1000, true, 7);
    EXPECT_TRUE(logic->CheckCanFeedFelletBy(1000));
    EXPECT_FALSE(logic->CheckCanUpgradeGodweapon(1000)) << "at its top star";
    // isNotify is not worked out on reading; checkNotify has to run first.
    logic->checkNotify();
    EXPECT_TRUE(logic->isNotify);
}

TEST_F(GodWeapons, TheAwakeningsRedPointAtTheTopAsksOnlyForItsPills) {
    ownTheFour();
    give(STONE, 300);
    reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 99, .data1 = 13});
    EXPECT_TRUE(logic->CheckWakeWarning()) << "the last star of the last constellation";
    // Star 13 had a step left to buy at level 99 just above. The same star at level 100 has none,
    // so the top is told by the level.
    for (const uint32_t star : {0u, 13u}) {
        reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 100, .data1 = star});
        EXPECT_FALSE(logic->CheckWakeWarning()) << "the top level takes no stones, at star " << star;
    }
    give(GodWeaponConst::ITEM_GOD_MEDICINE, 1);
    EXPECT_TRUE(logic->CheckWakeWarning()) << "but still its pills";
}

TEST_F(GodWeapons, FeedingRefusesWithTheFirstReason) {
    own(1000, true, 6);
    // FeedPellet takes no id and feeds the weapon chosen here.
    logic->selectWeaponId = 1000;
    give(GodWeaponConst::ITEM_GOD_PELLET, 1);
    // At star 6 the pill is refused with a message. The next call, at star 7, sends the only
    // request, so one entry and one message below account for both calls.
    logic->FeedPellet();
    own(1000, true, 7);
    logic->FeedPellet();
    EXPECT_EQ(takeActs(), std::vector<std::string>{"12 1000 0"});
    ASSERT_EQ(messages->take().size(), 1u);
    // The fifth argument is the pills already fed, ten here, which is as many as a weapon takes.
    own(1000, true, 7, 0, 10);
    logic->FeedPellet();
    EXPECT_TRUE(takeActs().empty()) << "the weapon takes ten";
    EXPECT_EQ(messages->take().size(), 1u);
}

TEST_F(GodWeapons, TheStorysLentWeaponAddsNothingToTheHeroWhenTheSumIsWorkedOutAgain) {
    const int64_t heroLife = GameMain::playerInfo->life();
    const Ref<MagicInfo> skill = MagicInfo::fromSkill(7000001);
    // Marks the skill as lent. It belongs to weapon 1000, which is then owned and equipped without
    // any reply.
    skill->isSimulatorMagic = true;
    logic->lend(skill);
    ASSERT_TRUE(logic->weapon(1000));
    EXPECT_EQ(logic->equipedWeaponId, 1000u);

    // A weapon that comes after the loan (or a reconnect's talents) works the sum out afresh.
    own(1001, false, 0);
    // 1001 at star 0 has 2000 × 2 = 4000 life. The lent weapon stands in the same list and must be
    // left out of the sum.
    EXPECT_EQ(logic->godWeaponProperty->life(), lifeAt(1001, 0));
    EXPECT_EQ(GameMain::playerInfo->life(), heroLife + lifeAt(1001, 0));
    logic->takeBackLoan();
    // The loan was never counted in, so giving it back may take nothing off the hero either.
    EXPECT_EQ(GameMain::playerInfo->life(), heroLife + lifeAt(1001, 0));
}

TEST_F(GodWeapons, ANewCharacterStartsWithNothing) {
    own(1000, true, 3);
    reply({.act = Act::GODWEAPON_ACT_QUERYAWAKE, .data0 = 1, .data1 = 2});
    logic->selectWeaponId = 1000;
    // Resetting the login has to clear the sums along with the weapons, or the next character
    // would carry the life of the last one's weapons.
    GameMain::logicMgr->ResetLoginState();
    EXPECT_TRUE(logic->godWeapons.empty());
    EXPECT_EQ(std::tie(logic->equipedWeaponId, logic->selectWeaponId, logic->awakenLevel, logic->equipStrengthLevel),
              std::make_tuple(0u, 0, 0, 0));
    EXPECT_EQ(logic->godWeaponProperty->life(), 0);
}

}  // namespace
}  // namespace jade::test
