/*
 * Opens the objects held by `GameMain` to scripts, together with timers and logics. Nearly all of
 * `GameMain` is read-only, so a script can use what an entry refers to but cannot put something
 * else in its place. `LogicMgr` and `LogicBase` are also bound in `config_bindings.cpp`, partly
 * with the same members, so keep the two in step.
 */
#include "core/game_main.h"
#include "core/logic/logic_mgr.h"
#include "core/lua/lua_binder.h"
#include "core/lua/lua_logic.h"

namespace jade {
namespace {

// The manager comes first, so scripts call this as a method. The handler and list are taken by
// value and moved on, which spares a second copy.
TimerId setTimeoutLua(TimerMgr& timers, TimerHandler handler, int delay, ValueList param) {
    return timers.setTimeout(std::move(handler), delay, std::move(param));
}

TimerId setIntervalLua(TimerMgr& timers, TimerHandler handler, int delay, int times, ValueList param) {
    return timers.setInterval(std::move(handler), delay, times, std::move(param));
}

}  // namespace

LUA_CLASS(GameMain) {
    LUA_READONLY(evtMgr);
    LUA_READONLY(timerMgr);
    LUA_READONLY(logicMgr);
    LUA_READONLY(loadMgr);
    LUA_READONLY(soundMgr);
    LUA_READONLY(modelLoader);
    LUA_READONLY(effectMgr);
    LUA_READONLY(gamePreLoader);
    LUA_READONLY(cameraRoot);
    LUA_READONLY(mainCamera);
    LUA_READONLY(uiCamera);
    LUA_READONLY(ui3DCamera);
    LUA_READONLY(blurEffect);
    LUA_READONLY(cameraShake);
    LUA_READONLY(uiRoot);
    LUA_READONLY(GameActorUI);
    LUA_READONLY(GameFightUI);
    LUA_READONLY(GameFixedUI);
    LUA_READONLY(GameDialogUI);
    LUA_READONLY(GameMessageUI);
    LUA_READONLY(effectScene);
    LUA_READONLY(RootUIActor);
    LUA_READONLY(RootNPC);
    LUA_READONLY(RootMonster);
    LUA_READONLY(RootPlayer);
    LUA_READONLY(playerInfo);
    LUA_READONLY(player);
    LUA_READONLY(isLoginOK);
    LUA_READONLY(isRelogin);
    LUA_READONLY(firstLogin);
    LUA_READONLY(isFirstEnterMap);
    LUA_READONLY(DEBUG_DEV);
    // These three go through `LUA_MEMBER`, so scripts can also assign them unless they are const.
    LUA_MEMBER(OpenServerTime);
    LUA_MEMBER(MixServerTime);
    LUA_MEMBER(BattleTypeClient);
}

LUA_CLASS(TimerMgr) {
    type.function("setTimeoutLua", setTimeoutLua);
    // Defaults fill the last parameters: `setIntervalLua(f, 500)` arrives with `times` 0 and a
    // null `param`. `setTimeoutLua` has none, so a `param` left out is nil.
    type.function("setIntervalLua", setIntervalLua).defaults(0, nullptr);
    LUA_MEMBER(clearTask);
    LUA_MEMBER(HasTask);
    LUA_GETTER(serverTime);
    LUA_GETTER(serverZone);
    LUA_READONLY(loginTime);
    LUA_MEMBER(StartCalcFPS);
    LUA_MEMBER(AFPS);
}

LUA_CLASS(TimerTask) {
    LUA_READONLY(id);
    LUA_READONLY(delay);
    LUA_READONLY(interval);
    LUA_READONLY(param);
}

LUA_CLASS(LogicMgr) {
    LUA_MEMBER(getLogic);
    type.function("getLogicByType", &LogicMgr::getLogic);
}

LUA_CLASS(LogicBase) {
    LUA_GETTER(isReady);
    LUA_GETTER(isLoginOk);
}

LUA_CLASS(LuaLogic) {
    LUA_READONLY(instance);
    LUA_READONLY(luaAttribute);
}

}  // namespace jade
