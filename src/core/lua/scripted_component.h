#pragma once

#include "core/lua/lua_env.h"
#include "core/lua/lua_hook.h"
#include "engine/scene/component.h"

namespace jade {

/// A component that is driven by one script with a scope of its own, through the functions "awake", "start" and
/// "ondestroy". A script that arrives after the component's first frame misses its "start".
class ScriptedComponent : public Component {
protected:
    /// Runs the script, in whose scope this component is `selfName`, and then its "awake".
    void runScript(LuaEnv& env, std::string_view script, std::string_view chunkName, std::string_view selfName);
    /// Null before `runScript` and after the end.
    const Ref<LuaTable>& scriptEnv() const { return scriptEnv_; }

    void start() override { luaStart_(); }
    void onDestroy() override;

private:
    Ref<LuaTable> scriptEnv_;
    LuaHook luaStart_;
    LuaHook luaOnDestroy_;
};

}  // namespace jade
