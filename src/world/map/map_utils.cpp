/*
 * Answers lookups in the map tables from tables and caches that all callers share. Maps of the
 * open world come from one keyed table, other maps from a query by id, and the remaining getters
 * pass the id straight to their own table.
 */
#include "world/map/map_utils.h"

#include "assets/data/table_cache.h"
#include "core/text/text.h"

namespace jade::MapUtils {
namespace {

KeyedTable worldMaps{"select * from client_zr_base_map where id < 2000"};
TableCache otherMaps{"select * from client_zr_base_map where id = ?", TableCache::Misses::AskAgain};
KeyedTable mapTransPoints{"select * from client_zr_base_mapswitch_point", "mapid"};
TableCache mapJumps{"select * from client_zr_base_map_jump where mapid = ?"};
TableCache mapPreloadDatas{"select * from client_mappreload where mapid = ?"};

}  // namespace

// Text that is not a number counts as 0 and gives null. Id 1500 is sought in worldMaps first; 2500
// cannot be there, so otherMaps asks for it.
Ref<Row> GetMapData(const Value& mapID) {
    const int64_t id = tryParseNumber<int64_t>(toText(mapID)).value_or(0);
    if (id == 0) return nullptr;
    const Ref<Row> row = worldMaps.row(id);
    return row ? row : otherMaps.row(id);
}

const RowList& ReadAllMapDatas() {
    return worldMaps.all();
}

const RowList& GetMapTransPoint(const Value& mapID) {
    return mapTransPoints.rows(mapID);
}

const RowList& GetMapJump(const Value& mapID) {
    return mapJumps.rows(mapID);
}

const RowList& GetMapPreloadAssets(const Value& mapID) {
    return mapPreloadDatas.rows(mapID);
}

}  // namespace jade::MapUtils
