#pragma once

#include "assets/data/db_helper.h"

namespace jade {

/// The cached readers of the two dungeon tables: the steps (`client_zr_base_duplicate`, one row for each dungeon,
/// difficulty and step) and the hall (`client_duplicateshall`). A row once found is kept for the life of the process;
/// a lookup that finds none asks the database again next time.
///
/// A step's configuration id is dungeon × 100000 + difficulty × 1000 + step; a difficulty as a whole is named by its
/// step 1. It is 64 bits wide, since dungeon ids above 21474 leave the range of an int.
namespace DuplicateUtils {

inline constexpr int64_t DUPLICATE_FACTOR = 100000;
inline constexpr int64_t DIFFICULTY_FACTOR = 1000;

constexpr int64_t GetConfigID(int duplicateID, int difficulty, int step) {
    return duplicateID * DUPLICATE_FACTOR + difficulty * DIFFICULTY_FACTOR + step;
}
constexpr int stepOf(int64_t configID) {
    return static_cast<int>(configID % DIFFICULTY_FACTOR);
}
constexpr int difficultyOf(int64_t configID) {
    return static_cast<int>(configID / DIFFICULTY_FACTOR % 100);
}
constexpr int duplicateOf(int64_t configID) {
    return static_cast<int>(configID / DUPLICATE_FACTOR);
}

Ref<Row> GetDuplicateByType(int64_t configID);
bool CheckIsDuplicate(int64_t configID);
bool CheckIsDuplicate(int duplicateID, int difficulty, int step);
/// The step whose `linkmonster` is this monster type.
Ref<Row> GetDuplicateByLinkMonster(int linkMonster);

Ref<Row> GetDuplicateShallData(int id);
/// The hall row that a function id opens the hall on.
Ref<Row> GetDuplicateShallDataByFunID(int funID);
/// Ordered by `ordertype`; not kept.
RowList GetAllDuplicateShallDatas();

/// Reads the first steps of the hall's dungeons in one query, once a process.
void GetDailyDuplicate();
/// Reads the god-travel steps in one query, once a process. Their rows hold only the columns of that query.
void GetGodTravlDuplicate();

}  // namespace DuplicateUtils
}  // namespace jade
