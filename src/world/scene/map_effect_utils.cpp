/*
 * Answers lookups in client_mapeffect through two caches: one gives the rows of a map, the other a
 * single row by id and is set to AskAgain on misses.
 */
#include "world/scene/map_effect_utils.h"

#include "assets/data/table_cache.h"

namespace jade::MapEffectUtils {
namespace {

TableCache mapEffectsByMapID{"select * from client_mapeffect where mapid = ?"};
TableCache mapEffectByID{"select * from client_mapeffect where id = ?", TableCache::Misses::AskAgain};

}  // namespace

const RowList& GetMapEffectDatasBy(int64_t mapID) {
    return mapEffectsByMapID.rows(mapID);
}

Ref<Row> GetMapEffectData(const Value& id) {
    return mapEffectByID.row(id);
}

}  // namespace jade::MapEffectUtils
