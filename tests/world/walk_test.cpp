/*
 * Plays walks, auto runs, jumps and flights through the Walking fixture, and compares what goes to
 * the server with where the hero ends up. A test enters the game, asks for a move, lets time go by
 * with pass or arrive, and takes the server's part through net.receiveAction, receiveStep and
 * changeMap. Reading sent() or net.takeActions() also empties it, so an expectation covers just
 * the steps since the last read, and moving a read changes what the later ones see.
 */
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "walk_fixture.h"

namespace jade::test {
namespace {

TEST_F(Walking, AStepOnTheWire) {
    enter();
    walk().runPlayerTo(33, 30);
    pass(20);
    // Compares the whole message body, so a change in the order or width of its fields fails here
    // even when the walk itself still works.
    EXPECT_EQ(net.takeBodies(1005), Lines{"41420f000000000021001e0000020000"});
}

TEST_F(Walking, EachStretchIsSentAndAReplacedWalkIsCancelled) {
    enter();
    walk().runBackToServer();
    walk().runPlayerTo(30, 30);
    EXPECT_EQ(sent(), Lines{});

    // The 19 nodes from 30 to 49 go out as 3 + 8 + 8: first 33, then 41 once he gets that far. The
    // last stretch is never sent, as another walk replaces this one.
    walk().runPlayerTo(49, 30);
    pass(500);
    walk().runPlayerTo(57, 30);
    walk().runPlayerTo(500, 30);
    EXPECT_EQ(sent(), (Lines{"33,30", "41,30"})) << "blocked targets leave the walk alone";
    // The server still believes in the stretch to 41,30, so it has to hear of the stop at 34,30
    // before the new target.
    walk().runPlayerTo(34, 36);
    arrive();
    EXPECT_EQ(sent(), (Lines{"stop 34,30", "34,36"}));
    EXPECT_EQ(cellOf(hero()), "34,36");
}

TEST_F(Walking, AHeroWhoStopsToTalkTellsTheServerWhereHeStands) {
    enter();
    const Ref<RoleNPC> npc = addNPC(2001, 37, 30);
    walk().runPlayerTo(37, 30);
    pass(300);
    hero().TalkTo(npc);
    EXPECT_EQ(sent(), (Lines{"37,30", "stop 33,30"})) << "else the server has him on the NPC's cell";
}

TEST_F(Walking, TheJoystickGoesStraightAndScriptsMayRefuse) {
    enter();
    // Refuses x = 40 alone, for a tapped walk and for the joystick alike. The joystick's 15 nodes
    // to 45,33 then go out as one target, not cut into stretches as runPlayerTo does.
    LuaMgr::DoString("function walkMaskCheck(_, _, x) return x == 40 and 1 or 0 end");
    walk().runPlayerTo(40, 30);
    walk().JoystickRunPlayerTo(MapNode::request(40, 30));
    walk().JoystickRunPlayerTo(MapNode::request(45, 33));
    arrive();
    EXPECT_EQ(sent(), Lines{"45,33"});
}

TEST_F(Walking, ASkillHoldsAWalkBackAndAFlashDropsIt) {
    enter();
    add(Status::STATUS_USEMAGIC);
    walk().runPlayerTo(31, 30);
    // Takes the place of the held walk to 31,30: one request is kept, the latest, and it starts
    // when the status goes.
    walk().runPlayerTo(32, 30);
    EXPECT_TRUE(walk().NeedStopAutoFight());
    remove(Status::STATUS_USEMAGIC);
    arrive();
    EXPECT_EQ(sent(), Lines{"32,30"});

    add(Status::STATUS_USEMAGIC_FLASH);
    walk().runPlayerTo(35, 30);
    remove(Status::STATUS_USEMAGIC_FLASH);
    // Asks outright for a held walk to be taken up, so standing still proves that the flash kept
    // none.
    walk().doCacheRun(HERO_ID);
    EXPECT_FALSE(hero().isMoving());
}

TEST_F(Walking, AStunStopsTheHeroAndDropsRequests) {
    enter();
    walk().runPlayerTo(38, 30);
    pass(240);
    add(Status::STATUS_DIZZINESS);
    // Unlike a walk asked for during a skill, this one is not kept: nothing about 30,35 is sent
    // after the stun.
    walk().runPlayerTo(30, 35);
    remove(Status::STATUS_DIZZINESS);
    EXPECT_FALSE(hero().isMoving());
    EXPECT_EQ(sent(), (Lines{"38,30", "stop 32,30"}));
}

TEST_F(Walking, AnAutoRunThatAStunOrARootHeldGoesOnOnceItIsOver) {
    enter();
    struct Case {
        uint32_t status;
        bool beforeTheRun;
        uint16_t x, y;
    };
    // The cases share one game, so each run starts where the one before it ended: 40,30, then
    // 30,36, then 36,30.
    for (const Case& held :
         {Case{Status::STATUS_DIZZINESS, false, 40, 30}, Case{Status::STATUS_IMMOBILIZED, false, 30, 36},
          Case{Status::STATUS_DIZZINESS, true, 36, 30}}) {
        if (held.beforeTheRun) add(held.status);
        map().AutoRunToMpos(0, held.x, held.y);
        pass(240);
        // In the last case the status is on already. The single remove below must still end it and
        // let the run start.
        add(held.status);
        ASSERT_FALSE(hero().isMoving());
        remove(held.status);
        arrive();
        EXPECT_EQ(cellOf(hero()), fmt::format("{},{}", held.x, held.y)) << "it stood for good under 自动寻路中";
        EXPECT_FALSE(map().isAutoRuning());
    }
}

TEST_F(Walking, OnlyAWalkThatEndsOnATransportTakesIt) {
    enter(9);
    // The last message decides, so there has to be one: each x must differ from the node where the
    // hero already stands.
    const auto walkTo = [&](int x) {
        walk().runPlayerTo(x, x);
        arrive();
        return sent().back() == "action 11";
    };
    EXPECT_FALSE(walkTo(20));
    add(Status::STATUS_FIGHT);
    // Level 9 is still too low here, yet only the fight's message is expected for this walk.
    EXPECT_FALSE(walkTo(21));
    EXPECT_EQ(messages.take(), (Lines{"目标地图等级过高，无法飞往目的地", "战斗状态不能切换地图"}));

    remove(Status::STATUS_FIGHT);
    GameMain::playerInfo->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, 10);
    // Until a script sets allowed it is nil, and "or false" turns that into a plain refusal.
    LuaMgr::DoString("function tryTranport(to, from) return allowed and to == 1901 and from == 1900 or false end");
    EXPECT_FALSE(walkTo(20));
    LuaMgr::DoString("allowed = true");
    // The script now agrees, but 12,12 holds no transport, so its consent alone must not send the
    // hero off.
    EXPECT_FALSE(walkTo(12));
    EXPECT_TRUE(walkTo(20));
}

TEST_F(Walking, AHeroWhoFallsOnATransportWhileTheFightHoldsHimGoesNowhere) {
    enter();
    add(Status::STATUS_FIGHT);
    walk().runPlayerTo(20, 20);
    arrive();
    sent();
    // Death has to come before the fight ends. The other way round, a living hero would stand free
    // on the transport for a moment.
    add(Status::STATUS_DIE);
    remove(Status::STATUS_FIGHT);
    pass(1200);
    EXPECT_EQ(std::ranges::count(sent(), "action 11"), 0) << "not through the transport, dead";
}

TEST_F(Walking, AWalkIntoAnotherRegionJumpsAndGoesOn) {
    enter();
    askForTheJump();
    EXPECT_TRUE(walk().ignoreWalking());
    net.receiveAction(JUMP, {62030, 50030});
    EXPECT_FALSE(map().IsCanFly(true));
    EXPECT_EQ(messages.take(), Lines{"跳跃状态无法飞行"});
    arrive();
    EXPECT_EQ(sent(), Lines{"70,30"});
    EXPECT_EQ(cellOf(hero()), "70,30");
}

TEST_F(Walking, AJumpThatIsNotPlayedFreesTheHero) {
    enter();
    askForTheJump();
    net.receiveAction(JUMP, {62030, 11011});
    EXPECT_FALSE(walk().ignoreWalking()) << "no such jump";

    askForTheJump();
    net.receiveAction(JUMP, {50030, 50030});
    EXPECT_FALSE(walk().ignoreWalking()) << "already there";

    // Reaching this third request also shows that the two failed answers left nothing behind that
    // blocks a new jump.
    askForTheJump();
    pass(5100);
    EXPECT_FALSE(walk().ignoreWalking()) << "no answer";
    EXPECT_EQ(sent(), Lines{}) << "a walk of the player's own is his to take up";
}

TEST_F(Walking, ARunWhoseJumpGoesUnansweredAsksForItAgain) {
    enter();
    map().AutoRunToMpos(0, 70, 30);
    arrive();
    ASSERT_EQ(sent().back(), "action 14");
    pass(5100);
    // Exactly one new request after the wait. A walk of the player's own sends none in the same
    // situation, as the test above shows.
    EXPECT_EQ(sent(), Lines{"action 14"});
    net.receiveAction(JUMP, {62030, 50030});
    arrive();
    EXPECT_EQ(cellOf(hero()), "70,30");
    EXPECT_FALSE(map().isAutoRuning()) << "it has arrived";
}

TEST_F(Walking, WithoutATargetALandingOrKickBackStartsNoWalk) {
    enter();
    // With the corner open, a missing target read as 0,0 could be walked to. Standing still then
    // means that no walk was planned, not that the way was blocked.
    for (const int corner : {0, 1}) GameMain::astar->getMapMasks()->setMask(corner, corner, MapMask::MASK_WALKABLE);
    net.receiveAction(KICKBACK, {12, 13});
    EXPECT_FALSE(hero().isMoving());
    EXPECT_EQ(cellOf(hero()), "12,13");

    GameMain::astar->getMapMasks()->setMask(0, 0, 5);
    for (int x = 1; x < 62; ++x) GameMain::astar->getMapMasks()->setMask(x, 1, 5);
    net.receiveAction(JUMP, {62030, 50030});
    arrive();
    EXPECT_EQ(sent(), Lines{});
}

TEST_F(Walking, AKickBackPlansTheWalkAnew) {
    enter();
    walk().runPlayerTo(36, 30);
    pass(200);
    net.receiveAction(KICKBACK, {29, 30});
    arrive();
    EXPECT_EQ(sent(), (Lines{"36,30", "36,30"}));
    // playerInfo holds the server's word on his position: the kick back sets it to 29, and the
    // walk to 36 that follows leaves it alone.
    EXPECT_EQ(GameMain::playerInfo->nodeX, 29);
}

TEST_F(Walking, TheServerMovesTheOthers) {
    enter();
    const Ref<RolePlayer> player = addPlayer(7, 30, 32);
    const Ref<RoleMonster> wolf = addMonster(8, WOLF, 30, 32);
    const Ref<RoleMonster> cart = addMonster(9, WOLF, 30, 32);
    cart->playerID = HERO_ID;
    cart->roleType = RoleType::DARTCAR;
    // No actor has the id 404, so its step must be passed over. The cart belongs to the hero and,
    // like him, does not follow the server's steps.
    for (const uint64_t id : {7ul, 8ul, 9ul, 404ul, HERO_ID}) receiveStep(id, 38, 32);
    pass(1100);
    EXPECT_FALSE(player->isMoving()) << "it has run";
    EXPECT_TRUE(wolf->isMoving()) << "it walks";
    EXPECT_EQ(cellOf(*player) + " " + cellOf(*cart) + " " + cellOf(hero()), "38,32 30,32 30,30");
    // The step did reach the hero's record, though he himself still stands on 30,30.
    EXPECT_EQ(GameMain::playerInfo->nodeX, 38);

    net.receiveAction(JUMP, 7, {62030, 50030});
    EXPECT_TRUE(player->isJumping());
    net.receiveAction(KICKBACK, 8, {33, 33});
    // Time enough for the wolf's old walk to 38,32 to show itself, had the kick back not ended it.
    pass(1000);
    EXPECT_EQ(cellOf(*wolf), "33,33");
}

TEST_F(Walking, TheCameraStaysWithinItsBoundsOrAtTheCentre) {
    enter();
    map().cameraBounds = {.maxX = -10, .minZ = 5, .minX = -20, .maxZ = 30};
    const auto cameraFor = [](Vec3 point) {
        walk().onPlayerMoving(point);
        return Vec2(GameMain::cameraRoot->localPosition().x, GameMain::cameraRoot->localPosition().z);
    };
    EXPECT_EQ(cameraFor({-15, 0, 8}), Vec2(-15, 8));
    EXPECT_EQ(cameraFor({0, 0, 0}), Vec2(-10, 5));
    EXPECT_EQ(cameraFor({-99, 0, 99}), Vec2(-20, 30));
    // The centre is about -26.7, 33.1, outside the bounds of -20 to -10 and 5 to 30, so they must
    // not be applied to it.
    map().GetMapData()->set("center", 1);
    EXPECT_EQ(cameraFor({0, 0, 0}), Vec2(-4 * 6.664f, 2.5f * 13.25f));
}

TEST_F(Walking, NPCsWithinTwentyNodesArePlacedUnderTheirLinesIds) {
    // Seen from the hero at x = 30, these stand 20 and 21 nodes away, one on each side of the
    // limit.
    for (const int id : {50, 51}) {
        test::addRow("client_zr_base_npc",
                     {{"id", id}, {"rid", "elder"}, {"mapid", FIELD}, {"posx", id}, {"posy", 30}});
    }
    enter();
    pass(600);
    EXPECT_TRUE(map().getActor(50));
    EXPECT_FALSE(map().getActor(51));

    changeMap(FIELD, 30, 30, FIELD * 10000 + 2);
    finishMapChange();
    pass(600);
    EXPECT_TRUE(map().getActor(1200502));
    // One entry in all: the NPC is not also kept under its plain id of 50.
    EXPECT_EQ(map().roleNPCs.size(), 1u);
}

TEST_F(Walking, AnNPCOnTheMapLeavesOnceTheStoryThatHidesItHasEnded) {
    test::addRow("client_situations", {{"id", 7}});
    test::addRow("client_zr_base_npc",
                 {{"id", 50}, {"rid", "elder"}, {"mapid", FIELD}, {"posx", 32}, {"posy", 30}, {"hidebysituation", 7}});
    const Ref<SituationLogic> story = test::addLogic<SituationLogic>();
    enter();
    pass(600);
    ASSERT_TRUE(map().getActor(50));

    story->StoryEnd(7);
    walk().checkStaticNPC();
    pass(600);
    EXPECT_FALSE(map().getActor(50));
}

TEST_F(Walking, AnAutoRunOutlastsJumpsAndMapsAndEndsOnArrival) {
    enter();
    int arrivals = 0;
    GameMain::evtMgr->listen(CommonEvent::MAP_AUTORUN_END, unowned([&] { ++arrivals; }));
    map().AutoRunToMpos(0, 30, 30);
    EXPECT_EQ(arrivals, 1) << "already there";

    map().AutoRunToMpos(0, 70, 30);
    arrive();
    EXPECT_TRUE(map().isAutoRuning());
    // Breaks off the jump he is waiting for and puts him back at the start. This run never
    // arrives, so it must not add to arrivals.
    net.receiveAction(KICKBACK, {30, 30});
    walk().resetJumpStatus();

    map().AutoRunToMpos(NEXT_MAP, 44, 40);
    arrive();
    EXPECT_EQ(sent().back(), "action 11");
    changeMap(NEXT_MAP, 40, 40);
    finishMapChange();
    arrive();
    EXPECT_EQ(cellOf(hero()), "44,40");
    // One for the run that was already there and one for 44,40. Neither the jump request nor the
    // change of map counts as an arrival.
    EXPECT_EQ(arrivals, 2);
    EXPECT_FALSE(map().ChangeSpeed());

    map().AutoRunToMpos(FIELD, 30, 30);
    EXPECT_FALSE(hero().isMoving()) << "no way leads back";
}

TEST_F(Walking, ARunToANodeNobodyCanStandOnEndsWithItsReason) {
    enter();
    GameMain::astar->getMapMasks()->setMask(40, 30, MapMask::MASK_BLOCK);
    map().AutoRunToMpos(0, 40, 30);
    EXPECT_FALSE(map().isAutoRuning()) << "nothing would ever move it on";
    EXPECT_FALSE(hero().isMoving());
    EXPECT_EQ(messages.take(), Lines{"目标点不可到达"});

    map().AutoRunToMpos(0, 41, 30);
    EXPECT_TRUE(map().isAutoRuning()) << "the node beside it is open";
}

TEST_F(Walking, ARunToAnNPCFromTheNodeInFrontOfItArrivesAtOnce) {
    enter();
    int arrivals = 0;
    GameMain::evtMgr->listen(CommonEvent::MAP_AUTORUN_END, unowned([&] { ++arrivals; }));
    map().AutoRunToMpos(0, 40, 30, true, 2001);
    arrive();
    ASSERT_EQ(arrivals, 1);
    const std::string standing = cellOf(hero());
    ASSERT_NE(standing, "40,30") << "it stops in front of the NPC";

    // Where a flight to the NPC lands him, or a second tap on it.
    map().AutoRunToMpos(0, 40, 30, true, 2001);
    // There is no arrive() before this: the second run has to end within the call itself, without
    // a step.
    EXPECT_EQ(arrivals, 2);
    EXPECT_FALSE(map().isAutoRuning());
    EXPECT_EQ(cellOf(hero()), standing);
}

TEST_F(Walking, AFreeFlightTakesAHeroOfFortyToAFieldButNotOntoADungeonsMap) {
    addMap(20001, {{"happyflyx", 64}, {"happyflyy", 70}});
    enter(40);
    net.takeActions();
    map().AutoRunToMpos(20001, 66, 66);
    pass(1100);
    EXPECT_EQ(net.takeActions(), Lines{}) << "only the dungeon service leads there";

    map().AutoRunToMpos(NEXT_MAP, 44, 40);
    pass(1100);
    // The flight names 5,6, where it lands on that map, and not the 44,40 that the run is after.
    EXPECT_EQ(net.takeActions(), Lines{"2061(3, 1901, 5, 6)"});
}

TEST_F(Walking, AFlightRefusedAtTheEndOfItsWindUpEndsItsRun) {
    // The main screen, with the run's label.
    addLogic<WorldLogic>();
    addLogic<DistributeLogic>();
    enter(40);
    GameMain::isLoginOK = true;
    finishLoads();
    FrameLoop::advance(1200);
    settle();
    // Clears what entering has sent, so that the empty list below speaks for the flight alone.
    net.takeActions();
    map().AutoRunToMpos(NEXT_MAP, 44, 40);
    pass(500);
    EXPECT_TRUE(shows("imgAutoRun"));
    // Comes in the middle of the wind-up: 500 ms have gone, and the 600 that follow take it past
    // its end, where the flight is refused.
    add(Status::STATUS_FIGHT);
    pass(600);
    EXPECT_EQ(net.takeActions(), Lines{});
    EXPECT_FALSE(shows("TransferProgressbarTips"));
    EXPECT_FALSE(shows("imgAutoRun")) << "no run goes on";

    remove(Status::STATUS_FIGHT);
    map().RequestTransfer(NEXT_MAP, 5, 6);
    changeMap(NEXT_MAP, 5, 6);
    finishMapChange();
    EXPECT_FALSE(hero().isMoving()) << "a later flight there does not take the old run up";
}

TEST_F(Walking, AnAutoRunStopsBeforeItsNPCAndInSightOfItsBoss) {
    test::addRow("client_zr_base_npc", {{"id", 50}, {"dir", 317}});
    enter();
    map().AutoRunToMpos(0, 30, 40, true, 50);
    arrive();
    // Coming from 30,30 he would meet the NPC's near side first, yet he must end ten nodes to its
    // side, on the same row.
    EXPECT_EQ(cellOf(hero()), "40,40");

    addMonster(8, BOSS, 10, 40);
    map().AutoRunToMpos(0, 10, 40, true, 0, false, true, BOSS);
    // Moves only the server's record of him. He still walks from 40,40 himself, and stops 20 nodes
    // short of the boss at x = 10.
    receiveStep(HERO_ID, 30, 40);
    arrive();
    EXPECT_EQ(cellOf(hero()), "30,40");
    EXPECT_FALSE(map().isAutoRuning());
}

}  // namespace
}  // namespace jade::test
