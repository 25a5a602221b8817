#pragma once

#include <string>

#include "assets/data/db_helper.h"

namespace jade {

class DuplicateData;

/// Reads `client_teamduplicate`: the rooms of the team dungeons by the step id they are for, with the name and the
/// number of members named when a leader starts too early. Rows are kept for the life of the process, and so is a
/// miss, which is not asked again.
namespace TeamDuplicateUtils {

inline constexpr auto SQL_TeamDuplicate = "select * from client_teamduplicate where id = ?";

/// None for the id 0 and for an id without a row.
Ref<Row> GetTeamDuplicateData(int64_t id);
Ref<Row> GetTeamDuplicateData(const std::string& id);

/// The hall's record of a dungeon, or none.
Ref<DuplicateData> hallDungeon(int duplicateID);
/// A dungeon's name with a difficulty in that difficulty's colour; the bare name for a difficulty outside 1 to 6.
std::string dungeonTitle(const std::string& name, int difficulty);
/// The title of a hall dungeon, by a step id of it.
std::string hallTitle(int64_t duplicateType);

}  // namespace TeamDuplicateUtils
}  // namespace jade
