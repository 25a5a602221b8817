/*
 * Reads the fight points from the database through cached queries: all, by map or by id.
 */
#include "combat/auto/hook_utils.h"

#include "assets/data/table_cache.h"

namespace jade::HookUtils {
namespace {

KeyedTable points{"select * from client_zr_base_hook"};
// Integer division finds the map: id 100503 / 100 is 1005.
TableCache pointsOfMap{"select * from client_zr_base_hook where id / ? = ?"};

}  // namespace

const RowList& GetAllHookData() {
    return points.all();
}

const RowList& GetHookDataOfMap(int64_t mapID) {
    return pointsOfMap.rows(POINTS_PER_MAP, mapID);
}

Ref<Row> GetHookDataByID(int64_t id) {
    return points.row(id);
}

}  // namespace jade::HookUtils
