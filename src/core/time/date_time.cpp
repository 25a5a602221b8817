/*
 * Converts between a millisecond count, calendar fields and patterned text. Reading and writing
 * both cut the pattern with takeToken() and pass the values through Fields, whose toDateTime()
 * checks them before they become a DateTime. Values that are computed rather than read go through
 * fromMilliseconds(), which keeps them within the supported years. The device's clock and zone
 * enter through now() and localOffset().
 */
#include "core/time/date_time.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

#include "core/text/text.h"
#include "engine/base/log.h"
#include "engine/loop/clock.h"

namespace jade {
namespace {

namespace chrono = std::chrono;

constexpr int64_t EARLIEST = -62'135'596'800'000;  // 0001-01-01 00:00:00.000
constexpr int64_t LATEST = 253'402'300'799'999;    // 9999-12-31 23:59:59.999
constexpr int LAST_YEAR = 9999;
constexpr int CENTURY = 2000;
constexpr std::string_view FIELD_LETTERS = "yMdHhmsf";

/// A date and time taken apart.
struct Fields {
    // The defaults matter: whoever sets only some fields gets January 1st and midnight for the
    // others.
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;

    /// The field for one of FIELD_LETTERS.
    int& operator[](char letter) {
        switch (letter) {
            case 'y': return year;
            case 'M': return month;
            case 'd': return day;
            case 'm': return minute;
            case 's': return second;
            case 'f': return millisecond;
            // "H" and "h" share the hour field; the 12-hour form is made only in format().
            default: return hour;
        }
    }

    std::optional<DateTime> toDateTime() const {
        const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
        // The ranges come first because chrono's month and day types hold only small numbers and
        // could turn a large one into a valid date.
        if (!within(year, 1, LAST_YEAR) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
        if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
        const auto date = chrono::year(year) / month / day;
        // Catches days that the month does not have, such as February 30th.
        if (!date.ok()) return std::nullopt;
        // Counts whole days since 1970 and adds the time: 1970-01-02 01:00 gives 86,400,000 +
        // 3,600,000 = 90,000,000.
        return DateTime::fromMilliseconds(chrono::sys_days(date).time_since_epoch().count() * MS_PER_DAY +
                                          hour * MS_PER_HOUR + minute * MS_PER_MINUTE + second * MS_PER_SECOND +
                                          millisecond);
    }
};

chrono::sys_days dayOf(DateTime time) {
    // Goes back to midnight before dividing, since division truncates toward zero: -1 ms would
    // give day 0, but its midnight, -86,400,000, gives day -1, December 31st 1969.
    return chrono::sys_days(chrono::days(time.date().milliseconds() / MS_PER_DAY));
}

Fields fieldsOf(DateTime time) {
    const auto millisecond = static_cast<int>(time.timeOfDay() % MS_PER_SECOND);
    return {time.year(), time.month(), time.day(), time.hour(), time.minute(), time.second(), millisecond};
}

/// Takes one field ("MM") or one literal byte off the front of a pattern.
std::string_view takeToken(std::string_view& pattern) {
    // `pattern` must not be empty: the empty part would be found in FIELD_LETTERS, and front()
    // needs a character. The callers loop only while something is left.
    const bool field = contains(FIELD_LETTERS, pattern.substr(0, 1));
    // A field is a run of one letter, so "yyyyMM" falls into "yyyy" and "MM". A literal such as
    // "年" comes out as three tokens of one byte, which still match or copy correctly in sequence.
    const std::string_view token = pattern.substr(0, field ? pattern.find_first_not_of(pattern.front()) : 1);
    pattern.remove_prefix(token.size());
    return token;
}

bool isField(std::string_view token) {
    return contains(FIELD_LETTERS, token.substr(0, 1));
}

bool isShortYear(std::string_view token) {
    return token == "yy" || token == "y";
}

/// Takes the digits of a field off the front of `text`: `width` of them, or one or two for a width of 1.
std::optional<int> takeNumber(std::string_view& text, size_t width) {
    // The limit lets fields stand without separators: in "0105" a "MM" takes "01" and leaves "05".
    const std::string_view digits = text.substr(0, width == 1 ? 2 : width);
    // Unsigned, so that std::from_chars() refuses a minus sign.
    uint16_t number = 0;
    const auto [after, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const auto taken = static_cast<size_t>(after - digits.data());
    if (error != std::errc() || taken < width) return std::nullopt;
    text.remove_prefix(taken);
    return number;
}

Fields defaultsFor(std::string_view pattern) {
    const DateTime today = DateTime::now();
    // Uses today's midnight rather than the present moment, so "HH:mm" gives 0 seconds and
    // milliseconds.
    if (pattern.find_first_of("yMd") == pattern.npos) return fieldsOf(today.date());
    // Month and day stay at 1, so "yyyy-MM" means the first of the month.
    return {.year = today.year()};
}

}  // namespace

DateTime DateTime::fromMilliseconds(int64_t milliseconds) {
    DateTime time;
    // The addition functions end here too, so adding days past either limit stops at that limit.
    time.milliseconds_ = std::clamp(milliseconds, EARLIEST, LATEST);
    return time;
}

DateTime DateTime::of(int year, int month, int day, int hour, int minute, int second) {
    if (const auto time = Fields{year, month, day, hour, minute, second}.toDateTime()) return *time;
    throw Error("there is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
}

DateTime DateTime::now() {
    // The zone offset turns the UTC count into the reading of a local wall clock.
    return fromMilliseconds(Clock::nowMs() + localOffset());
}

int64_t DateTime::localOffset() {
    const std::time_t seconds = Clock::nowMs() / MS_PER_SECOND;
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving time if that applies now:
    // 28,800 becomes 28,800,000.
    return local.tm_gmtoff * MS_PER_SECOND;
}

std::optional<DateTime> DateTime::tryParse(std::string_view text, std::string_view pattern) {
    // Must come before the loop, which uses up `pattern` token by token.
    Fields fields = defaultsFor(pattern);
    while (!pattern.empty()) {
        const std::string_view token = takeToken(pattern);
        if (isField(token)) {
            const auto number = takeNumber(text, token.size());
            if (!number) return std::nullopt;
            // A short year gets the century added, so 26 becomes 2026. If a field occurs twice,
            // the later one counts.
            fields[token.front()] = isShortYear(token) ? CENTURY + *number : *number;
        } else if (text.starts_with(token)) {
            text.remove_prefix(token.size());
        } else {
            return std::nullopt;
        }
    }
    // Text left over behind the pattern is a mismatch, and fields that were readable can still
    // form an impossible date.
    return text.empty() ? fields.toDateTime() : std::nullopt;
}

DateTime DateTime::parse(std::string_view text, std::string_view pattern) {
    if (const auto time = tryParse(text, pattern)) return *time;
    // tryParse() shortens its own copies of the views, so the message shows both texts in full.
    throw Error("\"{}\" is not a time of the form {}", text, pattern);
}

std::string DateTime::format(std::string_view pattern) const {
    Fields fields = fieldsOf(*this);
    std::string text;
    while (!pattern.empty()) {
        const std::string_view token = takeToken(pattern);
        if (!isField(token)) {
            text += token;
            continue;
        }
        int number = fields[token.front()];
        if (isShortYear(token)) number %= 100;
        // Hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 23 % 12 + 1 = 12 and hour 13 gives 24 % 12
        // + 1 = 1.
        if (token.front() == 'h') number = (number + 11) % 12 + 1;
        // The token's length is a minimum: "d" shows 5 as "5" and 15 as "15", and "dd" shows 5 as
        // "05".
        text += zeroPadded(number, static_cast<int>(token.size()));
    }
    return text;
}

int DateTime::year() const {
    return static_cast<int>(chrono::year_month_day(dayOf(*this)).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(dayOf(*this)).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(dayOf(*this)).day()));
}

int DateTime::dayOfWeek() const {
    // Millisecond 0 is a Thursday and gives 4.
    return static_cast<int>(chrono::weekday(dayOf(*this)).c_encoding());
}

}  // namespace jade
