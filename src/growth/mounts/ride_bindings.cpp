/*
 * Binds the mount logic, its skins and the mount and medicine dialogs for the Lua scripts, one
 * LUA_CLASS block per class. State fields are bound read-only, so scripts change the mount through
 * the request methods, while its state is written in C++. Methods are bound by name alone, except
 * the Open calls, whose parameter types are spelled out to pick one signature.
 */
#include "combat/skills/magic_info.h"
#include "core/lua/lua_binder.h"
#include "growth/common/ride_dialog.h"
#include "growth/mounts/msg_riding.h"
#include "growth/mounts/ride_attributes.h"
#include "growth/mounts/ride_logic.h"
#include "growth/mounts/ride_panel.h"
#include "growth/pills/demon_medicine_tip.h"
#include "growth/pills/god_medicine_tip.h"
#include "growth/pills/god_weapon_demon_medicine_tip.h"
#include "items/model/item_info.h"

namespace jade {

LUA_CLASS(RideLogic) {
    LUA_READONLY(instance);
    LUA_READONLY(rideAttribute);
    // The raw map, keyed by PELLET_GOD and PELLET_DEMON; pellet(kind) below gives 0 for a kind
    // that has no entry.
    LUA_READONLY(pellets);
    LUA_READONLY(hasMount);
    LUA_READONLY(isRiding);
    LUA_READONLY(mountProgress);
    LUA_READONLY(unrealType);
    LUA_READONLY(isNotify);
    LUA_READONLY(isNotifyUpLevel);
    LUA_READONLY(isNotifyUnreal);
    LUA_READONLY(isCacheRideData);
    // From here on the names are functions in C++, so this one hands out the private star count
    // without a way to set it.
    LUA_MEMBER(mountAllStar);
    LUA_MEMBER(mountLevel);
    LUA_MEMBER(mountStar);
    LUA_MEMBER(nextMountLevel);
    LUA_MEMBER(GetLevelID);
    LUA_MEMBER(GetNextLevelID);
    LUA_MEMBER(pellet);
    LUA_MEMBER(GetTargetMountLevel);
    LUA_MEMBER(GetTargetStar);
    LUA_MEMBER(QueryUpStarInfo);
    LUA_MEMBER(UpStar);
    LUA_MEMBER(Unreal);
    LUA_MEMBER(UpSkinStar);
    LUA_MEMBER(UpSkill);
    LUA_MEMBER(SendRideAction);
    LUA_MEMBER(DoMount);
    LUA_MEMBER(UpMount);
    LUA_MEMBER(DownMount);
    LUA_MEMBER(checkCanRiding);
    LUA_MEMBER(isInSpecialSceneDoMount);
    LUA_MEMBER(refusesRiding);
    LUA_MEMBER(ClearCacheRideData);
    LUA_MEMBER(applyCachedRide);
    LUA_MEMBER(GetRideName);
    LUA_MEMBER(GetRideSkinInfo);
    LUA_MEMBER(GetUnrealType);
    LUA_MEMBER(GetCurUnrealType);
    // A bound function pointer does not carry C++ default arguments, so the null item has to be
    // given again here for scripts that pass nothing.
    LUA_MEMBER(CheckNeedShow).defaults(nullptr);
    LUA_MEMBER(checkUpStarPart);
    LUA_MEMBER(checkUnrealPart);
    LUA_MEMBER(checkCanUpStar);
    LUA_MEMBER(checkSkillCanUpLev);
    LUA_MEMBER(checkHasGodPillOrDemoPill);
    LUA_MEMBER(checkSkinCanUpStar);
    LUA_MEMBER(CheckCanUsePill);
    LUA_MEMBER(CheckSkinUpStar);
    LUA_MEMBER(CheckUnrealMaxStar);
    LUA_MEMBER(onRideMagicInfo);
    LUA_MEMBER(openRideDialog);
}

LUA_CLASS(RideSkinInfo) {
    LUA_READONLY(id);
    LUA_READONLY(star);
    // Only as fresh as the last checkSkinCanUpStar, which fills it in for active skins.
    LUA_READONLY(canUpStar);
    LUA_READONLY(isActive);
    LUA_READONLY(name);
}

LUA_CLASS(RideAttribute) {
    LUA_MEMBER(speed);
}

LUA_CLASS(RideDialog) {
    LUA_MEMBER(opened);
    LUA_MEMBER(SetTabNotify);
    LUA_MEMBER(luaCheckClearWishTip);
}

LUA_CLASS(RidePanel) {
    LUA_MEMBER(opened);
    LUA_MEMBER(curShowRideID);
}

LUA_CLASS(GodMedicineTip) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(opened);
    // The listed types must match the C++ signature of Open exactly, so change both together.
    LUA_OVERLOAD(Open, Self::GodMedicineTipType, bool, bool);
    LUA_MEMBER(UpdateRideGodMedicineTip);
    LUA_MEMBER(UpdateWingGodMedicineTip);
}

LUA_CLASS(DemonMedicineTip) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(opened);
    LUA_OVERLOAD(Open, Self::DemonMedicineTipType, Action, bool, bool);
    LUA_MEMBER(UpdateRideDemonMedicineTip);
    LUA_MEMBER(UpdateWingDemonMedicineTip);
    LUA_MEMBER(UpdateGodWeaponWakeDemonMedicineTip);
}

LUA_CLASS(GodWeaponDemonMedicineTip) {
    LUA_MEMBER(Instance);
    LUA_MEMBER(UpdateGodWeaponDemonMedicineTip);
    LUA_MEMBER(opened);
    LUA_OVERLOAD(Open, Action, bool, int, bool, int);
}

}  // namespace jade
