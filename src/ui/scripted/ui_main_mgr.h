#pragma once

#include <optional>

#include "core/lua/scripted_component.h"

// A way, apart from the panel framework, to show one layout that a script drives. The client never uses it by itself.

namespace jade {

class LoadTask;

/// Runs a script for the layout that it is on, in an interpreter that the game's scripts do not share.
class UIBinder final : public ScriptedComponent {
public:
    /// What the script calls this component, and its chunk's name.
    std::string uiName;

    void LuaInited(const std::string& luaScript);
    /// The node of that name, anywhere in the scene.
    Ref<Node> GetCom(std::string_view name) const;
};

/// Loads the layout "luaui" and the script "luauiscript", and joins them when both are there.
class UIMainMgr final : public Component {
public:
    static inline Handle<UIMainMgr> instance;

    /// For scripts: shows the template "LuaUIDynamic" of a finished load.
    void onUILoaded(LoadTask& task);

private:
    void awake() override { instance = this; }
    void start() override;

    void onLayoutLoaded(LoadTask& task);
    void onScriptLoaded(LoadTask& task);
    void StartBind();

    Handle<UIBinder> binder_;
    std::optional<std::string> script_;
};

}  // namespace jade
