/*
 * Makes players, monsters and NPCs for tests without a map or a server message. Each maker takes
 * an actor from its class's Request, fills in the type and model it needs, and hands it to place,
 * which sets id and node, hangs it under a parent node and loads it. The actors lean on shared
 * state in GameMain, so startActors or startRiders has to run first.
 */
#include "stand_ins.h"

#include "assets/data/my_json.h"
#include "assets/loading/load_mgr.h"
#include "assets/ui_resource.h"
#include "combat/status/status_logic.h"
#include "combat/status/status_simulator_logic.h"
#include "core/lua/lua_mgr.h"
#include "startup/boot/base_assets.h"
#include "support/core.h"
#include "support/scene.h"
#include "support/ui.h"
#include "world/actors/monster_utils.h"
#include "world/path/astar.h"

namespace jade::test {
namespace {

void place(const Ref<Entity>& actor, uint64_t id, uint16_t column, uint16_t row, const Ref<Node>& parent) {
    actor->id = id;
    actor->nodeX = column;
    actor->nodeY = row;
    // Id and node are set before AddTo and load, so both find them filled in.
    actor->AddTo(nullptr, parent);
    load(actor);
}

}  // namespace

void startActors() {
    // A lifebar that is already set ends the call, which keeps the astar and hero of an earlier
    // one.
    if (UIResource::lifebar) return;
    startUI();
    if (!GameMain::playerInfo) createHero();
    GameMain::astar = make<Astar>();
    BaseAssets::loadTemplates({});
    finishLoads();
    LuaMgr::DoString("function maplogicluaIsChangeWeapon() return true end");
}

void startRiders() {
    startActors();
    addLogic<StatusLogic>();
    addRow("client_zr_base_ridingtype", {{"id", HORSE}, {"rid3d", "horse"}, {"scale", 2}});
}

void setRiding(const Ref<RolePlayer>& player, bool riding, int addSpeedPercent) {
    // AddStatus takes the player first, RemoveStatus the status first.
    riding ? StatusSimulatorLogic::AddStatus(player->id, StatusCellInfo::STATUS_RIDE, 100'000)
           : StatusSimulatorLogic::RemoveStatus(StatusCellInfo::STATUS_RIDE, player->id);
    player->ChangeMount(riding ? HORSE : 0, addSpeedPercent);
}

void load(const Ref<Entity>& entity) {
    entity->doLoad();
    if (!entity->isReady()) finishModels();
    // Asked after the first wait, because an entity can be ready while the load manager still has
    // work.
    if (GameMain::loadMgr->isBusy()) finishModels(2);
}

Ref<RolePlayer> makePlayer(uint64_t id, uint16_t column, uint16_t row, uint32_t profession) {
    const Ref<RolePlayer> player = RolePlayer::Request();
    player->profession = profession;
    // Set before place, so the loading already finds this player as GameMain::player.
    if (id == HERO_ID) GameMain::player = player;
    place(player, id, column, row, GameMain::RootPlayer);
    return player;
}

Ref<RoleMonster> makeMonster(uint64_t id, uint32_t typeID, uint16_t column, uint16_t row) {
    const Ref<RoleMonster> monster = RoleMonster::Request();
    monster->typeID = typeID;
    monster->resourceID = MyJson::GetString(MonsterUtils::getMonsterData(typeID), "rid");
    monster->setMaxLife(100);
    monster->setLife(100);
    place(monster, id, column, row, GameMain::RootMonster);
    return monster;
}

Ref<RoleNPC> makeNPC(uint32_t typeID, uint16_t column, uint16_t row) {
    const Ref<Row> data = MonsterUtils::getNPCData(typeID);
    const Ref<RoleNPC> npc = RoleNPC::Request();
    npc->typeID = typeID;
    npc->resourceID = MyJson::GetString(data, "rid");
    npc->SetRoleName(MyJson::GetString(data, "name"));
    // The type doubles as the actor's id, so two NPCs of one type share an id.
    place(npc, typeID, column, row, GameMain::RootNPC);
    return npc;
}

}  // namespace jade::test
