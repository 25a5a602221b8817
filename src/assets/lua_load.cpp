#include "assets/lua_load.h"

#include "assets/loading/load_mgr.h"
#include "core/game_config.h"
#include "core/lua/lua_binder.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/loop/clock.h"
#include "engine/platform/device.h"

namespace jade {
namespace {

constexpr auto SCRIPT_URL = "luaload";
/// In seconds.
constexpr double GCInterval = 1;

double lastGCTime = 0;

LuaEnv& luaEnv() {
    static const Ref<LuaEnv> env = make<LuaEnv>();
    return *env;
}

}  // namespace

LUA_CLASS(LuaLoad) {
    type.constructor<>();
    LUA_MEMBER(LoadFile);
}

void LuaLoad::awake() {
    logInfo("{}{}", GameConfig::ResServerUrl, SCRIPT_URL);
    // Through the loader, which runs no download that the version list does not vouch for.
    LoadMgr::instance->LoadResource(SCRIPT_URL, LoadType::TEXT, {this, &LuaLoad::onLoaded});
}

void LuaLoad::onLoaded(LoadTask& task) {
    const std::optional<std::string> script = task.getText();
    if (!script) return;
    logInfo("{}", *script);
    run(*script);
    logInfo("After:{}", *script);
}

bool LuaLoad::LoadFile(const std::string& name) {
    const std::string path = files::below(Device::packagePath(), name);
    if (!files::exists(path)) return false;
    const std::string script = Bundle::fromFile(path)->text(name.substr(name.rfind('/') + 1));
    if (scriptEnv()) {
        luaEnv().run(script, "chunk");
    } else {
        run(script);
    }
    return true;
}

void LuaLoad::run(const std::string& script) {
    runScript(luaEnv(), script, "LuaLoad", "self");
    luaUpdate_ = LuaHook(scriptEnv(), "update");
}

void LuaLoad::update() {
    luaUpdate_();
    if (Clock::time() - lastGCTime <= GCInterval) return;
    luaEnv().tick();
    lastGCTime = Clock::time();
}

void LuaLoad::onDestroy() {
    ScriptedComponent::onDestroy();
    luaUpdate_ = {};
}

}  // namespace jade
