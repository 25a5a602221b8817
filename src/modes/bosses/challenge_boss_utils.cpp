/*
 * Looks up rows of the client_challengeboss table and hands out the bosses' head picture. Each
 * query has its own TableCache, while the personal bosses are also held in a process-wide list,
 * which GetBossDataByID searches before it turns to the query by id. Pictures that loaded are kept
 * in a map by monster type.
 */
#include "modes/bosses/challenge_boss_utils.h"

#include <unordered_map>

#include "assets/data/my_json.h"
#include "assets/data/table_cache.h"
#include "assets/textures/texture_mgr.h"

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

constexpr auto HEAD_ICON = "bossheadicon-13083";
/// Each keeps the one use that the texture manager counted for it.
std::unordered_map<int32_t, Ref<MyTexture>> headIcons;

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
    // The flag, not the emptiness of the list, tells whether the query was made, so an empty
    // answer is not asked for twice.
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

void LoadHeadIconTexture(int32_t monsterType, const Callback<void(const Ref<MyTexture>&)>& onHeadIconLoaded) {
    if (const auto kept = headIcons.find(monsterType); kept != headIcons.end()) {
        onHeadIconLoaded(kept->second);
        return;
    }
    // Both values are captured by copy, because the load can finish after this function has
    // returned.
    const auto arrived = [monsterType, onHeadIconLoaded](const Ref<MyTexture>& texture) {
        // Nothing is stored on a failure, so the next ask for this type starts a new load.
        if (texture->isLoadError) return onHeadIconLoaded(nullptr);
        // A second ask that was under way meanwhile gives back the use counted for it.
        if (!headIcons.try_emplace(monsterType, texture).second) texture->Release();
        // The stored picture is handed over, not the one that just arrived: of two overlapping
        // asks the later has released its own use above, and both callers get the same kept
        // picture.
        onHeadIconLoaded(headIcons.at(monsterType));
    };
    TextureMgr::instance().Load(unowned(arrived), HEAD_ICON);
}

}  // namespace jade::ChallengeBossUtils
