#pragma once

#include <gtest/gtest.h>

#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/ui.h"
#include "world/actors/role_player.h"
#include "world/map/map_logic.h"

namespace jade {
class MapItem;
class RoleMonster;
class RoleNPC;
}  // namespace jade

namespace jade::test {

/// A hero on a small map, with the real map, walk and status logics over a fake network (build `content` first):
///
///     TEST_F(WorldTest, AWolfFalls) {
///         addLogic<TaskLogic>();                    // your own logics, before the login
///         enterWorld();
///         const Ref<RoleMonster> wolf = addMonster(500, WOLF, 32, 30);
///         ...
///         EXPECT_EQ(net.takeActions(), ...);
///     }
class WorldTest : public testing::Test {
public:
    /// An open field of FIELD_SIZE x FIELD_SIZE nodes, blocked only along its rim, with two lines and nothing on it.
    static constexpr int FIELD = 1900;
    static constexpr int FIELD_SIZE = 80;
    static constexpr uint16_t START_X = 30, START_Y = 30;
    /// Sample monster types.
    static constexpr uint32_t WOLF = 11004, BOSS = 12001;

    /// Which feature logics there are: those named above, or all of the game's, as it creates them.
    enum class Logics { World, Game };

    explicit WorldTest(Logics logics = Logics::World);

    /// Adds a map like FIELD, whose picture has its id. Further cells replace those of its row.
    static void addMap(int mapID, std::initializer_list<Row::Entry> cells = {});

    /// Logs the hero in and waits until it stands on the map, the loading screen gone. What was sent is dropped.
    void enterWorld(int level = 50, uint32_t profession = 1, int64_t mapID = FIELD, uint16_t x = START_X,
                    uint16_t y = START_Y);
    /// The server's change of map, without waiting for it. `serverID` defaults to the table id.
    void changeMap(int64_t mapID, uint16_t x, uint16_t y, int64_t serverID = 0);
    /// Lets loads and time pass until no change is under way and the loading screen has gone.
    static void finishMapChange();
    /// In the world boss's arena of 昆仑 at 22:05 of the sample's first day, inside the boss's evening window.
    void enterWorldBossArena();

    // These send the server's record, and give the actor once its model is there; null when none was made.
    Ref<RoleMonster> addMonster(uint64_t id, uint32_t type, uint16_t x, uint16_t y, int life = 100);
    Ref<RolePlayer> addPlayer(uint64_t id, uint16_t x, uint16_t y, const std::string& name = "过客");
    /// The hero's; item type 0 is money.
    Ref<MapItem> addDrop(uint64_t id, int itemType, int amount, uint16_t x, uint16_t y);
    /// As the client places those of the NPC table; its id is its type.
    static Ref<RoleNPC> addNPC(uint32_t type, uint16_t x, uint16_t y);

    /// Through the real pointer and ray. A `height` of about 1 hits whoever stands there.
    static void tapNode(uint16_t x, uint16_t y, float height = 0);

    static MapLogic& map() { return *MapLogic::instance; }
    static RolePlayer& hero() { return *GameMain::player; }

    FakeNetwork net;
    /// Takes the telemetry.
    Ref<FakeHttp> http;
};

/// What WorldTest does before it adds its logics, for a client outside a test case: the UI, a web service that
/// answers "ok", the path finder, the loading screen, the templates and the field. Gives the web service.
Ref<FakeHttp> startWorld();
/// WorldTest::enterWorld, for such a client.
void logInOnField(FakeNetwork& net, int level = 50, uint32_t profession = 1, int64_t mapID = WorldTest::FIELD,
                  uint16_t x = WorldTest::START_X, uint16_t y = WorldTest::START_Y);

/// The bodies of command 1014. A player has profession 1, level 50 unless told, and 1000 life, and wears nothing.
ByteArray monsterRecord(uint64_t id, uint32_t type, uint16_t x, uint16_t y, int life = 100);
ByteArray playerRecord(uint64_t id, uint16_t x, uint16_t y, const std::string& name, uint16_t level = 50);
ByteArray dropRecord(uint64_t id, uint64_t ownerID, int itemType, int amount, uint16_t x, uint16_t y);

}  // namespace jade::test
