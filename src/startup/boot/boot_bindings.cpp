/*
 * Registers the start-up classes, the loading screen and their constants with Lua, so that scripts
 * can drive the login and the loading progress. The names listed here are the ones that scripts
 * use, so renaming a member in C++ changes the script interface too.
 */
#include "core/constants/game_qulity_level.h"
#include "core/game_main.h"
#include "core/lua/lua_constants.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/boot/game_startup.h"
#include "startup/loading/load_scene_panel.h"

namespace jade {

LUA_CLASS(GameMain) {
    // Scripts find this under GameMain, although GameStartup implements it.
    type.function("AdaptiveUI", &GameStartup::AdaptiveUI);
}

LUA_NAMESPACE(GameQulityLevel) {
    LUA_CONSTANTS(FASTEST, FAST, SIMPLE, GOOD, BEAUTIFUL, WONDERFUL);
}

LUA_CLASS(GamePreLoader) {
    LUA_READONLY(isLoadPreOK);
    LUA_READONLY(beginTimes);
    LUA_MEMBER(ShowEnterGameTipsBy);
    LUA_MEMBER(isNeedUpdateRes);
    LUA_MEMBER(onCancelUpdateResource);
    LUA_MEMBER(StartPrevLoadCreateRoleAssets);
    LUA_MEMBER(CheckPrevAssetsLoadProgress);
    LUA_MEMBER(LoadChannelLoginFile);
    LUA_MEMBER(LoginBy);
    LUA_MEMBER(EnterGameBy);
    LUA_MEMBER(CreateRoleAndEnterGame);
    LUA_MEMBER(onGameLoginSuccess);
    // Gives scripts the same empty role name and channel that the C++ declaration has as defaults;
    // the two must be kept in step.
    LUA_MEMBER(LoadLoginFile).defaults("", "");
}

LUA_ENUM(LOAD_SHOWTYPE) {
    LUA_CONSTANT(PreLoad);
    LUA_CONSTANT(UpdateResource);
    LUA_CONSTANT(UpdateApp);
    LUA_CONSTANT(ChangeMap);
    LUA_CONSTANT(ChangeMapByWaterWave);
    LUA_CONSTANT(InitGameDB);
}

LUA_CLASS(LoadScenePanel) {
    LUA_READONLY(Instance);
    LUA_MEMBER(IsShowWaterWaveNoScreenShot);
    LUA_GETTER(showType);
    LUA_GETTER(isRealProgress);
    LUA_GETTER(isOpened);
    LUA_MEMBER(Show).defaults(0, false, nullptr, nullptr);
    LUA_MEMBER(UpdateProgress);
    LUA_MEMBER(SetTotalProgress);
    LUA_MEMBER(SetLoadOverCallBack);
    LUA_MEMBER(LoadOver);
    LUA_MEMBER(Close);
    LUA_MEMBER(GetSizeStr);
}

}  // namespace jade
