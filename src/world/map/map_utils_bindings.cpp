/*
 * Makes the map table lookups available to Lua scripts under the name MapUtils.
 */
#include "core/lua/lua_binder.h"
#include "world/map/map_utils.h"

namespace jade {

LUA_NAMESPACE(MapUtils) {
    LUA_MEMBER(GetMapData);
    LUA_MEMBER(ReadAllMapDatas);
    LUA_MEMBER(GetMapTransPoint);
    LUA_MEMBER(GetMapJump);
    LUA_MEMBER(GetMapPreloadAssets);
}

}  // namespace jade
