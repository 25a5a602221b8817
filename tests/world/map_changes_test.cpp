/*
 * Drives map changes from the server's side: a test enters the world, feeds in a map message or
 * asks for a flight, and compares what the map logic then tells the other logics, the server and
 * the player. The fixture shares a second map, a witness of the map callbacks and a list of flight
 * results between its tests. A change to a map with another picture stays half done until
 * finishMapChange, so the checks placed before and after that call look at two different states.
 */
#include "assets/data/game_db.h"
#include "combat/status/status_logic.h"
#include "core/events/common_event.h"
#include "core/web_param.h"
#include "engine/loop/frame_loop.h"
#include "items/logic/item_logic.h"
#include "net/messages/msg_action.h"
#include "net/tcp_processor.h"
#include "startup/loading/load_scene_panel.h"
#include "startup/login/login_logic.h"
#include "startup/reconnect/error_logic.h"
#include "support/logs.h"
#include "support/messages.h"
#include "support/world.h"
#include "world/scene/tiled_map.h"

namespace jade::test {
namespace {

using Lines = std::vector<std::string>;

constexpr int OTHER = 1901;

/// Writes down what the map logic tells the other logics.
class Witness final : public LogicBase {
public:
    // Kept in the order of the calls, so comparing the whole list also proves that nothing came
    // twice or too early.
    Lines heard;

private:
    void onPreEnterMap() override { heard.push_back("enter"); }
    void onPreChangeMap() override { heard.push_back("change"); }
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override {
        heard.push_back(fmt::format("changed {} {} {}", mapID, pMapID, lastMapID));
    }
};

class MapChanges : public WorldTest {
protected:
    MapChanges() {
        addMap(OTHER, {{"linemap", 3}, {"happyflyx", 40}, {"happyflyy", 41}});
        // Packs both numbers into one: type 3 with result 1 is noted as 31, with result 2 as 32.
        GameMain::evtMgr->listen(CommonEvent::EVT_MSG_TRANSFER_SUCESSED_CHANGEMAP,
                                 unowned([this](int type, int result) { flights.push_back(type * 10 + result); }));
    }

    Ref<Witness> witness = addLogic<Witness>();
    std::vector<int> flights;
};

TEST_F(MapChanges, EnteringPlacesTheHeroAndGivesBeginnersTheirSpeed) {
    enterWorld(40, 3);
    // The last number is the map left behind, 0 on the first entry.
    EXPECT_EQ(witness->heard, (Lines{"enter", "changed 1900 1900 0"}));
    EXPECT_EQ(hero().resourceID, "3/3_0");
    EXPECT_EQ(hero().position(), MapNode::request(START_X, START_Y)->worldPosition());
    EXPECT_EQ(map().mapScene->thunks().size(), 8u * 5);
    // Level 3 has this status, while the test below enters at level 41 and must not have it.
    EXPECT_TRUE(StatusLogic::heroHas(10016));

    Lines points;
    for (const FakeHttp::Request& request : http->requests()) points.push_back(request.field("apitype"));
    EXPECT_EQ(points.front(), "ENTER_MAP");
    EXPECT_EQ(points.back(), "PLAYER_ACTION_POINT__ENTER_MAP_SUCCSESS");
}

TEST_F(MapChanges, MessagesWaitUntilTheNewSceneStands) {
    enterWorld(41);
    EXPECT_FALSE(StatusLogic::heroHas(10016));
    addMonster(7, WOLF, 31, 31);

    changeMap(OTHER, 50, 60, 19010002);
    // Arrives while the scene is still loading. It has to be held back, since the roles of the old
    // map are already cleared and a monster built now would have no scene to stand in.
    net.receive(Commands::MSG_PLAYER, monsterRecord(8, WOLF, 51, 61));
    EXPECT_TRUE(map().allRoles.empty());
    EXPECT_TRUE(LoadScenePanel::Instance->isOpened());

    finishMapChange();
    EXPECT_EQ(witness->heard, (Lines{"enter", "changed 1900 1900 0", "change", "changed 19010002 1901 1900"}));
    // The held message was delivered after the change, not dropped.
    EXPECT_TRUE(map().getActor(8));
    EXPECT_EQ(map().line(), 2);
    EXPECT_FALSE(map().isDuplicate());
}

TEST_F(MapChanges, AMapWithTheSamePictureIsNotLoadedAgain) {
    // Naming FIELD as mapdoc gives this map the picture that is already loaded.
    addMap(20001, {{"mapdoc", FIELD}, {"linemap", 0}});
    enterWorld();
    changeMap(20001, 12, 34, 20005);
    // Checked without finishMapChange: the whole change is over when the message has been handled.
    EXPECT_FALSE(map().isChangingMap || LoadScenePanel::Instance->isOpened());
    EXPECT_EQ(witness->heard.back(), "changed 20005 20001 1900");
    EXPECT_EQ(hero().position(), MapNode::request(12, 34)->worldPosition());
    EXPECT_TRUE(map().isDuplicate());
    EXPECT_EQ(map().line(), 1);
}

TEST_F(MapChanges, AReconnectOnTheSameMapOnlyPlacesTheHeroAgain) {
    enterWorld();
    // Marks the connection as lost on the map the server now names again; the mark must be back at
    // -1 afterwards, or a later entry would still look like a reconnect.
    ErrorLogic::instance->tcpBreakMapId = FIELD;
    net.receiveAction(MsgAction::ACTION_ENTERMAP, {FIELD, FIELD, 20, 21, 0, FIELD});
    EXPECT_FALSE(map().isChangingMap);
    EXPECT_EQ(hero().nodeX, 20);
    EXPECT_EQ(ErrorLogic::instance->tcpBreakMapId, -1);
}

TEST_F(MapChanges, TheCrossServerCannotSendTheHeroToTheMainCity) {
    enterWorld();
    WebParam::setRemote(WebParam::CROSSSERVER_TAG);
    changeMap(1012, 114, 114);
    EXPECT_EQ(map().pMapID(), FIELD);
}

TEST_F(MapChanges, AMapWithoutRowOrMaskLeadsBackToTheLogin) {
    addLogic<LoginLogic>();
    addBundle("maps/1901/map", {{"map.bytes", ""}});
    enterWorld();
    // Two ways to fail: 4444 has no row at all, and 1901 has a row but an empty map file.
    for (const auto& [mapID, line] :
         {std::pair{4444, "地图配置不存在，mapID = 4444"}, {OTHER, "地图加载失败：maps/1901/map"}}) {
        net.receiveAction(MsgAction::ACTION_CHANGEMAP, {mapID, mapID, 5, 5, FIELD, mapID});
        FrameLoop::advance(20);
        finishLoads();
        EXPECT_TRUE(logged(line));
        // A failed change must not leave the message queue paused.
        EXPECT_FALSE(GameMain::server->pause());
        EXPECT_TRUE(LoginLogic::instance->isLeavingGame());
        // The way back itself is the journeys' to test.
        GameMain::timerMgr->clearOwner(LoginLogic::instance.get());
    }
    // The change was announced but never completed, so no "changed" line follows.
    EXPECT_EQ(witness->heard.back(), "change");
}

TEST_F(MapChanges, LeavingInTheMiddleOfALoadEndsIt) {
    enterWorld();
    changeMap(OTHER, 50, 60);
    FrameLoop::advance(20);
    map().ReturnLoginPanel();
    settle();
    // A second is given for leftovers of the cancelled load to turn up; none may build pictures or
    // announce the map.
    FrameLoop::advance(1000);
    EXPECT_EQ(witness->heard.back(), "change");
    EXPECT_TRUE(map().mapScene->thunks().empty());
    EXPECT_FALSE(GameMain::player);
}

TEST_F(MapChanges, AFlightKeepsTheLineAndIsReportedOnArrival) {
    enterWorld();
    changeMap(FIELD, 30, 30, 19000002);
    map().SetTransferTimes(2, 0);
    EXPECT_TRUE(map().RequestTransfer(FIELD, 10, 11));
    EXPECT_TRUE(map().RequestTransfer(FIELD, 10, 11, true));
    // Without the last argument the flight names the line the hero is on, 19000002; with it, the
    // bare map 1900.
    EXPECT_EQ(net.takeActions(), (Lines{"2061(3, 19000002, 10, 11)", "2061(3, 1900, 10, 11)"}));

    net.receiveAction(MsgAction::ACTION_REQUEST_TRANS, {3, 1});
    // Result 1 is a consent, which is not reported yet: the report waits for the map message that
    // lands the hero, and the second such message must not repeat it.
    EXPECT_TRUE(flights.empty());
    changeMap(FIELD, 10, 11);
    changeMap(FIELD, 12, 13);
    EXPECT_EQ(flights, std::vector{31});
}

TEST_F(MapChanges, ARefusedFlightIsReportedAtOnceAndLeavesRunsStoppable) {
    enterWorld();
    EXPECT_TRUE(map().RequestTransfer(OTHER, 40, 41));
    net.receiveAction(MsgAction::ACTION_REQUEST_TRANS, {3, 2});
    // Result 2 is a refusal; no arrival will follow, so it is reported immediately.
    EXPECT_EQ(flights, std::vector{32});

    map().AutoRunToMpos(0, 60, 60);
    map().StopAutoRun();
    // A flight still held as pending would keep the run from being stopped.
    EXPECT_FALSE(map().isAutoRuning());
    changeMap(FIELD, 12, 13);
    EXPECT_EQ(flights.size(), 1u);
}

TEST_F(MapChanges, WithoutFlightsOrCharmsOnlyTheLandingPointIsFree) {
    addLogic<ItemLogic>();
    enterWorld();
    int missing = 0;
    GameMain::evtMgr->listen(CommonEvent::MSG_ITEMRESOURCE_GUIDE, unowned([&](int type) { missing = type; }));
    EXPECT_FALSE(map().RequestTransfer(OTHER, 41, 41));
    // The refused flight names the missing item in an event and sends no request to the server.
    EXPECT_EQ(missing, 95001077);
    EXPECT_TRUE(net.takeActions().empty());
}

TEST_F(MapChanges, TheCountOfFlightsBringsItsReminder) {
    addLogic<ItemLogic>();
    enterWorld();
    Messages messages;
    // Five reports give three messages: {5, 2} and {150, 1} pass in silence.
    for (const auto& [times, type] : {std::pair{5, 0}, {5, 2}, {100, 1}, {150, 1}, {0, 1}}) {
        net.receiveAction(MsgAction::ACTION_TRANSFER_TIMES, {times, type});
    }
    EXPECT_EQ(messages.take(), (Lines{"免费飞行次数5次", "剩余免费飞行次数100次", "剩余飞行符0个"}));
}

TEST_F(MapChanges, TheBestLineIsTheFirstWithRoomOrElseTheEmptiest) {
    enterWorld();
    // After the map id come the heads on each line. With 20, 16, 3 the third line is taken; with
    // 20, 14, 3 the second, being the first with room; with 20, 16, 16 no line has room and the
    // second wins as the first of the emptiest. The zeros behind the third number are not taken
    // for empty lines, as the map has three.
    for (const auto& [report, request] : {std::pair{"0|1901|20|16|3|0|0|0|0|0|0", "2061(3, 19010003, 40, 41)"},
                                          {"0|1901|20|14|3|0|0|0|0|0|0", "2061(3, 19010002, 40, 41)"},
                                          {"0|1901|20|16|16|0|0|0|0|0|0", "2061(3, 19010002, 40, 41)"},
                                          {"0|1901|0|0|0|0|0|0|0|0|0", "2061(3, 1901, 40, 41)"},
                                          {"1|1901|20|30|x|0|0|0|0|0|0", "129(3)"}}) {
        map().RequestTransfer(OTHER, 40, 41, false, true);
        // A report about another map must not answer the waiting flight, or a second request would
        // show up in the list below.
        net.receiveString(41, "0|1900|1");
        net.receiveString(41, report);
        EXPECT_EQ(net.takeActions(), (Lines{"140(0, 0, 0, 0, 0, 1901)", request})) << report;
    }
    map().QueryChangeLine(1);
    EXPECT_TRUE(net.takeActions().empty());
}

}  // namespace
}  // namespace jade::test
