/*
 * Turns the hero's PK value into texts and a penalty percentage. Both the time left and the
 * penalty are worked out afresh from the current value on each call, so nothing here needs
 * resetting.
 */
#include "combat/fighters/pk_red_utils.h"

#include "core/constants/system_const.h"
#include "core/text/text.h"
#include "world/hero/player_info.h"

namespace jade::PKRedUtils {
namespace {

using PKRedStrings::PK_RED_STRINGS;
// Indexes into PK_RED_STRINGS, so the order must match that array.
enum Text { DAYS, HOURS, MINUTES, TIME_LEFT, PENALTY };

/// The PK value falls by one in so many minutes of play.
constexpr int64_t MINUTES_PER_POINT = 6;
constexpr int64_t HOUR = 60;
constexpr int64_t DAY = 24 * HOUR;

struct Step {
    uint32_t count;  ///< Up to this PK value.
    int value;
};
// Must stay in ascending order, as the first step that fits wins: 200 gives 20, 201 gives 30.
constexpr std::array<Step, 7> BUFF_VALUES{
    {{200, 20}, {500, 30}, {1000, 40}, {2000, 50}, {5000, 70}, {10'000, 80}, {100'000'000, 90}}};

}  // namespace

std::string GetLeftTime() {
    // Standing exactly at the threshold leaves one point, or 6 minutes; below it the maximum turns
    // the negative into 0.
    const int64_t points = int64_t{GameMain::playerInfo->pkValue()} - (SystemConst::TO_RED_PKVALUE - 1);
    const int64_t minutes = std::max<int64_t>(points, 0) * MINUTES_PER_POINT;
    // Fractions are dropped: 1440 minutes still read as 24 hours, and 1446 as 1 day.
    const std::string time = minutes > DAY    ? formatText(PK_RED_STRINGS[DAYS], minutes / DAY)
                             : minutes > HOUR ? formatText(PK_RED_STRINGS[HOURS], minutes / HOUR)
                                              : formatText(PK_RED_STRINGS[MINUTES], minutes);
    return formatText(PK_RED_STRINGS[TIME_LEFT], time);
}

int GetDebuffValue() {
    for (const Step& step : BUFF_VALUES) {
        if (GameMain::playerInfo->pkValue() <= step.count) return step.value;
    }
    return 0;
}

std::string describePenalty() {
    return formatText(PK_RED_STRINGS[PENALTY], GameMain::playerInfo->pkValue(), GetDebuffValue());
}

}  // namespace jade::PKRedUtils
