/*
 * Looks up a script's functions once, by name, and keeps them as hooks, so later calls go straight
 * to what was found here.
 */
#include "ui/framework/ui_script.h"

#include "core/lua/lua_mgr.h"
#include "engine/base/log.h"

namespace jade {

UIScript::UIScript(int funID, bool withActive) {
    // For `funID` 12 the table is "luaui12", and its first hook is looked up as "luaui12.luaInit".
    const std::string table = fmt::format("luaui{}", funID);
    if (!LuaMgr::GetEnv()->table(table)) throw Error("the script defines no table {}", table);
    const auto hook = [&](const char* key) { return LuaHook(LuaMgr::GetEnv(), table + '.' + key); };
    luaInit = hook("luaInit");
    luaMainLoaded = hook("luaMainLoaded");
    luaBeforeUIReady = hook("luaBeforeUIReady");
    luaUIReady = hook("luaUIReady");
    luaUIReadyUpdate = hook("luaUIReadyUpdate");
    // The script's key is spelled "luaOpened", unlike the field.
    luaOnOpend = hook("luaOpened");
    luaOnOpendUpdate = hook("luaOpenedUpdate");
    luaDelaySetPosition = hook("luaDelaySetPosition");
    luaReopen = hook("luaReopen");
    luaClose = hook("luaClose");
    luaDispose = hook("luaDispose");
    if (withActive) luaActive = hook("luaActive");
}

}  // namespace jade
