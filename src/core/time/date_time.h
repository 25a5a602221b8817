#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jade {

inline constexpr int64_t MS_PER_SECOND = 1000;
inline constexpr int64_t MS_PER_MINUTE = 60 * MS_PER_SECOND;
inline constexpr int64_t MS_PER_HOUR = 60 * MS_PER_MINUTE;
inline constexpr int64_t MS_PER_DAY = 24 * MS_PER_HOUR;

/// A reading of a wall clock, without a time zone: milliseconds since 1970-01-01 00:00:00 on that same clock.
///
/// Patterns are made of "yyyy", "yy" (20yy), "MM", "dd", "HH", "hh" (1 to 12), "mm", "ss" and "fff"; a single
/// letter stands for the number without a leading zero, and any other character for itself.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Limited to the years 1 to 9999.
    static DateTime fromMilliseconds(int64_t milliseconds);
    /// Throws for a date or time that does not exist.
    static DateTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// The device's clock, in the device's zone. Rules of the game use TimerMgr::serverDateTime() instead.
    static DateTime now();
    /// How many milliseconds the device's zone is ahead of UTC.
    static int64_t localOffset();

    /// Reads `text` exactly as `pattern` says. A pattern without a year means this year, and one without any part
    /// of a date means today, both by now().
    static std::optional<DateTime> tryParse(std::string_view text, std::string_view pattern);
    /// Like tryParse(), but throws where that gives nothing.
    static DateTime parse(std::string_view text, std::string_view pattern);
    std::string format(std::string_view pattern) const;

    int64_t milliseconds() const { return milliseconds_; }
    int year() const;
    int month() const;
    int day() const;
    /// Sunday is 0 and Saturday 6.
    int dayOfWeek() const;
    int hour() const { return static_cast<int>(timeOfDay() / MS_PER_HOUR); }
    int minute() const { return static_cast<int>(timeOfDay() % MS_PER_HOUR / MS_PER_MINUTE); }
    int second() const { return static_cast<int>(timeOfDay() % MS_PER_MINUTE / MS_PER_SECOND); }
    /// Milliseconds since midnight.
    int64_t timeOfDay() const { return (milliseconds_ % MS_PER_DAY + MS_PER_DAY) % MS_PER_DAY; }
    /// The midnight that began this day.
    DateTime date() const { return addMilliseconds(-timeOfDay()); }

    DateTime addMilliseconds(int64_t count) const { return fromMilliseconds(milliseconds_ + count); }
    DateTime addSeconds(int64_t count) const { return addMilliseconds(count * MS_PER_SECOND); }
    DateTime addDays(int64_t count) const { return addMilliseconds(count * MS_PER_DAY); }

    /// In milliseconds.
    friend int64_t operator-(DateTime later, DateTime earlier) { return later.milliseconds_ - earlier.milliseconds_; }
    friend auto operator<=>(DateTime, DateTime) = default;

private:
    int64_t milliseconds_ = 0;
};

}  // namespace jade
