/*
 * Runs a component's script in its own scope, binds the hooks only once the script has run, and
 * calls "ondestroy" before dropping hooks and scope.
 */
#include "core/lua/scripted_component.h"

namespace jade {

void ScriptedComponent::runScript(LuaEnv& env, std::string_view script, std::string_view chunkName,
                                  std::string_view selfName) {
    const Ref<LuaTable> scope = scriptEnv_ = env.newScope();
    scope->set(selfName, this);
    env.run(script, chunkName, scope);
    luaStart_ = LuaHook(scope, "start");
    luaOnDestroy_ = LuaHook(scope, "ondestroy");
    LuaHook(scope, "awake")();
}

void ScriptedComponent::onDestroy() {
    luaOnDestroy_();
    luaStart_ = luaOnDestroy_ = {};
    scriptEnv_.reset();
}

}  // namespace jade
