/*
 * Answers questions about monsters and NPCs from the game database. Lookups by id go through table
 * caches, while those by sort, by map or by hang monster run a query at each call. Personal bosses
 * may be read ahead into a map of their own, which getMonsterData tries first. The checks that
 * take a type id fetch the row and pass it to the same tests as those that take a row.
 */
#include "world/actors/monster_utils.h"

#include "assets/data/game_db.h"
#include "assets/data/table_cache.h"
#include "core/game_main.h"
#include "core/map/map_node.h"

namespace jade::MonsterUtils {
namespace {

constexpr auto ASK_AGAIN = TableCache::Misses::AskAgain;

TableCache monsterDatas{"select * from client_zr_base_monstertype where id = ?", ASK_AGAIN};
TableCache npcDatas{"select * from client_zr_base_npc where id = ?", ASK_AGAIN};
TableCache mapNPC{"select * from client_zr_base_npc where mapid = ?"};
TableCache hangMonsterDatas{"select * from client_hangmonster where id = ?", ASK_AGAIN};
TableCache monsterGeneratorData{"select * from client_zr_base_monstergenerator where monster = ?", ASK_AGAIN};

constexpr auto SQL_MONSTER_BY_SORT = "select * from client_zr_base_monstertype where sort = ?";
constexpr auto SQL_MONSTER_IN_MAP =
    "select monster,x,y from client_zr_base_monstergenerator where mapid = ? and showposition != 0";
// Renames the column so that boss rows carry the type under the same key as the spawn rows.
constexpr auto SQL_BOSS_IN_MAP = "select monsterType as monster from client_challengeboss where mapid = ?";
constexpr auto SQL_HANG_MONSTER_BY_ID = "select * from client_hangmonster where monster = ?";
// The sort tested here is that of the challenge row t1, not the monster's own.
constexpr auto SQL_MONSTER_SELF_BOSS =
    "select t0.* from client_zr_base_monstertype as t0 inner join client_challengeboss as t1 "
    "on t0.id=t1.monsterType where t1.sort = 6";

// Totems belong here too, so IsNotMove holds for each monster for which isTotem does.
constexpr std::array IMMOBILE_SORTS{36, 37, 38, MONSTERSORT_TOTEM};
constexpr uint32_t FIRST_MAIN_BOSS = 110101;
constexpr uint32_t MAIN_BOSS_COUNT = 99;

// Filled by GetSelfBossData; until that has run it is empty, and lookups fall through to
// monsterDatas.
std::unordered_map<uint32_t, Ref<Row>> selfBossDatas;

int sortOf(const Ref<Row>& monster) {
    return MyJson::GetInt(monster, "sort");
}

}  // namespace

Ref<Row> getMonsterData(uint32_t typeID) {
    if (typeID == 0) return nullptr;
    const auto boss = selfBossDatas.find(typeID);
    return boss != selfBossDatas.end() ? boss->second : monsterDatas.row(typeID);
}

RowList getMonsterDataBySort(int sort) {
    return GameDB::db->ExecuteQuery(SQL_MONSTER_BY_SORT, {sort});
}

Ref<Row> getNPCData(uint64_t typeID) {
    return typeID == 0 ? nullptr : npcDatas.row(typeID);
}

// Gives a reference to the cache's own list, not a copy.
const RowList& GetNPCInMap(int64_t mapID) {
    return mapNPC.rows(mapID);
}

Ref<Row> getHangMonsterData(int id) {
    return id == 0 ? nullptr : hangMonsterDatas.row(id);
}

Ref<Row> getHangMonsterDataByID(uint32_t typeID) {
    const RowList rows = GameDB::db->ExecuteQuery(SQL_HANG_MONSTER_BY_ID, {typeID});
    // Several rows may name the same monster; the first one returned counts.
    return rows.empty() ? nullptr : rows.front();
}

Ref<Row> GetMonsterGeneratorDataByMonster(uint32_t typeID) {
    return monsterGeneratorData.row(typeID);
}

void GetSelfBossData() {
    static bool isSelfBossQueried = false;
    // The flag is set before the query runs, so later calls return at once, even if it found
    // nothing.
    if (std::exchange(isSelfBossQueried, true)) return;
    for (const Ref<Row>& boss : GameDB::db->ExecuteQuery(SQL_MONSTER_SELF_BOSS)) {
        // Of two rows with the same id, emplace keeps the first.
        selfBossDatas.emplace(MyJson::GetUInt(boss, "id"), boss);
    }
}

RowList GetMonsterOrBossInMap(int64_t mapID, bool isBoss) {
    return GameDB::db->ExecuteQuery(isBoss ? SQL_BOSS_IN_MAP : SQL_MONSTER_IN_MAP, {mapID});
}

// Duplicates stay: a monster with three shown spawn points in the map is listed three times.
RowList GetMonsterIDInMap(int64_t mapID) {
    RowList rows = GetMonsterOrBossInMap(mapID, false);
    const RowList bosses = GetMonsterOrBossInMap(mapID, true);
    rows.insert(rows.end(), bosses.begin(), bosses.end());
    return rows;
}

Ref<MapNode> GetMonsterPos(const Ref<Row>& monster) {
    const uint16_t x2 = MyJson::GetUShort(monster, "posx2"), y2 = MyJson::GetUShort(monster, "posy2");
    // The second place counts only if both coordinates are set: hero 7 with posx2 30 and posy2 0
    // still goes to the first.
    if (GameMain::heroId() % 2 == 1 && x2 != 0 && y2 != 0) return MapNode::request(x2, y2);
    return MapNode::request(MyJson::GetUShort(monster, "posx"), MyJson::GetUShort(monster, "posy"));
}

bool IsBoss(const Ref<Row>& monster) {
    // Other bits may be set as well: 2080 is 2048 + 32, a boss that also has MONSTERFLAG_SCRIPT.
    return (MyJson::GetInt(monster, "flag") & MONSTERFLAG_BOSS) != 0;
}

bool isBoss(uint32_t typeID) {
    return IsBoss(getMonsterData(typeID));
}

bool IsNotMove(const Ref<Row>& monster) {
    return std::find(IMMOBILE_SORTS.begin(), IMMOBILE_SORTS.end(), sortOf(monster)) != IMMOBILE_SORTS.end();
}

bool isNotMove(uint32_t typeID) {
    return IsNotMove(getMonsterData(typeID));
}

bool isTotem(uint32_t typeID) {
    return sortOf(getMonsterData(typeID)) == MONSTERSORT_TOTEM;
}

bool isMainBoss(uint32_t typeID) {
    // One unsigned comparison covers both ends, 110101 to 110199. For 110100 the difference wraps
    // round to 4294967295 and fails, and for 110200 it is 99 and fails too.
    return typeID - FIRST_MAIN_BOSS < MAIN_BOSS_COUNT;
}

bool isSpecialMonsterInJiangziya(uint32_t typeID) {
    return typeID == SPECIAL_MONSTER_IN_JIANGZIYA1 || typeID == SPECIAL_MONSTER_IN_JIANGZIYA2 ||
           typeID == SPECIAL_MONSTER_IN_JIANGZIYA3;
}

bool IsShowMonsterName(const Ref<Row>& monster) {
    const int sort = sortOf(monster);
    // These sorts show their names whatever the row's column says.
    return MyJson::GetInt(monster, "shownameawalys") != 0 || sort == MONSTERSORT_DARTCAR ||
           sort == MONSTERSORT_WEDDINGCAR || sort == MONSTERSORT_GODBATTLE_BOSS;
}

bool IsShowLifeBar(const Ref<Row>& monster) {
    // Of the sorts that force the name, only the god battle boss forces the life bar as well.
    return MyJson::GetInt(monster, "showredbarawalys") != 0 || sortOf(monster) == MONSTERSORT_GODBATTLE_BOSS;
}

}  // namespace jade::MonsterUtils
