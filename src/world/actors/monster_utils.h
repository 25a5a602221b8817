#pragma once

#include "assets/data/db_helper.h"

namespace jade {
class MapNode;
}

/// The tables of monsters and NPCs. A lookup gives null, and a question about a null row false, where there is no row.
namespace jade::MonsterUtils {

// A monster row's "sort"
inline constexpr int MONSTERSORT_GATHER = 20;
inline constexpr int MONSTERSORT_ITEM = 21;
inline constexpr int MONSTERSORT_CALL = 22;
inline constexpr int MONSTERSORT_MONEY = 24;
inline constexpr int MONSTERSORT_GANGDUPGODANIMAL = 29;
inline constexpr int MONSTERSORT_EXPDUPGODDESS = 33;
inline constexpr int MONSTERSORT_GANGEMPGODANIMAL = 41;
inline constexpr int MONSTERSORT_TOTEM = 42;
inline constexpr int MONSTERSORT_DARTCAR = 43;
inline constexpr int MONSTERSORT_GANG_GOD = 46;
inline constexpr int MONSTERSORT_GANG_DEMON = 47;
inline constexpr int MONSTERSORT_USERMIRROR = 48;
inline constexpr int MONSTERSORT_PETMIRROR = 49;
inline constexpr int MONSTERSORT_WEDDINGCAR = 52;
inline constexpr int MONSTERSORT_SUDHANA = 54;
inline constexpr int MONSTERSORT_IMPERIALFIGHT_CROSS_DRAGON = 55;
inline constexpr int MONSTERSORT_EFFECT = 57;
inline constexpr int MONSTERSORT_SEAL = 58;
inline constexpr int MONSTERSORT_PROTECT = 59;
inline constexpr int MONSTERSORT_DEMIGOD = 61;
inline constexpr int MONSTERSORT_CONTENTION = 62;
inline constexpr int MONSTERSORT_GANGEMPTOWER = 63;
inline constexpr int MONSTERSORT_GODBATTLE_CHEST = 64;
inline constexpr int MONSTERSORT_AUSPISIOUS = 68;
inline constexpr int MONSTERSORT_GODBATTLE_BOSS = 70;
inline constexpr int MONSTERSORT_IMPERIALFIGHT_CROSS_TOWER = 74;
inline constexpr int MONSTERSORT_EFFECT_LOAD = 150;

// Bits of its "flag"
inline constexpr int MONSTERFLAG_TEAM = 16;
inline constexpr int MONSTERFLAG_SCRIPT = 32;
inline constexpr int MONSTERFLAG_DROPALONE = 64;
inline constexpr int MONSTERFLAG_GANG = 256;
inline constexpr int MONSTERFLAG_SUMMON = 512;
inline constexpr int MONSTERFLAG_BOSS = 2048;
inline constexpr int MONSTERFLAG_DADY = 4096;
inline constexpr int MONSTERFLAG_EFFECT = 8192;
inline constexpr int MONSTERFLAG_NOHIDE = 32768;
inline constexpr int MONSTERFLAG_CAMPBOSS = 65536;

inline constexpr uint32_t ARENA_MONSTER_TYPE_START = 90001;
inline constexpr uint32_t ARENA_MONSTER_TYPE_END = 91000;

// The scripted monsters of the first map
inline constexpr uint32_t SPECIAL_MONSTER_IN_JIANGZIYA1 = 10002;
inline constexpr uint32_t SPECIAL_MONSTER_IN_JIANGZIYA2 = 10003;
inline constexpr uint32_t SPECIAL_MONSTER_IN_JIANGZIYA3 = 10006;

Ref<Row> getMonsterData(uint32_t typeID);
RowList getMonsterDataBySort(int sort);
Ref<Row> getNPCData(uint64_t typeID);
const RowList& GetNPCInMap(int64_t mapID);

/// What to grind on: by the row's id, which is a level, and by the monster that it names.
Ref<Row> getHangMonsterData(int id);
Ref<Row> getHangMonsterDataByID(uint32_t typeID);
/// The first place where this monster spawns.
Ref<Row> GetMonsterGeneratorDataByMonster(uint32_t typeID);
/// Reads the rows of all personal bosses in one query, ahead of their use.
void GetSelfBossData();

/// Each row has the type in "monster"; those that are not bosses also have "x" and "y".
RowList GetMonsterOrBossInMap(int64_t mapID, bool isBoss);
/// The monsters, then the bosses.
RowList GetMonsterIDInMap(int64_t mapID);

/// Where to look for it. Heroes with an odd id are sent to its second place, if it has one, to spread the crowd.
Ref<MapNode> GetMonsterPos(const Ref<Row>& monster);

bool IsBoss(const Ref<Row>& monster);
bool isBoss(uint32_t typeID);
bool IsNotMove(const Ref<Row>& monster);
bool isNotMove(uint32_t typeID);
bool isTotem(uint32_t typeID);
/// Whether it is a boss of the main story.
bool isMainBoss(uint32_t typeID);
bool isSpecialMonsterInJiangziya(uint32_t typeID);
/// Whether these show before it has been attacked.
bool IsShowMonsterName(const Ref<Row>& monster);
bool IsShowLifeBar(const Ref<Row>& monster);

}  // namespace jade::MonsterUtils
