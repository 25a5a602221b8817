#include "mounts_fixture.h"

namespace jade::test {
namespace {

TEST(MountLevels, StarsMakeLevelsOfFiveThenOfTen) {
    const std::vector<std::array<int, 3>> cases{{0, 0, 5},   {1, 1, 1},   {5, 1, 5},    {6, 2, 1},
                                                {50, 10, 5}, {51, 11, 1}, {60, 11, 10}, {70, 12, 10}};
    for (const auto& [stars, level, star] : cases) {
        EXPECT_EQ(RideLogic::GetTargetMountLevel(stars), level) << stars;
        EXPECT_EQ(RideLogic::GetTargetStar(stars), star) << stars;
    }
}

TEST_F(Mounts, RepliesKeepTheStateAndALevelGainIsAnnouncedOnce) {
    int rebates = 0;
    GameMain::evtMgr->listen(RideEvents::REBATE_UP_LEVEL, unowned([&] { ++rebates; }));
    std::vector<std::string> upStars;
    logic->views.upStar.connect(logic, [&](bool level, bool star, int shown, int progress, bool direct) {
        upStars.push_back(fmt::format("{}{} {} {} {}", level, star, shown, progress, direct));
    });
    reply(RideAction::MRD_ACT_QUERY, 50, 7);
    reply(RideAction::MRD_ACT_QUERY, 50, 9);
    reply(RideAction::MRD_ACT_QUERY, 51, 0, 1);
    EXPECT_EQ(upStars, (std::vector<std::string>{"truetrue 5 7 false", "falsefalse 5 9 false", "truetrue 1 0 true"}));
    EXPECT_EQ(rebates, 2);
    EXPECT_EQ(logic->mountLevel(), 11);

    // After the login a late pill count never lowers the one held.
    reply(RideAction::MRD_ACT_SEND_PELLEF, 4, 2);
    reply(RideAction::MRD_ACT_SEND_PELLEF, 3, 5);
    EXPECT_EQ(logic->pellets, (std::map<int32_t, int32_t>{{1, 4}, {2, 5}}));

    reply(RideAction::MRD_ACT_SEND_STATUS, 3, 1);
    reply(RideAction::MRD_ACT_SEND_STATUS, 0, 0);
    EXPECT_TRUE(logic->hasMount);
    EXPECT_EQ(logic->unrealType, 3);
    EXPECT_FALSE(logic->isRiding);

    reply(RideAction::MRD_ACT_UPDATE_MAGIC, 3, 0);
    EXPECT_FALSE(SkillLogic::instance->GetSkill(2003));
    reply(RideAction::MRD_ACT_UPDATE_MAGIC, 3, 5);
    EXPECT_EQ(SkillLogic::instance->GetSkill(2003)->level, 5);

    developerLog([&] { reply(RideAction::MRD_ACT_SEND_UNREAL, 999, 2); });
    EXPECT_TRUE(logged("Error：更新坐骑外观的信息异常,typeID = 999"));
}

TEST_F(Mounts, TheTreeAddsLevelsPillsAndSkinsToTheHero) {
    const int64_t heroLife = GameMain::playerInfo->life();
    reply(RideAction::MRD_ACT_QUERY, 30);
    EXPECT_EQ(logic->rideAttribute->life(), 0) << "no mount, no levels";
    reply(RideAction::MRD_ACT_SEND_STATUS, 1);
    EXPECT_EQ(logic->rideAttribute->life(), lifeAt(30));

    // Two god pills give 4000 life; three demon pills 3 % of the level's.
    reply(RideAction::MRD_ACT_SEND_PELLEF, 2, 3);
    EXPECT_EQ(logic->rideAttribute->life(), lifeAt(30) + 4000 + lifeAt(30) * 3 / 100);
    EXPECT_EQ(GameMain::playerInfo->life(), heroLife + logic->rideAttribute->life());
    const int64_t withPills = logic->rideAttribute->life();

    // Skin 2 at full star: its row and 1 % of the level; skin 101 takes 2 %.
    reply(RideAction::MRD_ACT_SEND_UNREAL, 2, 5);
    const int64_t skin = 300 * 5 + 100;
    EXPECT_EQ(logic->rideAttribute->life(), withPills + skin + lifeAt(30) / 100);
    reply(RideAction::MRD_ACT_QUERY, 40);
    EXPECT_EQ(logic->GetRideSkinInfo(2)->life(), skin + lifeAt(40) / 100) << "a new level reaches full-star skins";

    reply(RideAction::MRD_ACT_DISACTIVE, 2, 1);
    EXPECT_FALSE(logic->GetRideSkinInfo(2)->isActive);
    EXPECT_EQ(GameMain::playerInfo->life(), heroLife + logic->rideAttribute->life())
        << "a skin put away leaves the hero at once";
    EXPECT_EQ(logic->rideAttribute->life(), lifeAt(40) + 4000 + lifeAt(40) * 3 / 100);
    EXPECT_EQ(RideLevelAttribute::GetLevelFightPower(1), 1840);
}

TEST_F(Mounts, TheRidingGearAddsItsForgeAndItsGodStones) {
    // A purple stirrup (attack 10) at slot 16, where a strengthen god stone adds attack 10 and an addition one 5.
    constexpr uint32_t STIRRUP = 10'163'000;
    receiveItem(net,
                {.id = 1, .itemId = ++lastItem_, .ownerId = HERO_ID, .type = STIRRUP, .amount = 1, .position = 16});
    EXPECT_EQ(logic->rideAttribute->atk(), 10);
    // Strengthen level 2 (10 % of it), addition level 1 (3) and bless level 1 (2).
    net.receive(1039, bytes("01").writeByte(16).writeByte(2).writeByte(1).writeByte(1).writeByte(0).writeByte(0));
    EXPECT_EQ(logic->rideAttribute->atk(), 10 + 1 + 3 + 2);
    const int64_t heroAttack = GameMain::playerInfo->atk();
    net.receive(1120, bytes("04").writeUInt64(3).writeUInt64(2).writeUInt64(0).writeUInt64(0));
    EXPECT_EQ(logic->rideAttribute->atk(), 16 + 3 * 10 + 2 * 5) << "eating a stone reaches the gear at once";
    EXPECT_EQ(GameMain::playerInfo->atk(), heroAttack + 40);
}

TEST_F(Mounts, MountingIsRefusedOnceWithTheFirstReason) {
    own(10);
    StatusSimulatorLogic::AddStatus(HERO_ID, StatusTypes::STATUS_ESCORTBEAUTY, 60000);
    StatusSimulatorLogic::AddStatus(HERO_ID, StatusTypes::STATUS_FIGHT, 60000);
    logic->DoMount();
    EXPECT_EQ(messages->take(), std::vector<std::string>{"护送中无法上坐骑"});
    EXPECT_TRUE(takeRides().empty());
    StatusSimulatorLogic::RemoveStatus(StatusTypes::STATUS_ESCORTBEAUTY, HERO_ID);
    StatusSimulatorLogic::RemoveStatus(StatusTypes::STATUS_FIGHT, HERO_ID);

    EXPECT_FALSE(logic->SendRideAction(RideAction::MRD_ACT_DISMOUNT, true)) << "not riding";
    logic->DoMount();
    EXPECT_EQ(takeRides(), std::vector<std::string>{"11 0 0"});
    ride(HERO_ID, 1, 2);
    EXPECT_EQ(hero().mountTypeID(), 1);
    logic->DoMount();
    EXPECT_EQ(takeRides(), std::vector<std::string>{"12 0 0"});

    // A map that asks for more stars than the mount has takes the hero off.
    changeMap(STEEP_MAP, 30, 30);
    finishMapChange();
    EXPECT_EQ(takeRides(), std::vector<std::string>{"12 0 0"});
    net.receive(Commands::MSG_STATUS, statusOff(HERO_ID));
    logic->UpMount(false);
    EXPECT_EQ(messages->take(), std::vector<std::string>{"当前场景不能骑乘！"});
}

TEST_F(Mounts, ALongWalkRidesOnlyWhereTheMapAllowsIt) {
    own(10);
    // Just after a fight the hero sets out on foot, and hears no 战斗中无法乘骑! for a ride that he did not ask for.
    StatusSimulatorLogic::AddStatus(HERO_ID, StatusTypes::STATUS_FIGHT, 60000);
    WalkLogic::instance->runPlayerTo(75, 75);
    EXPECT_TRUE(hero().isMoving());
    EXPECT_TRUE(takeRides().empty());
    EXPECT_TRUE(messages->take().empty());
    StatusSimulatorLogic::RemoveStatus(StatusTypes::STATUS_FIGHT, HERO_ID);
    hero().stopMoving(true, true);

    WalkLogic::instance->runPlayerTo(75, 75);
    EXPECT_EQ(takeRides(), std::vector<std::string>{"11 0 0"}) << "a long walk on the field mounts";

    // The map asks for 11 stars: the hero walks on foot, and no refusal is shown for what the player did not ask.
    changeMap(STEEP_MAP, 30, 30);
    finishMapChange();
    takeRides();
    messages->take();
    WalkLogic::instance->runPlayerTo(75, 75);
    EXPECT_TRUE(hero().isMoving());
    EXPECT_TRUE(takeRides().empty());
    EXPECT_TRUE(messages->take().empty());
}

TEST_F(Mounts, OnlyTheHerosSkillHoldsItsMountBack) {
    own(10);
    const Ref<RolePlayer> rider = addPlayer(RIDER, 33, 30);
    StatusSimulatorLogic::AddStatus(HERO_ID, StatusTypes::STATUS_USEMAGIC, 500);
    ride(HERO_ID, 2, 3);
    ride(RIDER, 3, 2);
    EXPECT_EQ(rider->mountTypeID(), 3) << "another player changes at once";
    EXPECT_EQ(hero().mountTypeID(), 0);
    EXPECT_TRUE(logic->isCacheRideData) << "and leaves the hero's change waiting";
    EXPECT_EQ(logic->cacheAddSpeed, 48);

    // A status without a mount row, or with a level beyond the speeds, is survived.
    developerLog([&] { ride(RIDER, 999, 99); });
    EXPECT_EQ(rider->mountTypeID(), 0);
    EXPECT_TRUE(logged("Error：骑乘状态的坐骑没有类型,value = 999"));
    EXPECT_TRUE(logged("Error：骑乘状态的等级超出速度表,level = 99"));

    pass(600);
    EXPECT_EQ(hero().mountTypeID(), 2);
    EXPECT_FALSE(logic->isCacheRideData);
}

TEST_F(Mounts, RedPointsAreWorkedOutOnceASecond) {
    own(20);
    int checks = 0;
    logic->views.redPointsChecked.connect(logic, [&] { ++checks; });
    for (int i = 0; i < 20; ++i) logic->CheckNeedShow();
    pass(999);
    EXPECT_EQ(checks, 0);
    pass(2);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(logic->isNotify);

    // The step to 21 stars takes 2 of the growth material: the hint counts five steps or none.
    const Ref<HintMiniInfo> hint = HintMiniLogic::Instance->RegisterHint(GameFunID::RIDE_BASE);
    give(RideConst::ITEM_UPSTAR_MEDICINE, 9);
    pass(1001);
    EXPECT_TRUE(logic->isNotify && logic->isNotifyUpLevel && !logic->isNotifyUnreal);
    EXPECT_EQ(hint->count(), 0);
    give(RideConst::ITEM_UPSTAR_MEDICINE, 1);
    pass(1001);
    EXPECT_EQ(hint->count(), 5);

    // A god pill counts from level 4 while the stars allow more; a skin while its next star is paid for.
    EXPECT_FALSE(logic->CheckCanUsePill(RideConst::ITEM_GOD_MEDICINE));
    give(RideConst::ITEM_GOD_MEDICINE, 1);
    EXPECT_TRUE(logic->CheckCanUsePill(RideConst::ITEM_GOD_MEDICINE));
    reply(RideAction::MRD_ACT_SEND_PELLEF, 10, 0);
    EXPECT_FALSE(logic->CheckCanUsePill(RideConst::ITEM_GOD_MEDICINE)) << "level 4 allows 10";
    reply(RideAction::MRD_ACT_SEND_UNREAL, 1, 4);
    EXPECT_TRUE(logic->CheckSkinUpStar(1));
    reply(RideAction::MRD_ACT_SEND_UNREAL, 1, 5);
    EXPECT_FALSE(logic->CheckSkinUpStar(1));
    EXPECT_TRUE(logic->CheckUnrealMaxStar(1));
}

}  // namespace
}  // namespace jade::test
