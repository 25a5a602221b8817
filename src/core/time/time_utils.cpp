/*
 * Formats durations and timestamps for display and reads the compact dates that arrive as digits.
 * Durations are split by plain division, while timestamps go through DateTime. A format key does
 * double duty: it is the pattern for reading a date and also selects, through displayFormatFor(),
 * the pattern for showing it.
 */
#include "core/time/time_utils.h"

#include <array>

#include "core/constants/system_strings.h"
#include "core/numbers.h"
#include "core/text/text.h"

namespace jade::TimeUtils {
namespace {

constexpr auto NO_TIME = "--:--:--";

/// Days, hours, minutes and seconds.
std::array<int64_t, 4> partsOf(int64_t sec) {
    // Only the days are unbounded; the other parts wrap at 24, 60 and 60. 90,061 seconds give 1,
    // 1, 1 and 1.
    return {sec / 86400, sec / 3600 % 24, sec / 60 % 60, sec % 60};
}

const char* displayFormatFor(std::string_view format) {
    if (format == FORMAT_YYMMDDHH) return SystemStrings::SYS_DATE_FORMAT_YYYYMMDDHH;
    if (format == FORMAT_YYMMDD) return SystemStrings::SYS_DATE_FORMAT_YYYYMMDD;
    if (format == FORMAT_HHmmSS) return SystemStrings::SYS_DATE_FORMAT_HHMMSS;
    if (format == FORMAT_MMDD) return SystemStrings::SYS_DATE_FORMAT_MMDD;
    if (format == FORMAT_HHmm) return SystemStrings::SYS_DATE_FORMAT_HHMM;
    // Keys without a line above, such as FORMAT_YYYYMMDD, are shown in this full form.
    return SystemStrings::SYS_DATE_FORMAT_YYYYMMDDHHMMSS;
}

/// A date that was stored as a number has lost its leading zeros: January 5th as "MMdd" arrives as 105.
DateTime parsePadded(std::string_view text, std::string_view format) {
    // Text with separators is not padded, since zeros in front would shift its fields.
    const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == text.npos;
    // The size comparison keeps the unsigned subtraction from wrapping when the text is longer
    // than the format.
    const size_t missing = digitsOnly && text.size() < format.size() ? format.size() - text.size() : 0;
    return DateTime::parse(std::string(missing, '0').append(text), format);
}

}  // namespace

std::string TimeSecToString(int64_t sec) {
    const auto& units = SystemStrings::SYS_TIME_TO_DDHHMMSS;
    // The loop below leaves out parts that are zero, so 0 seconds would give an empty text.
    if (sec <= 0) return toText(0) + units.back();
    std::string text;
    const auto parts = partsOf(sec);
    for (size_t i = 0; i < parts.size(); ++i) {
        // `units` must run in the order of partsOf(), from days to seconds.
        if (parts[i] != 0) text += toText(parts[i]) + units[i];
    }
    return text;
}

std::string TimeMSToString(int64_t ms) {
    // The division drops fractions of a second, and the days go unused: 90,061,000 ms give
    // "01:01:01".
    const auto [days, hours, minutes, seconds] = partsOf(ms / MS_PER_SECOND);
    return formatText("{0}:{1}:{2}", zeroPadded(hours, 2), zeroPadded(minutes, 2), zeroPadded(seconds, 2));
}

std::string FormatTimeSec(int64_t sec) {
    // 6005 seconds leave 5 after the wrap and give "00:05", where FormatTimeSec2() gives "100:05".
    return FormatTimeSec2(sec % (100 * 60));
}

std::string FormatTimeSec2(int64_t sec) {
    return zeroPadded(sec / 60, 2) + ":" + zeroPadded(sec % 60, 2);
}

std::string TimestampToString(int64_t time, std::string_view format) {
    // Exactly 0 stands for "no time", so the first moment of 1970 cannot be shown.
    return time == 0 ? NO_TIME : DateTime::fromMilliseconds(time).format(displayFormatFor(format));
}

std::string TimestampToStringLua(double serverTime, std::string_view format) {
    return TimestampToString(truncateTo<int64_t>(serverTime), format);
}

// The servers write their dates in their own zone, and the server clock is that zone's wall clock, so the digits
// are read as they stand, whatever the device's own zone.
double MillSecondByTimeString(std::string_view timeString, std::string_view format) {
    // Padded to "000000", a missing date would name month 0 and throw. TimeToString() relies on
    // the 0 to arrive at NO_TIME.
    if (timeString == "0") return 0;
    return static_cast<double>(parsePadded(timeString, format).milliseconds());
}

std::string TimeToString(uint32_t time, std::string_view format) {
    return TimestampToStringLua(MillSecondByTimeString(toText(time), format), format);
}

DateTime TimeToDate(uint32_t time, std::string_view format) {
    // Has no exception for 0: with a date format such as "yyMMdd" that throws, while "HHmm" reads
    // it as midnight today.
    return parsePadded(toText(time), format);
}

int GetBetweenDays(int64_t time1, int64_t time2) {
    // Truncates toward zero: 23 hours in either direction give 0, and 25 hours backwards give -1.
    return static_cast<int>((time1 - time2) / MS_PER_DAY);
}

double GetBetweenMS(std::string_view sTime1, std::string_view sTime2) {
    const auto timeOfDay = [](std::string_view text) {
        // The parsed times carry today's date. Taking only the time of day removes it, so the
        // result holds even if midnight passes between the two calls.
        return DateTime::parse(text, SystemStrings::SYS_DATE_FORMAT_HHMMSS).timeOfDay();
    };
    return static_cast<double>(timeOfDay(sTime1) - timeOfDay(sTime2));
}

}  // namespace jade::TimeUtils
