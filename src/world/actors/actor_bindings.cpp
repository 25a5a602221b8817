/*
 * Exposes the actors of the map, the tap handling, the monster tables and the hero's way in
 * through GameMain to the Lua scripts. Each block lists members of one C++ type or namespace, as
 * plain members, getters, or properties that pair a getter with a setter. Blocks that offer
 * Request also offer Release: a script that takes an actor through the one hands it back through
 * the other. The identifiers are those of the C++ declarations, odd spellings included, so a
 * rename there must be followed here and in the scripts.
 */
#include "core/game_main.h"
#include "core/lua/lua_binder.h"
#include "scene/effects/effect.h"
#include "world/actors/entity_click_logic.h"
#include "world/actors/gear/attached_models.h"
#include "world/actors/gear/god_weapon.h"
#include "world/actors/map_item.h"
#include "world/actors/monster_utils.h"
#include "world/actors/plates/name_panel.h"
#include "world/actors/role_monster.h"
#include "world/actors/role_npc.h"
#include "world/actors/role_pet.h"
#include "world/actors/role_player.h"

namespace jade {

LUA_CLASS(GameMain) {
    LUA_READONLY(player);
}

LUA_CLASS(RolePlayer) {
    LUA_MEMBER(Request);
    LUA_MEMBER(Release);
    LUA_MEMBER(EffectCount);
    LUA_MEMBER(profession);
    LUA_MEMBER(sex);
    LUA_MEMBER(suit);
    LUA_MEMBER(fashionDressTypeID);
    LUA_MEMBER(pkMode);
    LUA_MEMBER(pkValue);
    LUA_MEMBER(rolePet);
    LUA_MEMBER(haloEffect);
    LUA_MEMBER(haloType);
    LUA_MEMBER(SetRoleName);
    LUA_MEMBER(SetRoleNameColor);
    LUA_MEMBER(SetGangName);
    LUA_MEMBER(SetCountry);
    LUA_MEMBER(SetQuvardenBangName);
    LUA_MEMBER(SetRoleLevel);
    LUA_MEMBER(SetTitle);
    LUA_MEMBER(GetNamePanelPosition);
    LUA_MEMBER(ChangeWeapon);
    LUA_MEMBER(ChangeWing);
    LUA_MEMBER(HideWing);
    LUA_MEMBER(ChangeGodWeapon);
    LUA_MEMBER(ChangeOtherModel);
    LUA_MEMBER(ChangeClothes);
    LUA_MEMBER(ChangeMount);
    LUA_MEMBER(PlayEffectByRid);
    LUA_MEMBER(RemoveEffectByRid);
    LUA_MEMBER(PlayUpLevelEffect);
    LUA_MEMBER(TalkTo);
    LUA_GETTER(Name);
    LUA_GETTER(nameColorState);
    LUA_GETTER(gangName);
    LUA_GETTER(quvardenbangLevel);
    LUA_GETTER(Level);
    LUA_GETTER(titleID);
    LUA_GETTER(namePanel);
    LUA_GETTER(weaponTypeID);
    LUA_GETTER(wingTypeID);
    LUA_GETTER(roleWing);
    LUA_GETTER(godWeapon);
    LUA_GETTER(HasGodWeapon);
    LUA_GETTER(isMountNull);
    LUA_GETTER(mountTypeID);
}

LUA_CLASS(RoleMonster) {
    LUA_MEMBER(Request);
    LUA_MEMBER(Release);
    LUA_MEMBER(EffectCount);
    LUA_MEMBER(isEffectMonster);
    LUA_MEMBER(isShowNameAwalys);
    LUA_MEMBER(isNeedPlayAppear);
    LUA_MEMBER(isCanHurtFly);
    LUA_MEMBER(playerID);
    LUA_MEMBER(ShowName);
    LUA_MEMBER(SetRoleName);
    LUA_GETTER(canAttack);
    LUA_GETTER(isPlayingAppear);
    LUA_GETTER(monsterName);
    LUA_GETTER(namePanel);
}

LUA_CLASS(RoleNPC) {
    LUA_MEMBER(Request);
    LUA_MEMBER(Release);
    LUA_MEMBER(EffectCount);
    LUA_MEMBER(SetRoleName);
    LUA_MEMBER(SetState);
    LUA_MEMBER(DirectionBy);
    LUA_GETTER(state);
    LUA_GETTER(namePanel);
}

LUA_CLASS(RolePet) {
    LUA_MEMBER(Request);
    LUA_MEMBER(Release);
    LUA_MEMBER(EffectCount);
    LUA_MEMBER(IsFighting);
    LUA_MEMBER(ChangePostion);
    LUA_MEMBER(SetFreezeTime);
    // Reads like a field, but a write runs setRolePlayer.
    LUA_PROPERTY(rolePlayer, setRolePlayer);
}

LUA_CLASS(MapItem) {
    LUA_MEMBER(itemTypeID);
    LUA_MEMBER(amount);
    LUA_MEMBER(ownerID);
    LUA_MEMBER(gangID);
    // IsSelfItem compares these as text, so an entry has to be the decimal string of an id.
    LUA_MEMBER(ownerIDs);
    LUA_MEMBER(IsSelfItem);
    LUA_MEMBER(SetRoleName);
    LUA_MEMBER(ShowName);
    // A write of 5 runs setRemain, which sets 5000 ms and starts the countdown; a read gives the
    // seconds left, rounded up.
    LUA_PROPERTY(remain, setRemain);
    LUA_GETTER(CanDirectPick);
}

// There is no pool behind this type, hence no Request or Release. The task is read-only here,
// since setGatherTask also switches the visibility.
LUA_CLASS(MapGatherItem) {
    LUA_GETTER(GatherTask);
}

LUA_CLASS(EntityClickLogic) {
    LUA_MEMBER(OnEntityClick);
    LUA_READONLY(instance);
}

// Lua names are case-sensitive, and here the case tells the argument: IsBoss and IsNotMove take a
// row, isBoss and isNotMove a type id.
LUA_NAMESPACE(MonsterUtils) {
    LUA_MEMBER(getMonsterData);
    LUA_MEMBER(getMonsterDataBySort);
    LUA_MEMBER(getNPCData);
    LUA_MEMBER(GetNPCInMap);
    LUA_MEMBER(getHangMonsterData);
    LUA_MEMBER(getHangMonsterDataByID);
    LUA_MEMBER(GetMonsterGeneratorDataByMonster);
    LUA_MEMBER(GetMonsterOrBossInMap);
    LUA_MEMBER(GetMonsterIDInMap);
    LUA_MEMBER(GetMonsterPos);
    LUA_MEMBER(IsBoss);
    LUA_MEMBER(isBoss);
    LUA_MEMBER(IsNotMove);
    LUA_MEMBER(isNotMove);
    LUA_MEMBER(isTotem);
    LUA_MEMBER(isMainBoss);
    LUA_MEMBER(isSpecialMonsterInJiangziya);
    LUA_MEMBER(IsShowMonsterName);
    LUA_MEMBER(IsShowLifeBar);
}

}  // namespace jade
