/*
 * Turns a row of the hall table into a DuplicateData with one DuplicateDifficultyData per
 * difficulty, and keeps beside these table values what is reported about the hero later. The
 * constructor reads the row once. Afterwards the two setters write stars and unlock times through
 * difficultyData, the lookup that the getters for a difficulty share and that answers null for a
 * number the row did not list.
 */
#include "modes/dungeons/duplicate_data.h"

#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/base/log.h"
#include "modes/dungeons/duplicate_const.h"
#include "modes/dungeons/duplicate_utils.h"

namespace jade {
namespace {

// Splits only at the bar: "101*5|102*1" gives "101*5" and "102*1", still to be parsed by whoever
// shows them. An empty column gives no entries at all.
std::vector<std::string> entriesOf(const Ref<Row>& row, const std::string& column) {
    const std::string text = MyJson::GetString(row, column);
    return text.empty() ? std::vector<std::string>() : split(text, '|');
}

/// A clock time "HHmmss" of today, in milliseconds; 0 when the column is empty or "0".
double clockTimeOf(const std::string& text) {
    if (text.empty() || text == "0") return 0;
    try {
        return TimeUtils::MillSecondByTimeString(text, TimeUtils::FORMAT_HHmmSS);
    } catch (const std::exception& error) {
        // Caught here, a bad cell costs the dungeon only this clock time; otherwise the exception
        // would leave the constructor and stop the building of the whole hall.
        logWarning("A hall dungeon's clock time {} is unreadable: {}", text, error.what());
        return 0;
    }
}

}  // namespace

DuplicateDifficultyData::DuplicateDifficultyData(int64_t configID, int difficulty, int needLevel, int needTicket,
                                                 int needAmount, int specialType, std::vector<std::string> items,
                                                 std::vector<std::string> unLockItems)
    : configID_(configID),
      difficulty_(difficulty),
      needLevel_(needLevel),
      needTicket_(needTicket),
      needAmount_(needAmount),
      specialType_(specialType),
      items_(std::move(items)),
      unLockItems_(std::move(unLockItems)) {}

DuplicateData::DuplicateData(const Ref<Row>& row)
    : duplicateID_(MyJson::GetInt(row, "id")),
      viewLevel_(MyJson::GetInt(row, "viewlev")),
      openLevel_(MyJson::GetInt(row, "openlev")),
      sort_(MyJson::GetInt(row, "sort")),
      times_(MyJson::GetInt(row, "times")),
      lockDuplicateID_(MyJson::GetInt(row, "unlocking")),
      duplicateName_(MyJson::GetString(row, "name")) {
    for (int k = 0; k < DuplicateConst::MAX_DIFFICULTY; ++k) {
        const std::string suffix = toText(k);
        const int difficulty = MyJson::GetInt(row, CONFIG_DIFF_PREFIX + suffix);
        if (difficultyDatas_.contains(difficulty)) {
            // Six distinct difficulties a row: a repeated one would hide the first.
            logWarning("Hall dungeon {} repeats difficulty {}", duplicateID_, difficulty);
            continue;
        }
        // The key is the number in the column, not the suffix: a 3 in "diff0" is stored under 3.
        // "needspecial" has no suffix, so the difficulties of a row share it.
        difficultyDatas_[difficulty] = make<DuplicateDifficultyData>(
            DuplicateUtils::GetConfigID(duplicateID_, difficulty, 1), difficulty,
            MyJson::GetInt(row, CONFIG_DIFFNEED_PREFIX + suffix), MyJson::GetInt(row, CONFIG_TICKET_PREFIX + suffix),
            MyJson::GetInt(row, CONFIG_TICKETAMOUNT_PREFIX + suffix), MyJson::GetInt(row, "needspecial"),
            entriesOf(row, CONFIG_ITEM_PREFIX + suffix), entriesOf(row, CONFIG_UNLOCKITEM_PREFIX + suffix));
    }
    const std::string start = MyJson::GetString(row, "starttime"), end = MyJson::GetString(row, "endtime");
    // The two times count only as a pair: with either one missing, both stay 0.
    if (!start.empty() && start != "0" && !end.empty() && end != "0") {
        startTime_ = clockTimeOf(start);
        endTime_ = clockTimeOf(end);
    }
}

int DuplicateData::enterTimes() const {
    // Asked anew at each call, so the sum follows the scripts: 2 from the table and 1 granted make
    // 3.
    return times_ + luaAddTimes_.ask(0);
}

Ref<DuplicateDifficultyData> DuplicateData::difficultyData(int difficulty) const {
    const auto known = difficultyDatas_.find(difficulty);
    return known == difficultyDatas_.end() ? nullptr : known->second;
}

void DuplicateData::SetStarByDifficulty(int difficulty, int star) {
    if (const Ref<DuplicateDifficultyData> data = difficultyData(difficulty)) data->star = star;
}

void DuplicateData::SetUnLockTimeByDifficulty(int difficulty, double unLockTime) {
    if (const Ref<DuplicateDifficultyData> data = difficultyData(difficulty)) {
        data->unLockTime = difficulty == DuplicateConst::DIFFICULTY_EASY ? 1 : unLockTime;
    }
}

int DuplicateData::GetNeedbyDifficulty(int nDifficulty) const {
    const Ref<DuplicateDifficultyData> data = difficultyData(nDifficulty);
    // Test for -1 before comparing, since every hero level would pass it as a requirement.
    return data ? data->needLevel() : -1;
}

}  // namespace jade
