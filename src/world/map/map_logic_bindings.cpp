/*
 * Registers MapLogic, WalkEndType, MapEffectMgr and the MapEffectUtils functions with Lua, so that
 * scripts can use them. Apart from two small lambdas it holds no logic and only names members
 * defined elsewhere. The defaults calls supply trailing arguments a script leaves out, so they
 * must keep step with the order of the C++ parameters.
 */
#include "core/lua/lua_binder.h"
#include "world/actors/role_player.h"
#include "world/map/actor_records.h"
#include "world/map/map_logic.h"
#include "world/path/jump_finder.h"
#include "world/scene/map_effect_mgr.h"
#include "world/scene/map_effect_utils.h"

namespace jade {

LUA_CLASS(MapLogic) {
    LUA_READONLY(instance);
    LUA_MEMBER(MAX_SHOW_PLAYER_COUNT);
    LUA_MEMBER(MAX_SHOW_SAME_COUNTRY_PLAYER_COUNT);
    LUA_MEMBER(MAX_SHOW_TOTAL_PLAYER_COUNT);
    LUA_CONSTANT(MAP_LINE_MAX_PLAYER);
    LUA_CONSTANT(happyFlyLevel);
    LUA_CONSTANT(TRANSFER_NEED_ITEM);

    LUA_GETTER(pMapID);
    LUA_GETTER(realMapId);
    LUA_GETTER(lastMapId);
    LUA_GETTER(line);
    LUA_GETTER(isDuplicate);
    LUA_GETTER(IsMoveCamera);
    LUA_READONLY(isChangingMap);
    LUA_MEMBER(GetMapData);
    LUA_MEMBER(IsDuplicate).defaults(0);
    LUA_MEMBER(IsPKMap).defaults(-1);
    LUA_MEMBER(IsTeamAble);
    LUA_MEMBER(IsOpenServerDay);
    LUA_MEMBER(IsOpenServerDayInXianDao);
    LUA_MEMBER(CloseLoadScenePanel);
    LUA_MEMBER(PlayCurMapBgm);
    LUA_MEMBER(SwitchAccount);
    LUA_MEMBER(AddStatusMoveBuff);

    LUA_GETTER(transferTimes);
    LUA_GETTER(flightsUntold);
    LUA_MEMBER(RequestTransfer);
    LUA_MEMBER(checkBestMapLine);
    LUA_MEMBER(SetTransferTimes);
    LUA_MEMBER(QueryChangeLine).defaults(0);

    LUA_GETTER(isAutoRuning);
    LUA_GETTER(runEndsInFight);
    // The five defaults fill the parameters after mapID, nodeX and nodeY: checkMount true, npcID
    // 0, needShowEffect false, autoFight false and autoFightTarget 0. A script that passes 0 as
    // mapID means the current map.
    LUA_MEMBER(AutoRunToMpos).defaults(true, 0, false, false, 0);
    LUA_MEMBER(StopAutoRun);
    LUA_MEMBER(forgetFlightRun);

    LUA_READONLY(player);
    LUA_READONLY(allRoles);
    LUA_READONLY(rolePlayers);
    LUA_READONLY(sameCountryRolePlayers);
    LUA_READONLY(roleMonsters);
    LUA_READONLY(simulatorMonsters);
    LUA_READONLY(mapItems);
    LUA_READONLY(mapGatherItems);
    LUA_READONLY(roleNPCs);
    LUA_READONLY(rolePets);
    // The lambda picks the plain lookup, as getActor also exists as a template with a role type.
    type.function("getActor", [](MapLogic& logic, uint64_t id) { return logic.getActor(id); });
    LUA_MEMBER(GetActorByType);
    LUA_MEMBER(GetPetByPlayerID);
    LUA_MEMBER(GetAllMapItem);
    LUA_MEMBER(GetMapGatherItemByMonsterType);
    LUA_MEMBER(onActorAppear);
    LUA_MEMBER(updateRolePlayer);
    // Only sets the monster active; the MapLogic argument goes unused. The monster must not be
    // null, as it is dereferenced unchecked.
    type.function("updateMonster", [](MapLogic&, const Ref<Entity>& monster) { monster->setActive(true); });
    LUA_MEMBER(isEnemyPlayer);
    LUA_MEMBER(isSpecialMonster);
    LUA_MEMBER(getSuitID);
    LUA_MEMBER(getWeaponTypeID);
    LUA_MEMBER(UpdateActorLife);
    LUA_MEMBER(ActorOut);
    // The default stands for type, which OnActorDisappear ignores.
    LUA_MEMBER(OnActorDisappear).defaults(0);
    LUA_MEMBER(CheckAllDistance);
    LUA_MEMBER(IsOverLapping);
    LUA_MEMBER(ReturnLoginPanel);
    LUA_MEMBER(ClearMapAssets);
    LUA_MEMBER(IsBlocked);
    LUA_MEMBER(IsJump);
    LUA_MEMBER(IsTansport);
    LUA_MEMBER(GetJump);
    LUA_MEMBER(IsDifferenceMask);
    LUA_MEMBER(GetJumpFinder);
    LUA_MEMBER(ChangeSpeed);
    LUA_MEMBER(CheckAttackOnMoving);
    // Called without arguments, it checks silently: no message is requested, and the empty action
    // text would be replaced by the standard flying one.
    LUA_MEMBER(IsCanFly).defaults(false, "", -1);
    LUA_MEMBER(checkFreeFlyPos);
    LUA_MEMBER(GetHookLocation);
    LUA_MEMBER(CheckEntityIsNeedOverLapping);
    LUA_MEMBER(UpdateAllActorOverLapping);
    LUA_MEMBER(ApplyHideSettings);
    LUA_MEMBER(checkActorDistance);
    LUA_GETTER(mapFinder);
    LUA_MEMBER(onPlayerMoveEnd);
}

// A script that calls onPlayerMoveEnd must pass NORMAL to finish a run; with ERROR the call
// returns at once and the run stays on.
LUA_ENUM(WalkEndType) {
    LUA_CONSTANT(NORMAL);
    LUA_CONSTANT(ERROR);
}

LUA_CLASS(MapEffectMgr) {
    LUA_MEMBER(OnMapEffectLoad);
    LUA_MEMBER(UnLoadMapEffect);
    LUA_MEMBER(RemoveSceneEffect);
    LUA_MEMBER(GetEmoney2EffectPlay);
    LUA_GETTER(instance);
    LUA_MEMBER(PlayMapEffectWithDistance);
    LUA_MEMBER(SetScreenEffectOnDialogOpen);
    LUA_MEMBER(SetScreenEffectOnDialogClose);
}

LUA_NAMESPACE(MapEffectUtils) {
    LUA_MEMBER(GetMapEffectDatasBy);
    LUA_MEMBER(GetMapEffectData);
    // A second script name for GetMapEffectData; both lead to the same function, so scripts may
    // use either spelling.
    type.function("GeMapEffectData", &Self::GetMapEffectData);
}

}  // namespace jade
