#pragma once

#include <cstdint>

#include "assets/data/db_helper.h"

namespace jade::ChallengeBossUtils {

/// The boss table's rows by "sort": 1 world, 2 wild, 5 trials, 6 personal. A list is kept once it came back.
RowList GetGlobalBossData();
RowList GetWildBossData();
RowList GetTrialsBossData();
/// Asked once a process; its rows also answer `GetBossDataByID`.
RowList GetSelfBossData();

/// Null when there is no such row; a miss is asked again next time.
Ref<Row> GetBossDataByMonsterType(int32_t monsterType);
Ref<Row> GetBossDataByID(int32_t id);
/// The world boss of a map.
Ref<Row> GetWorldBossDataByMapID(int32_t mapid);

bool IsWildBoss(uint32_t monsterType);

}  // namespace jade::ChallengeBossUtils
