#pragma once

#include "ui/framework/dialog_base.h"

// Dialogs and panels that have no class of their own: the script database names their layout and their script.

namespace jade {

class DBHelper;

class LuaDialog final : public DialogBase {
public:
    /// One script serves the whole family.
    void Init(int id, const Ref<Node>& parentNode, const Ref<CoreUI>& parentUI) override;

private:
    void init() override;
    std::string getUIResource() override { return "packagedialog"; }
};

class LuaPanel final : public CoreUI {
    void init() override {
        isNeedAtlas = true;
        livesByItsScript = true;
    }
    std::string getUIResource() override { return "PkMatchRankTracePanel"; }
};

/// Registers every dialog and panel of the script database. An id that a feature has registered keeps its class, and
/// its script takes part in that class's hooks.
void registerLuaUI(DBHelper& luaDB);

}  // namespace jade
