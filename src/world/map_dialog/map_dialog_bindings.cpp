/*
 * Opens to Lua scripts a small part of the map dialog and its pages: closing the dialog, clearing
 * the small map's path and fly button, reading page data, and querying fly targets.
 */
#include "core/lua/lua_binder.h"
#include "world/map_dialog/map_dialog.h"
#include "world/map_dialog/map_panel.h"
#include "world/map_dialog/out_of_sky_utils.h"
#include "world/map_dialog/world_map_panel.h"

namespace jade {

LUA_CLASS(MapDialog) {
    LUA_MEMBER(CloseDialog);
}

LUA_CLASS(MapPanel) {
    LUA_MEMBER(clearPath);
    LUA_MEMBER(unEnableFly);
}

LUA_NAMESPACE(WorldMapUtils) {
    LUA_MEMBER(GetWorldMapData);
}

LUA_NAMESPACE(WorldMapLogic) {
    LUA_MEMBER(QueryFlyTarget);
}

LUA_NAMESPACE(OutOfSkyUtils) {
    LUA_MEMBER(GetOutOfSkyData);
    LUA_CONSTANT(OUTOFSKY_TASK_ID);
}

LUA_NAMESPACE(OutOfSkyLogic) {
    LUA_MEMBER(QueryFlyTarget);
}

}  // namespace jade
