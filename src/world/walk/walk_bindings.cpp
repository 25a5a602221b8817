/*
 * Opens walking, path finding and the fly button to Lua scripts. Each block binds one class or
 * namespace under its C++ names, so renaming a member here also changes what scripts must call.
 */
#include "core/lua/lua_binder.h"
#include "world/actors/role_player.h"
#include "world/path/jump_finder.h"
#include "world/path/map_finder.h"
#include "world/path/path_utils.h"
#include "world/walk/auto_running_logic.h"
#include "world/walk/auto_transfer_button.h"
#include "world/walk/msg_walk.h"
#include "world/walk/walk_logic.h"

namespace jade {

LUA_CLASS(WalkLogic) {
    LUA_MEMBER(instance);
    // Scripts can read the target but not set it: isTargetPosition compares the hero's cell with
    // it before a transport or a jump is taken.
    LUA_READONLY(targetNodeX);
    LUA_READONLY(targetNodeY);
    LUA_OVERLOAD(runPlayerTo, const Ref<MapNode>&);
    // Default arguments are not part of a C++ function's type, so they are given here again, and a
    // change to the declaration does not reach scripts. With x and y alone, the hero may mount,
    // and a held hero does not set out.
    LUA_OVERLOAD(runPlayerTo, uint16_t, uint16_t, bool, bool, bool).defaults(true, true, false);
    LUA_MEMBER(JoystickRunPlayerTo);
    LUA_MEMBER(ChangeSpeed);
    LUA_GETTER(ignoreWalking);
    LUA_GETTER(jumping);
    LUA_MEMBER(NeedStopAutoFight);
    LUA_MEMBER(runBackToServer);
    LUA_MEMBER(onSetLastSentXY);
    LUA_MEMBER(clearCacheData);
    LUA_MEMBER(doCacheRun);
    LUA_MEMBER(holdForPose);
    LUA_MEMBER(resetJumpStatus);
    LUA_MEMBER(isTargetPosition);
    LUA_MEMBER(doCheckChangeMap);
    LUA_MEMBER(tryTransport);
    LUA_MEMBER(TryJump);
    LUA_MEMBER(checkStaticNPC);
    LUA_MEMBER(drive);
    LUA_MEMBER(onPlayerOverNode);
    LUA_MEMBER(onPlayerMoving);
    LUA_MEMBER(onPlayerMoveEnd);
    LUA_MEMBER(onJumpHandler);
    LUA_MEMBER(delayCheckMoving);
}

// The field unUsed is left out, as it only fills its place in the message.
LUA_CLASS(MsgWalkInfo) {
    LUA_MEMBER(userID);
    LUA_MEMBER(nodeX);
    LUA_MEMBER(nodeY);
    LUA_MEMBER(dir);
    LUA_MEMBER(updateMode);
}

LUA_CLASS(AutoRunningLogic) {
    LUA_MEMBER(instance);
    LUA_MEMBER(StartFindMonsterAndHook).defaults(AutoRunningLogic::SUITED_MONSTER);
    LUA_MEMBER(GoToNPCAndHook);
    LUA_MEMBER(StopFindMonsterAndHook);
}

LUA_CLASS(AutoTransferInfo) {
    // A script creates the object empty and then fills it in; while mapID is still NO_MAP, a click
    // on the button does nothing.
    type.constructor<>();
    LUA_MEMBER(mapID);
    LUA_MEMBER(nodeX);
    LUA_MEMBER(nodeY);
    LUA_MEMBER(type);
    LUA_MEMBER(data);
    LUA_MEMBER(isNeedChangeOneLine);
    LUA_MEMBER(isNeedToChangeLine);
    // Read-only, because the button and its flight set and clear it.
    LUA_READONLY(isTrasnfer);
}

LUA_CLASS(AutoTransferButton) {
    type.function("on", [](const Ref<Node>& button) { return bindFields<AutoTransferButton>(button); });
    LUA_MEMBER(info);
    LUA_MEMBER(keepsInfo);
    LUA_MEMBER(onBtnTransferClickHandler);
}

LUA_CLASS(Astar) {
    LUA_MEMBER(getMapMasks);
    LUA_MEMBER(findPath).defaults(0);
}

LUA_CLASS(JumpFinder) {
    LUA_MEMBER(findJump);
}

LUA_CLASS(MapFinder) {
    LUA_MEMBER(build);
    LUA_GETTER(isBuild);
    LUA_MEMBER(GetMinPath);
}

LUA_NAMESPACE(PathUtils) {
    LUA_MEMBER(hasBarrier);
    LUA_MEMBER(getPathBetween2Point);
    LUA_MEMBER(getNearFollowPoint);
}

LUA_CLASS(MsgWalk) {
    // Goes straight to the network, past WalkLogic's memory of the node last sent, so repeats are
    // not filtered out.
    LUA_MEMBER(movePlayer);
}

}  // namespace jade
