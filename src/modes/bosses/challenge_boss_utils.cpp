#include "modes/bosses/challenge_boss_utils.h"

#include "assets/data/my_json.h"
#include "assets/data/table_cache.h"

namespace jade::ChallengeBossUtils {
namespace {

constexpr int SORT_WORLD = 1, SORT_WILD = 2, SORT_TRIALS = 5, SORT_SELF = 6;

using Misses = TableCache::Misses;
TableCache bySort{"select * from client_challengeboss where sort = ? order by id", Misses::AskAgain};
TableCache byMonsterType{"select * from client_challengeboss where monsterType = ? order by id", Misses::AskAgain};
TableCache byID{"select * from client_challengeboss where id = ?", Misses::AskAgain};
TableCache worldByMapID{"select * from client_challengeboss where mapid = ? and sort = 1 order by id",
                        Misses::AskAgain};

RowList selfBosses;
bool isSelfBossQueried = false;

}  // namespace

RowList GetGlobalBossData() {
    return bySort.rows(SORT_WORLD);
}

RowList GetWildBossData() {
    return bySort.rows(SORT_WILD);
}

RowList GetTrialsBossData() {
    return bySort.rows(SORT_TRIALS);
}

RowList GetSelfBossData() {
    if (!isSelfBossQueried) {
        isSelfBossQueried = true;
        selfBosses = bySort.rows(SORT_SELF);
    }
    return selfBosses;
}

Ref<Row> GetBossDataByMonsterType(int32_t monsterType) {
    return byMonsterType.row(monsterType);
}

Ref<Row> GetBossDataByID(int32_t id) {
    for (const Ref<Row>& row : GetSelfBossData()) {
        if (MyJson::GetInt(row, "id") == id) return row;
    }
    return byID.row(id);
}

Ref<Row> GetWorldBossDataByMapID(int32_t mapid) {
    return worldByMapID.row(mapid);
}

bool IsWildBoss(uint32_t monsterType) {
    for (const Ref<Row>& row : GetWildBossData()) {
        if (MyJson::GetLong(row, "monsterType") == monsterType) return true;
    }
    return false;
}

}  // namespace jade::ChallengeBossUtils
