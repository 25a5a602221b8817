#include "core/lua/lua_mgr.h"

namespace jade {

LuaEnv& LuaMgr::luaEnv() {
    static const Ref<LuaEnv> shared = make<LuaEnv>();
    return *shared;
}

ValueList LuaMgr::DoString(std::string_view script, std::string_view chunkName) {
    return luaEnv().run(script, chunkName);
}

void LuaMgr::awake() {
    instance = this;
    luaEnv();
}

}  // namespace jade
