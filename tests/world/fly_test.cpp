/*
 * Checks when the hero may fly between maps and how an automatic run joins up with such a flight.
 * The tests ask MapLogic for a flight or a run, let time pass, and count the "action 2061"
 * requests that went out. They then play the server by answering with the same action and changing
 * the map, and look at where the hero ends up. Messages and sent actions pile up until taken, so
 * tests clear them before the step they measure.
 */
#include <algorithm>
#include <filesystem>

#include "core/game_config.h"
#include "engine/data/files.h"
#include "support/assets.h"
#include "support/logs.h"
#include "support/paths.h"
#include "walk_fixture.h"

namespace jade::test {
namespace {

TEST_F(Walking, StatusesAndScriptsForbidFlying) {
    enter();
    add(Status::STATUS_FOLLOW);
    // The word passed in ends the message; without one it is 飞行, as the second line below shows.
    // IsCanFly(false) refuses too but adds no message, so three refusals leave two lines.
    EXPECT_FALSE(map().IsCanFly(true, "进入"));
    add(Status::STATUS_FIGHT);
    EXPECT_FALSE(map().IsCanFly(true));
    EXPECT_FALSE(map().IsCanFly(false));
    EXPECT_EQ(messages.take(), (Lines{"跟随状态下无法进入", "战斗状态下无法飞行"}));

    // The statuses have to go first, or they would refuse before the script's answer could count.
    StatusLogic::ClearAllStates();
    for (const auto& [answer, allowed] : {std::pair{"", true}, {"true", true}, {"false", false}, {"'False'", false}}) {
        // The empty answer makes a function that returns nothing, which counts as allowed. A
        // refusal may be the boolean false or the text 'False'.
        LuaMgr::DoString(fmt::format("function answer() return {} end", answer));
        LuaMgr::DoString("function maplogicIsCanFly() return answer() end");
        EXPECT_EQ(map().IsCanFly(), allowed) << answer;
    }
}

TEST_F(Walking, DungeonsAndArenasAreLeftByTheirExitsWhileTheOpeningIsFlownOutOf) {
    constexpr int OPENING = 1001, DUNGEON = 20001, ARENA = 30102;
    for (const int id : {OPENING, DUNGEON, ARENA}) addMap(id, {{"linemap", 0}});
    // The script from the content folder is run here, so its own rules give the verdicts.
    LuaMgr::DoString(files::readText(sourceDir() + "/content/scripts/world/flights.lua"));
    enter();
    map().SetTransferTimes(9, 0);
    struct Place {
        int64_t mapID, serverID;
        bool flies;
    };
    // A server id of its own makes a copy of the map: the arena of a boss counts as a dungeon by that alone.
    for (const Place& place : {Place{DUNGEON, 880001, false}, Place{ARENA, 880002, false}, Place{NEXT_MAP, 0, true},
                               Place{OPENING, 880003, true}}) {
        changeMap(place.mapID, START_X, START_Y, place.serverID);
        finishMapChange();
        // Arriving may leave messages and requests of its own; both are emptied so the counts
        // below belong to this attempt.
        messages.take();
        net.takeSent();
        EXPECT_EQ(map().IsCanFly(true), place.flies) << place.mapID;
        EXPECT_EQ(map().RequestTransfer(FIELD, START_X, START_Y), place.flies) << place.mapID;
        // IsCanFly and RequestTransfer both refuse in a dungeon, yet one line is expected from the
        // two together.
        EXPECT_EQ(messages.take(), place.flies ? Lines{} : Lines{"副本地图中无法飞行"}) << place.mapID;
        const Lines asked = sent();
        EXPECT_EQ(std::count(asked.begin(), asked.end(), "action 2061"), place.flies ? 1 : 0) << place.mapID;
    }
}

TEST_F(Walking, FreeLandingsAndGrindingSpots) {
    EXPECT_TRUE(MapLogic::checkFreeFlyPos(19010002, 5, 6));
    // The flights below land on 5,6 of this map; one row further is no longer a free landing.
    EXPECT_FALSE(MapLogic::checkFreeFlyPos(NEXT_MAP, 5, 7));
    test::createHero(4);
    // The spot depends on the hero's level: the same map gives another one at level 90 than at
    // level 4.
    EXPECT_EQ(MapLogic::GetHookLocation(1002)->toString(), "148, 128");
    test::createHero(90);
    EXPECT_EQ(MapLogic::GetHookLocation(1002)->toString(), "136, 86") << "the last that is no boss";
    // A map without a spot gives a location of zeros, and toString can still be called on it.
    EXPECT_EQ(MapLogic::GetHookLocation(FIELD)->toString(), "0, 0");
}

TEST_F(Walking, ARunAfterAFlightToItsMapWaitsForTheLandingInsteadOfFlyingAgain) {
    enter(60);
    finishLoads();
    FrameLoop::advance(1200);
    settle();
    net.takeSent();
    map().SetTransferTimes(9, 0);
    // The wild boss's way there: the flight to the map's landing, then the run to the boss on that map.
    ASSERT_TRUE(map().RequestTransfer(NEXT_MAP, 5, 6, true, false));
    // The run is asked for while the first flight is still unanswered, so it has to wait for that
    // landing and show no circle of its own.
    map().AutoRunToMpos(NEXT_MAP, 12, 12, true, 0, true, true, 0);
    EXPECT_FALSE(shows("TransferProgressbarTips"));
    pass(1500);  // as long as the loading of the map may take
    const Lines flights = sent();
    EXPECT_EQ(std::count(flights.begin(), flights.end(), "action 2061"), 1) << "no second flight to the landing";

    // The answer lets the flight through, and the map change after it stands for the landing. The
    // run's goal 12,12 has to outlive both.
    net.receiveAction(2061, {3, 1});
    changeMap(NEXT_MAP, 5, 6);
    finishMapChange();
    arrive();
    EXPECT_EQ(cellOf(hero()), "12,12") << "the run goes on from the landing";
}

TEST_F(Walking, ARunThatFliesToItsMapGoesOnFromTheLandingWhicheverMapItLeft) {
    constexpr int OPENING = 1001;
    addMap(OPENING, {{"linemap", 0}});
    enter(60);
    map().SetTransferTimes(9, 0);
    for (const int from : {FIELD, OPENING}) {
        changeMap(from, START_X, START_Y);
        finishMapChange();
        // The requests of the round before are dropped, or the second start would count two
        // flights.
        net.takeSent();
        // A loop task's line: the monster's spot on another map, and auto fight there.
        map().AutoRunToMpos(NEXT_MAP, 12, 12, true, 0, true, true, WOLF);
        settle();
        ASSERT_TRUE(shows("TransferProgressbarTips")) << from;
        // The circle is on show first; the request is counted after it has had time to run out.
        pass(1100);
        const Lines flights = sent();
        ASSERT_EQ(std::count(flights.begin(), flights.end(), "action 2061"), 1) << from;

        net.receiveAction(2061, {3, 1});
        changeMap(NEXT_MAP, 5, 6);
        finishMapChange();
        arrive();
        EXPECT_EQ(cellOf(hero()), "12,12") << "the run goes on from the landing, from " << from;
    }
}

TEST_F(Walking, ARunFliesToItsMapEvenWhenTheFlightsCircleCannotBeLoaded) {
    // Neither in the data folder nor to be had from the resource server.
    addBundle("ui/TransferProgressbarTips", {{"gone.txt", ""}});
    // Deleted after addBundle has put it there, so the circle is asked for and its loading fails,
    // as the fault below confirms.
    std::filesystem::remove(GameConfig::LocalURL + "ui/TransferProgressbarTips");
    enter(60);
    map().SetTransferTimes(9, 0);
    net.takeSent();
    map().AutoRunToMpos(NEXT_MAP, 12, 12, true, 0, true, false, 0);
    pass(1100);
    EXPECT_TRUE(faulted("ui/TransferProgressbarTips加载文件失败error"));
    const Lines flights = sent();
    // The failed load must still lead to one request, since the run waits for the landing that
    // follows it.
    ASSERT_EQ(std::count(flights.begin(), flights.end(), "action 2061"), 1) << "where the run stood for good";

    net.receiveAction(2061, {3, 1});
    changeMap(NEXT_MAP, 5, 6);
    finishMapChange();
    arrive();
    EXPECT_EQ(cellOf(hero()), "12,12") << "the run goes on from the landing";
}

TEST_F(Walking, ARunThatCanNeitherFlyNorWalkThereSaysWhy) {
    constexpr int HEAVEN = 1902;  // reached by flight alone: no transport leads there
    addMap(HEAVEN, {{"happyflyx", 7}, {"happyflyy", 8}});
    enter(60);
    settle();
    add(Status::STATUS_FIGHT);
    // Flight is barred by the fight and no transport leads to this map, so the run cannot start
    // and the reason has to be shown.
    map().AutoRunToMpos(HEAVEN, 9, 9, true, 0, false, false, 0);
    settle();
    EXPECT_FALSE(shows("TransferProgressbarTips"));
    EXPECT_EQ(messages.take(), Lines{"战斗状态下无法飞行"}) << "where the tapped task did nothing";

    // The fight still goes on, but this map can be reached on foot, so the hero walks and no
    // message appears.
    map().AutoRunToMpos(NEXT_MAP, 12, 12, true, 0, false, false, 0);
    pass(200);
    EXPECT_TRUE(hero().isMoving()) << "on foot to the transport";
    EXPECT_EQ(messages.take(), Lines{});

    remove(Status::STATUS_FIGHT);
    // The same call as the first one: with the status gone it flies, which shows that the status
    // alone stood in the way.
    map().AutoRunToMpos(HEAVEN, 9, 9, true, 0, false, false, 0);
    settle();
    EXPECT_TRUE(shows("TransferProgressbarTips"));
    EXPECT_EQ(messages.take(), Lines{});
}

TEST_F(Walking, ARunBelowTheFreeFlightsLevelToAMapReachedByFlightAloneSaysWhy) {
    constexpr int FIELD_OF_SEALS = 1906;  // reached by flight alone, with a level of its own below the free flight's
    addMap(FIELD_OF_SEALS, {{"happyflyx", 7}, {"happyflyy", 8}, {"level", 30}});
    // Taken from the constant, so the hero stays ten levels under the free flight if that level
    // changes.
    enter(MapLogic::happyFlyLevel - 10);
    settle();
    map().AutoRunToMpos(FIELD_OF_SEALS, 9, 9, true, 0, false, false, 0);
    settle();
    EXPECT_FALSE(shows("TransferProgressbarTips"));
    EXPECT_EQ(messages.take(), Lines{"当前场景不可寻路!"}) << "where the tapped go did nothing";

    // The same hero is still let through to a map with a transport, so the refusal above belongs
    // to the target and not to the run.
    map().AutoRunToMpos(NEXT_MAP, 12, 12, true, 0, false, false, 0);
    pass(200);
    EXPECT_TRUE(hero().isMoving()) << "on foot to the transport";
    EXPECT_EQ(messages.take(), Lines{});
}

// A fixture with a fly button built by hand on a bare node. The target is held here as well as by
// the button, so a test can still read its isTrasnfer after the node is destroyed.
class Flying : public Walking {
protected:
    static constexpr int FLIGHT = 2061;

    Flying() {
        enter();
        map().SetTransferTimes(9, 0);
        node = Node::create("btnFly");
        node->add<Button>();
        button = bindFields<AutoTransferButton>(node);
        button->info = target;
    }

    Ref<Node> node;
    Ref<AutoTransferButton> button;
    const Ref<AutoTransferInfo> target = make<AutoTransferInfo>(FIELD, 20, 20, AutoTransferInfo::TRANSFPORT);
};

TEST_F(Flying, AFlyButtonCarriesOnAfterLandingEvenWhenItIsGone) {
    button->onClickTransfer();
    // A second number of 2 refuses the flight and 1 grants it. The refusal has to clear the
    // target's flag, or it would look as if the flight were still under way.
    net.receiveAction(FLIGHT, {3, 2});
    EXPECT_EQ(messages.take().back(), "目标点不可到达");
    EXPECT_FALSE(target->isTrasnfer);

    button->onClickTransfer();
    EXPECT_TRUE(target->isTrasnfer);
    // The button goes while its request is unanswered, so what follows the landing cannot depend
    // on the node.
    node->destroy();
    net.receiveAction(FLIGHT, {3, 1});
    changeMap(FIELD, 20, 20);
    finishMapChange();
    pass(400);
    // Two clicks give two flight requests; the refused one sends nothing more, and the granted one
    // is followed by action 11 after the landing.
    EXPECT_EQ(sent(), (Lines{"action 2061", "action 2061", "action 11"}));
    EXPECT_FALSE(target->isTrasnfer);
}

TEST_F(Flying, ALandingAfterARelogin) {
    button->onClickTransfer();
    net.receiveAction(FLIGHT, {3, 1});
    changeMap(FIELD, 20, 20);
    finishMapChange();
    // The relogin comes within the landing's delay and takes the hero away with the map.
    map().ReturnLoginPanel();
    pass(400);
    // Action 11 stays out because the hero is gone when the delay ends, but the target's flag is
    // cleared all the same.
    EXPECT_EQ(sent(), (Lines{"action 2061"}));
    EXPECT_FALSE(target->isTrasnfer);
}

}  // namespace
}  // namespace jade::test
