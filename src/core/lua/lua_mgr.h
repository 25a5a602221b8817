#pragma once

#include "core/lua/lua_env.h"
#include "engine/scene/component.h"

namespace jade {

/// Holds the one environment that the game's scripts share. It is made on waking, or at its first use.
class LuaMgr final : public Component {
public:
    static inline Handle<LuaMgr> instance;

    static LuaEnv& luaEnv();
    /// The global table.
    static const Ref<LuaTable>& GetEnv() { return luaEnv().globals(); }
    /// Runs a script and gives what it returns. Throws its error.
    static ValueList DoString(std::string_view script, std::string_view chunkName = "chunk");

protected:
    void awake() override;

private:
    /// Steps the collector once a second of game time. Left to itself it comes only when the heap has doubled, and
    /// the userdata of every monster that a hook was asked about would pile up until then.
    void update() override;

    double lastStep_ = 0;
};

}  // namespace jade
