/*
 * Passes login, status and map events on to script hooks, creating the attribute node before
 * luaInitLogin so that scripts find the new one.
 */
#include "core/lua/lua_logic.h"

namespace jade {

void LuaLogic::init() {
    instance = this;
    // Looked up for this one call, so no member keeps it.
    LuaHook("luaInit")();
}

void LuaLogic::initLogin() {
    if (createAttribute) luaAttribute = createAttribute();
    luaInitLogin_();
}

void LuaLogic::onCrossUserReady() {
    LogicBase::onCrossUserReady();
    luaOnCrossUserReady_();
}

void LuaLogic::OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) {
    luaOnStatusChanged_(roleID, changedIDs);
}

void LuaLogic::onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) {
    luaOnMapChanged_(mapID, pMapID, lastMapID);
}

}  // namespace jade
