#pragma once

#include "core/lua/lua_hook.h"

namespace jade {

/// The functions by which a script takes part in the life of a piece of UI, as they stood when it was run. Those that
/// end in "Update" follow the built-in hook; the others that have one replace it.
struct UIScript {
    /// No hooks.
    UIScript() = default;
    /// Those of the global table "luaui" + `funID`. Throws when there is no such table.
    UIScript(int funID, bool withActive);

    LuaHook luaInit;
    LuaHook luaMainLoaded;
    LuaHook luaBeforeUIReady;
    LuaHook luaUIReady;
    LuaHook luaUIReadyUpdate;
    LuaHook luaOnOpend;
    LuaHook luaOnOpendUpdate;
    LuaHook luaDelaySetPosition;
    LuaHook luaReopen;
    LuaHook luaActive;
    LuaHook luaClose;
    LuaHook luaDispose;
};

}  // namespace jade
