/*
 * Answers lookups in the client's mount tables through one file-level cached query for each kind
 * of question. The getters hand on rows, while the ids of a skin kind are also copied out into a
 * plain integer list that callers can hold by reference.
 */
#include "growth/mounts/ride_utils.h"
#include "assets/data/my_json.h"

#include <unordered_map>

#include "assets/data/table_cache.h"

namespace jade {
namespace {

KeyedTable allTypes{"select * from client_zr_base_ridingtype order by id"};
TableCache types{"select * from client_zr_base_ridingtype where id = ?", TableCache::Misses::AskAgain};
TableCache levels{"select * from client_zr_base_ridinglevelattr where id = ?", TableCache::Misses::AskAgain};
TableCache skins{"select * from client_zr_base_ridingunreal where id = ?"};
TableCache byArray{"select id from client_zr_base_ridingtype where array = ? order by id",
                   TableCache::Misses::AskAgain};

}  // namespace

const std::vector<Ref<Row>>& RideUtils::GetRideTypeDatas() {
    return allTypes.all();
}

Ref<Row> RideUtils::GetRideTypeData(int64_t rideTypeID) {
    return rideTypeID == 0 ? nullptr : types.row(rideTypeID);
}

Ref<Row> RideUtils::GetRideLevelAttrData(int32_t allStar) {
    return levels.row(allStar);
}

Ref<Row> RideUtils::GetRideUnrealData(int32_t skinID) {
    return skins.row(skinID);
}

const std::vector<int32_t>& RideUtils::GET_RIDE_ARRAY(int32_t array) {
    static std::unordered_map<int32_t, std::vector<int32_t>> lists;
    const RowList& rows = byArray.rows(array);
    // References into an unordered_map survive a rehash, so a list handed out earlier stays valid
    // when another kind is added.
    std::vector<int32_t>& ids = lists[array];
    // Only the counts are compared: a new list has 0 ids, so 3 rows fill it once, and 0 rows leave
    // it empty.
    if (ids.size() != rows.size()) {
        ids.clear();
        for (const Ref<Row>& row : rows) ids.push_back(MyJson::GetInt(row, "id"));
    }
    return ids;
}

}  // namespace jade
