#include "assets/lua_load.h"

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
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
    // The loader checks a download against this sum. Without one, whoever answered would choose the code.
    if (MyJson::GetString(GameDB::serverRow(SCRIPT_URL), "datamd5").empty()) {
        return logWarning("{} is not in the version list, and is not run", SCRIPT_URL);
    }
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
