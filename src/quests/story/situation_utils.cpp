#include "quests/story/situation_utils.h"

#include "assets/data/my_json.h"
#include "assets/data/table_cache.h"
#include "core/text/text.h"
#include "social/messages/message_utils.h"

namespace jade::SituationUtils {

namespace {

constexpr auto SQL_SITUATION = "select * from client_situations";
constexpr auto SQL_SITUATION_BY_TASKID = "select * from client_situations where taskid = ?";

KeyedTable situations{SQL_SITUATION};
TableCache situationsByTask{SQL_SITUATION_BY_TASKID, TableCache::Misses::AskAgain};

/// Empty for "0".
std::string orNone(std::string cell) {
    return cell == "0" ? std::string() : std::move(cell);
}

std::string textOf(const Ref<Row>& situation, std::string_view run, int number) {
    return orNone(MyJson::GetString(situation, formatText("{0}{1}", run, number)));
}

/// The last entry of a list serves all further lines.
std::string entryFor(int number, const std::string& list, char separator) {
    const std::vector<std::string> entries = split(list, separator);
    return trim(entries[std::min<size_t>(number, entries.size()) - 1]);
}

}  // namespace

void InitSituation() {
    situations.all();
}

Ref<Row> GetSituationById(int id) {
    return situations.row(id);
}

Ref<Row> GetSituationByTaskId(int taskID) {
    return situationsByTask.row(taskID);
}

bool hasLine(const Ref<Row>& situation, std::string_view run, int number) {
    return !textOf(situation, run, number).empty();
}

std::optional<SituationLine> lineOf(const Ref<Row>& situation, std::string_view run, int number) {
    if (!hasLine(situation, run, number)) return std::nullopt;
    const std::string speaker = entryFor(number, MyJson::GetString(situation, formatText("{0}npc", run)), '-');
    // A speaker that is no number falls back to 0, the hero.
    return SituationLine{.text = MessageUtils::FormatString(textOf(situation, run, number)),
                         .speaker = tryParseNumber<uint32_t>(speaker).value_or(0),
                         .sound = orNone(entryFor(number, MyJson::GetString(situation, "sound"), ';'))};
}

}  // namespace jade::SituationUtils
