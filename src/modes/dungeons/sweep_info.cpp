/*
 * Collects the rewards of a sweep by item. AddAwards sums into what is already there, so Clear has
 * to run before a new result is filled in.
 */
#include "modes/dungeons/sweep_info.h"

#include "core/text/text.h"
#include "engine/base/log.h"
#include "modes/dungeons/duplicate_strings.h"

namespace jade {

void SweepInfo::Clear() {
    duplicateID = difficulty = times = 0;
    awards.clear();
}

void SweepInfo::AddAwards(const std::vector<std::string>& awardTypes) {
    for (const std::string& entry : awardTypes) {
        if (entry.empty()) continue;
        const std::vector<std::string> pieces = split(entry, ' ');
        // The size is tested before a piece is indexed. "1001 5" followed by "1001 3" leaves 8
        // under 1001.
        const auto id = pieces.size() == 2 ? tryParseNumber<int>(pieces[0]) : std::nullopt;
        const auto amount = pieces.size() == 2 ? tryParseNumber<int>(pieces[1]) : std::nullopt;
        if (!id || !amount) {
            logWarning("{}{}", DuplicateStrings::SWEEP_REWARD_PARSE_ERROR, entry);
            continue;
        }
        awards[*id] += *amount;
    }
}

}  // namespace jade
