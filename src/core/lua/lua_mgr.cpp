#include "core/lua/lua_mgr.h"

#include "engine/loop/clock.h"

namespace jade {
namespace {

/// Of game time between two steps of the collector.
constexpr double STEP_SECONDS = 1;

}  // namespace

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

void LuaMgr::update() {
    if (Clock::time() - lastStep_ <= STEP_SECONDS) return;
    lastStep_ = Clock::time();
    luaEnv().tick();
}

}  // namespace jade
