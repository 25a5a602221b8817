// The actor tables: finding, updating and removing.

#include "combat/fighters/fighter_logic.h"
#include "combat/status/status_logic.h"
#include "combat/target/target_info_logic.h"
#include "core/constants/actor_enum.h"
#include "core/lua/lua_hook.h"
#include "core/map/map_const.h"
#include "core/map/map_mask.h"
#include "core/map/point2d_utils.h"
#include "growth/pets/pet_battle_logic.h"
#include "hud/main/world_logic.h"
#include "quests/simulator/simulator_monster.h"
#include "quests/tasks/task_logic.h"
#include "world/actors/map_item.h"
#include "world/actors/role_monster.h"
#include "world/actors/role_npc.h"
#include "world/actors/role_pet.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/actor_records.h"
#include "world/map/map_logic.h"
#include "world/path/astar.h"

namespace jade {
namespace {

/// Marks the names of staff, who walk unseen.
constexpr auto STAFF_MARK = "[PM]";

LuaHook luaUserMirror{"maplogicOnUserMirror"};

// Gives null for a missing id, so callers can test the result without searching the table twice.
// The id must be the table's own key: rolePets is keyed by the owner's id, not the pet's.
template <class T>
Ref<T> findIn(const ActorTable<T>& table, uint64_t id) {
    const auto entry = table.find(id);
    return entry == table.end() ? nullptr : entry->second;
}

// Walks the table, as the type is not its key, and stops at the first match. With several actors
// of one type, the table's order decides which is returned.
template <class T>
Ref<T> findOfType(const ActorTable<T>& table, uint64_t typeID) {
    const auto entry = std::ranges::find_if(table, [&](const auto& each) { return each.second->typeID == typeID; });
    return entry == table.end() ? nullptr : entry->second;
}

template <class T>
T* as(const Ref<Entity>& actor) {
    return dynamic_cast<T*>(actor.object());
}

// Sets the overlap flag from the record's node before doLoad starts. A null actor is let through
// quietly, so the result of a create call can be passed in unchecked.
void show(const Ref<Entity>& actor, const MsgPlayerBaseInfo& info) {
    if (!actor) return;
    MapLogic::CheckEntityIsNeedOverLapping(actor, info.nodeX, info.nodeY);
    actor->doLoad();
}

}  // namespace

// The hero's id is answered from player without a look at the table, so the result is null while
// there is no hero.
Ref<Entity> MapLogic::getActor(uint64_t id) const {
    return id == GameMain::heroId() ? Ref<Entity>(player) : findIn(allRoles, id);
}

Ref<Entity> MapLogic::GetActorByType(uint64_t typeID) const {
    return findOfType(allRoles, typeID);
}

// The hero's pet is read from the hero himself, so it is found even when rolePets is empty;
// removeAllActors relies on this. Other pets are looked up by their owner's id.
Ref<RolePet> MapLogic::GetPetByPlayerID(uint64_t playerID) const {
    return player && playerID == player->id ? Ref<RolePet>(player->rolePet) : findIn(rolePets, playerID);
}

Ref<MapGatherItem> MapLogic::GetMapGatherItemByMonsterType(uint64_t typeID) const {
    return findOfType(mapGatherItems, typeID);
}

// Nothing appears before the hero exists, and marked staff show only when IS_INNER is set. Mirrors
// branch off before the lookup, since their full record has to come from Lua first. After that a
// known id is updated in place, and only an unknown one creates an actor.
void MapLogic::onActorAppear(const Ref<MsgPlayerBaseInfo>& info) {
    const bool isStaff = info->type == ActorEnum::OBJ_USER && info->name.find(STAFF_MARK) != std::string::npos;
    if (!player || (isStaff && !GameMain::IS_INNER)) return;
    if (info->prof == ActorEnum::MONSTER_PROF_USERMIRROR) return onUserMirror(info);
    if (const Ref<Entity> known = getActor(info->id)) return updateActor(known, *info);
    show(createActor(*info), *info);
}

void MapLogic::onUserMirror(const Ref<MsgPlayerBaseInfo>& info) {
    const ValueList results = luaUserMirror.results(info);
    // The hook must return two values, the record and a truthy flag. One value alone, a false flag
    // or a first value of another type leaves mirror null, and nothing is shown.
    const Ref<MsgPlayerInfo> mirror =
        results.size() > 1 && results[1].truthy() ? results[0].objectIf<MsgPlayerInfo>() : nullptr;
    if (!mirror) return;
    // Searches the table directly, because getActor would answer the hero's id with player.
    if (const Ref<Entity> known = findIn(allRoles, info->id)) return updateActor(known, *mirror);
    show(createPlayer(*mirror), *info);
}

// Applies whatever parts of the record suit the actor's actual class. Life is set on every Role,
// while the fuller player update also needs a MsgPlayerInfo record of type OBJ_USER. For a gather
// item, prof serves as the monster type that finds its task.
void MapLogic::updateActor(const Ref<Entity>& actor, const MsgPlayerBaseInfo& info) {
    if (Role* role = as<Role>(actor)) {
        role->setMaxLife(info.maxLife);
        role->setLife(info.life);
    }
    const auto* playerRecord = dynamic_cast<const MsgPlayerInfo*>(&info);
    if (RolePlayer* role = as<RolePlayer>(actor); role && playerRecord && info.type == ActorEnum::OBJ_USER) {
        updateRolePlayer(role, *playerRecord);
    }
    if (MapGatherItem* object = as<MapGatherItem>(actor); object && TaskLogic::instance) {
        object->setGatherTask(TaskLogic::instance->GetGatherTaskDataByMonsterType(info.prof));
    }
}

// Other kinds, unknown ids and actors that are not a Role are ignored.
void MapLogic::UpdateActorLife(int32_t kind, uint64_t id, int32_t value) {
    const Ref<Role> role = getActor<Role>(id);
    if (role && kind == IDEAL_ITEM_TYPE::ATTRIB_MAXLIFE) role->setMaxLife(value);
    if (role && kind == IDEAL_ITEM_TYPE::ATTRIB_LIFE) role->setLife(value);
}

// Hooks a role up to this object: life changes go on to the target display logic, and the end of a
// move runs checkActorOut, so a role that walked out of range leaves then.
void MapLogic::watch(Role& role) {
    role.updateLife = {this, &MapLogic::onMonsterUpdateLife};
    role.onMoveEndHandler = {this, &MapLogic::checkActorOut};
}

void MapLogic::onMonsterUpdateLife(uint64_t id, int32_t life) {
    TargetInfoLogic::OnMonsterLifeCallback(id, life);
}

void MapLogic::OnActorDisappear(uint64_t id, int64_t /*type*/) {
    ActorOut(getActor(id));
}

// Takes the actor by value, so this reference keeps it alive while the tables drop theirs. Null,
// the hero and an actor no longer useable are turned away, which makes a repeated call harmless
// once IsUseable is false.
void MapLogic::ActorOut(Ref<Entity> actor) {
    if (!actor || actor == player || !actor->IsUseable()) return;
    const uint64_t id = actor->id;
    StatusLogic::onActorDisAppear(id);
    switch (actor->roleType) {
        case RoleType::ROLE:
            // The pet goes before its owner leaves the tables and is released, because forgetPet
            // needs the owner to find the pet's key. Without a pet the inner call gets null and
            // returns.
            ActorOut(findIn(rolePets, id));
            rolePlayers.erase(id);
            sameCountryRolePlayers.erase(id);
            WorldLogic::RemoveAttackEnemy(id, true);
            break;
        case RoleType::MONSTER:
        case RoleType::DARTCAR: roleMonsters.erase(id); break;
        case RoleType::NPC: roleNPCs.erase(id); break;
        case RoleType::PET: forgetPet(as<RolePet>(actor)); break;
        case RoleType::ITEM: mapItems.erase(id); break;
        case RoleType::MAP_GATHER: mapGatherItems.erase(id); break;
        case RoleType::SIMULATOR: simulatorMonsters.erase(id); break;
        default: break;
    }
    FighterLogic::RemoveFighter(id);
    allRoles.erase(id);
    // Comes last, when no table here hands the actor out under its id any more.
    releaseEntity(actor);
}

// Removes by the owner's id, the key of rolePets. Only the hero's pet goes on to the steps below
// the second check.
void MapLogic::forgetPet(const Ref<RolePet>& pet) {
    const Ref<RolePlayer> owner = pet->rolePlayer();
    if (!owner) return;
    rolePets.erase(owner->id);
    if (owner != player) return;
    // Clears the link only if it still points to this pet, so a successor already set there stays.
    if (owner->rolePet.lock() == pet) owner->rolePet.reset();
    if (PetBattleLogic::instance) PetBattleLogic::instance->OnPetOut();
}

// Role types without a case, such as DARTCAR and MAP_GATHER, end in Dispose.
void MapLogic::releaseEntity(const Ref<Entity>& actor) {
    switch (actor->roleType) {
        case RoleType::ROLE: return RolePlayer::Release(as<RolePlayer>(actor));
        case RoleType::MONSTER: return RoleMonster::Release(as<RoleMonster>(actor));
        case RoleType::NPC: return RoleNPC::Release(as<RoleNPC>(actor));
        case RoleType::PET: return RolePet::Release(as<RolePet>(actor));
        case RoleType::ITEM: return MapItem::Release(as<MapItem>(actor));
        case RoleType::SIMULATOR: return SimulatorMonster::Release(as<SimulatorMonster>(actor));
        default: return actor->Dispose();
    }
}

void MapLogic::removeAllActors() {
    FighterLogic::RemoveAll();
    // From the back, where leaving a table moves nothing. A pet goes with its owner.
    const std::vector<Ref<Entity>> actors = actorsOf(allRoles);
    std::for_each(actors.rbegin(), actors.rend(), [this](const Ref<Entity>& actor) {
        if (actor->roleType != RoleType::PET) ActorOut(actor);
    });
    // Drops what ActorOut turned away or could not reach, such as actors no longer useable.
    clearActorTables();
    // The hero's pet outlives the clearing: ActorOut refuses the hero, so his pet is not removed
    // with him. It is entered again under its own id in allRoles and under the owner's in
    // rolePets.
    if (const Ref<RolePet> pet = GetPetByPlayerID(userID_)) {
        allRoles[pet->id] = pet;
        rolePets[userID_] = pet;
    }
}

// The fold clears each table passed to it. A new actor table must be added to this list, or its
// entries outlive removeAllActors.
void MapLogic::clearActorTables() {
    const auto clear = [](auto&... tables) { (tables.clear(), ...); };
    clear(allRoles, rolePlayers, sameCountryRolePlayers, roleMonsters, simulatorMonsters, mapItems, mapGatherItems,
          roleNPCs, rolePets);
}

template <class T>
void MapLogic::checkSingleTypeEntity(const ActorTable<T>& table) {
    // Loops over the list from actorsOf, since ActorOut erases from the table itself.
    for (const Ref<T>& actor : actorsOf(table)) {
        if (checkActorDistance(*actor)) ActorOut(actor);
    }
}

// NPCs and simulator monsters are not checked for distance; pets leave with their owners.
void MapLogic::CheckAllDistance() {
    checkSingleTypeEntity(mapItems);
    checkSingleTypeEntity(mapGatherItems);
    checkSingleTypeEntity(roleMonsters);
    checkSingleTypeEntity(rolePlayers);
}

// True means out of range, the reverse of IsInRangeNode. The hero's node is read from playerInfo,
// not from player.
bool MapLogic::checkActorDistance(const Entity& actor) {
    const PlayerInfo& hero = *GameMain::playerInfo;
    return !Point2DUtils::IsInRangeNode(actor.nodeX, actor.nodeY, hero.nodeX, hero.nodeY,
                                        GameMapConst::VIEWPORT_NODE_WIDTH);
}

void MapLogic::checkActorOut(const Ref<Role>& role) {
    if (checkActorDistance(*role)) ActorOut(role);
}

// Without a loaded mask no node counts as overlapping.
bool MapLogic::IsOverLapping(uint16_t nodeX, uint16_t nodeY) {
    const Ref<MapMask>& mask = GameMain::astar->getMapMasks();
    return mask && mask->getMask(nodeX, nodeY) == MapMask::MASK_OVERLAPPING;
}

// Calls the setter only on a change. The result describes the node, so it is valid for a null
// entity too.
bool MapLogic::CheckEntityIsNeedOverLapping(const Ref<Entity>& entity, uint16_t nodeX, uint16_t nodeY) {
    const bool overlapping = IsOverLapping(nodeX, nodeY);
    if (entity && entity->isOverLapping() != overlapping) entity->setOverLapping(overlapping);
    return overlapping;
}

void MapLogic::UpdateAllActorOverLapping() {
    if (player) CheckEntityIsNeedOverLapping(player, player->nodeX, player->nodeY);
    for (const Ref<Entity>& actor : actorsOf(allRoles)) CheckEntityIsNeedOverLapping(actor, actor->nodeX, actor->nodeY);
}

}  // namespace jade
