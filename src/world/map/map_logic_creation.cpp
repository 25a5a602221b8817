// Actors from records: all kinds but players.

#include "assets/data/my_json.h"
#include "combat/fighters/fighter_logic.h"
#include "core/constants/actor_enum.h"
#include "core/d.h"
#include "core/lua/lua_hook.h"
#include "core/numbers.h"
#include "core/text/string_utils.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "growth/pets/pet_battle_logic.h"
#include "hud/settings/system_set_logic.h"
#include "items/model/item_const.h"
#include "items/model/item_utils.h"
#include "quests/simulator/simulator_ai.h"
#include "quests/simulator/simulator_monster.h"
#include "quests/simulator/simulator_monster_logic.h"
#include "quests/simulator/simulator_utils.h"
#include "quests/tasks/task_logic.h"
#include "scene/effects/effect.h"
#include "world/actors/gear/gear_rows.h"
#include "world/actors/map_item.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_monster.h"
#include "world/actors/role_npc.h"
#include "world/actors/role_pet.h"
#include "world/actors/role_player.h"
#include "world/map/actor_records.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

using namespace MonsterUtils;

/// The one sort that is made without asking the scripts.
constexpr int MONSTERSORT_PLAIN = 1;
constexpr int FULL_TURN = 360;
constexpr auto MONEY_NAME = "{0}铜币";

// Answers with up to two values: whether the scripts took charge of the monster, and the monster
// they made.
LuaHook luaCreateMonster{"maplogicCreateMonster"};

// The steps common to most kinds of actor. The actor joins the scene last, when its id, node and
// scale are already set. typeID becomes the record's prof, which createSimulator has to replace
// afterwards.
void stand(Entity& actor, const MsgPlayerBaseInfo& info, const Ref<Row>& data, const Ref<Node>& root) {
    actor.id = info.id;
    actor.typeID = info.prof;
    actor.nodeX = info.nodeX;
    actor.nodeY = info.nodeY;
    actor.setScale(MyJson::GetFloat(data, "scale"));
    actor.AddTo(nullptr, root);
}

// The setting spares bosses and the special monsters, whatever it says.
bool isHiddenMonster(const Ref<Row>& data) {
    return SystemSetLogic::instance->isHide2Monster && !MapLogic::isSpecialMonster(data) && !IsBoss(data);
}

// Makes the ordinary monster when the scripts made none. The node, scale and place in the scene
// are left to stand, which createMonster calls later.
Ref<RoleMonster> requestMonster(const MsgPlayerMonsterInfo& info, const Ref<Row>& data) {
    const Ref<RoleMonster> monster = RoleMonster::Request();
    monster->id = info.id;
    monster->typeID = info.prof;
    monster->setLife(info.life);
    monster->setMaxLife(info.maxLife);
    monster->resourceID = MyJson::GetString(data, "rid");
    monster->isShowNameAwalys = IsShowMonsterName(data);
    monster->ShowLifeBar(IsShowLifeBar(data));
    monster->isNeedPlayAppear = info.born;
    // Bosses and monsters that do not move cannot be thrown back by a hit.
    monster->isCanHurtFly = !IsBoss(data) && !IsNotMove(data);
    monster->setHide(isHiddenMonster(data));
    return monster;
}

Ref<SimulatorMonster> requestSimulated(const MsgSimulatorMonsterInfo& info, const Ref<Row>& data) {
    const Ref<SimulatorMonster> monster = SimulatorMonster::Request();
    monster->id = info.id;
    monster->isEffectMonster = MyJson::GetInt(data, "sort") == MONSTERSORT_EFFECT_LOAD;
    monster->isPropsMonster = MyJson::GetInt(data, "isprops") == 1;
    // Effects and props cast no shadow, so both flags must be set before this line.
    monster->isNeedShadow = !monster->isEffectMonster && !monster->isPropsMonster;
    monster->resourceID = MyJson::GetString(data, monster->isEffectMonster ? "effectid" : "rid");
    monster->setLife(info.life);
    monster->setMaxLife(info.maxLife);
    // Props stop here: they get no name, no life bar and no appearance.
    if (monster->isPropsMonster) return monster;

    monster->SetRoleName(info.name);
    monster->isShowNameAwalys = IsShowMonsterName(data);
    monster->ShowLifeBar(IsShowLifeBar(data));
    monster->isNeedPlayAppear = info.playAppear;
    monster->isCanHurtFly = !IsBoss(data) && !IsNotMove(data);
    return monster;
}

/// A "dir" of 0 is any direction.
void faceAsInRow(Entity& actor, const Ref<Row>& row) {
    const float direction = MyJson::GetFloat(row, "dir");
    // Since 0 draws a random angle, a row that wants to face exactly that way has to say 360.
    actor.setRotationY(direction != 0 ? direction : static_cast<float>(MathUtils::RandInt(FULL_TURN)));
}

}  // namespace

// Picks the maker by the record's type. The casts are to references, so a record whose class does
// not fit its type throws std::bad_cast instead of giving null. An unknown type gives null.
Ref<Entity> MapLogic::createActor(const MsgPlayerBaseInfo& info) {
    switch (info.type) {
        case ActorEnum::OBJ_USER: return createPlayer(dynamic_cast<const MsgPlayerInfo&>(info));
        case ActorEnum::OBJ_MONSTER: return createMonster(info);
        case ActorEnum::OBJ_PROPS: return createProp(info);
        case ActorEnum::OBJ_NPC: return createNPC(info);
        case ActorEnum::OBJ_PET: return createPet(dynamic_cast<const MsgPlayerPetInfo&>(info));
        case ActorEnum::OBJ_SIMULATION: return createSimulator(dynamic_cast<const MsgSimulatorMonsterInfo&>(info));
        default: return nullptr;
    }
}

// Also the first half of createNPC. The actor is filed in allRoles only; with no row for the type
// nothing is made or filed.
Ref<RoleNPC> MapLogic::createProp(const MsgPlayerBaseInfo& info) {
    const Ref<Row> data = getNPCData(info.prof);
    if (!data) return nullptr;
    const Ref<RoleNPC> npc = RoleNPC::Request();
    npc->resourceID = MyJson::GetString(data, "rid");
    stand(*npc, info, data, GameMain::RootNPC);
    faceAsInRow(*npc, data);
    allRoles[info.id] = npc;
    return npc;
}

Ref<RoleNPC> MapLogic::createNPC(const MsgPlayerBaseInfo& info) {
    const Ref<RoleNPC> npc = createProp(info);
    if (!npc) return nullptr;
    npc->SetRoleName(info.name);
    const std::string action = MyJson::GetString(getNPCData(info.prof), "defaultAction");
    // Empty and "0" both mean that the row names no action, and the actor keeps the one it has.
    if (!action.empty() && action != "0") npc->setAction(action);
    return roleNPCs[info.id] = npc;
}

// Chooses the kind of actor by the row's "sort", then places and files it in one spot for all
// kinds. The makers file it in their own tables, so each monster is found both there and in
// allRoles.
Ref<Entity> MapLogic::createMonster(const MsgPlayerBaseInfo& info) {
    const Ref<Row> data = getMonsterData(info.prof);
    if (!data) D::L("没找到怪物类型配置数据");
    // Rows marked as props are refused here; createSimulator is the maker that accepts them.
    if (!data || MyJson::GetInt(data, "isprops") == 1) return nullptr;

    Ref<Entity> actor;
    switch (const int sort = MyJson::GetInt(data, "sort")) {
        case MONSTERSORT_GATHER: actor = createMapGatherItem(info, data); break;
        case MONSTERSORT_ITEM:
        case MONSTERSORT_MONEY: actor = createMapItem(dynamic_cast<const MsgPlayerItemInfo&>(info), sort); break;
        case MONSTERSORT_TOTEM:
        case MONSTERSORT_EFFECT:
        case MONSTERSORT_AUSPISIOUS:
        case MONSTERSORT_EFFECT_LOAD: actor = createEffectMonster(info, data); break;
        default:
            // A dart car is never passed on as an effect, even if its row has the flag.
            actor = createRoleMonster(dynamic_cast<const MsgPlayerMonsterInfo&>(info), data,
                                      sort != MONSTERSORT_DARTCAR && MyJson::GetInt(data, "flag") & MONSTERFLAG_EFFECT);
    }
    // The makers give null before they file anything, so nothing is left behind in their tables.
    if (!actor) return nullptr;
    stand(*actor, info, data, GameMain::RootMonster);
    return allRoles[info.id] = actor;
}

// An effect has neither life nor name set and does not join the fighters. It is filed with the
// monsters all the same, so code that walks roleMonsters meets it.
Ref<RoleMonster> MapLogic::createEffectMonster(const MsgPlayerBaseInfo& info, const Ref<Row>& monsterData) {
    const Ref<RoleMonster> monster = RoleMonster::Request();
    monster->resourceID = MyJson::GetString(monsterData, "effectid");
    monster->isNeedShadow = false;
    monster->isEffectMonster = true;
    return roleMonsters[info.id] = monster;
}

Ref<RoleMonster> MapLogic::createRoleMonster(const MsgPlayerMonsterInfo& info, const Ref<Row>& monsterData,
                                             bool isEffect) {
    Ref<RoleMonster> monster;
    bool isScriptsTask = false;
    if (MyJson::GetInt(monsterData, "sort") != MONSTERSORT_PLAIN) {
        // Four outcomes follow. True with a monster uses that monster; true without one is an
        // error and gives null; false or no values at all fall back to requestMonster. If the hook
        // itself is missing, the sort counts as the scripts' task, so it ends in the error too.
        const ValueList results = luaCreateMonster.results(info, monsterData, isEffect);
        isScriptsTask = !luaCreateMonster || (!results.empty() && results[0].truthy());
        if (results.size() > 1) monster = results[1].objectIf<RoleMonster>();
    }
    if (!monster && isScriptsTask) {
        logError("出现怪物为null的情况");
        return nullptr;
    }
    if (!monster) monster = requestMonster(info, monsterData);
    watch(*monster);
    // Comes after both ways of making a monster, so the scripts' monsters join the fighters by the
    // same rule.
    if (FighterLogic::NeedAddToFighters(monsterData)) FighterLogic::AddFighter(monster);
    return roleMonsters[info.id] = monster;
}

// Repeats on the monsters already standing the test that requestMonster makes for new ones, so a
// changed setting takes effect at once.
void MapLogic::applyMonsterHiding() {
    for (const Ref<RoleMonster>& monster : actorsOf(roleMonsters)) {
        const Ref<Row> data = getMonsterData(monster->typeID);
        // The scripts' monsters keep the look that the scripts gave them.
        if (MyJson::GetInt(data, "sort") == MONSTERSORT_PLAIN) monster->setHide(isHiddenMonster(data));
    }
}

bool MapLogic::isSpecialMonster(const Ref<Row>& monsterData) {
    const int sort = MyJson::GetInt(monsterData, "sort");
    // Flag or sort, either is enough: wedding cars and dart cars stay in sight even without the
    // flag.
    return MyJson::GetInt(monsterData, "flag") & MONSTERFLAG_NOHIDE || sort == MONSTERSORT_WEDDINGCAR ||
           sort == MONSTERSORT_DARTCAR;
}

Ref<MapGatherItem> MapLogic::createMapGatherItem(const MsgPlayerBaseInfo& info, const Ref<Row>& monsterData) {
    const Ref<MapGatherItem> item = make<MapGatherItem>();
    item->resourceID = MyJson::GetString(monsterData, "rid");
    // The task may be null, either because the task logic does not exist yet or because no task
    // asks for this type.
    item->setGatherTask(TaskLogic::instance ? TaskLogic::instance->GetGatherTaskDataByMonsterType(info.prof) : nullptr);
    return mapGatherItems[info.id] = item;
}

Ref<MapItem> MapLogic::createMapItem(const MsgPlayerItemInfo& info, int sort) {
    const bool isMoney = sort == MONSTERSORT_MONEY;
    const Ref<Row> data = isMoney ? nullptr : ItemUtils::GetItemData(info.itemTypeID);
    // Only drops owned by the hero get an actor. Money needs no item row, which is why data may be
    // null from here on, but only when isMoney is set.
    if (info.ownerID != GameMain::heroId() || (!isMoney && !data)) return nullptr;

    const Ref<MapItem> item = MapItem::Request();
    item->id = info.id;
    item->resourceID = isMoney ? EffectConst::EFFECT_MONEY : MyJson::GetString(data, "groundicon");
    item->SetRoleName(
        isMoney ? StringUtils::GetColorString(formatText(MONEY_NAME, info.amount), ItemConst::EQUIP_COLOR_GOLDEN)
                : StringUtils::GetColorString(MyJson::GetString(data, "name"), MyJson::GetInt(data, "color")));
    item->ownerID = info.ownerID;
    item->gangID = info.ownerGangID;
    item->ownerIDs = info.ownerIDs;
    item->amount = info.amount;
    item->itemTypeID = info.itemTypeID;
    item->setRemain(info.remainTime);
    item->ShowName(true);
    return mapItems[info.id] = item;
}

// Goes through two rows: the record's prof finds the simulator's row, and that row's "rid" finds
// the monster's. If either is missing, nothing is made.
Ref<Entity> MapLogic::createSimulator(const MsgSimulatorMonsterInfo& info) {
    const Ref<Row> group = SimulatorUtils::GetSimulatorData(info.prof);
    const Ref<Row> data = group ? getMonsterData(MyJson::GetUInt(group, "rid")) : nullptr;
    if (!data) return nullptr;

    const Ref<SimulatorMonster> monster = requestSimulated(info, data);
    stand(*monster, info, data, GameMain::RootMonster);
    // Must follow stand, which has just written the simulator's id here. Code that looks up the
    // monster's row by typeID needs the row's own id; the other is kept in simulatorID.
    monster->typeID = MyJson::GetUInt(data, "id");
    // The direction comes from the simulator's row and not from the monster's, so two simulators
    // can turn the same monster differently.
    faceAsInRow(*monster, group);
    if (!monster->isPropsMonster) monster->updateLife = {this, &MapLogic::onMonsterUpdateLife};
    monster->dieToCall = {SimulatorMonsterLogic::instance.get(), &SimulatorMonsterLogic::onKill};
    monster->simulatorID = static_cast<int>(info.prof);
    // Made after the body is placed and has its ids, because the AI is handed the monster along
    // with the hero.
    monster->simulatorAI = SimulatorFactory::Creat(monster->simulatorID, monster, player);
    if (FighterLogic::NeedAddToFighters(data)) FighterLogic::AddFighter(monster);
    return allRoles[info.id] = simulatorMonsters[info.id] = monster;
}

// Needs the owner to be standing already, and gives null if he is not. The pet is filed twice
// under different keys: for a player 7 with a pet of type 12, updatePlayerPet makes the id 7012,
// so allRoles has it under 7012 and rolePets under 7.
Ref<RolePet> MapLogic::createPet(const MsgPlayerPetInfo& info) {
    const Ref<RolePlayer> owner = getActor<RolePlayer>(info.ownerID);
    const Ref<Row> data = PetUtils::GetPetTypeData(info.prof);
    if (!owner || !data) return nullptr;
    // rolePets has one place per owner. The last pet must leave before the new one takes it, or it
    // would stay on the map with no way to find it by its owner.
    ActorOut(GetPetByPlayerID(info.ownerID));
    const Ref<RolePet> pet = RolePet::Request();
    pet->resourceID = MyJson::GetString(data, "rid3d");
    stand(*pet, info, data, GameMain::RootPlayer);
    pet->setRolePlayer(owner);
    allRoles[info.id] = pet;
    rolePets[info.ownerID] = pet;
    // Once linked, so that the battle loop finds the new pet and its skills at once.
    if (owner == player && PetBattleLogic::instance) PetBattleLogic::instance->OnPetIn();
    return pet;
}

}  // namespace jade
