/*
 * Builds a small map out of made-up table rows, tiles and a walk mask, and plays the server's part
 * on it through a fake network. A WorldTest first runs startWorld, then adds its logics;
 * enterWorld then logs the hero in and waits for the map change to end. Monsters, players and
 * drops take the path of real traffic: a record is written as bytes, received as a message, and
 * the actor is fetched from MapLogic once models are loaded. The map logic has to exist before any
 * of this, and a map's row before the hero is sent there.
 */
#include "support/world.h"

#include "assets/data/my_json.h"
#include "assets/loading/load_mgr.h"
#include "assets/ui_resource.h"
#include "combat/fighters/fighter_logic.h"
#include "combat/status/status_logic.h"
#include "combat/use/battle_logic.h"
#include "core/constants/actor_enum.h"
#include "core/time/date_time.h"
#include "core/time/timer_mgr.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "hud/settings/system_set_logic.h"
#include "items/logic/item_logic.h"
#include "net/messages/msg_action.h"
#include "startup/boot/base_assets.h"
#include "startup/loading/load_scene_panel.h"
#include "startup/reconnect/error_logic.h"
#include "support/pointer.h"
#include "support/scene.h"
#include "world/actors/entity_click_logic.h"
#include "world/actors/map_item.h"
#include "world/actors/role_monster.h"
#include "world/actors/role_npc.h"
#include "world/map/actor_records.h"
#include "world/map/map_utils.h"
#include "world/path/astar.h"
#include "world/scene/map_thunk.h"
#include "world/walk/walk_logic.h"

namespace jade::test {
namespace {

constexpr int FIELD_WIDTH = 4096, FIELD_HEIGHT = 2560;
constexpr uint32_t ITEM_DROP = 999, MONEY_DROP = 998;
constexpr int STEP_MS = 100, LONGEST_CHANGE_MS = 20'000;

// The mask holds two shorts for the size, one byte per node row by row, and four closing shorts,
// the first of them half the field's width, 2048. A byte is 1 inside and 0 on the rim: with 80 x
// 80 nodes, 78 x 78 = 6084 of the 6400 are open.
std::string fieldMask() {
    constexpr int SIZE = WorldTest::FIELD_SIZE;
    ByteArray file;
    file.writeUShort(SIZE).writeUShort(SIZE);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) file.writeByte(x > 0 && y > 0 && x < SIZE - 1 && y < SIZE - 1);
    }
    return std::string(file.writeUShort(FIELD_WIDTH / 2).writeUShort(0).writeUShort(0).writeUShort(0).asText());
}

void createLoadingScreen() {
    const auto create = [](LoadTask& task) {
        task.getResource<Node>()->clone(GameMain::GameDialogMaskUI)->add<LoadScenePanel>();
    };
    GameMain::loadMgr->LoadResource(UIResource::LOAD_SCENE_ATLAS.url, LoadType::PREFAB,
                                    unowned(&UIResource::addSharedAtlas));
    // The atlas must be registered before the panel's prefab is cloned. The panel's own load is
    // only queued here; startWorld finishes it later.
    finishLoads();
    GameMain::loadMgr->LoadResource("ui/LoadScenePanel", LoadType::PREFAB, unowned(create));
}

// Receiving a record can leave the actor's model still loading, so models are finished before the
// lookup.
template <class T>
Ref<T> loaded(uint64_t id) {
    finishModels();
    return MapLogic::instance->getActor<T>(id);
}

}  // namespace

// Apart from startUI, which does its work once, these steps run at each call, so each WorldTest
// gets its own FakeHttp and path finder. The finishLoads after loadTemplates ends the load of the
// loading screen too, whose Instance finishMapChange reads.
Ref<FakeHttp> startWorld() {
    startUI();
    const Ref<FakeHttp> http = GameMain::cameraRoot->add<FakeHttp>();
    http->replies[""] = "ok";
    GameMain::astar = make<Astar>();
    createLoadingScreen();
    BaseAssets::loadTemplates({});
    finishLoads();
    WorldTest::addMap(WorldTest::FIELD);
    return http;
}

void logInOnField(FakeNetwork& net, int level, uint32_t profession, int64_t mapID, uint16_t x, uint16_t y) {
    // A hero that the test made beforehand is kept, and level and profession are then ignored.
    if (!GameMain::playerInfo) createHero(level, profession);
    runLoginHooks();
    const int64_t picture = MyJson::GetLong(MapUtils::GetMapData(mapID), "mapdoc");
    net.receiveAction(MsgAction::ACTION_ENTERMAP, {mapID, picture, x, y, 0, mapID});
    WorldTest::finishMapChange();
    net.takeSent();
}

// net is declared before http, so the fake network already exists while startWorld runs. The
// logics come after both.
WorldTest::WorldTest(Logics logics) : http(startWorld()) {
    if (logics == Logics::Game) {
        // Returning here keeps the hand-picked logics below from being added on top of the game's
        // own set.
        GameMain::InitlogicMgr();
        return;
    }
    addLogic<MapLogic>();
    addLogic<WalkLogic>();
    addLogic<ItemLogic>();
    addLogic<StatusLogic>();
    addLogic<BattleLogic>();
    addLogic<FighterLogic>();
    addLogic<EntityClickLogic>();
    addLogic<SystemSetLogic>();
    addLogic<ErrorLogic>();
}

// The extra cells are set last and so win over the defaults. They change the row alone: tiles and
// mask keep the field's measures even if width or height is replaced.
void WorldTest::addMap(int mapID, std::initializer_list<Row::Entry> cells) {
    const Ref<Row> row = Row::of({{"id", mapID}, {"name", "旷野"}, {"mapdoc", mapID}, {"linemap", 2}});
    row->set("width", FIELD_WIDTH);
    row->set("height", FIELD_HEIGHT);
    for (const auto& [column, value] : cells) row->set(column, value);
    addRow("client_zr_base_map", row);

    const std::string tile = Image::filled(1, 1, {96, 140, 90, 255}).encodePng();
    // There is one bundle per column of tiles, and its file names must match MapThunk::cellName.
    // The same one-pixel picture serves for every tile.
    for (int column = 0; column < MapThunk::countFor(FIELD_WIDTH); ++column) {
        std::map<std::string, std::string> tiles;
        for (int i = 0; i < MapThunk::countFor(FIELD_HEIGHT); ++i) tiles[MapThunk::cellName(column, i) + ".png"] = tile;
        addBundle(fmt::format("maps/{}/c{}", mapID, column), tiles);
    }
    addBundle(fmt::format("maps/{}/map", mapID), {{"map.bytes", fieldMask()}});
}

void WorldTest::enterWorld(int level, uint32_t profession, int64_t mapID, uint16_t x, uint16_t y) {
    logInOnField(net, level, profession, mapID, x, y);
}

// The map's row must be in the table already, since the picture id is read from its mapdoc cell.
// The message carries the server's id first and the table id last, which differ when serverID is
// given.
void WorldTest::changeMap(int64_t mapID, uint16_t x, uint16_t y, int64_t serverID) {
    const int64_t picture = MyJson::GetLong(MapUtils::GetMapData(mapID), "mapdoc");
    net.receiveAction(MsgAction::ACTION_CHANGEMAP, {serverID ? serverID : mapID, picture, x, y, map().pMapID(), mapID});
}

// Loads are finished anew at each step, because the change may start further ones as time passes.
// With steps of 100 ms, the error comes after 201 of them, a little over 20 s of simulated time.
void WorldTest::finishMapChange() {
    for (int waited = 0; map().isChangingMap || LoadScenePanel::Instance->isOpened(); waited += STEP_MS) {
        if (waited > LONGEST_CHANGE_MS) throw Error("the change of map never ended");
        finishLoads();
        FrameLoop::advance(STEP_MS);
    }
}

void WorldTest::enterWorldBossArena() {
    constexpr int64_t KUNLUN = 30102;
    const int64_t wall = DateTime::of(2026, 12, 29, 22, 5, 0).milliseconds();
    // The clock is set before the hero enters, so that arrival already falls in the evening
    // window. Taking the server's zone off makes 22:05 the server's local time rather than its
    // universal time.
    GameMain::timerMgr->setServerTime(static_cast<double>(wall) - GameMain::timerMgr->serverZone());
    addMap(KUNLUN, {{"exportsx", 52}, {"exportsy", 78}});
    changeMap(KUNLUN, 40, 40);
    finishMapChange();
    settle();
}

Ref<RoleMonster> WorldTest::addMonster(uint64_t id, uint32_t type, uint16_t x, uint16_t y, int life) {
    net.receive(Commands::MSG_PLAYER, monsterRecord(id, type, x, y, life));
    return loaded<RoleMonster>(id);
}

Ref<RolePlayer> WorldTest::addPlayer(uint64_t id, uint16_t x, uint16_t y, const std::string& name) {
    net.receive(Commands::MSG_PLAYER, playerRecord(id, x, y, name));
    return loaded<RolePlayer>(id);
}

Ref<MapItem> WorldTest::addDrop(uint64_t id, int itemType, int amount, uint16_t x, uint16_t y) {
    net.receive(Commands::MSG_PLAYER, dropRecord(id, HERO_ID, itemType, amount, x, y));
    return loaded<MapItem>(id);
}

// No message is sent here; the record goes straight to the map logic. As the type doubles as the
// id, two NPCs of one type would share an id.
Ref<RoleNPC> WorldTest::addNPC(uint32_t type, uint16_t x, uint16_t y) {
    const auto record = make<MsgPlayerBaseInfo>();
    record->init(type, ActorEnum::OBJ_NPC, type);
    record->nodeX = x;
    record->nodeY = y;
    map().onActorAppear(record);
    return loaded<RoleNPC>(type);
}

// The point is projected from the node's world position, raised by height, through the main
// camera. Unlike tap, this neither checks what lies in front nor settles.
void WorldTest::tapNode(uint16_t x, uint16_t y, float height) {
    tapAt(GameMain::mainCamera->worldToScreen(MapNode::request(x, y)->worldPosition() + Vec3(0, height, 0)));
}

// The order and widths of these writes are the message's layout. dropRecord appends its own fields
// to this body, so a field added here would shift those as well. Life is written twice, with the
// same value.
ByteArray monsterRecord(uint64_t id, uint32_t type, uint16_t x, uint16_t y, int life) {
    ByteArray body;
    body.writeUInt(ActorEnum::OBJ_MONSTER).writeObjectId(id).writeUInt(type).writeInt(life).writeInt(life);
    return body.writeObjectId(0).writeNameString("").writeUShort(x).writeUShort(y).writeByte(0).writeUInt(0);
}

ByteArray playerRecord(uint64_t id, uint16_t x, uint16_t y, const std::string& name, uint16_t level) {
    constexpr int FULL_LENGTH = 282;
    ByteArray body;
    body.writeUInt(ActorEnum::OBJ_USER).writeObjectId(id).writeByte(11).writeUShort(x).writeUShort(y);
    body.writeNameString(name).writeNameString("").writeInt(1000).writeInt(1000).writeUShort(level);
    // Just the leading fields are written; moving the position to 282 accounts for the rest of the
    // record.
    body.setPosition(FULL_LENGTH);
    return body;
}

ByteArray dropRecord(uint64_t id, uint64_t ownerID, int itemType, int amount, uint16_t x, uint16_t y) {
    constexpr int PROTECTED_SECONDS = 60;
    // A drop travels as a monster record with life 0, and its type tells goods from money:
    // itemType 0 gives 998, any other 999. The item, amount, owner and protection time follow the
    // common part.
    ByteArray body = monsterRecord(id, itemType != 0 ? ITEM_DROP : MONEY_DROP, x, y, 0);
    body.writeInt(itemType).writeInt(amount).writeObjectId(ownerID).writeObjectId(0);
    return body.writeInt(PROTECTED_SECONDS).writeInt(0);
}

}  // namespace jade::test
