/*
 * Finds `client_rank` rows by id through one shared cache. `GetRankGroup` builds on `GetRankData`,
 * so an unknown id gives group 0.
 */
#include "meta/rankings/rank_utils.h"

#include "assets/data/my_json.h"
#include "assets/data/table_cache.h"

namespace jade::RankUtils {
namespace {

TableCache rankDatas{"select * from client_rank where id = ?", TableCache::Misses::AskAgain};

}  // namespace

Ref<Row> GetRankData(int id) {
    return rankDatas.row(id);
}

int GetRankGroup(int id) {
    const Ref<Row> row = GetRankData(id);
    return row ? MyJson::GetInt(row, "group") : 0;
}

}  // namespace jade::RankUtils
