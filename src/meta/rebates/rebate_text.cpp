/*
 * Parses the server's state texts and opening time for the rebates, and answers bad input with an
 * empty result or 0.
 */
#include "meta/rebates/rebate_text.h"

#include <exception>

#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/base/log.h"

namespace jade::RebateText {
namespace {
constexpr size_t OPEN_DATE_DIGITS = 6;
}

std::optional<std::vector<int>> numbers(const std::string& text, size_t least, bool exactly) {
    const std::vector<std::string> fields = split(text, '|');
    if (fields.size() < least || (exactly && fields.size() != least)) {
        logWarning("A rebate state has {} fields, not {}{}: \"{}\"", fields.size(), exactly ? "" : "at least ", least,
                   text);
        return std::nullopt;
    }
    std::vector<int> values;
    // Fields past `least` are neither parsed nor returned: "23|500|3|x" with `least` 3 gives 23,
    // 500 and 3.
    for (size_t i = 0; i < least; ++i) {
        const std::optional<int> value = tryParseNumber<int>(fields[i]);
        if (!value) {
            logWarning("A rebate state holds \"{}\", which is no number: \"{}\"", fields[i], text);
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

double openingMidnight(int64_t openTime) {
    const std::string digits = toText(openTime);
    // 1803081230 gives "180308", so the midnight of 8 March 2018. Zero, a negative number or fewer
    // than six digits count as no date.
    if (openTime <= 0 || digits.size() < OPEN_DATE_DIGITS) return 0;
    // Six digits need not form a date; the parser's exception is turned into 0 here so that it
    // does not reach the caller.
    try {
        return TimeUtils::MillSecondByTimeString(digits.substr(0, OPEN_DATE_DIGITS), TimeUtils::FORMAT_YYMMDD);
    } catch (const std::exception& error) {
        logWarning("The server's opening time {} is no date: {}", openTime, error.what());
        return 0;
    }
}

}  // namespace jade::RebateText
