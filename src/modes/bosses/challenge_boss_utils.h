#pragma once

#include <cstdint>

#include "assets/data/db_helper.h"
#include "engine/base/callback.h"

namespace jade {
class MyTexture;
}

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

/// For the scripts: the head picture of a boss, one picture for every type. Once it came for a type the next ask
/// is answered at once; a failed load hands over null and keeps nothing. The picture stays for the process.
void LoadHeadIconTexture(int32_t monsterType, const Callback<void(const Ref<MyTexture>&)>& onHeadIconLoaded);

}  // namespace jade::ChallengeBossUtils
