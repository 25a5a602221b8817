#include "core/lua/lua_binder.h"
#include "core/map/map_node.h"
#include "net/byte_array.h"
#include "world/map/actor_records.h"

namespace jade {

LUA_CLASS(MsgPlayerBaseInfo) {
    type.constructor<>();
    LUA_MEMBER(id);
    LUA_MEMBER(type);
    LUA_MEMBER(prof);
    LUA_MEMBER(nodeX);
    LUA_MEMBER(nodeY);
    LUA_MEMBER(oldNodeX);
    LUA_MEMBER(oldNodeY);
    LUA_MEMBER(name);
    LUA_MEMBER(mate);
    LUA_MEMBER(maxLife);
    LUA_MEMBER(life);
    LUA_MEMBER(level);
    LUA_MEMBER(reincarnationLevel);
    LUA_MEMBER(isSimulate);
    LUA_MEMBER(isMirror);
    LUA_MEMBER(mirorID);
    LUA_MEMBER(init);
    LUA_MEMBER(reset);
    LUA_MEMBER(fromBytes);
}

LUA_CLASS(MsgPlayerInfo) {
    type.constructor<>();
    LUA_READONLY(info);
    LUA_MEMBER(gangID);
    LUA_MEMBER(gangName);
    LUA_MEMBER(country);
    LUA_MEMBER(pkValue);
    LUA_MEMBER(pkMode);
    LUA_MEMBER(godWeapon);
    LUA_MEMBER(godWeaponStar);
    LUA_MEMBER(petType);
    LUA_MEMBER(wingType);
    LUA_MEMBER(weaponID);
    LUA_MEMBER(weaponStrengthen);
    LUA_MEMBER(weaponTypeID);
    LUA_MEMBER(suitID);
    LUA_MEMBER(suitStrengthen);
    LUA_MEMBER(suitTypeID);
    LUA_MEMBER(titleID);
    LUA_MEMBER(quvardenBangLevel);
    LUA_MEMBER(godarmsType);
    LUA_MEMBER(brennicDY);
    LUA_MEMBER(equipYuangodID);
    LUA_MEMBER(yuangodState);
    LUA_MEMBER(yuangodStar);
    LUA_MEMBER(equipHaloID);
    LUA_MEMBER(haloState);
}

LUA_CLASS(MsgPlayerMonsterInfo) {
    type.constructor<>();
    LUA_READONLY(info);
    LUA_MEMBER(playerID);
    LUA_MEMBER(extraName);
    LUA_MEMBER(born);
    LUA_MEMBER(sort);
    LUA_MEMBER(deleteTime);
}

LUA_CLASS(MsgSimulatorMonsterInfo) {
    type.constructor<>();
    LUA_MEMBER(currentPosition);
    LUA_MEMBER(isMoving);
    LUA_MEMBER(playAppear);
    LUA_MEMBER(MoveTo);
}

LUA_CLASS(MsgPlayerItemInfo) {
    type.constructor<>();
    LUA_READONLY(info);
    LUA_MEMBER(itemTypeID);
    LUA_MEMBER(ownerID);
    LUA_MEMBER(amount);
    LUA_MEMBER(ownerGangID);
    LUA_MEMBER(remainTime);
    LUA_MEMBER(source);
    LUA_MEMBER(ownerIDs);
    LUA_MEMBER(sort);
}

LUA_CLASS(MsgPlayerPetInfo) {
    type.constructor<>();
    LUA_READONLY(info);
    LUA_MEMBER(ownerID);
    LUA_MEMBER(playerName);
    LUA_MEMBER(FromMsgPlayerInfo);
}

}  // namespace jade
