#pragma once

#include "core/lua/scripted_component.h"

namespace jade {

class LoadTask;

/// Runs the resource server's script "luaload" on its node, in an interpreter that all `LuaLoad`s share and the game's
/// scripts do not. Only scripts add one. Beside the usual functions, the script's "update" runs every frame.
class LuaLoad final : public ScriptedComponent {
public:
    /// Runs a script that ships in the app: as this component's own if it has none yet, else among the globals.
    /// False when there is no such script.
    bool LoadFile(const std::string& name);

private:
    void awake() override;
    void update() override;
    void onDestroy() override;

    void onLoaded(LoadTask& task);
    void run(const std::string& script);

    LuaHook luaUpdate_;
};

}  // namespace jade
