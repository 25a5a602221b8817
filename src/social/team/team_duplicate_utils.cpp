/*
 * Finds the database row of a team dungeon and builds the coloured titles shown for a dungeon and
 * its difficulty. Rows are cached by their id as text, while the hall's dungeons are looked up
 * live in DuplicateLogic.
 */
#include "social/team/team_duplicate_utils.h"

#include <unordered_map>

#include "assets/data/game_db.h"
#include "core/constants/system_const.h"
#include "core/text/text.h"
#include "modes/dungeons/duplicate_data.h"
#include "modes/dungeons/duplicate_logic.h"
#include "modes/dungeons/duplicate_strings.h"
#include "modes/dungeons/duplicate_utils.h"

namespace jade::TeamDuplicateUtils {
namespace {

// Holds misses as null rows too, so an id without a row is queried only once.
std::unordered_map<std::string, Ref<Row>> teamDuplicateDatas;

}  // namespace

Ref<Row> GetTeamDuplicateData(int64_t id) {
    return GetTeamDuplicateData(toText(id));
}

Ref<Row> GetTeamDuplicateData(const std::string& id) {
    if (id == "0") return nullptr;
    if (const auto known = teamDuplicateDatas.find(id); known != teamDuplicateDatas.end()) return known->second;
    // Text that is not a number skips the query and is cached as a miss.
    const auto key = tryParseNumber<int64_t>(id);
    const RowList found = key ? GameDB::db->ExecuteQuery(SQL_TeamDuplicate, {*key}) : RowList{};
    return teamDuplicateDatas[id] = found.empty() ? nullptr : found.front();
}

std::string dungeonTitle(const std::string& name, int difficulty) {
    // Outside the known difficulties the plain name is returned. The colours count from 0 and the
    // texts from 1: difficulty 2 takes colour 1 and text 2.
    if (difficulty < 1 || difficulty > static_cast<int>(SystemConst::DUPLICATE_DIFFICULT_COLOR.size())) return name;
    return formatText(DuplicateStrings::TEAM_DUPLICATE_NAME_MODEL, name,
                      SystemConst::DUPLICATE_DIFFICULT_COLOR[static_cast<size_t>(difficulty - 1)],
                      DuplicateStrings::DAILY_DUPLICATE_STRINGS[static_cast<size_t>(difficulty)]);
}

Ref<DuplicateData> hallDungeon(int duplicateID) {
    if (!DuplicateLogic::instance) return nullptr;
    const auto& dungeons = DuplicateLogic::instance->duplicateDatas();
    const auto found = dungeons.find(duplicateID);
    return found == dungeons.end() ? nullptr : found->second;
}

// An unknown dungeon gives an empty name, not a failure.
std::string hallTitle(int64_t duplicateType) {
    const Ref<DuplicateData> dungeon = hallDungeon(DuplicateUtils::duplicateOf(duplicateType));
    return dungeonTitle(dungeon ? dungeon->duplicateName() : std::string(),
                        DuplicateUtils::difficultyOf(duplicateType));
}

}  // namespace jade::TeamDuplicateUtils
